#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewCharacterBuilder;

// The one-time lesson after the first match: a hand leads from the
// equipment button to the helmets and onto the strongest owned helmet,
// with every other way out switched off until a helmet is worn.
class ArenaViewTutorialEquip : public platform::Component {
public:
    platform::Ref<platform::Button> equipButton;
    platform::Ref<platform::Button> helmetsButton;
    // Switched off while the lesson runs (arena, back, start, the other holders, the page arrows).
    std::vector<platform::Ref<platform::Button>> lockedButtons;
    platform::Ref<platform::RectTransform> tapToHelmet;

    // Starts once: not when the lesson was seen or a helmet is worn.
    void Init(Arena::Arena_DataController& record, ArenaViewCharacterBuilder& builder);
    [[nodiscard]] bool IsRunning() const noexcept { return running_; }

private:
    platform::Routine Lesson();
    void PointAt(platform::RectTransform& target, float scale);
    void SetLocked(bool locked);

    platform::Ref<Arena::Arena_DataController> record_;
    platform::Ref<ArenaViewCharacterBuilder> builder_;
    bool running_ = false;
    bool helmetsClicked_ = false;
};

}  // namespace ArenaView
