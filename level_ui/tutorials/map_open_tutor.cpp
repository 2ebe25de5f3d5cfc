#include "level_ui/tutorials/map_open_tutor.h"

#include "framework/camera/camera_follow.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/tutorials/tap_tutor_data.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace Tutorials {

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& root = Template::Managers::GameManager::GameData;
    return root ? root->main.saves.get() : nullptr;
}

}  // namespace

int MapOpenTutor::OpenedLevel() { return kOpenedLevel; }

bool MapOpenTutor::IsTutorShowed() {
    auto* saves = Saves();
    return !saves || saves->GetBool(Prefs::MapOpenTutorShowed);
}

void MapOpenTutor::SaveTutorial() {
    if (auto* saves = Saves()) (void)saves->SetPref(Prefs::MapOpenTutorShowed, true);
}

bool MapOpenTutor::IsTabOpened() { return Template::Managers::UIManager::IsOnMap(); }

void MapOpenTutor::StartObject() {
    if (!RegionSelect()) OnInited();
}

void MapOpenTutor::OnInited() {
    auto* saves = Saves();
    if (!saves || saves->GetInt(Prefs::CompletedLevels) != OpenedLevel() || IsTutorShowed()) return;
    Lock();
    StartCoroutine(Run());
}

platform::Routine MapOpenTutor::Run() {
    co_await WaitForTap([this] { SaveTutorial(); });
    // Frame by frame: the camera and the tab are read anew each time.
    for (;;) {
        auto* camera = Template::CameraFollow::Instance.get();
        if (!camera || camera->GetMode() != Template::CameraFollow::CameraMode::Merge || IsTabOpened()) break;
        co_await platform::NextFrame();
    }
    TapTutorData* d = data.get();
    platform::Transform* hand = d ? d->Hand() : nullptr;
    if (!hand) co_return;
    platform::Tween::Scale(*hand, 0.0f, kHandTime).SetLink(gameObject());
    co_await platform::WaitSeconds(kHandTime);
    if (TapTutorData* again = data.get())
        if (platform::Transform* h = again->Hand()) h->gameObject().SetActive(false);
}

}  // namespace Tutorials
