#pragma once
// The farm's scene "Farm" and its templates (the crop, the five animals, the medicine marker and the ten
// ground decorations), registered with the engine.

#include <glm/glm.hpp>

#include <string>

#include "engine/Handle.h"

namespace qm {
class Object;
class UiSprite;
}  // namespace qm

namespace qm::scenes::farm {

void registerFarmScenes();

// Where each of the 22 cells lies on the farm, px.
glm::vec2 cellPosition(int cell);

// A picture at its own size with its own pivot, at `at` (px of its parent).
Handle<UiSprite> sprite(Handle<Object> parent, std::string name, const std::string& path, glm::vec2 at,
                        int depth);

// Parts of the scene, built by their own files.
void registerFarmTemplates();
void buildScenery(Handle<Object> panel);
void buildMenus(Handle<Object> panel, Handle<Object> screen);

}  // namespace qm::scenes::farm
