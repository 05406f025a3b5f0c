/*
 * Reads a recipe from XML, checks it, and later tells the painter which fill colour belongs to a
 * height. load throws at the first thing it rejects, and a recipe it returns has at least one
 * gradient stop, with the stops in ascending order; fillAt depends on both.
 */
#include "FontRecipe.h"

#include "BakeContext.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>

namespace bake {

namespace {
constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 256;

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& cause) {
    throw BakeError{file.string() + ": " + cause};
}

Colour parseColour(const std::filesystem::path& file, const std::string& text, float opacity = 1.0f) {
    const bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                       text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!valid) fail(file, "\"" + text + "\" is not a colour like #4a2c1a");
    // Channel 2 of #4a2c1a starts at character 5 and reads "1a", which is 26/255 or about 0.10.
    auto channel = [&](int i) {
        return std::strtol(text.substr(1 + 2 * i, 2).c_str(), nullptr, 16) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), (text.size() == 9 ? channel(3) : 1.0f) * opacity};
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

FontRecipe FontRecipe::load(const std::filesystem::path& file, const std::filesystem::path& defaultFace) {
    pugi::xml_document document;
    const auto parsed = document.load_file(file.c_str());
    if (!parsed) fail(file, std::string("not XML: ") + parsed.description());
    const auto root = document.child("font");
    if (!root) fail(file, "the root element must be <font>");

    FontRecipe recipe;
    recipe.source = file;
    recipe.name = file.stem().string();
    recipe.face =
        root.attribute("face") ? std::filesystem::path(root.attribute("face").value()) : defaultFace;
    // A missing attribute reads as 0, so a recipe without a size fails the range check too.
    recipe.size = root.attribute("size").as_int();
    if (recipe.size < kSmallestSize || recipe.size > kLargestSize) fail(file, "size= must be 6 to 256 px");
    recipe.spacing = root.attribute("spacing").as_int();
    // Set only when the attribute is there, so that an ascent of 0 differs from none, which leaves
    // the choice to the face.
    if (root.attribute("ascent")) recipe.ascent = root.attribute("ascent").as_int();

    // A missing <fill> yields no children, so it ends in the same error as an empty one.
    for (const auto& stop : root.child("fill").children("stop")) {
        recipe.fill.push_back(
            {stop.attribute("at").as_float(), parseColour(file, stop.attribute("colour").value())});
    }
    if (recipe.fill.empty()) fail(file, "<fill> needs at least one <stop>");
    // Stable, so two stops at one position keep their file order and form a hard edge: the first
    // colour up to it, the second after it.
    std::stable_sort(recipe.fill.begin(), recipe.fill.end(),
                     [](const Stop& a, const Stop& b) { return a.at < b.at; });

    if (const auto outline = root.child("outline")) {
        recipe.outline = Outline{parseColour(file, outline.attribute("colour").value()),
                                 outline.attribute("width").as_float()};
        if (recipe.outline->width <= 0) fail(file, "<outline> needs a width above 0");
    }
    if (const auto shadow = root.child("shadow")) {
        // Opacity defaults to 1, and a negative blur counts as none.
        recipe.shadow = Shadow{
            parseColour(file, shadow.attribute("colour").value(), shadow.attribute("opacity").as_float(1.0f)),
            shadow.attribute("dx").as_int(), shadow.attribute("dy").as_int(),
            std::max(0, shadow.attribute("blur").as_int())};
    }
    return recipe;
}

// Holds the end colours outside the stops. With stops at 0 and 1, t = 0.25 lies a quarter of the
// way between them.
Colour FontRecipe::fillAt(float t) const {
    if (t <= fill.front().at) return fill.front().colour;
    for (std::size_t i = 1; i < fill.size(); ++i) {
        if (t > fill[i].at) continue;
        const auto& a = fill[i - 1];
        const auto& b = fill[i];
        // Here t lies above a.at and at most at b.at, since the earlier stops were all passed.
        const float f = b.at > a.at ? (t - a.at) / (b.at - a.at) : 1.0f;
        return {lerp(a.colour.r, b.colour.r, f), lerp(a.colour.g, b.colour.g, f),
                lerp(a.colour.b, b.colour.b, f), lerp(a.colour.a, b.colour.a, f)};
    }
    return fill.back().colour;
}

}  // namespace bake
