/*
 * Puts a number and a sorting layer on a falling-diamond burst and plays its sound on start; a
 * missing label, particle system or audio object is skipped, and `Destroy` removes the whole
 * object.
 */
#include "frame/DiamondEffectScript.h"

#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "shell/AudioControl.h"
#include "ui/Label.h"

void DiamondEffectScript::setValueDiamond(int value, int sortingLayerID) {
    if (Label) Label->setText(std::to_string(value));
    if (auto particles = object().getInChildren<qm::ParticleSystem>(true))
        particles->setSortingLayer(std::to_string(sortingLayerID));
}

void DiamondEffectScript::Destroy() {
    object().destroy();
}

void DiamondEffectScript::start() {
    if (auto manager = qm::Object::find("AudioControl")) audioControl = manager->get<AudioControl>();
    AudioControl::DPlaySound("Kim cuong roi xuong");
}
