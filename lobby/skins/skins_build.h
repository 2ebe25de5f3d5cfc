#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class UIParticleEmitter;
struct PointerEventData;
}  // namespace platform
namespace Keldrath_Game {
class BastionSkinsManager;
}
namespace Keldrath_Game::Scriptable {
class SkinObject;
}
namespace SkinsView {
class SkinViewManager;
}

namespace Keldrath_Game::UI::Skins {

// The skins window's building: while any finger holds the build button, one
// build step per cooldown lays bricks from the hand on the tower being built;
// letting go saves. A finished tower shows the apply button.
class SkinsBuild : public platform::Component {
public:
    // Maps the bricks that could go on now onto a step's size.
    struct BuildRanges {
        struct Range {
            float min = 0;
            float max = 0;
        };
        Range bricksRange{0, 1000};
        Range moveBricksRange{1, 50};

        [[nodiscard]] int GetBrickValue(int playerBricksCount) const;
    };

    // Authored.
    platform::Ref<platform::RectTransform> applySkinButton;
    platform::Ref<platform::RectTransform> button;
    platform::Ref<platform::UIParticleEmitter> particles;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Image> textBackground;
    platform::Ref<platform::Text> remaningBlocks;
    platform::Ref<platform::Transform> holdToBuild;
    float cooldown = 0.1f;
    BuildRanges buildRanges;

    // Pointer ids holding the button.
    std::vector<int> touches;
    float time = 0;
    bool isBuild = false;
    bool backToBattle = false;
    float lastClickTime = -1000;
    int startBricksCount = 0;
    bool scaleAnimation = true;

    void BuildStart(const platform::PointerEventData& pointer);
    void BuildEnd(const platform::PointerEventData& pointer);
    void UpdateText();
    void UpdateBlocksText(const Scriptable::SkinObject& tower);
    // The view switched the tower.
    void OnChangeSkin();
    void ActiveButtons();
    // The apply button: the finished tower goes on the bastion, the next is shown.
    void ApplySkin();
    void MoveToBattle();
    void BackToBattle();
    void ParticleFinish();
    void ActiveHoldToBuild(bool /*state*/) {}
    // Every finger let go as if lifted (the controls go away under them).
    void LetGo();
    // Hears the tower view once its scene is there; the window asks before it
    // shows the view, so the first tower shown reaches the controls.
    void Listen();
    [[nodiscard]] bool Listening() const { return static_cast<bool>(view_); }
    [[nodiscard]] bool BuildLoopRuns() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    [[nodiscard]] BastionSkinsManager* Skins() const;
    [[nodiscard]] SkinsView::SkinViewManager* View() const { return view_.get(); }
    platform::Routine BuildLoop();
    void BuildAnimation(BastionSkinsManager& manager, const Scriptable::SkinObject& tower,
                        SkinsView::SkinViewManager& view);
    void StopBuildAndBackToBattle(SkinsView::SkinViewManager& view);
    void FinishBuildProcess();
    void TextAnimation(BastionSkinsManager& manager);
    void NotHaveBricksAnimation();
    void ShowBuildControls(bool shown);
    platform::Routine Pulse();

    platform::Ref<SkinsView::SkinViewManager> view_;
    platform::RoutineHandle loop_{};
};

}  // namespace Keldrath_Game::UI::Skins
