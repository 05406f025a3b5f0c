/*
 * Turns each font recipe into an atlas image and a text table, passing over those the manifest
 * reports as up to date. bakeFonts gathers the jobs, hands them to parallelFor, where each builds
 * its own painter, records each result under a lock, and last clears the atlas folder of entries
 * no recipe accounts for. Within a font, the painted glyph, its packed size, its place and its
 * table line all share the index of the character in fontCharacters.
 */
#include "FontBaker.h"

#include "Digest.h"
#include "FontRecipe.h"
#include "GlyphPainter.h"
#include "GlyphSet.h"
#include "Manifest.h"
#include "Parallel.h"
#include "PngFile.h"
#include "RectPacker.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>

namespace bake {

namespace fs = std::filesystem;

namespace {
// The face comes from the system's font package and is never copied into the sources.
const fs::path kDefaultFace = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int kGlyphGap = 2;  // clear pixels between glyph images, so filtering never reads a neighbour
constexpr int kMaxAtlasSide = 2048;
constexpr int kSideStep = 2;

std::vector<fs::path> recipes(const BakeContext& context) {
    std::vector<fs::path> files;
    const auto folder = context.source / "fonts";
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same job order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

fs::path atlasFile(const BakeContext& context, const std::string& name) {
    return context.out / "art" / "Font" / (name + ".png");
}
fs::path tableFile(const BakeContext& context, const std::string& name) {
    return context.out / "data" / "Font" / (name + ".txt");
}

// Writes beside the target and then renames, so a run stopped midway leaves no half-written table
// under the final name.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    const auto temporary = fs::path(file).concat(".tmp");
    {
        // The inner block closes the stream, and with that flushes it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw BakeError{file.string() + ": cannot write"};
    }
    fs::rename(temporary, file);
}

void bakeFont(const BakeContext& context, const FontRecipe& recipe) {
    // The painter keeps a reference to the recipe, so the recipe must outlive it.
    const GlyphPainter painter(recipe);
    const auto& characters = fontCharacters();
    std::vector<PaintedGlyph> glyphs;
    std::vector<PackedPages::Size> sizes;
    for (char32_t c : characters) {
        glyphs.push_back(painter.paint(c));
        // The gap is reserved right of and below the image: a 30 x 41 glyph asks for 32 x 43.
        sizes.push_back({glyphs.back().image.width + kGlyphGap, glyphs.back().image.height + kGlyphGap});
    }
    const PackedPages packed = RectPacker(kMaxAtlasSide, kSideStep).pack(sizes);
    if (packed.pages.size() != 1)
        throw BakeError{recipe.source.string() + ": the glyphs do not fit one 2048 px atlas"};

    // Slots at the right and bottom edge end in a gap with no neighbour behind it, so the atlas
    // leaves that strip off.
    Image atlas(packed.pages[0].width - kGlyphGap, packed.pages[0].height - kGlyphGap);
    std::string table;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& glyph = glyphs[i];
        const auto& place = packed.places[i];
        atlas.blitExtruded(glyph.image, place.x, place.y, 0);
        // With an ascent of 48 and a glyph top of -35 the yoffset is 13; an image 34 px wide with
        // spacing -5 advances by 29.
        table += fmt::format("{} {} {} {} {} {} {}\n", place.x, place.y, glyph.image.width,
                             glyph.image.height, painter.ascent() + glyph.top,
                             glyph.image.width + recipe.spacing, utf8(characters[i]));
    }
    writePng(atlasFile(context, recipe.name), atlas);
    writeText(tableFile(context, recipe.name), table);
}
}  // namespace

// Needs only the recipes' file names and parses nothing, so it can be called before any font is
// baked.
std::set<std::string> fontTables(const BakeContext& context) {
    std::set<std::string> tables;
    for (const auto& file : recipes(context)) tables.insert("Font/" + file.stem().string() + ".txt");
    return tables;
}

void bakeFonts(const BakeContext& context) {
    struct Job {
        FontRecipe recipe;
        std::vector<fs::path> inputs;
        std::string settings;
    };
    std::vector<Job> jobs;
    for (const auto& file : recipes(context)) {
        auto recipe = FontRecipe::load(file, kDefaultFace);
        std::vector<fs::path> inputs = {file, recipe.face};
        // The baker's own digest is part of the settings, so a rebuilt baker no longer matches
        // what was recorded.
        auto settings = "font 1 " + bakerDigest() + " " + recipe.name;
        const auto atlas = atlasFile(context, recipe.name);
        // The manifest is asked about the atlas alone, so a table deleted by itself has to be
        // noticed separately.
        if (context.manifest->needsBake(atlas, inputs, settings) ||
            !fs::exists(tableFile(context, recipe.name))) {
            jobs.push_back({std::move(recipe), std::move(inputs), std::move(settings)});
        }
    }
    std::mutex manifestLock;
    parallelFor(jobs.size(), [&](std::size_t i) {
        bakeFont(context, jobs[i].recipe);
        const std::lock_guard lock(manifestLock);
        // Comes after both files are written, so a bake that throws is not recorded as done. The
        // jobs share one manifest, hence the lock.
        context.manifest->record(atlasFile(context, jobs[i].recipe.name), jobs[i].inputs, jobs[i].settings);
    });
    // A recipe that is gone takes its atlas with it; its table goes with the data copy.
    const auto tables = fontTables(context);
    const auto folder = context.out / "art" / "Font";
    if (!fs::exists(folder)) return;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!tables.count("Font/" + entry.path().stem().string() + ".txt")) stale.push_back(entry.path());
    }
    for (const auto& file : stale) fs::remove(file);
}

}  // namespace bake
