#pragma once

#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "framework/utils/hold_predicates.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/render/material.h"

namespace platform {
class Button;
class GameObject;
class GraphicRaycaster;
class RectTransform;
class Renderer;
}  // namespace platform
namespace Template::Managers {
class GameManager;
}
namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace Keldrath_Game {

class Trajectory;
namespace Gameplay {
class Player_Bastion;
}

// Keeps the first level's in-level controls off screen until the aiming
// lessons end: the player only aims there.
class FirstLevelTutor : public platform::Component {
public:
    static constexpr float kOffScreenX = -10000;

    platform::Ref<platform::RectTransform> buttons;

    void Start() override;
};

// The guide arc of the aiming lessons: a dotted arc of its own on the
// player's bastion, apart from the aiming arc.
class TutorTrajectory : public platform::Component {
public:
    platform::Ref<Trajectory> trajectory;

    [[nodiscard]] Trajectory* GetTrajectory() const noexcept { return trajectory.get(); }
};

// The aiming lessons of "Level 1" and "Level 2" (until the merge lesson has
// ended, saved TutorEnd): a guide arc shows a drag that reaches the enemy
// army, its dots turn green and a sound confirms while the player's drag
// matches it. "Level 1" starts its battle by itself. In every scene that
// holds it, the hand hints the first aim and a touch brings the level's
// controls back.
class ShootTutorial : public InitObject {
public:
    // Shader properties of the dots and of the board's cell marker.
    static constexpr const char* HASH_MAT_Color = "_Color";
    static constexpr const char* HASH_MAT_BaseColor = "_BaseColor";
    static constexpr const char* kFirstLevel = "Level 1";
    static constexpr const char* kSecondLevel = "Level 2";
    // The hand shows while `time` is at least this.
    static constexpr float kHandTime = 10;
    static constexpr float kMatchDistance = 0.5f;
    static constexpr float kColorSpeed = 5;
    static constexpr int kReaimArchers = 2;
    static constexpr platform::Color kMatchColor{0, 1, 0, 1};
    static constexpr platform::Vector2 kFirstForce{9.467104f, 9.661127f};
    static constexpr platform::Vector2 kSecondForce{10.5f, 8.456f};
    static constexpr platform::Vector2 kSecondReaimForce{9.417f, 10.275f};

    // Windows above the level (privacy, hero) that a touch belongs to; the
    // layers that own them register "shown" here.
    static inline Template::HoldPredicates WindowShown;

    // Authored.
    platform::Ref<platform::GameObject> tutor;
    platform::Ref<platform::Button> button;
    float time = kHandTime;
    platform::Ref<platform::GameObject> buttons;
    platform::Color gray{0.5f, 0.5f, 0.5f, 1};

    platform::Ref<Gameplay::Player_Bastion> player;
    platform::Ref<Trajectory> line;
    std::vector<platform::Ref<platform::Renderer>> sprites;
    bool isTutor = false;
    std::string level;
    std::vector<platform::Ref<platform::GraphicRaycaster>> raycasters;
    bool isAvailableLevel = false;
    bool isLevelSecond = false;
    bool isIn = false;
    platform::Vector2 force = kFirstForce;
    platform::Vector2 force1 = kSecondForce;
    float startRndOffcet = 0;
    float startOverride = 0;
    bool add = false;

    // Raised on every entry of the drag into the guide (with the sound).
    platform::Event<> OnMatchEntered;

    [[nodiscard]] platform::Vector2 TargetForce() const noexcept { return isLevelSecond ? force1 : force; }

    void AddToLine();
    void OnPlay();
    // True when the pointer is over an element of `raycasters`.
    [[nodiscard]] bool OverUI() const;

    void Awake() override;
    void StartObject() override;
    void UpdateObject() override;
    void OnDestroy() override;

private:
    platform::Routine InvokeTutor();
    platform::Routine Play();
    void TutorialPart();
    void ControlsPart();
    void Subscribe();

    platform::MaterialPropertyBlock _materialPropertyBlock;
    platform::Ref<Template::Managers::GameManager> updateOwner_;
    platform::ListenerId updateListener_ = 0;
    platform::Ref<platform::Button> playButton_;
    platform::ListenerId playListener_ = 0;
};

// Fades every dot renderer's colour toward `target` by `fraction`, through one
// reused property block. Shared by the aiming guides.
void FadeDots(const std::vector<platform::Ref<platform::Renderer>>& dots, platform::MaterialPropertyBlock& block,
              const platform::Color& target, float fraction);

// Whether the screen is pressed (mouse or touch).
[[nodiscard]] bool ScreenHeld(const platform::Component& any);

namespace UI {
// The board reaches the marker's colour property through this name.
using ShootTutorial = Keldrath_Game::ShootTutorial;
}  // namespace UI

}  // namespace Keldrath_Game
