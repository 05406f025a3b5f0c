#pragma once
// The addresses, ids and keys of the outside services, read once from the resource "Settings"
// (data/Settings.xml, or the overlay's). As shipped every value is empty, and an empty address means nothing
// is sent or opened.

#include <map>
#include <string>
#include <string_view>

namespace qm {

class ResourcePaths;

class Settings {
  public:
    static constexpr const char* kResource = "Settings";

    // Reads the settings; a missing or broken file is logged and leaves every setting empty.
    static void load(const ResourcePaths& paths);
    // The value of `key`; empty for an unknown key, which is logged once as an error (a misspelt name).
    static const std::string& get(std::string_view key);
    // True when `key` is set to a value other than empty or "0" (for switches such as "developerKeys").
    static bool isOn(std::string_view key);
    // Replaces one value (tests and developer tools).
    static void set(std::string_view key, std::string value);
    static void clear();

  private:
    static std::map<std::string, std::string, std::less<>>& values();
};

}  // namespace qm
