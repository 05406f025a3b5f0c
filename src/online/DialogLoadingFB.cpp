/*
 * Switches the busy overlay on and off through one child, "BackGround". The static pair looks the
 * overlay up by name and forwards to its dialog methods; with no such object or component found,
 * the call does nothing.
 */
#include "online/DialogLoadingFB.h"

#include "engine/Object.h"
#include "online/OnlineText.h"

void DialogLoadingFB::ShowDialog(CallBackShowDialog) {
    Show = true;
    OnlineText::show(objectHandle(), "BackGround", true);
}

void DialogLoadingFB::HideDialog(CallBackHideDialog) {
    Show = false;
    // Only the child is switched off; the overlay's own object is left alone, so a later lookup by
    // name can still find it.
    OnlineText::show(objectHandle(), "BackGround", false);
}

void DialogLoadingFB::ShowFBLoading() {
    if (auto found = qm::Object::find(kName))
        if (auto overlay = found->get<DialogLoadingFB>()) overlay->ShowDialog();
}

void DialogLoadingFB::HideFBLoading() {
    if (auto found = qm::Object::find(kName))
        if (auto overlay = found->get<DialogLoadingFB>()) overlay->HideDialog();
}
