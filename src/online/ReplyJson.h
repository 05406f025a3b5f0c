#pragma once
// Reads a score-server reply as JSON without trusting it: a reply that is too long, nested too deep or not
// JSON gives nothing, and the cause goes to the log.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ReplyJson {
  public:
    static constexpr std::size_t kMaxDepth = 16;

    // The "data" list of a reply object, or nothing (logged with `what`, the request's name).
    static std::optional<nlohmann::json> dataList(std::string_view reply, std::string_view what);
    // A member of a record as text: strings as they are, numbers in decimal; anything else gives nothing.
    static std::optional<std::string> text(const nlohmann::json& record, const char* member);

    // The reply re-indented for the log; one too long or too deep to print safely is described instead.
    static std::string printable(std::string_view reply);

  private:
    static bool shallow(std::string_view reply);
};
