#pragma once

#include <memory>

#include "framework/audio/audio_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace platform

// A hard level's intro: its own content plays while the level controls are
// hidden, then the controls come back and the level's featured hero is
// offered. The level's authored start calls `Init`.
class HardLevelDemoControllerBase : public platform::Component {
public:
    // Real seconds from `Init` to `Callback`.
    static constexpr float kIntroLength = 6.33f;

    platform::Ref<platform::GameObject> demo;
    platform::Ref<platform::Animator> unitAnimator;
    platform::Ref<platform::Transform> unit;
    platform::Ref<platform::CanvasGroup> canvas;
    // Id of the hero offered after the intro.
    int heroID = 0;
    audioManager::FxType startFX = audioManager::FxType::enemyHeroCutscene;

    void Awake() override;
    virtual void Init() {}
    virtual void Callback();

    // The overlay fades in shortly after the intro begins.
    void ShowCanvas();
    platform::Routine SkipFrame();
    // The level canvas, the currency counters and the ability row hidden / shown again.
    void RemoveCanvas();
    void ReturnCanvas();

    bool HandleMessage(std::string_view name) override;
    void OnDestroy() override;

protected:
    // Holds the player's side in this intro's name (released by `ReturnCanvas`).
    void HoldPlayer();
    // A real-time call that is dropped once this component is gone.
    void After(float seconds, std::function<void(HardLevelDemoControllerBase&)> fn);

private:
    std::shared_ptr<const char> holdKey_ = std::make_shared<const char>('\0');
    platform::Ref<platform::Component> heldSide_;
};
