#pragma once
// The alternative material panel for both its materials: one count label, or two.

#include "factory/PanelTextMaterialController.h"

class PanelTextMaterial02Controller : public PanelTextMaterialController {};
