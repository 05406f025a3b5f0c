/*
 * Turns resource paths into files by trying two roots in turn, the overlay (if set) and then the
 * data folder. Paths are checked before they are joined to a root, so one that climbs out with
 * ".." is an Error and not a lookup. readText() builds on findText(), which builds on
 * tryFindText(); of these, tryFindText() alone reports a missing file as an empty result, though
 * it still throws on a malformed path. list() merges both roots and returns paths without
 * extensions, which the finders accept again. An object holds just its two root paths and caches
 * nothing, so each call looks at the disk anew.
 */
#include "engine/ResourcePaths.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>

namespace qm {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 2> kTextExtensions = {".xml", ".txt"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A resource path is relative and stays inside its root: no "..", ".", empty or absolute parts.
bool isResourcePath(std::string_view resource) {
    if (resource.empty() || resource.front() == '/' || resource.back() == '/') return false;
    // A backslash could act as a separator on some platforms, and a zero byte would cut the path
    // short in system calls.
    if (resource.find('\\') != std::string_view::npos || resource.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Checks one part at a time: "a/../b" yields "a", then "..", and is refused. After the last
    // part slash is the size, so start passes it and the loop ends.
    while (start <= resource.size()) {
        const std::size_t slash = std::min(resource.find('/', start), resource.size());
        const std::string_view part = resource.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

bool hasTextExtension(std::string_view name) {
    return std::any_of(kTextExtensions.begin(), kTextExtensions.end(), [&](std::string_view ext) {
        // The name must be longer than the extension, so a file called just ".xml" does not count.
        return name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext;
    });
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

fs::path ResourcePaths::besideExecutable() {
    std::error_code ec;
    // On Linux this link names the running program's file, whatever the working folder; where it
    // can't be read, a relative "assets" is the fallback.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::path("assets");
    const fs::path prefix = program.parent_path() / "..";
    // A build keeps its baked folder beside bin/; an installed game keeps it with its shared data.
    const std::array<fs::path, 2> candidates = {prefix / "assets", prefix / kInstalledAssets};
    for (const fs::path& candidate : candidates) {
        // The data folder inside marks a real assets folder; an "assets" folder without it is
        // passed over.
        if (fs::is_directory(candidate / "data", ec)) return fs::weakly_canonical(candidate, ec);
    }
    // With neither present the build location is returned all the same, and the failure shows when
    // a resource is looked up.
    return fs::weakly_canonical(candidates.front(), ec);
}

ResourcePaths::ResourcePaths(fs::path assets, fs::path overlay)
    : assets_(std::move(assets)), overlay_(std::move(overlay)) {}

std::optional<fs::path> ResourcePaths::tryFindText(std::string_view resource) const {
    if (!isResourcePath(resource)) throw Error("not a resource path: \"" + std::string(resource) + "\"");
    std::vector<fs::path> roots;
    // The root is the outer choice and the extension the inner one, so the overlay's Item.txt wins
    // over Item.xml in data.
    if (!overlay_.empty()) roots.push_back(overlay_);
    roots.push_back(data());
    std::error_code ec;
    for (const fs::path& root : roots) {
        // A name that already ends in a text extension is tried as it stands first; if there is no
        // such file, the extensions are still added, as in "Notes.txt.xml".
        if (hasTextExtension(resource) && fs::is_regular_file(root / resource, ec)) return root / resource;
        for (const std::string_view ext : kTextExtensions) {
            fs::path file = root / resource;
            // Appends to the name; replace_extension() would turn "Level1.2" into "Level1.xml".
            file += ext;
            if (fs::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

fs::path ResourcePaths::findText(std::string_view resource) const {
    if (std::optional<fs::path> found = tryFindText(resource)) return *found;
    std::string where = (data() / resource).string() + ".xml or .txt";
    if (!overlay_.empty()) where += ", nor in the overlay " + overlay_.string();
    throw Error("missing resource \"" + std::string(resource) + "\": no " + where);
}

std::string ResourcePaths::readText(std::string_view resource) const {
    const fs::path file = findText(resource);
    // Binary mode keeps line ends as they are in the file.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) throw Error("cannot read " + file.string());
    // compare() stops at the end of a shorter text, so an empty file simply does not match.
    if (bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) bytes.erase(0, kByteOrderMark.size());
    return bytes;
}

std::vector<std::string> ResourcePaths::list(std::string_view folder) const {
    if (!folder.empty() && !isResourcePath(folder)) {
        throw Error("not a resource folder: \"" + std::string(folder) + "\"");
    }
    // A set, so that a name found in both roots, or as both .xml and .txt, is listed once.
    std::set<std::string> names;
    bool found = false;
    for (const fs::path& root : {overlay_, data()}) {
        // Joining the folder to an empty overlay would give a path relative to the working folder.
        if (root.empty()) continue;
        std::error_code ec;
        fs::directory_iterator it(root / folder, ec);
        // A folder may be absent from one root; it is an error only if no root has it.
        if (ec) continue;
        found = true;
        for (const fs::directory_entry& entry : it) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(ec) && hasTextExtension(name))
                names.insert(entry.path().stem().string());
        }
    }
    if (!found) throw Error("missing resource folder \"" + std::string(folder) + "\" in " + data().string());
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::string& name : names)
        out.push_back(folder.empty() ? name : std::string(folder) + "/" + name);
    // The set is in plain byte order, which puts "Item10" before "Item2".
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return naturalLess(a, b); });
    return out;
}

bool ResourcePaths::naturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei])) ++ei;
            while (ej < b.size() && isDigit(b[ej])) ++ej;
            std::string_view x = a.substr(i, ei - i), y = b.substr(j, ej - j);
            // Without leading zeros the longer run is the larger number, and runs of equal length
            // compare digit by digit. "Item2" against "Item10" is decided by 1 < 2 digits. Nothing
            // is converted to an integer, so long runs can't overflow. A run of zeros alone
            // becomes empty, the smallest value.
            x.remove_prefix(std::min(x.find_first_not_of('0'), x.size()));
            y.remove_prefix(std::min(y.find_first_not_of('0'), y.size()));
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    // One text has run out, so the one with less left comes first: "Item" before "Item2".
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;  // "01" and "1" are equal as numbers; keep a total order
}

}  // namespace qm
