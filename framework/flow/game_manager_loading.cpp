// The level loading of the level driver.
#include "framework/audio/audio_manager.h"
#include "framework/flow/cross_scene_fader.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/print.h"
#include "framework/particles/global_particles_pool.h"
#include "framework/popups/ad_calls.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"

namespace Template::Managers {

std::shared_ptr<platform::AsyncOperation> GameManager::LoadLevel(const std::shared_ptr<GameDataObject>& gameData,
                                                                 bool async) {
    GameManager* gm = Instance.get();
    return LoadLevel(gameData, async, gm ? gm->Fader() : nullptr);
}

std::shared_ptr<platform::AsyncOperation> GameManager::LoadLevel(const std::shared_ptr<GameDataObject>& gameData,
                                                                 bool async, UI::CrossSceneFader* fader) {
    if (!gameData || !gameData->main.saves) return nullptr;
    // A change is already under way behind this fader; a second press must
    // not choose the scene or take the shared effects back again.
    if (!async && fader && fader->IsBusy()) return nullptr;
    auto& saves = *gameData->main.saves;
    if (saves.GetInt(Prefs::CompletedLevels) == 0) saves.SetPref(Prefs::CompletedLevels, 1);
    currentLevelNumber = saves.GetInt(Prefs::CompletedLevels);

    auto& levels = gameData->main.levelsData;
    std::string scene = levels ? levels->GetCurrentLevel() : std::string();
    auto& scenes = platform::World::Current().scenes();
    if (scene.empty() || !scenes.Exists(scene)) {
        // A save can name a level this build has no scene for (a boss level, a
        // removed level). Play the saved region's first level, else the first
        // level of all, and leave the save as it is.
        std::string fallback;
        if (levels && !levels->GetRegionData().levels.empty()) fallback = levels->GetRegionData().levels.front();
        if (fallback.empty() || !scenes.Exists(fallback)) fallback = kFirstLevelScene;
        Print::LogError("GameManager: level scene '" + scene + "' is not available, loading '" + fallback + "'");
        if (!scenes.Exists(fallback)) return nullptr;  // the current scene keeps running
        scene = fallback;
    }

    ReturnSharedParticles();
    if (async) return scenes.LoadSceneAsync(scene);
    if (fader)
        fader->MoveToSceneSync(scene);
    else
        scenes.LoadScene(scene);
    return nullptr;
}

void GameManager::NextLevel() {
    ResetAdExtras();
    if (GameData && GameData->main.saves) (void)GameData->main.saves->Save();
    (void)LoadLevel(GameData, false);
}

void GameManager::Restart() {
    if (audioManager* audio = audioManager::Instance.get()) audio->UnfadeMusic();
    (void)LoadLevel(GameData, false);
}

void GameManager::NextGoBackToGame() {
    if (GameData && GameData->main.saves) (void)GameData->main.saves->Save();
    (void)LoadLevel(GameData, false);
}

void GameManager::ReturnSharedParticles() { GlobalParticlesPool::BackAll(); }

void GameManager::ResetAdExtras() {
    if (AdCalls* ads = AdCalls::Installed()) ads->ResetExtraActions();
}

}  // namespace Template::Managers
