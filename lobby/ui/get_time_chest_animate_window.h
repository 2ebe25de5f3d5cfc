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

namespace Lobby {
struct Lobby_ChestSO;
class Lobby_LobbyDataSO;
}  // namespace Lobby

namespace UI {

// The "+1 chest" pop-up of a won timed chest: it outlives the level it was
// won in, and once the next lobby's marker exists its icon flies into it.
// Without a lobby after the next load it ends there; either way it goes
// after its last step, so no won chest leaves a lasting object behind.
class GetTimeChestAnimateWindow : public platform::Component {
public:
    // Real seconds the pop-up waits for a lobby's marker before it ends without one.
    static constexpr float kMarkerWait = 4.0f;

    platform::Ref<platform::Image> icon, background;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Animation> animation;
    std::string startAnimation;

    void Init(const Lobby::Lobby_ChestSO& chest, const Lobby::Lobby_LobbyDataSO& lobbyData);
    [[nodiscard]] bool shown() const noexcept { return shown_; }
    // A won chest's pop-up runs (the tab bar then opens no skins tab first).
    [[nodiscard]] static bool IsAnimated() noexcept { return current_ && current_->shown_; }

    void OnDestroy() override;
    static void ResetCurrent() noexcept { current_ = nullptr; }

private:
    platform::Routine Fly();
    void End();

    bool shown_ = false;
    static inline platform::Ref<GetTimeChestAnimateWindow> current_;
};

}  // namespace UI
