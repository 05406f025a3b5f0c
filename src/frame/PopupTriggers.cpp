/*
 * Answers from the frame counter, the back key and two HUD flags; the flags count even in the
 * opening frame.
 */
#include "frame/PopupTriggers.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"

std::int64_t PopupTriggers::now() {
    return qm::Time::frame();
}

bool PopupTriggers::closeNow(std::int64_t openedFrame) {
    const bool back = qm::Input::backPressed() && qm::Time::frame() != openedFrame;
    return back || CommonObjectScript::isEndGame || CommonObjectScript::isViewComplete;
}
