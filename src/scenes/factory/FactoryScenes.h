#pragma once
// The factory scene and the factory's templates: machines, rings, queue popups, labels, effects and the two
// confirmations.

#include <glm/glm.hpp>

#include "engine/Handle.h"

#include <string>

namespace qm {
class Object;
}

namespace qm::scenes::factory {

// Registers the "Factory" scene and every factory template (once).
void registerFactoryScenes();

// Parts, each built by its own file.
void registerMachineTemplates();
void registerRingTemplates();
void registerQueueTemplates();
void registerEffectTemplates();
void buildHall(Handle<Object> world);
void buildConfirmations(Handle<Object> uiRoot);

// A world picture of `sprite` under `parent` on `layer`, `order`.
Handle<Object> sprite(Handle<Object> parent, const std::string& name, const std::string& sprite,
                      glm::vec2 at = glm::vec2(0.0f), const std::string& layer = "Default", int order = 0);
// A bitmap-font label under `parent`: a Label with the reader of font `font` ("New1", "New2", "New3").
Handle<Object> bitmapLabel(Handle<Object> parent, const std::string& name, const std::string& font,
                           glm::vec2 at = glm::vec2(0.0f), float scale = 1.0f);

}  // namespace qm::scenes::factory
