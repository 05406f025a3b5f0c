/*
 * Gives both frame hooks empty bodies, so the component does nothing.
 */
#include "devscripts/DebugScript.h"

void DebugScript::start() {}

void DebugScript::update() {}
