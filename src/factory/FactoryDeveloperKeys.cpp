/*
 * Checks the setting before the key on each update, then raises every stock entry in place and
 * logs the amount.
 */
#include "factory/FactoryDeveloperKeys.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "frame/CommonObjectScript.h"

void FactoryDeveloperKeys::update() {
    if (!qm::Settings::isOn("developerKeys") || !qm::Input::keyPressed(kKey)) return;
    for (auto& stock : CommonObjectScript::arrayMaterials) stock += kAmount;
    qm::log::info("Developer key: {} of every material", kAmount);
}
