// quillmoor-bake --source <assets> --out <baked folder>
// Bakes the game's sources into what the game loads: data copied, pictures into atlases, the face into bitmap
// fonts, scores and recipes into sound clips. Only what changed is baked again; a broken source fails the run
// with "<file>: <cause>" and exit code 1.
// quillmoor-bake --preview <assets>/art/<picture>.svg --out <file.png>
// Draws one picture as its atlas sprite is drawn, pictures it places included, at its full size.

#include "AudioBaker.h"
#include "BakeContext.h"
#include "DataCopier.h"
#include "FontBaker.h"
#include "Manifest.h"
#include "PngFile.h"
#include "SpriteBaker.h"
#include "SvgPicture.h"

#include <cstdio>
#include <exception>
#include <string>

namespace bake {
// The audio baker is built by its own hands; until it is linked in, its step is skipped.
void bakeAudio(const BakeContext& context) __attribute__((weak));
}  // namespace bake

namespace {
constexpr int kUsageError = 2;

// Either --source or --preview, and --out.
bool parseArguments(int argc, char** argv, bake::BakeContext& context, std::filesystem::path& preview) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--source") {
            context.source = argv[i + 1];
        } else if (option == "--preview") {
            preview = argv[i + 1];
        } else if (option == "--out") {
            context.out = argv[i + 1];
        } else {
            return false;
        }
    }
    return argc == 5 && context.source.empty() != preview.empty() && !context.out.empty();
}

// The picture's whole canvas, its trimmed part put back where it sat. The art folder is the nearest folder
// named "art" above the picture.
void writePreview(const std::filesystem::path& picture, const std::filesystem::path& png) {
    const auto file = std::filesystem::absolute(picture).lexically_normal();
    auto art = file.parent_path();
    while (art.has_relative_path() && art.filename() != "art") art = art.parent_path();
    if (art.filename() != "art") throw bake::BakeError{file.string() + ": not a picture under an art folder"};
    const auto drawn = bake::SvgPicture::load(file, art);
    bake::Image canvas(drawn.fullWidth, drawn.fullHeight);
    canvas.blitExtruded(drawn.image, drawn.offsetX, drawn.offsetY, 0);
    bake::writePng(png, canvas);
}

void bakeAll(const bake::BakeContext& context) {
    bake::copyData(context, bake::fontTables(context));
    bake::bakeSprites(context);
    bake::bakeFonts(context);
    if (&bake::bakeAudio != nullptr) bake::bakeAudio(context);
}
}  // namespace

int main(int argc, char** argv) {
    bake::BakeContext context;
    std::filesystem::path preview;
    if (!parseArguments(argc, argv, context, preview)) {
        std::fprintf(stderr,
                     "usage: quillmoor-bake --source <assets folder> --out <baked folder>\n"
                     "       quillmoor-bake --preview <picture.svg under art/> --out <file.png>\n");
        return kUsageError;
    }
    if (!preview.empty()) {
        try {
            writePreview(preview, context.out);
        } catch (const bake::BakeError& error) {
            std::fprintf(stderr, "%s\n", error.message.c_str());
            return 1;
        }
        return 0;
    }
    context.source = std::filesystem::absolute(context.source).lexically_normal();
    context.out = std::filesystem::absolute(context.out).lexically_normal();
    std::filesystem::create_directories(context.out);
    bake::Manifest manifest(context.out / ".manifest.json");
    context.manifest = &manifest;
    int status = 0;
    try {
        bakeAll(context);
    } catch (const bake::BakeError& error) {
        std::fprintf(stderr, "%s\n", error.message.c_str());
        status = 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmoor-bake: %s\n", error.what());
        status = 1;
    }
    // What was baked before a failure stays recorded, so the next run does not bake it again.
    manifest.save();
    return status;
}
