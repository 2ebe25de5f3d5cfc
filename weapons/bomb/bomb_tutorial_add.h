#pragma once

#include <vector>

#include "battle/cutscene/hard_level_demo_controller_base.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform
namespace MagicChestLib {
class MagicChest;
}
namespace UI {
class CrossSceneFader;
}
namespace Template::Managers {
class LevelManager;
}
namespace Keldrath_Game {
class Destroyable;
class MagicChestManager;
}  // namespace Keldrath_Game
class BombDemo;

namespace Keldrath_Game::Bomb {

// The bomb level's rules and its cut-scene hand-over: the bomb is open,
// charged and refilled whenever the stock runs out, the enemy's archers are
// out of reach until the building on their side loses a layer, and cards are
// free until a magic chest opens. The level's intro animation moves the
// camera into the additive demo scene and back.
class BombTutorialAdd : public HardLevelDemoControllerBase {
public:
    static constexpr int kBombId = 13;
    static constexpr const char* kDemoScene = "Level Bomb Demo";
    static constexpr const char* kDemoEndState = "DemoEnd";

    // Authored.
    platform::Ref<Destroyable> build;
    // Authored; nothing reads them.
    platform::Ref<MagicChestLib::MagicChest> chest;
    platform::Ref<::UI::CrossSceneFader> fader;
    platform::Ref<platform::Animator> demoAnimator;
    std::vector<platform::Ref<platform::GameObject>> afterDemoDisable;

    // Starts the intro animation.
    void StartDemo();
    void MoveToDemoScene();
    void EndDemo();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool HandleMessage(std::string_view name) override;

private:
    platform::Routine ArmRules();
    platform::Routine HideCanvasNextFrame();
    void OnTurnChanged();
    void OnDemoFinished();
    static void UnGodEnemies();

    bool moved_ = false;
    bool ended_ = false;
    platform::Ref<Template::Managers::LevelManager> turnOwner_;
    platform::ListenerId turnListener_ = 0;
    platform::Ref<Destroyable> layerOwner_;
    platform::ListenerId layerListener_ = 0;
    platform::Ref<MagicChestManager> chestOwner_;
    platform::ListenerId chestListener_ = 0;
    platform::Ref<BombDemo> demoOwner_;
    platform::ListenerId demoListener_ = 0;
};

}  // namespace Keldrath_Game::Bomb

namespace Bomb {

// The intro animation's events, on the animator's object.
class BombAnimationEvent : public platform::Component {
public:
    platform::Ref<Keldrath_Game::Bomb::BombTutorialAdd> bombTutorialAdd;

    void Activate();
    void Disactivate();

    bool HandleMessage(std::string_view name) override;
};

}  // namespace Bomb
