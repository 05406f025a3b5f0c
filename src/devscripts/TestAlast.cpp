/*
 * The list is filled once in `start`; each later frame only reports its size.
 */
#include "devscripts/TestAlast.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

void TestAlast::start() {
    listAlast = qm::Runtime::sprites(kFolder);
}

void TestAlast::update() {
    qm::log::info("{}", listAlast.size());
}
