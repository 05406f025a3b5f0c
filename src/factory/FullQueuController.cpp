/*
 * Writes its text into Bubble/Label once, at start, so `text` must be set before then.
 */
#include "factory/FullQueuController.h"

#include "engine/Object.h"
#include "ui/Label.h"

void FullQueuController::start() {
    if (auto bubble = object().child("Bubble"))
        if (auto line = bubble->child("Label"))
            if (auto label = line->get<qm::Label>()) label->setText(text);
}

void FullQueuController::Destroy() {
    object().destroy();
}
