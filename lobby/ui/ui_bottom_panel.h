#pragma once

#include <functional>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace Keldrath_Game::UI {

// The bottom tab bar of a level scene. At its start it adds the lobby over
// the level once enough levels are done, else the merge phase begins.
class UIBottomPanel : public InitObject {
public:
    // Tab indices, in the bar's order; saved nowhere, but the other
    // subsystems press tabs by them.
    static constexpr int SHOP_INDEX = 0;
    static constexpr int MAGIC_INDEX = 1;
    static constexpr int BATTLE_INDEX = 2;
    static constexpr int SKINS_INDEX = 3;
    static constexpr int MAP_INDEX = 4;
    static constexpr int ARENA_INDEX = 5;
    static constexpr int kTabsCount = 6;
    static constexpr int kLobbyFromLevels = 6;
    static constexpr float kHiddenY = -450;

    static inline platform::Ref<UIBottomPanel> Instance;
    static inline bool IsFirstEnter = true;
    static inline bool MapSceneIsActive = false;

    // Authored.
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> grid;

    int activeTab = BATTLE_INDEX;
    // Raised with the new tab after every switch.
    platform::Event<int> OnSwitchPage;

    [[nodiscard]] static bool IsBattleOpened() noexcept { return Instance && Instance->activeTab == BATTLE_INDEX; }
    [[nodiscard]] bool MapIsOpened() const noexcept { return activeTab == MAP_INDEX; }
    [[nodiscard]] bool IsOpened() const noexcept { return opened_; }

    // Opens a tab; the tab pages come with the lobby.
    void SwitchPage(int tab) {
        activeTab = tab;
        OnSwitchPage.Raise(tab);
    }
    platform::ListenerId AddOnSwitchPage(std::function<void()> listener) {
        return OnSwitchPage.Add([fn = std::move(listener)](int) { fn(); });
    }
    void RemoveOnSwitchPage(platform::ListenerId id) { OnSwitchPage.Remove(id); }

    void MoveDownPanel();
    void MoveUpPanel(float overrideY);

    void Awake() override;
    void StartObject() override;

private:
    bool opened_ = true;
};

}  // namespace Keldrath_Game::UI
