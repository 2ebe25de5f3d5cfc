/*
 * Applies the bomb level's own rules once the first frame has passed, and steers the cut-scene
 * from named animation messages. Start launches ArmRules, which fills the stock and hangs
 * listeners on the level, the building and the chest manager. Messages reach MoveToDemoScene and
 * EndDemo either directly or through BombAnimationEvent, and the flags moved_ and ended_ let each
 * body run once. Each listener id is stored beside its owner, so OnDestroy detaches it from the
 * same object it was added to.
 */
#include "weapons/bomb/bomb_tutorial_add.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/cutscene/bomb_demo.h"
#include "battle/cutscene/cutscene_links.h"
#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/magic/magic_manager.h"
#include "weapons/super_weapon_manager.h"

namespace Keldrath_Game::Bomb {

using Template::Managers::GameManager;

void BombTutorialAdd::Awake() {
    HardLevelDemoControllerBase::Awake();
    // The animator's object stays off until StartDemo switches it on, so the intro cannot run by
    // itself when the level opens.
    if (platform::Animator* a = demoAnimator.get()) a->gameObject().SetActive(false);
}

void BombTutorialAdd::Start() { StartCoroutine(ArmRules()); }

platform::Routine BombTutorialAdd::ArmRules() {
    // The charge and the stock are set by the level driver's first frame;
    // the bomb's comes on top of them.
    co_await platform::NextFrame();
    if (BombAdder* adder = BombAdder::Instance.get()) adder->time = 1;
    ++BombAdder::BombsCount;
    if (auto* lm = GameManager::CurrentLevel.get()) {
        // The owner is remembered because CurrentLevel may point elsewhere by the time OnDestroy
        // removes the listener. The lambda holds a bare this, so that removal must happen before
        // the object goes.
        turnOwner_ = lm;
        turnListener_ = lm->OnChangeTurn.Add([this] { OnTurnChanged(); });
    }
    if (Destroyable* building = build.get()) {
        layerOwner_ = building;
        // The listener is not removed after the first layer, so each further layer calls
        // UnGodEnemies again. It captures nothing because the method is static.
        layerListener_ = building->OnDestroyLayer.Add([] { UnGodEnemies(); });
    } else {
        // Without its building the level could never be won.
        UnGodEnemies();
    }
    // The check keeps a second additive copy of the demo scene from being loaded.
    if (!world().scenes().IsLoaded(kDemoScene)) world().scenes().LoadScene(kDemoScene, platform::LoadSceneMode::Additive);
    while (!SuperWeapons::SuperWeaponManager::Instance) co_await platform::NextFrame();
    // This and the chest listener below wait for the super weapon manager, however many frames it
    // takes to appear.
    SuperWeapons::SuperWeaponManager::Instance->AddWeapons(kBombId, true);
    if (MagicChestManager* chests = MagicChestManager::Instance.get()) {
        chestOwner_ = chests;
        chestListener_ = chests->OnChestOpened.Add([](MagicChestLib::MagicChest*) {
            if (MagicManager* magic = MagicManager::Instance.get()) magic->SetInfinity(false);
        });
    }
}

void BombTutorialAdd::OnTurnChanged() {
    // Only a stock of exactly 0 is refilled. With 1 bomb left the turn changes nothing; at 0 the
    // count becomes 1 and the adder is filled.
    if (BombAdder::BombsCount != 0) return;
    BombAdder::BombsCount = 1;
    if (BombAdder* adder = BombAdder::Instance.get()) adder->Fill();
}

// Works on the list as it stands at the call, so a unit that joins later is not covered until the
// next call. A missing side, unit or data record is skipped.
void BombTutorialAdd::UnGodEnemies() {
    Gameplay::Bastion* enemy = Gameplay::Bastion::EnemySide();
    Gameplay::BastionMans* mans = enemy ? enemy->GetMans() : nullptr;
    if (!mans) return;
    for (const auto& man : mans->Arrowmans)
        if (man)
            if (Gameplay::ArrowmanData* data = man->GetData()) data->UnGod();
}

void BombTutorialAdd::StartDemo() {
    if (platform::Animator* a = demoAnimator.get()) a->gameObject().SetActive(true);
}

void BombTutorialAdd::MoveToDemoScene() {
    if (moved_) return;
    // Set before anything else, so a repeated message cannot add a second finish listener and
    // overwrite the id needed to remove the first. Without a demo object the player is still held
    // and the canvas still goes.
    moved_ = true;
    HoldPlayer();
    BombDemo* demo = BombDemo::Instance.get();
    if (demo) {
        demo->StartDemo();
        demoOwner_ = demo;
        demoListener_ = demo->OnDemoFinished.Add([this] { OnDemoFinished(); });
    }
    StartCoroutine(HideCanvasNextFrame());
}

platform::Routine BombTutorialAdd::HideCanvasNextFrame() {
    co_await platform::NextFrame();
    // An end that came first keeps the level's screen.
    if (!ended_) RemoveCanvas();
}

void BombTutorialAdd::OnDemoFinished() {
    if (platform::Animator* a = demoAnimator.get()) a->Play(kDemoEndState);
    for (const auto& ref : afterDemoDisable)
        if (platform::GameObject* o = ref.get()) o->SetActive(false);
}

void BombTutorialAdd::EndDemo() {
    if (ended_) return;
    // Set before the calls below, so a nested or repeated end returns at once. HideCanvasNextFrame
    // also reads it after its wait.
    ended_ = true;
    if (BombDemo* demo = BombDemo::Instance.get()) demo->ReturnAllBack();
    // Without the demo scene the button lesson still follows the intro.
    else if (CutsceneLinks::bombTutorStart) CutsceneLinks::bombTutorStart();
    ReturnCanvas();
}

void BombTutorialAdd::OnDestroy() {
    // Owners that were never recorded, or that no longer resolve, are skipped. The base class is
    // torn down last.
    if (auto* lm = turnOwner_.get()) lm->OnChangeTurn.Remove(turnListener_);
    if (Destroyable* d = layerOwner_.get()) d->OnDestroyLayer.Remove(layerListener_);
    if (MagicChestManager* c = chestOwner_.get()) c->OnChestOpened.Remove(chestListener_);
    if (BombDemo* demo = demoOwner_.get()) demo->OnDemoFinished.Remove(demoListener_);
    HardLevelDemoControllerBase::OnDestroy();
}

bool BombTutorialAdd::HandleMessage(std::string_view name) {
    if (name == "StartDemo") StartDemo();
    else if (name == "MoveToDemoScene") MoveToDemoScene();
    else if (name == "EndDemo") EndDemo();
    else return HardLevelDemoControllerBase::HandleMessage(name);
    return true;
}

}  // namespace Keldrath_Game::Bomb

namespace Bomb {

// Forwards the animation's event to the level's controller; with no controller assigned the event
// is dropped.
void BombAnimationEvent::Activate() {
    if (auto* add = bombTutorialAdd.get()) add->MoveToDemoScene();
}

void BombAnimationEvent::Disactivate() {
    if (auto* add = bombTutorialAdd.get()) add->EndDemo();
}

bool BombAnimationEvent::HandleMessage(std::string_view name) {
    if (name == "Activate") Activate();
    else if (name == "Disactivate") Disactivate();
    else return false;
    return true;
}

}  // namespace Bomb
