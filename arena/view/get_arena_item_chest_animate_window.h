#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Animation;
class Image;
class Text;
}  // namespace platform
namespace Arena {
class ArenaItemObject;
}

namespace UI {

// A won arena item shown over everything: it outlives a scene load, and once
// the lobby and its tab bar are there its picture shrinks away. It goes after
// its last step, so no reveal leaves a lasting object behind.
class GetArenaItemChestAnimateWindow : public platform::Component {
public:
    platform::Ref<platform::Image> icon, background;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Animation> animation;
    std::string startAnimation;

    void Init(const Arena::ArenaItemObject& item);
    // A reveal is running.
    [[nodiscard]] static bool IsAnimated() noexcept { return current_ && current_->shown_; }

    void OnDestroy() override;
    static void ResetCurrent() noexcept { current_ = nullptr; }

private:
    platform::Routine Reveal();

    bool shown_ = false;
    static inline platform::Ref<GetArenaItemChestAnimateWindow> current_;
};

}  // namespace UI
