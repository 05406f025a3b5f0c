#pragma once
// Sizes shared by the online dialogs and their rows.

#include <glm/glm.hpp>

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::online {

inline constexpr glm::vec2 kRowSize{560.0f, 96.0f};
inline constexpr glm::vec2 kListSize{580.0f, 300.0f};
inline constexpr int kOnlineDepth = 500;

void registerRowTemplates();
// A friend's picture in its round frame, `size` across: the silhouette shows until a picture replaces it on
// the picture widget of the child "Avatar".
void avatar(Handle<Object> row, glm::vec2 at, float size = 84.0f);
// The ribbon whose title label is named "name", under "Logo", as the dialogs look it up.
void logo(Handle<Object> body, float width, float y);
// A list window: a clipped, vertically scrolling "ScrollView" with grids named as given.
Handle<Object> listWindow(Handle<Object> body, glm::vec2 at);

}  // namespace qm::scenes::online
