/*
 * Writes one log line for each call and keeps no state.
 */
#include "devscripts/testMoveEndLog.h"

#include "engine/Log.h"

void testMoveEndLog::FinishMove() {
    qm::log::info("end move");
}
