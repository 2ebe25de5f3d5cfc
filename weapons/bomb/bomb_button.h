#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace platform {
class Animator;
class Canvas;
class Image;
class Text;
}  // namespace platform

class MagicManager;

namespace Keldrath_Game {
class BulletSelector;
}
namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game::Bomb {

class BombAdder;

// The look of the ability button: a circular fill that follows the charge, a
// tint, the card count (or "∞"), a ping when a card arrives, and the block
// from a use (or an ad that did not come) to the next player turn.
class BombButton : public platform::Component {
public:
    struct BombIcon {
        platform::Color notActive{1, 0.8078431f, 0, 1};
        platform::Color active{0.3254902f, 0.5019608f, 1, 1};
        platform::Color selected{0.3254902f, 0.5019608f, 1, 1};
        float lerpSpeed = 5;
        float lerpColorSpeed = 2;
        platform::Ref<platform::Image> value;
        platform::Ref<platform::Image> color;
        platform::Ref<platform::Image> icon;

        [[nodiscard]] float FillAmount() const;
        void SetSprite(const std::string& sprite);
    };

    BombIcon bombIcon;
    platform::Ref<platform::Text> costText;
    // Bool "IsFulled", trigger "Ping"; optional.
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<BulletSelector> selector;
    bool canRewarded = false;
    bool casted = false;

    [[nodiscard]] bool Casted() const noexcept { return casted; }
    [[nodiscard]] platform::Canvas* Canvas() const noexcept { return canvas.get(); }

    // Called by the battle controls at their start.
    void Init() {}
    // Tint and the full flag.
    void Check();
    void PlayPingAnimation();
    // On every change of the charge's used flag.
    void CheckReward(bool state);
    // The button's canvas shows once the enemy has had a turn.
    void CheckActive();
    // A rewarded ad became ready (true) or closed (false); blocks either way,
    // the controls lift the block when an ad has loaded.
    void CanRewared(bool state);
    void SetCasted(bool state) noexcept { casted = state; }

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ShowCards();

    bool activated_ = false;
    int shownCards_ = -2;
    platform::Ref<Template::Managers::LevelManager> level_;
    platform::ListenerId turnListener_ = 0;
    platform::Ref<BombAdder> adder_;
    platform::ListenerId usedListener_ = 0;
    platform::Ref<::MagicManager> magic_;
    platform::ListenerId pingListener_ = 0;
};

}  // namespace Keldrath_Game::Bomb
