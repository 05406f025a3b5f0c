// The map's friends' sync with the score server (the rest of DataMissionControlNew is in
// DataMissionControlNew.cpp). Nothing in the game raises its trigger.
#include "missions/DataMissionControlNew.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "missions/MissionControl.h"
#include "online/DHS.h"
#include "online/DialogLoadingFB.h"
#include "online/ReplyJson.h"
#include "platform/Http.h"
#include "shell/AudioControl.h"
#include "shell/DataCache.h"
#include "shell/DialogConfirm.h"
#include "shell/JsonHelper.h"
#include "shell/LoadingScene.h"

namespace {

constexpr const char* kCatch = "--------------------catch error StartCoroutine-------------------";

// Runs the step at once and turns a standard exception into a log line, so the caller goes on. It
// covers only what happens before the step returns; a request callback that fires later runs
// outside it.
template <class Step>
void guarded(Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        qm::log::info("{}{}", kCatch, failure.what());
    }
}

// Throws when there is no host, so that callers can use the result directly. Call it inside
// guarded, as both requests here do, to have the failure logged.
qm::Handle<AudioControl> routineHost() {
    auto host = AudioControl::getRoutineHost();
    if (!host) throw std::runtime_error("no object named AudioControl to run the request on");
    return host;
}

}  // namespace

void DataMissionControlNew::update() {
    if (!getFriendlistFinish) return;
    // Lowered before the request starts, so that one raise leads to one sync and not to one in
    // each frame.
    getFriendlistFinish = false;
    qm::log::info("----------------------Bat dau truy van den server----------------------");
    CheckDataMissionServer();
}

void DataMissionControlNew::CheckDataMissionServer() {
    guarded([this] {
        DialogLoadingFB::ShowFBLoading();
        // The reply may come after the map has gone. The callbacks hold this handle instead of the
        // bare pointer and test it before they touch the component.
        const auto self = handleAs<DataMissionControlNew>();
        auto onSuccess = [self](const qm::HttpRequest& request) {
            qm::log::info("All current mission :{}", ReplyJson::printable(request.body()));
            if (const auto list = ReplyJson::dataList(request.body(), "the friends' missions"))
                for (const auto& entry : *list) {
                    (void)ReplyJson::text(entry, "fb_id");
                    (void)ReplyJson::text(entry, "mission");
                    (void)ReplyJson::text(entry, "name");
                }
            if (!self) return;
            qm::log::info("currentMissionServer {}", self->currentMissionServer);
            // The reply does not change currentMissionServer. With the starting values, 0 for the
            // server and 1 for the client, this branch is taken and the player's progress is sent
            // up.
            if (self->currentMissionServer < self->currentMissionClient) {
                self->UpdateClientToServer();
                return;
            }
            qm::log::info("Du lieu cu => ko up");
            if (self->currentMissionServer == self->currentMissionClient) DialogLoadingFB::HideFBLoading();
        };
        auto onError = [self](const qm::HttpRequest&) {
            // Hidden before the handle is tested, so the loading sign goes even when the map no
            // longer exists.
            DialogLoadingFB::HideFBLoading();
            qm::log::info("Loi response CheckDataMissionServer");
            if (!self) return;
            // The retry runs the whole check again, with its own loading sign. The cancel action
            // is a lambda that does nothing, which still counts as set, so ShowRetryLoad does not
            // put its return to the menu in its place.
            self->ShowRetryLoad(
                [self] {
                    qm::log::info("Retry CheckDataMissionServer");
                    if (self) self->CheckDataMissionServer();
                },
                [] {});
        };
        routineHost()->startRoutine(
            DHS::GetAllCurrentMission(MissionControl::IdUserFriends, onSuccess, onError));
    });
}

void DataMissionControlNew::UpdateClientToServer() {
    qm::log::info("----------------------Dua du lieu moi len server----------------------");
    // Guarded on its own, so that a post that cannot start still lets the loading sign be hidden
    // and the achievements be saved below.
    guarded([] { routineHost()->startRoutine(DHS::PostMeCurrentMission(0)); });
    DialogLoadingFB::HideFBLoading();
    DataCache::SaveAchievementCache(false);
}

void DataMissionControlNew::UpdateServerToClient() {
    guarded([this] {
        DialogLoadingFB::ShowFBLoading();
        qm::Runtime::preferences().setInt(key_update_mission_data_from_server, 0);
        qm::Runtime::preferences().setInt(key_update_achievement_data_from_server, 0);
        // Starts at mission 1 and includes the server's mission: 3 updates missions 1, 2 and 3,
        // and 0 updates none.
        for (std::int32_t m = 1; m <= currentMissionServer; ++m) DataCache::UpdateMissionScore(0, 0, m, 1);
    });
}

void DataMissionControlNew::ShowRetryLoad(std::function<void()> okAction,
                                          std::function<void()> cancelAction) {
    // Capturing the parameters by reference works because guarded runs the step before this method
    // returns. The actions are then moved into the box, which outlives the call.
    guarded([this, &okAction, &cancelAction] {
        // Only an unset cancel action gets this default, which leaves the map for the menu scene.
        if (!cancelAction)
            cancelAction = [] {
                qm::log::info("Cancel => tro ve menu");
                LoadingScene::ShowLoadingScene(MissionControl::kMenuScene, true);
            };
        auto box = qm::Templates::instantiate(DialogConfirm);
        if (!box) throw std::runtime_error("no confirm box template " + DialogConfirm);
        // The leading :: names the dialog class; inside this class the plain name means the
        // template string.
        box->get<::DialogConfirm>()->ShowDialog(MissionControl::text("Try_Again"),
                                                MissionControl::text("Try_again_reload"), std::move(okAction),
                                                std::move(cancelAction));
    });
}
