/*
 * Switches the whole backdrop object on or off, with isShow kept in step and the spinner chosen
 * separately.
 */
#include "shell/DialogLoading.h"

#include "engine/Object.h"

void DialogLoading::ShowLoading(bool showLoad) {
    isShow = true;
    if (auto spinner = object().child("Loading")) spinner->setActive(showLoad);
    object().setActive(true);
}

void DialogLoading::HideLoading() {
    isShow = false;
    object().setActive(false);
}
