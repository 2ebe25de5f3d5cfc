#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

namespace ArenaView {

// Switches the arena screens (the leaderboard window).
class ArenaViewUIManager : public platform::Component {
public:
    platform::Ref<platform::GameObject> leaderboardWindow;

    void OpenArenaWindow(bool state);
    [[nodiscard]] bool IsOpened() const noexcept { return opened_; }

private:
    bool opened_ = false;
};

}  // namespace ArenaView
