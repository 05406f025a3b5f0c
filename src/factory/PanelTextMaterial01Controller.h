#pragma once
// The alternative material panel for its first material: one count label, or two.

#include "factory/PanelTextMaterialController.h"

class PanelTextMaterial01Controller : public PanelTextMaterialController {};
