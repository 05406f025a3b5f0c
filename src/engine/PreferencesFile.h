#pragma once
// The preference file's format: entries as escaped lines and a closing checksum, so that a file cut short or
// with damaged bytes is told apart from a good one.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qm {

class PreferencesFile {
  public:
    using Value = std::variant<std::int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static std::string write(const Values& values);
    // Nothing, and the cause in words, for a file that is not whole.
    static std::optional<Values> read(std::string_view bytes, std::string& cause);
};

}  // namespace qm
