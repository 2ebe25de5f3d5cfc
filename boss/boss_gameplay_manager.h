#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
}

class BossGameplay_LevelSettings;

// The boss fight's hub: what the level flow and the shared screens ask of it,
// its camera, its stage, its reward and the options pause.
class BossGameplay_Manager : public platform::Component {
public:
    enum class GameStage : std::int32_t { Merge = 0, MergeLock = 1, Play = 2 };

    static inline platform::Ref<BossGameplay_Manager> Instance;

    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<BossGameplay_LevelSettings> levelSettings;
    GameStage gameStage = GameStage::Merge;

    [[nodiscard]] platform::Camera* GetMainCamera() const noexcept { return mainCamera.get(); }
    [[nodiscard]] BossGameplay_LevelSettings* LevelSettings() const noexcept { return levelSettings.get(); }

    // Pause and resume the bosses while a window is open.
    void OnOptionsOpen() { optionsOpen_ = true; }
    void OnOptionsClose() { optionsOpen_ = false; }
    [[nodiscard]] bool optionsOpen() const noexcept { return optionsOpen_; }
    void ChangeCameraToCollectionView(bool state) { collectionView_ = state; }
    [[nodiscard]] bool collectionView() const noexcept { return collectionView_; }

    void Awake() override;

private:
    bool optionsOpen_ = false;
    bool collectionView_ = false;
};
