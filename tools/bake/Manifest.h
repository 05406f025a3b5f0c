#pragma once
// Remembers, for each baked output, a digest of the sources and settings it was made from, so that a later
// run bakes again only the outputs whose sources changed.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

class Manifest {
  public:
    explicit Manifest(std::filesystem::path file);

    // True when `output` is missing, or was made from other sources, other source contents or other settings.
    bool needsBake(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                   const std::string& settings = {}) const;
    // Notes that `output` was just made from `inputs` and `settings`.
    void record(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                const std::string& settings = {});
    void save() const;

  private:
    std::string digest(const std::vector<std::filesystem::path>& inputs, const std::string& settings) const;

    std::filesystem::path file_;
    std::map<std::string, std::string> entries_;
};

}  // namespace bake
