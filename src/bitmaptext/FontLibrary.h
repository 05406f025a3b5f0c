#pragma once
// Where bitmap fonts come from: the baked resources the game hands over once, and the loaded fonts made from
// them. A font's glyph table and atlas are read the first time any label or reader asks for it and shared by
// all of them after that, so a scene full of price labels holds one set of glyph sprites per font.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ResourcePaths.h"

namespace qm {
class Atlas;
class Texture;
}  // namespace qm

namespace Tolvan {

class BitmapFont;

class FontLibrary {
  public:
    // The baked fonts' resource folder: the table "Font/New1" (data/Font/New1.txt) and the atlas "Font/New1"
    // (art/Font/New1.png).
    static constexpr std::string_view kFolder = "Font/";

    // The resources to read from. `atlas`, when given, loads the atlas pictures so that they are shared with
    // the rest of the game; it must outlive its use here. Drops the fonts loaded so far.
    static void use(qm::ResourcePaths paths, qm::Atlas* atlas = nullptr);
    // Forgets the resources and the loaded fonts.
    static void reset();

    // The baked font `name` ("New1"), loaded once. With `atlas` given, the table is cut from that texture
    // instead of the baked one (and shared among the askers of that texture). A font that cannot be read is
    // logged once and shows nothing.
    static std::shared_ptr<const BitmapFont> font(std::string_view name,
                                                  std::shared_ptr<qm::Texture> atlas = nullptr);
    // Any table of the glyph-table format, by resource path, with its atlas by art path, loaded once.
    static std::shared_ptr<const BitmapFont> load(std::string_view tablePath, std::string_view atlasPath,
                                                  std::shared_ptr<qm::Texture> atlas = nullptr);

    // An atlas picture art/<path>.png, or null (logged).
    static std::shared_ptr<qm::Texture> texture(std::string_view path);
    // A text resource's contents, or none (logged).
    static std::optional<std::string> text(std::string_view resource);

    // How many glyph tables were read from the resources since the last `use` (each font once).
    static int tablesRead();
};

}  // namespace Tolvan
