#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}

namespace Lobby {
struct Lobby_ChestSO;
class Lobby_LobbyDataSO;
}  // namespace Lobby

namespace UI {

// The "+1 chest" window of a won timed chest; it outlives the level it was
// won in so that the next level loads under it.
class GetTimeChestAnimateWindow : public platform::Component {
public:
    static constexpr float kShowTime = 3.0f;  // real seconds

    platform::Ref<platform::Text> text;

    void Init(const Lobby::Lobby_ChestSO& chest, const Lobby::Lobby_LobbyDataSO& lobbyData);
    [[nodiscard]] bool shown() const noexcept { return shown_; }
    // A won chest's window is on the screen (the tab bar then opens no skins tab first).
    [[nodiscard]] static bool IsAnimated() noexcept { return current_ && current_->shown_; }

private:
    bool shown_ = false;
    static inline platform::Ref<GetTimeChestAnimateWindow> current_;
};

}  // namespace UI
