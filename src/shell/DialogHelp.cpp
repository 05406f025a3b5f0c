/*
 * Shows the help pages in a scrolling list, with marks and arrows that follow the page at its
 * centre. The parts are found once, by start() or by the first ShowDialog(), and the page texts of
 * both languages are written then; later showings only switch which language variant is active.
 * The centred page is not stored: update() asks the list for it while the dialog is open, and the
 * arrows move the list relative to it.
 */
#include "shell/DialogHelp.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "shell/DialogCaption.h"
#include "shell/DialogMotion.h"
#include "shell/TextTable.h"
#include "shell/VariableSystem.h"
#include "ui/CenterOnChild.h"
#include "ui/Grid.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace {

constexpr const char* kFirstPage = "1";

}  // namespace

void DialogHelp::start() {
    findParts();
}

void DialogHelp::findParts() {
    if (found_) return;
    found_ = true;
    dialogMain = object().child("Main");
    bgBlack = object().child("BgBlack");
    if (auto list = object().child("Main/Scroll View")) scroll = list->get<qm::ScrollView>();
    if (auto cells = object().child("Main/Scroll View/Grid")) grid = cells->get<qm::Grid>();
    for (int n = 1; n <= kPages; ++n) pages[n - 1] = object().child("Main/Page/" + std::to_string(n) + "/On");
    // Both steps reach the pages through grid, so they must follow the lookups above.
    fillTexts();
    showLanguage();
}

qm::Handle<qm::Object> DialogHelp::page(int number) const {
    return grid ? grid->object().child(std::to_string(number)) : qm::Handle<qm::Object>();
}

void DialogHelp::fillTexts() {
    DialogCaption::table();  // makes sure both tables are read
    const TextTable* tables[] = {MissionControl::LanguageEN.get(), MissionControl::LanguageVI.get()};
    const char* variants[] = {"En", "Vi"};
    for (int n = 1; n <= kPages; ++n) {
        qm::Handle<qm::Object> at = page(n);
        for (int i = 0; i < 2; ++i) {
            // A page or variant that the layout lacks gives a null handle here, which
            // DialogCaption::set skips.
            qm::Handle<qm::Object> variant = at ? at->child(variants[i]) : qm::Handle<qm::Object>();
            DialogCaption::set(variant, "Title", (*tables[i])[titleKey(n)]);
            DialogCaption::set(variant, "Text", (*tables[i])[textKey(n)]);
        }
    }
}

void DialogHelp::showLanguage() {
    const bool vietnamese = VariableSystem::isVietnamese();
    for (int n = 1; n <= kPages; ++n) {
        qm::Handle<qm::Object> at = page(n);
        if (!at) continue;
        if (auto vi = at->child("Vi")) vi->setActive(vietnamese);
        if (auto en = at->child("En")) en->setActive(!vietnamese);
    }
}

void DialogHelp::ShowDialog(CallBackShowDialog) {
    // While another popup is open the request is dropped, not queued.
    if (CommonObjectScript::isViewPoppup) return;
    CommonObjectScript::isViewPoppup = true;
    findParts();
    // The centring measures the list through its parents, so the body is at its full size for it; the opening
    // then scales it up from nothing.
    dialogMain->setLocalScale(glm::vec3(1.0f));
    if (grid) {
        qm::Object& list = *grid->object().parent();
        // The clip offset and the position are cleared together, which takes the list back to its
        // unscrolled place before page 1 is centred.
        if (auto window = list.get<qm::Panel>()) window->setClipOffset(glm::vec2(0.0f));
        list.setLocalPosition(glm::vec3(0.0f));
        if (auto centre = grid->object().get<qm::CenterOnChild>()) {
            centre->centerOn(grid->object().child(kFirstPage));
            centre->recenter();
        }
    }
    DialogCaption::setKey(dialogMain, "Bg1/Texture/Title", "HELP");
    Show = true;
    bgBlack->setActive(true);
    dialogMain->setActive(true);
    DialogMotion::open(dialogMain, {}, kSeconds, true);
    showLanguage();
}

void DialogHelp::HideDialog(CallBackHideDialog) {
    auto self = handleAs<DialogHelp>();
    DialogMotion::close(
        dialogMain,
        [self] {
            // This stands before the check of self so that time returns to normal speed even when
            // the dialog was destroyed during the tween.
            qm::Time::setScale(1.0f);
            if (!self) return;
            self->Show = false;
            self->bgBlack->setActive(false);
            CommonObjectScript::isViewPoppup = false;
        },
        kSeconds, true);
}

int DialogHelp::centredPage() const {
    if (!grid) return 0;
    auto centre = grid->object().get<qm::CenterOnChild>();
    qm::Handle<qm::Object> centred = centre ? centre->centeredObject() : qm::Handle<qm::Object>();
    // 0 stands for no page, so callers can compare it with page numbers from 1 up.
    if (!centred) return 0;
    for (int n = 1; n <= kPages; ++n)
        if (centred->name() == std::to_string(n)) return n;
    return 0;
}

void DialogHelp::turn(int step) {
    // With no page centred, a step forward gives 0 + 1 and goes to page 1, while a step back gives
    // -1 and does nothing. On the last page a step forward is likewise ignored.
    const int next = centredPage() + step;
    if (next < 1 || next > kPages || !grid) return;
    if (auto centre = grid->object().get<qm::CenterOnChild>()) centre->centerOn(page(next));
}

void DialogHelp::NextPage() {
    turn(1);
}

void DialogHelp::PreviousPage() {
    turn(-1);
}

void DialogHelp::update() {
    if (!Show) return;
    const int centred = centredPage();
    for (int n = 1; n <= kPages; ++n)
        if (qm::Object* mark = pages[n - 1].get()) mark->setActive(n == centred);
    if (dialogMain) {
        if (auto back = dialogMain->child("Previous")) back->setActive(centred > 1);
        // The 0 of no centred page is below kPages too, so it is excluded separately; otherwise
        // this arrow would show with nothing centred.
        if (auto on = dialogMain->child("Next")) on->setActive(centred != 0 && centred < kPages);
    }
    if (qm::Input::backPressed()) HideDialog();
}
