#pragma once
// Where the baked resources are and how a resource path becomes a file: "Mission/DataMission5" is
// data/Mission/DataMission5.xml (or .txt), unless an overlay folder holds a file of that name to use instead.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class ResourcePaths {
  public:
    // A missing resource or a path that is not a resource path.
    class Error : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // <folder of the running program>/../assets in a build, or <prefix>/share/quillmoor/assets where the game
    // is installed under <prefix>/bin, so the game runs from any working folder.
    static std::filesystem::path besideExecutable();
    static constexpr const char* kInstalledAssets = "share/quillmoor/assets";

    explicit ResourcePaths(std::filesystem::path assets, std::filesystem::path overlay = {});

    const std::filesystem::path& assets() const { return assets_; }
    std::filesystem::path data() const { return assets_ / "data"; }
    const std::filesystem::path& overlay() const { return overlay_; }

    // The file of a text resource: the overlay's before data/'s, ".xml" before ".txt". Throws Error.
    std::filesystem::path findText(std::string_view resource) const;
    std::optional<std::filesystem::path> tryFindText(std::string_view resource) const;
    // The resource's bytes, without a leading byte-order mark. Throws Error.
    std::string readText(std::string_view resource) const;
    // The text resources directly in `folder` (overlay and data together), as resource paths in natural order
    // ("Item2" before "Item10"). Throws Error when the folder exists in neither.
    std::vector<std::string> list(std::string_view folder) const;

    // Natural order: runs of digits compare as numbers.
    static bool naturalLess(std::string_view a, std::string_view b);

  private:
    std::filesystem::path assets_;
    std::filesystem::path overlay_;
};

}  // namespace qm
