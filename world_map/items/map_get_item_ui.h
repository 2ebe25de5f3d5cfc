#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace platform
class mapManager;
class mapUIManager;

namespace Map::MapItems {

// The reward window of a picked-up map reward: the icon, a "+N" count-up and
// a button that closes it. Camera control stays blocked while it shows.
class MapGetItemUI final : public platform::Component {
public:
    platform::Ref<platform::Canvas> holder;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> count;
    platform::Ref<platform::Button> button;
    float waitForButtonTime = 1.2f;
    platform::Ref<mapManager> manager;
    platform::Ref<mapUIManager> screens;

    void OpenWindow(int itemsCount, const std::string& iconName);
    // Closes a showing window at once (the map was hidden under it).
    void CloseNow();
    [[nodiscard]] bool IsShowed() const noexcept { return isShowed_; }
    // The count-up's text after `progress` (0..1) of it.
    [[nodiscard]] static std::string CountText(int items, float progress);

    void Awake() override;

private:
    platform::Routine ShowSequence(int items);
    platform::Routine HideSequence();
    void Ended();

    bool isShowed_ = false;
    platform::RoutineHandle running_;
};

}  // namespace Map::MapItems
