#pragma once
// The two cameras every scene has: the world camera (100 px a unit) and the UI camera (360 px a unit, layer
// 5), with the "UI Root" object whose children are 1 px a unit.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes {

struct SceneCameras {
    Handle<Object> world;
    Handle<Object> ui;
    Handle<Object> uiRoot;
};

// Makes both cameras and the UI root as roots of the scene being built.
SceneCameras makeCameras();

}  // namespace qm::scenes
