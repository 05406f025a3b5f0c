#pragma once
// The pieces the briefing's builders share: a tile that can be tapped, a panel heading, and the panels.

#include <glm/glm.hpp>

#include <string>

#include "engine/Handle.h"

namespace qm {
class Button;
class Object;
}  // namespace qm

namespace qm::scenes::missions {

inline constexpr const char* kDiamondIcon = "Common/Icon/Diamond";
inline constexpr const char* kSelectFrame = "Briefing/Select";
inline constexpr const char* kTick = "Briefing/Tick";

// A paper tile of `size` that dips when pressed, with the picture "Icon", the frame "Select" and the mark
// "Bought" (both hidden).
Handle<Button> tile(Handle<Object> parent, std::string name, const std::string& icon, float size,
                    glm::vec2 at);

// A diamond and a price label "Price" on a button.
void priceOn(Handle<Object> button, float width);

void buildTargetPanel(Handle<Object> briefing);
void buildRankPanel(Handle<Object> briefing);
void buildPowerUpPanel(Handle<Object> briefing);
void buildShop(Handle<Object> shop);

}  // namespace qm::scenes::missions
