/*
 * Plays the bomb demo as a camera swap around a timeline: the start trades the level camera for
 * the demo's own, locks the fight through the fixer and runs the timeline. EndDemo only raises
 * OnDemoFinished; the level comes back with ReturnAllBack, which is a separate call.
 */
#include "battle/cutscene/bomb_demo.h"

#include "battle/cutscene/cutscene_links.h"
#include "battle/cutscene/demo_fixer.h"
#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "platform/animation/timeline_player.h"
#include "platform/core/static_reset.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

KELDRATH_STATIC_RESET(BombDemo) { BombDemo::Instance = nullptr; }

using Template::Managers::GameManager;

void BombDemo::Awake() { Instance = this; }

void BombDemo::StartDemo() {
    if (auto* level = GameManager::Camera.get()) level->SetEnabled(false);
    if (auto* own = camera.get()) own->SetEnabled(true);
    if (auto* fixer = demoFixer.get()) fixer->StartAnimation();
    if (auto* timeline = playableDirector.get()) timeline->Play();
    audioManager::PlayFxAudioStatic(audioManager::FxType::ballonAppear);
}

void BombDemo::EndDemo() {
    if (!OnDemoFinished.Empty()) OnDemoFinished.Raise();
}

void BombDemo::ReturnAllBack() {
    // This gives the level canvas back at once but only schedules the bastions' release, so the
    // fight stays held for a moment after the cameras have been swapped.
    if (auto* fixer = demoFixer.get()) fixer->EndAnimation();
    if (auto* own = canvas.get()) own->SetEnabled(false);
    if (auto* own = camera.get()) own->SetEnabled(false);
    if (auto* level = GameManager::Camera.get()) level->SetEnabled(true);
    // Comes last, so the tutorial begins with the level camera already on.
    if (Keldrath_Game::CutsceneLinks::bombTutorStart) Keldrath_Game::CutsceneLinks::bombTutorStart();
}

void BombDemo::PlayShotSound() { audioManager::PlayFxAudioStatic(audioManager::FxType::bombDemoShot); }

// An unknown name returns false and changes nothing.
bool BombDemo::HandleMessage(std::string_view name) {
    if (name == "EndDemo") EndDemo();
    else if (name == "PlayShotSound") PlayShotSound();
    else if (name == "StartDemo") StartDemo();
    else if (name == "ReturnAllBack") ReturnAllBack();
    else return false;
    return true;
}
