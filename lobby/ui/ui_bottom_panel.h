#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/tween/tween_handle.h"

namespace platform {
class Camera;
class Canvas;
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace platform

namespace Keldrath_Game::UI {

// The six-tab bar at the bottom of every level scene and the loader of the
// scenes its tabs show ("MAP", "LobbyTab", "ArenaView"). At its start it adds
// the lobby over the level once enough levels are done, else the merge phase
// begins; it picks the first tab, switches the active scene and the cameras
// with the tabs, animates the tab buttons and shows the tabs' badges.
class UIBottomPanel : public InitObject {
public:
    // Tab indices, in the bar's order; the other subsystems press tabs by them.
    static constexpr int SHOP_INDEX = 0;
    static constexpr int MAGIC_INDEX = 1;
    static constexpr int BATTLE_INDEX = 2;
    static constexpr int SKINS_INDEX = 3;
    static constexpr int MAP_INDEX = 4;
    static constexpr int ARENA_INDEX = 5;
    static constexpr int kTabsCount = 6;

    static constexpr int kLobbyFromLevels = 6;
    static constexpr int kSkinsFromLevels = 7;
    static constexpr int kArenaFromLevels = 13;
    static constexpr float kHiddenY = -450;
    static constexpr float kHidePanelY = -310;
    static constexpr float _activeIconScale = 1.5f;
    // The active name grows by a fifth: more and the longest names leave their tab.
    static constexpr float _activeNameScaleCoeff = 1.2f;
    static constexpr float _activeLayoutElementWidth = 1.1f;
    static constexpr float _nonActiveIconYCoeff = -85;
    static constexpr float _tweensDuration = 0.35f;
    // The names of the tabs not active stay as readable as the active one's:
    // the icons are plain marks, so the name is what tells a tab from the next.
    static constexpr float _inactiveNameAlpha = 1.0f;
    // The first tab waits this many frames at most for the bar's layout to
    // have a width (a bar whose canvas is off never gets one).
    static constexpr int kLayoutWaitFrames = 10;

    // One tab button, authored.
    struct TabElement {
        platform::Ref<platform::RectTransform> _buttonRect;
        platform::Ref<platform::RectTransform> _iconRect;
        platform::Ref<platform::Text> _name;
        platform::Ref<platform::LayoutElement> _layoutElement;
        // A new animation stops the previous one first.
        platform::TweenHandle _iconTween, _iconYPos, _nameTween, _nameColorTween, _layoutElementTween;
    };

    static inline platform::Ref<UIBottomPanel> Instance;
    // True from the app's start until the first bar has set its first tab.
    static inline bool IsFirstEnter = true;
    static inline bool MapSceneIsActive = false;

    // Authored.
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> grid;  // the bar's body, moved up and down
    platform::Ref<platform::RectTransform> _activeButtonRect;
    std::array<TabElement, kTabsCount> _tabs;
    platform::Ref<platform::GameObject> magicWarningIcon, battleWarningIcon, skinWarningIcon, mapWarningIcon,
        shopWarningIcon, arenaWarningIcon;
    platform::Ref<platform::Transform> arenaButtonPoint;
    std::vector<platform::Ref<platform::Image>> battleButtonImages;
    platform::Ref<platform::Image> arenaIcon, skinsIcon;
    std::string lockSprite = "Lock";
    std::vector<platform::Ref<platform::Canvas>> _enableOnAwake;
    // The pages' own reactions, authored with the scenes.
    platform::Event<> _onShopShow, _onShopHide, _onMagicShow, _onMagicHide, _onBattleShow, _onBattleHide,
        _onSkinsWindowShow, _onSkinsWindowHide, _onMapWindowShow, _onMapWindowHide, _onArenaShow, _onArenaHide;

    // Raised with the tab left behind whenever a tab is deactivated.
    platform::Event<int> OnSwitchPage;

    [[nodiscard]] static bool IsBattleOpened() noexcept {
        return Instance && Instance->_activeTabIndex == BATTLE_INDEX;
    }
    [[nodiscard]] bool MapIsOpened() const noexcept { return _activeTabIndex == MAP_INDEX; }
    [[nodiscard]] int ActiveTabIndex() const noexcept { return _activeTabIndex; }
    [[nodiscard]] bool PanelInClosed() const noexcept { return _panelInClosed; }
    [[nodiscard]] bool PanelOpenSkins() const noexcept { return _panelOpenSkins; }
    [[nodiscard]] bool IsInited() const noexcept { return _panelInited; }
    [[nodiscard]] bool IsOpened() const noexcept { return !_panelInClosed; }
    [[nodiscard]] platform::Transform* GetArenaPoint() const noexcept { return arenaButtonPoint.get(); }

    // A tab button's press; presses outside the rules are ignored.
    void TabPressed(int index);
    // Presses the battle tab and forgets that the skins tab opened by itself.
    static void OpenBattle();
    void MoveDownPanel();
    void MoveUpPanel(float overrideY);
    void HidePanel();
    void LockPanel(bool closed) { _panelInClosed = closed; }

    void ShowWarnings();
    void ShowShopWarning() { SetBadge(shopWarningIcon, true); }
    void HideShopWarning() { SetBadge(shopWarningIcon, false); }
    void ShowMagicWarning() { SetBadge(magicWarningIcon, true); }
    void ActiveMagicWarning(bool state) { SetBadge(magicWarningIcon, state); }
    void ActiveBattleWaning(bool state) { SetBadge(battleWarningIcon, state); }
    void ActivateArenaWarning(bool state) { SetBadge(arenaWarningIcon, state); }
    static void ActiveMapIcon(bool /*state*/) {}

    // Adds the listener to the bar's switch event when a bar exists.
    static platform::ListenerId AddOnSwitchPage(const platform::Object& owner, std::function<void()> listener);

    void Awake() override;
    void OnDestroy() override;
    void StartObject() override;

private:
    void Init();
    platform::Routine FirstTab();
    platform::Routine AssertMapActive();
    void SetActiveTab(int index, bool instantly);
    void UnactiveTab(int index);
    void OpenPage(int index);
    void UpdateBattleHighlight();
    static void SetBadge(const platform::Ref<platform::GameObject>& badge, bool state);
    void SetLevelCamera(bool enabled);
    [[nodiscard]] platform::Camera* LobbyOrLevelCamera() const;
    [[nodiscard]] platform::Scene* LobbyOrLevelScene() const;

    int _activeTabIndex = -1;
    bool _panelInited = false;
    bool _panelInClosed = false;
    bool _panelOpenSkins = false;
    bool _regionSelect = false;
    bool _withLobby = false;  // the level opened in the lobby
    platform::Ref<platform::Camera> _mainCamera;
    std::string _mainScene;
    float _defaultIconScale = 1;
    float _defaultIconYPos = 0;
    float _defaultNameScale = 1;
    platform::Color _defaultNameColor{1, 1, 1, 1};
    float _defaultLayoutElementWidth = 0;
    platform::TweenHandle _highlightTween;
    platform::TweenHandle _pulseTween;  // the battle tab's pulse while the map shows
};

}  // namespace Keldrath_Game::UI
