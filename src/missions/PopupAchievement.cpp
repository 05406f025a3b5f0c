/*
 * Shows one notice per instance: the texts are set, then two chained tweens bring the sign in and
 * take it out, and the second one's end destroys the object. The labels are found in awake(),
 * which must have run before ShowPopup().
 */
#include "missions/PopupAchievement.h"

#include "engine/Object.h"
#include "engine/Tween.h"
#include "shell/AudioControl.h"
#include "ui/Label.h"

void PopupAchievement::awake() {
    title = object().child("Sign/Title")->get<qm::Label>();
    detail = object().child("Sign/Detail")->get<qm::Label>();
}

void PopupAchievement::ShowPopup(const std::string& s_title, const std::string& s_detail) {
    AudioControl::DPlaySound("Danh hieu moi");
    title->setText(s_title);
    detail->setText(s_detail);
    auto self = objectHandle();
    // Each callback tests the handle, since the sign may be destroyed during the 3.5 seconds that
    // the sequence takes.
    qm::Tween::moveLocalY(self, kShownY, kMoveSeconds).ease(qm::Ease::OutCubic).unscaled().onComplete([self] {
        if (!self) return;
        qm::Tween::moveLocalY(self, kHiddenY, kMoveSeconds)
            .delay(kStaySeconds)
            .ease(qm::Ease::InCubic)
            .unscaled()
            .onComplete([self] {
                if (self) self->destroy();
            });
    });
}
