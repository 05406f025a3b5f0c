#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "content/ContentTest.h"
#include "engine/Atlas.h"
#include "engine/Templates.h"
#include "farm/Breed.h"
#include "scenes/store/StoreScenes.h"
#include "store/CustomerScript.h"

namespace qm::test {
namespace {

using ResourcesContentTest = ContentTest;

constexpr int kLastDigit = 9;
constexpr int kBreeds = 9;
constexpr std::size_t kContext = 48;  // characters before a path in which a call shows it names an object

// Pictures and templates that the code already names and whose art or template is still to come; the code
// copes without them meanwhile. Take a path off the list when it arrives.
const std::set<std::string> kStillToCome = {
    "Common/Images/chuong",
    "Common/Images/chuongca",
    "Common/Images/dat",
    "Common/sao1",
    "Common/vang",
    "Farm/AddValue",
    "Farm/GroundUpgrade/GroundObjectLv",
    "Town/PrefabsConmon/StaffHouse",
};

// Calls whose paths are of objects in a scene, not resources.
const char* const kObjectCalls[] = {"child(", "::set(", "setKey(", "find("};

// A resource path written out in the code: a picture, a template or a data file under one of the game's
// top folders.
const std::regex kPath(
    R"re("((?:Common|Factory|Farm|Help|Mission|Shop|Storage|Town|VilageResearch)/[A-Za-z0-9_ ./-]*)")re");

struct Known {
    std::vector<std::string> sprites;
    std::vector<std::string> texts;
};

Known known(const std::filesystem::path& assets) {
    Known all;
    all.sprites = Runtime::atlas().list("", true);
    const std::filesystem::path data = assets / "data";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file()) continue;
        std::string path = std::filesystem::relative(entry.path(), data).generic_string();
        all.texts.push_back(path.substr(0, path.rfind('.')));
    }
    return all;
}

bool startsAny(const std::vector<std::string>& paths, const std::string& prefix) {
    for (const std::string& path : paths)
        if (path.rfind(prefix, 0) == 0) return true;
    return false;
}

// A path the code names is a picture, a template or a data file, or the start of one that the code
// completes (a folder of pictures, a name followed by a number).
bool exists(const Known& all, const std::string& path) {
    if (Templates::has(path) || Runtime::atlas().has(path)) return true;
    if (startsAny(all.sprites, path) || startsAny(all.texts, path)) return true;
    for (int digit = 0; digit <= kLastDigit; ++digit)
        if (Templates::has(path + std::to_string(digit))) return true;
    // Folders of templates that the code completes with a breed's or a customer's name.
    for (int breed = 1; breed <= kBreeds; ++breed)
        if (Templates::has(path + Breed::getName(breed))) return true;
    for (const char* look : CustomerScript::kLooks)
        if (Templates::has(path + look)) return true;
    return false;
}

// The code without its line comments, which name paths as examples.
std::string withoutComments(const std::string& code) {
    static const std::regex comment(R"(//[^\n]*)");
    return std::regex_replace(code, comment, "");
}

bool namesAnObject(const std::string& text, std::size_t at) {
    const std::size_t from = at > kContext ? at - kContext : 0;
    const std::string before = text.substr(from, at - from);
    const std::string line = before.substr(before.rfind('\n') == std::string::npos ? 0 : before.rfind('\n'));
    for (const char* call : kObjectCalls)
        if (line.find(call) != std::string::npos) return true;
    return false;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ResourcesContentTest, EveryPathTheCodeNamesExists) {
    app::registerScenes();
    scenes::store::registerStoreTemplates();  // the customers' looks, made when the store first loads
    const Known all = known(assets());
    ASSERT_FALSE(all.sprites.empty());
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources())) {
        const auto& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        const std::string relative = std::filesystem::relative(file, sources()).generic_string();
        if (relative.rfind("devscripts/", 0) == 0) continue;  // the authors' experiments are never shown
        const std::string text = withoutComments(contents(file));
        for (std::sregex_iterator it(text.begin(), text.end(), kPath), end; it != end; ++it) {
            if (namesAnObject(text, size_t(it->position()))) continue;
            ++found;
            const std::string path = (*it)[1];
            if (kStillToCome.count(path)) continue;
            EXPECT_TRUE(exists(all, path))
                << "src/" << relative << " names \"" << path << "\": no picture, template or data file";
        }
    }
    EXPECT_GT(found, 50) << "the resource paths are no longer found in the code: update the pattern";
}

}  // namespace
}  // namespace qm::test
