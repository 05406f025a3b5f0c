/*
 * Turns the SVG files under art/ and the rules in derive.xml into sprite groups keyed by top-level
 * folder. collectSprites() scans the files into one map, adds the grey variants to a copy of it,
 * then splits that copy by folder. Both maps are ordered by resource path, so the result does not
 * depend on the order in which the directory is read. A grey sprite is just the original SVG's
 * path with a flag; no picture is opened here.
 */
#include "SpriteSources.h"

#include <pugixml.hpp>

#include <algorithm>

namespace bake {

namespace {
struct GreyRule {
    std::string from;
    std::string to;
};

std::vector<GreyRule> readDeriveList(const std::filesystem::path& file) {
    std::vector<GreyRule> rules;
    if (!std::filesystem::exists(file)) return rules;
    pugi::xml_document document;
    const auto parsed = document.load_file(file.c_str());
    if (!parsed) {
        throw BakeError{file.string() + ": not XML: " + parsed.description() + " at byte " +
                        std::to_string(parsed.offset)};
    }
    for (const auto& element : document.document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        const std::string from = element.attribute("from").value();
        const std::string to = element.attribute("to").value();
        if (std::string(element.name()) != "grey") {
            throw BakeError{file.string() + ": unknown variant <" + element.name() + ">"};
        }
        // An absent attribute reads as an empty string, so this refuses it too.
        if (from.empty() || to.empty() || from == to) {
            throw BakeError{file.string() + ": <grey> needs two different folders in from= and to="};
        }
        rules.push_back({from, to});
    }
    return rules;
}

std::string topFolder(const std::string& resourcePath) {
    // A derived path may have no slash; substr then returns the whole of it as the folder.
    return resourcePath.substr(0, resourcePath.find('/'));
}

// The picture's path under `from` moved to `to`, or "" when it does not lie under `from`. A rule may also
// name one picture.
std::string derivedPath(const std::string& resourcePath, const GreyRule& rule) {
    if (resourcePath == rule.from) return rule.to;
    // The length test keeps the index in range, and the slash test stops half a name from
    // matching: with from "Common/Icon" and to "Grey/Icon", "Common/Icon/Coin" becomes
    // "Grey/Icon/Coin", while "Common/Icons/Star" is left out.
    if (resourcePath.size() <= rule.from.size() ||
        resourcePath.compare(0, rule.from.size(), rule.from) != 0 || resourcePath[rule.from.size()] != '/') {
        return {};
    }
    return rule.to + resourcePath.substr(rule.from.size());
}
}  // namespace

std::map<std::string, AtlasGroup> collectSprites(const BakeContext& context) {
    const auto art = context.source / "art";
    std::map<std::string, SpriteSource> pictures;
    if (std::filesystem::exists(art)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
            auto relative = entry.path().lexically_relative(art);
            if (!relative.has_parent_path()) {
                throw BakeError{entry.path().string() + ": a picture must lie in a folder under art/"};
            }
            relative.replace_extension();
            const auto resourcePath = relative.generic_string();
            pictures[resourcePath] = {resourcePath, entry.path(), false};
        }
    }
    std::map<std::string, SpriteSource> all = pictures;
    const auto deriveFile = art / "derive.xml";
    for (const auto& rule : readDeriveList(deriveFile)) {
        // Rules run over the real pictures, not over `all`, so one rule's output never feeds
        // another. The clash check does use `all`, and so catches both real pictures and earlier
        // derived ones.
        for (const auto& [path, picture] : pictures) {
            const auto target = derivedPath(path, rule);
            if (target.empty()) continue;
            if (all.count(target)) {
                throw BakeError{deriveFile.string() + ": \"" + target + "\" is made twice"};
            }
            all[target] = {target, picture.file, true};
        }
    }
    std::map<std::string, AtlasGroup> groups;
    for (auto& [path, sprite] : all) {
        auto& group = groups[topFolder(path)];
        group.folder = topFolder(path);
        group.sprites.push_back(std::move(sprite));
    }
    return groups;
}

}  // namespace bake
