#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

namespace UI {

// The page strip of a lobby window: one page shown at a time.
class UITabsController : public platform::Component {
public:
    struct Tab {
        platform::Ref<platform::GameObject> page;
        platform::Event<> OnTabSelected;
        platform::Event<> OnTabClosed;

        [[nodiscard]] platform::GameObject* Page() const noexcept { return page.get(); }
        void SetState(bool shown);
        void Open() { OnTabSelected.Raise(); }
        void Close() { OnTabClosed.Raise(); }
    };

    int selectedTab = -1;
    // Stable addresses: pages' buttons keep pointers to their tabs' events.
    std::vector<std::unique_ptr<Tab>> tabs;

    Tab& AddTab(platform::GameObject& page);
    // An index outside the tabs is ignored, as is the one already selected.
    void SelectTab(int indx);
    [[nodiscard]] Tab* GetTab(int i);
};

// The look of a strip's button: its active or inactive picture; the active
// one is drawn on top of its neighbours.
class UITabButton : public platform::Component {
public:
    platform::Ref<platform::GameObject> activeImage;
    platform::Ref<platform::GameObject> unactiveImage;

    void Active(bool state);
};

}  // namespace UI
