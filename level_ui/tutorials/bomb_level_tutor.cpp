/*
 * Drives the lesson as a chain of one-time steps. StartObject arms the buttons in a matching
 * scene, BombTutorStart dims the screen and holds the player's side, and BombClick lifts the
 * dimming and starts two coroutines, one for the turn listener and one for the aiming hand.
 * Listeners are kept as an id plus the object they were added to, so they can be removed from that
 * same object later. The hold on the side ends with the press, or in OnDestroy if the press never
 * came.
 */
#include "level_ui/tutorials/bomb_level_tutor.h"

#include <string>

#include "battle/bastion/bastion.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/tutorials/shoot_tutorial.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"

namespace Keldrath_Game::Bomb {

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

}  // namespace

// These statics outlive a world, so without the reset the callbacks and predicates of the previous
// world would carry over into the next.
KELDRATH_STATIC_RESET(BombLevelTutor) {
    BombLevelTutor::Instance = nullptr;
    BombLevelTutor::ability = {};
    // Filled again by the subsystems as the new world's content installs.
    BombLevelTutor::WaitBeforeSelect.Clear();
}

void BombLevelTutor::StartObject() {
    Instance = this;
    platform::Scene* scene = world().scenes().GetActiveScene();
    // In other scenes Instance is set all the same, but active_ stays false and no listener is
    // added.
    if (!scene || scene->name().find(kSceneWord) == std::string::npos) return;
    active_ = true;
    if (platform::GameObject* arrows = arrowButton.get())
        if (auto* b = arrows->GetComponent<platform::Button>()) b->SetInteractable(false);
    if (ShootTutorial* shoot = shootTutor.get()) shoot->SetEnabled(false);
    if (platform::Button* start = startButton.get()) {
        // Remembers the button itself, so removal does not depend on what startButton refers to by
        // then.
        startListenerOwner_ = start;
        startListener_ = start->onClick.AddListener([this] {
            if (ShootTutorial* shoot = shootTutor.get())
                if (platform::GameObject* hand = shoot->tutor.get()) hand->SetActive(false);
        });
    }
    if (platform::Button* b = bombBtn.get()) {
        clickOwner_ = b;
        clickListener_ = b->onClick.AddListener([this] { BombClick(); });
        if (ability.setCasted) ability.setCasted(b->gameObject(), false);
    }
}

// Each owner is tested first because the button, level or side may already be gone when the tutor
// is destroyed.
void BombLevelTutor::OnDestroy() {
    if (platform::Button* b = startListenerOwner_.get()) b->onClick.RemoveListener(startListener_);
    startListener_ = 0;
    RemoveClick();
    if (auto* lm = turnOwner_.get()) lm->OnChangeTurn.Remove(turnListener_);
    turnListener_ = 0;
    if (auto* side = dynamic_cast<Gameplay::Bastion*>(heldSide_.get())) side->Release(holdKey_.get());
}

// Runs at the end of ShowAimHand and again from OnDestroy; clearing the owner makes the second
// call do nothing.
void BombLevelTutor::RemoveClick() {
    if (platform::Button* b = clickOwner_.get()) b->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
    clickOwner_ = nullptr;
}

void BombLevelTutor::Fade(float alpha) {
    if (platform::Image* image = fader.get()) platform::FadeImage(*image, alpha, kFaderTime);
}

void BombLevelTutor::BombTutorStart() {
    // Once per level: the demo hands over a single time.
    if (started_) return;
    started_ = true;
    StartCoroutine(SelectBomb());
    if (platform::Image* image = fader.get()) {
        image->gameObject().SetActive(true);
        // While this is on, the dimmed image catches touches meant for what lies under it;
        // BombClick turns it off.
        image->raycastTarget = true;
    }
    Fade(kFaderAlpha);
    if (auto* side = Gameplay::Bastion::PlayerSide()) {
        // The key is this tutor's own allocation, so the later Release ends this hold and no
        // other.
        side->Hold(holdKey_.get());
        heldSide_ = side;
    }
    // The hand points at the button: it shows even before the turn check
    // that normally brings it.
    if (platform::GameObject* b = bombButton.get()) {
        if (platform::Transform* row = b->transform().parent()) row->gameObject().SetActive(true);
        b->SetActive(true);
    }
    if (tutor) tutor->SetActive(true);
}

platform::Routine BombLevelTutor::SelectBomb() {
    // The weapon choice is read by the weapon manager and the skins, which
    // may start some frames after the demo ends.
    co_await platform::WaitUntil([] {
        auto& data = GameManager::GameData;
        return data && data->main.saves && !WaitBeforeSelect.Any();
    });
    // Without a bomb object the saved weapon stays as it was, while the rest of the lesson goes
    // on.
    if (!bombObject) co_return;
    auto* saves = GameManager::GameData->main.saves.get();
    (void)saves->SetPref(Prefs::CurrentSuperWeapon, PrefValue(bombObject->id));
    (void)saves->Save();
}

void BombLevelTutor::BombClick() {
    // A second press before the first touch starts nothing again: one turn
    // listener, one aiming hint.
    if (clicked_) return;
    clicked_ = true;
    if (tutor) tutor->SetActive(false);
    // Fading changes only the alpha, so an image left as a raycast target would go on catching
    // touches even when invisible.
    if (platform::Image* image = fader.get()) image->raycastTarget = false;
    Fade(0);
    StartCoroutine(WaitForUntap());
    StartCoroutine(ShowAimHand());
}

platform::Routine BombLevelTutor::WaitForUntap() {
    co_await platform::WaitFrames(2);
    auto* lm = GameManager::CurrentLevel.get();
    // An id of zero means no listener yet, which keeps this to one registration per tutor.
    if (!lm || turnListener_) co_return;
    turnOwner_ = lm;
    turnListener_ = lm->OnChangeTurn.Add([this] { OnTurnChanged(); });
}

void BombLevelTutor::OnTurnChanged() {
    // During EndWait the button's row is not brought back, but the mark is still cleared and the
    // charge still given.
    if (GameManager::GameStage != GameStage::EndWait)
        if (platform::GameObject* b = bombButton.get())
            if (platform::Transform* row = b->transform().parent()) row->gameObject().SetActive(true);
    if (platform::Button* b = bombBtn.get())
        if (ability.setCasted) ability.setCasted(b->gameObject(), false);
    if (ability.giveBack) ability.giveBack();
}

platform::Routine BombLevelTutor::ShowAimHand() {
    // The dimmed phase's hold ends with the press.
    if (auto* side = dynamic_cast<Gameplay::Bastion*>(heldSide_.get())) side->Release(holdKey_.get());
    heldSide_ = nullptr;
    ShootTutorial* shoot = shootTutor.get();
    // The hand is switched on again every frame, so it returns if something else hides it, such as
    // the start button's listener. If the screen is already held on entry, the loop is skipped and
    // the hand is just hidden.
    while (!ScreenHeld(*this)) {
        if (shoot)
            if (platform::GameObject* hand = shoot->tutor.get()) hand->SetActive(true);
        co_await platform::NextFrame();
        // The object may be destroyed while the coroutine is suspended, so the pointer is read
        // afresh after each frame.
        shoot = shootTutor.get();
    }
    if (shoot)
        if (platform::GameObject* hand = shoot->tutor.get()) hand->SetActive(false);
    // From here presses no longer reach BombClick; the turn listener stays until OnDestroy.
    RemoveClick();
}

}  // namespace Keldrath_Game::Bomb
