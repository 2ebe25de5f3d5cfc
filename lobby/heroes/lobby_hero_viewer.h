#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {
class Camera;
class GameObject;
class Image;
class ParticleSystem;
class Transform;
}  // namespace platform
namespace Heroes {
class HeroData;
}

namespace HeroesView {

class Lobby_HeroViewerUI;

// The hero viewer of the "HeroPreview" scene: one hero in its backdrop over
// the lobby, with its screen. Shown from the heroes page through the lobby's
// hub; its hide event gives the lobby back.
class Lobby_HeroViewer : public platform::Component {
public:
    static constexpr const char* kSceneName = "HeroPreview";
    static constexpr float kChooseAnimationLock = 1.0f;

    static inline platform::Ref<Lobby_HeroViewer> Instance;

    // Raised once per hide, then emptied.
    platform::Event<> OnHide;

    // Authored.
    platform::Ref<platform::Transform> environmentSpawner, characterSpawner;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Image> fader;
    platform::Ref<Lobby_HeroViewerUI> ui;
    platform::Ref<platform::ParticleSystem> upgradeParticles;

    platform::Ref<platform::GameObject> spawnedCharacter, spawnedEnvironment;
    std::shared_ptr<Heroes::HeroData> heroData;
    platform::Vector3 pos{};
    platform::Quaternion rot = platform::Quaternion::Identity();
    bool animationIsPlayed = false;

    [[nodiscard]] Lobby_HeroViewerUI* UI() const noexcept { return ui.get(); }
    [[nodiscard]] bool IsHeroViewActive() const;
    [[nodiscard]] bool IsHiding() const noexcept { return hiding_; }

    void Show(std::shared_ptr<Heroes::HeroData> hero);
    void Hide();
    void Fade(float time);
    void Disable();
    [[nodiscard]] int GetSelectedHeroLevel() const;
    void PlayChooseFX() {}
    void PlayLevelUpParticles();
    void TriggerAnimation();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    platform::Routine Close();
    platform::Routine AnimationLock();
    bool hiding_ = false;
};

}  // namespace HeroesView
