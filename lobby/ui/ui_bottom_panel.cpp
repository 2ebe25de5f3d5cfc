/*
 * Drives the lobby's tab bar and, with it, which scene and camera are active. Init decides between
 * lobby and merge phase and starts loading the extra scenes, while FirstTab measures the tabs'
 * default look and opens the first page. From then on a press goes through TabPressed, which
 * shrinks the old tab, and SetActiveTab, which opens the page and grows the new one. OpenPage
 * relies on _activeTabIndex still naming the tab being left. Two flags gate the input:
 * _panelInited, set when FirstTab ends, and _panelInClosed, set while the bar is put away.
 */
#include "lobby/ui/ui_bottom_panel.h"

#include <cmath>

#include "framework/audio/audio_manager.h"
#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_links.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/ui/get_time_chest_animate_window.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

// Null until the game data and its saves exist; callers check for it.
Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// Missing saves count as 0 completed levels, so every level threshold above 0 then stays locked.
int CompletedLevels() {
    auto* saves = Saves();
    return saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
}

Keldrath_Game::Scriptable::LevelsRegionsData* Plan() {
    auto& data = GameManager::GameData;
    return data ? data->main.levelsData.get() : nullptr;
}

// 8-bit channels, rounded half to even, as the bar keeps its default look.
platform::Color Quantized(platform::Color c) {
    // A channel of 0.5 becomes 127.5, rounds to 128 and comes back as about 0.502. Values outside
    // 0 to 1 are clamped first.
    auto q = [](float v) { return std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

platform::Color WithAlpha(platform::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

// Statics outlive the scenes, so they are put back here; IsFirstEnter has to be true again for the
// next run to begin on its first entry.
KELDRATH_STATIC_RESET(UIBottomPanel) {
    UIBottomPanel::Instance = nullptr;
    UIBottomPanel::IsFirstEnter = true;
    UIBottomPanel::MapSceneIsActive = false;
}

void UIBottomPanel::Awake() { Instance = this; }

void UIBottomPanel::OnDestroy() {
    // A bar that has already been replaced leaves the flag to its successor.
    if (Instance.get() == this) MapSceneIsActive = false;
}

void UIBottomPanel::StartObject() { Init(); }

void UIBottomPanel::Init() {
    for (auto& c : _enableOnAwake)
        if (c) c->SetEnabled(true);
    Instance = this;
    _mainCamera = GameManager::Camera.get();
    auto* plan = Plan();
    _regionSelect = plan && plan->IsRegionSelect();
    auto& scenes = world().scenes();
    // Remembered before a page changes the active scene: OpenPage later finds the level's scene
    // again by this name.
    if (platform::Scene* active = scenes.GetActiveScene()) _mainScene = active->name();
    // Started before the lobby decision below, but FirstTab waits at least one frame before it
    // reads _withLobby, so the order does no harm.
    StartCoroutine(FirstTab());
    // The bar belongs to the lobby and the merge phase: never over the aim,
    // the fight or the level's end.
    GameManager::OnChangeGameState.Add(this, [this](GameStage stage) {
        if (stage != GameStage::Game && stage != GameStage::EndWait) return;
        _panelInClosed = true;
        if (canvas) canvas->SetEnabled(false);
    });

    // The map is loaded in advance whatever the level count, next to the current scene.
    const std::string map(Constants::MapSceneName);
    if (scenes.Exists(map) && !scenes.IsLoaded(map)) (void)scenes.LoadSceneAsync(map, platform::LoadSceneMode::Additive);

    const int completed = CompletedLevels();
    GameManager* gm = GameManager::Instance.get();
    const std::string lobby(Constants::LobbySceneName);
    // Any one of the three sends the player straight into the merge phase: region select, too few
    // completed levels, or no lobby scene to load. No lobby then loads and _withLobby is not set
    // here.
    if (_regionSelect || completed < kLobbyFromLevels || !scenes.Exists(lobby)) {
        if (gm) {
            gm->GameStateChange(GameStage::StartWait);
            gm->MergeStart();
        }
    } else {
        if (!scenes.IsLoaded(lobby)) (void)scenes.LoadSceneAsync(lobby, platform::LoadSceneMode::Additive);
        _withLobby = true;
        if (gm) {
            gm->GameStateChange(GameStage::Lobby);
            gm->LobbyStart();
        }
        // In the lobby the level's camera starts switched off; the page opened later chooses the
        // camera to use.
        SetLevelCamera(false);
        const std::string arena(Constants::ArenaViewSceneName);
        if (completed >= kArenaFromLevels && scenes.Exists(arena)) {
            if (!scenes.IsLoaded(arena)) (void)scenes.LoadSceneAsync(arena, platform::LoadSceneMode::Additive);
        }
        // A locked tab only changes its icon here; TabPressed does the actual refusing, with the
        // same thresholds.
        if (completed < kArenaFromLevels && arenaIcon) arenaIcon->sprite = lockSprite;
        if (completed < kSkinsFromLevels && skinsIcon) skinsIcon->sprite = lockSprite;
    }
    // The two prefs read opposite ways: 0 in MagicIsChecked means the magic page has not been
    // opened yet, while 1 in SkinsIsChecked means there is something to see. OpenPage writes 1 and
    // 0 to match.
    if (auto* saves = Saves()) {
        if (saves->GetInt(Prefs::MagicIsChecked) == 0) ShowMagicWarning();
        if (saves->GetInt(Prefs::SkinsIsChecked) == 1) SetBadge(skinWarningIcon, true);
    }
    // The links are optional hooks, so each one is tested before it is called.
    const auto& links = Lobby::LobbyLinks::Get();
    if (links.arenaWarning && completed >= kArenaFromLevels) ActivateArenaWarning(links.arenaWarning());
    if (_regionSelect && canvas) canvas->SetEnabled(false);
}

platform::Routine UIBottomPanel::FirstTab() {
    // The first tab, still as the scene set it up, is the model for all tabs. It must be read
    // before the loop below moves the icons and fades the names, or the defaults would include the
    // inactive offset.
    TabElement& first = _tabs[0];
    if (first._iconRect) {
        _defaultIconScale = first._iconRect->transform().localScale().x;
        _defaultIconYPos = first._iconRect->anchoredPosition().y;
    }
    if (first._name) {
        _defaultNameScale = first._name->transform().localScale().x;
        _defaultNameColor = Quantized(first._name->color);
    }
    for (TabElement& tab : _tabs) {
        if (tab._iconRect)
            tab._iconRect->SetAnchoredPosition({tab._iconRect->anchoredPosition().x, _defaultIconYPos + _nonActiveIconYCoeff});
        if (tab._name) tab._name->color = WithAlpha(_defaultNameColor, _inactiveNameAlpha);
    }
    // The layout may not be built yet; a bar whose canvas is off never builds
    // it, so the wait is bounded.
    for (int frame = 0;; ++frame) {
        // The usual width is the layout element's minimum, with a negative one counted as 0, or
        // else the button's own width. While it is 0 the loop tries again next frame, up to
        // kLayoutWaitFrames.
        _defaultLayoutElementWidth =
            first._layoutElement ? std::max(0.0f, first._layoutElement->minWidth())
                                 : (first._buttonRect ? first._buttonRect->rect().width : 0.0f);
        if (_defaultLayoutElementWidth != 0 || frame >= kLayoutWaitFrames) break;
        co_await platform::NextFrame();
    }
    // This wait is unconditional, so even with a width found at once the first page opens after
    // Init has run to its end.
    co_await platform::NextFrame();

    auto* skins = BastionSkinsManager::Instance.get();
    // True also proves that skins is not null; the condition below tests it before it calls
    // NotUsedSkinID.
    const bool bricks = skins && skins->buildData.bricksCount > 0;
    // Replaces the state Init gave this badge from the saved pref: from here the brick count
    // decides.
    SetBadge(skinWarningIcon, bricks);
    int index = BATTLE_INDEX;
    auto* plan = Plan();
    auto* heroes = Heroes::HeroesManager::Instance.get();
    // Only over the lobby, where the skins tab may be pressed: before it the
    // skins page would hide the level's camera over the merge phase.
    if (!IsFirstEnter && _withLobby && CompletedLevels() >= kSkinsFromLevels && bricks && plan && plan->CanOpenSkins() &&
        skins->NotUsedSkinID() != -1 &&
        !::UI::GetTimeChestAnimateWindow::IsAnimated() && CompletedLevels() != 13 &&
        !(heroes && heroes->IsNeedOneTryOffer())) {
        index = SKINS_INDEX;
        // The lobby's interface is switched off because the skins page opens in place of the
        // battle page.
        if (auto* lobby = Lobby::Lobby_Manager::LobbyUIManager()) lobby->DisableUI(false);
        _panelOpenSkins = true;
    }
    // Region select has the last word and opens the map whatever was chosen above.
    if (_regionSelect) index = MAP_INDEX;
    // Set at once rather than animated, as there is no earlier tab to move from.
    SetActiveTab(index, true);
    // Static, so it outlasts this bar: a bar created later in the same run may open on the skins
    // tab, the first one never does.
    IsFirstEnter = false;
    // Presses are ignored up to here, because the default sizes and the active tab were not known.
    _panelInited = true;
}

void UIBottomPanel::TabPressed(int index) {
    // A press on the open tab does nothing, so a page is not hidden and shown again by it.
    if (!_panelInited || _panelInClosed || index == _activeTabIndex || _regionSelect) return;
    if (index < 0 || index >= kTabsCount) return;
    // With two or more fingers down, presses are dropped, so two tabs cannot be pressed at once.
    if (world().input().touchCount() >= 2) return;
    const int completed = CompletedLevels();
    if (index == SKINS_INDEX && completed < kSkinsFromLevels) return;
    if (index == ARENA_INDEX && completed < kArenaFromLevels) return;
    if (index == ARENA_INDEX && world().scenes().IsLoaded(std::string(Constants::ArenaViewSceneName))) {
        const auto& links = Lobby::LobbyLinks::Get();
        // When the hook returns true it has dealt with the press itself, and the current tab stays
        // open.
        if (links.arenaTabPressed && links.arenaTabPressed()) return;
    }
    if (_activeTabIndex >= 0) UnactiveTab(_activeTabIndex);
    SetActiveTab(index, false);
    // Comes after SetActiveTab, since it decides by the new _activeTabIndex.
    UpdateBattleHighlight();
}

void UIBottomPanel::OpenBattle() {
    UIBottomPanel* bar = Instance.get();
    if (!bar) return;
    // Goes through TabPressed, so the same checks apply and the call may change nothing; the skins
    // flag below is cleared either way.
    bar->TabPressed(BATTLE_INDEX);
    bar->_panelOpenSkins = false;
}

void UIBottomPanel::SetActiveTab(int index, bool instantly) {
    if (!_activeButtonRect) {
        // Still switch the page: a bar without its highlight keeps working.
        OpenPage(index);
        _activeTabIndex = index;
        return;
    }
    platform::Canvas* highlight = _activeButtonRect->gameObject().GetComponent<platform::Canvas>();
    if (highlight) highlight->SetEnabled(false);
    // The page opens before _activeTabIndex changes, because OpenPage reads the old value to know
    // which page to hide. Swapping the two lines would hide the page just being opened.
    OpenPage(index);
    _activeTabIndex = index;
    TabElement& tab = _tabs[static_cast<std::size_t>(index)];
    if (!tab._buttonRect) return;
    platform::RectTransform* mark = _activeButtonRect.get();
    // The one highlight is shared by all tabs and moves under the chosen button, as first sibling
    // so that the icon and name draw over it.
    mark->transform().SetParent(&tab._buttonRect->transform(), true);
    mark->transform().SetAsFirstSibling();
    if (!tab._iconRect || !tab._name || !tab._layoutElement) return;
    // Targets are computed from the measured defaults and not from the current values, so
    // switching back and forth does not add up.
    const platform::Vector3 iconScale = platform::Vector3::One() * (_defaultIconScale * _activeIconScale);
    const platform::Vector3 nameScale = platform::Vector3::One() * (_defaultNameScale * _activeNameScaleCoeff);
    const float width = _defaultLayoutElementWidth * _activeLayoutElementWidth;
    if (instantly) {
        tab._iconRect->transform().SetLocalScale(iconScale);
        tab._iconRect->SetAnchoredPosition({tab._iconRect->anchoredPosition().x, _defaultIconYPos});
        tab._name->transform().SetLocalScale(nameScale);
        tab._name->color = _defaultNameColor;
        tab._layoutElement->SetMinWidth(width);
        // Zero offsets lay the highlight's corners on its anchors in the new button, the same end
        // state the animated path reaches.
        mark->SetOffsetMin({0, 0});
        mark->SetOffsetMax({0, 0});
    } else {
        // A quick return to a tab finds its shrinking tweens still running; left alive, they would
        // pull the same values the other way.
        for (auto* h : {&tab._iconTween, &tab._iconYPos, &tab._nameTween, &tab._nameColorTween,
                        &tab._layoutElementTween})
            h->Kill();
        platform::RectTransform* icon = tab._iconRect.get();
        platform::Text* name = tab._name.get();
        platform::LayoutElement* slot = tab._layoutElement.get();
        tab._iconTween = platform::Tween::Scale(icon->transform(), iconScale, _tweensDuration).SetEase(platform::Ease::Linear);
        tab._iconYPos = platform::Tween::To([icon] { return icon->anchoredPosition().y; },
                                            [icon](float y) { icon->SetAnchoredPosition({icon->anchoredPosition().x, y}); },
                                            _defaultIconYPos, _tweensDuration)
                            .SetEase(platform::Ease::Linear)
                            .SetTarget(icon);
        tab._nameTween = platform::Tween::Scale(name->transform(), nameScale, _tweensDuration)
                             .SetEase(platform::Ease::Linear);
        tab._nameColorTween = platform::Tween::To([name] { return name->color; }, [name](platform::Color c) { name->color = c; },
                                                  _defaultNameColor, _tweensDuration)
                                  .SetEase(platform::Ease::Linear)
                                  .SetTarget(name);
        tab._layoutElementTween = platform::Tween::To([slot] { return std::max(0.0f, slot->minWidth()); },
                                                      [slot](float w) { slot->SetMinWidth(w); }, width, _tweensDuration)
                                      .SetEase(platform::Ease::Linear)
                                      .SetTarget(slot);
        // Stopped before the offsets are read, so the new slide starts from where the highlight is
        // at this moment.
        _highlightTween.Kill();
        // The offsets after the move hold the distance to the new tab. A left offset of -300 is
        // -150 at half time and 0 at the end, so the highlight slides over.
        const platform::Vector2 fromMin = mark->offsetMin(), fromMax = mark->offsetMax();
        _highlightTween = platform::Tween::To([] { return 0.0f; },
                                              [mark, fromMin, fromMax](float t) {
                                                  mark->SetOffsetMin(fromMin * (1 - t));
                                                  mark->SetOffsetMax(fromMax * (1 - t));
                                              },
                                              1.0f, _tweensDuration)
                              .SetEase(platform::Ease::Linear)
                              .SetTarget(mark);
    }
    if (highlight) highlight->SetEnabled(true);
}

// Reverse of the animated part of SetActiveTab: scale, height, name colour and slot width go back
// to the inactive look. The index must be valid; TabPressed calls this only when a tab is open.
void UIBottomPanel::UnactiveTab(int index) {
    TabElement& tab = _tabs[static_cast<std::size_t>(index)];
    for (auto* h : {&tab._iconTween, &tab._iconYPos, &tab._nameTween, &tab._nameColorTween, &tab._layoutElementTween})
        h->Kill();
    if (tab._iconRect && tab._name && tab._layoutElement) {
        platform::RectTransform* icon = tab._iconRect.get();
        platform::Text* name = tab._name.get();
        platform::LayoutElement* slot = tab._layoutElement.get();
        tab._iconTween = platform::Tween::Scale(icon->transform(), platform::Vector3::One() * _defaultIconScale, _tweensDuration)
                             .SetEase(platform::Ease::Linear);
        tab._iconYPos = platform::Tween::To([icon] { return icon->anchoredPosition().y; },
                                            [icon](float y) { icon->SetAnchoredPosition({icon->anchoredPosition().x, y}); },
                                            _defaultIconYPos + _nonActiveIconYCoeff, _tweensDuration)
                            .SetEase(platform::Ease::Linear)
                            .SetTarget(icon);
        tab._nameTween = platform::Tween::Scale(name->transform(), platform::Vector3::One() * _defaultNameScale,
                                                _tweensDuration)
                             .SetEase(platform::Ease::Linear);
        tab._nameColorTween = platform::Tween::To([name] { return name->color; }, [name](platform::Color c) { name->color = c; },
                                                  WithAlpha(_defaultNameColor, _inactiveNameAlpha), _tweensDuration)
                                  .SetEase(platform::Ease::Linear)
                                  .SetTarget(name);
        // A minimum of 0 gives up the extra width, so the layout can hand it to the tab that is
        // growing.
        tab._layoutElementTween = platform::Tween::To([slot] { return std::max(0.0f, slot->minWidth()); },
                                                      [slot](float w) { slot->SetMinWidth(w); }, 0.0f, _tweensDuration)
                                      .SetEase(platform::Ease::Linear)
                                      .SetTarget(slot);
    }
    // Listeners get the index of the tab being left, and they hear it before the next page opens.
    // The first tab, opened by FirstTab, raises nothing.
    OnSwitchPage.Raise(index);
}

void UIBottomPanel::OpenPage(int index) {
    (void)::audioManager::PlayFxAudioStatic(::audioManager::FxType::buttonClick);
    auto& scenes = world().scenes();
    // Still the tab being left. A negative value, meaning no tab yet, matches no case in the first
    // switch and hides nothing.
    const int previous = _activeTabIndex;
    const auto& links = Lobby::LobbyLinks::Get();
    if (index == MAP_INDEX) {
        // Must be true before AssertMapActive starts below, or its loop would end at once.
        MapSceneIsActive = true;
    } else if (previous == MAP_INDEX) {
        MapSceneIsActive = false;
        if (platform::Scene* level = scenes.GetSceneByName(_mainScene)) scenes.SetActiveScene(level);
    }
    // The old page is hidden completely before the new one is shown, so camera settings made in
    // the second switch win over those made here.
    switch (previous) {
        case SHOP_INDEX:
            _onShopHide.Raise();
            _panelOpenSkins = false;
            break;
        case MAGIC_INDEX: _onMagicHide.Raise(); break;
        case BATTLE_INDEX: _onBattleHide.Raise(); break;
        case SKINS_INDEX:
            _onSkinsWindowHide.Raise();
            if (index == MAP_INDEX) SetLevelCamera(false);
            break;
        case MAP_INDEX:
            if (links.hideMap) links.hideMap();
            _onMapWindowHide.Raise();
            // Leaving the map gives the level its camera back, except for the skins page, which
            // runs with both cameras off.
            if (index != SKINS_INDEX) SetLevelCamera(true);
            break;
        case ARENA_INDEX: _onArenaHide.Raise(); break;
        default: break;
    }
    // Looked up at each switch, because the lobby loads in the background and its camera may not
    // have been there last time.
    platform::Camera* lobbyCamera = Lobby::Lobby_Manager::LobbyCamera();
    platform::Scene* level = scenes.GetSceneByName(_mainScene);
    // Without a lobby camera the level's camera stands in. The cases below therefore call
    // SetLevelCamera(false) first: in the other order, both names would mean the same camera and
    // it would end up off.
    auto setLobbyCamera = [&](bool on) {
        if (lobbyCamera) lobbyCamera->SetEnabled(on);
        else SetLevelCamera(on);
    };
    auto* saves = Saves();
    switch (index) {
        case BATTLE_INDEX:
            if (platform::Scene* s = LobbyOrLevelScene()) scenes.SetActiveScene(s);
            SetLevelCamera(false);
            setLobbyCamera(true);
            _onBattleShow.Raise();
            break;
        case SHOP_INDEX:
            if (level) scenes.SetActiveScene(level);
            SetLevelCamera(false);
            setLobbyCamera(true);
            _onShopShow.Raise();
            break;
        case MAGIC_INDEX:
            if (level) scenes.SetActiveScene(level);
            SetLevelCamera(false);
            setLobbyCamera(true);
            ActiveMagicWarning(false);
            _onMagicShow.Raise();
            // Saved so that the next Init does not show the magic warning again.
            if (saves) (void)saves->SetPref(Prefs::MagicIsChecked, PrefValue(1));
            break;
        case SKINS_INDEX:
            if (level) scenes.SetActiveScene(level);
            if (lobbyCamera) lobbyCamera->SetEnabled(false);
            SetLevelCamera(false);
            SetBadge(skinWarningIcon, false);
            _onSkinsWindowShow.Raise();
            if (saves) (void)saves->SetPref(Prefs::SkinsIsChecked, PrefValue(0));
            break;
        case MAP_INDEX:
            if (level) scenes.SetActiveScene(level);
            SetLevelCamera(false);
            if (lobbyCamera) lobbyCamera->SetEnabled(false);
            if (links.showMap) links.showMap();
            _onMapWindowShow.Raise();
            // The map scene may still be loading, so the level's scene is active for now and the
            // routine takes over when the map arrives.
            StartCoroutine(AssertMapActive());
            break;
        case ARENA_INDEX:
            if (platform::Scene* s = LobbyOrLevelScene()) scenes.SetActiveScene(s);
            setLobbyCamera(true);
            SetBadge(arenaWarningIcon, false);
            _onArenaShow.Raise();
            break;
        default: break;
    }
    if (_mainCamera) world().log().Info("Main Camera " + std::string(_mainCamera->enabled() ? "True" : "False"));
}

// The map scene may load after the tab opened: it becomes the active scene
// as soon as it is there, for as long as the map tab stays open.
platform::Routine UIBottomPanel::AssertMapActive() {
    auto& scenes = world().scenes();
    const std::string map(Constants::MapSceneName);
    // OpenPage clears the flag when the map tab is left, which ends the loop at its next step, so
    // the routine stops competing for the active scene.
    while (MapSceneIsActive) {
        platform::Scene* scene = scenes.GetSceneByName(map);
        // Compared first, so the scene is set only when something else is active.
        if (scene && scenes.GetActiveScene() != scene) scenes.SetActiveScene(scene);
        co_await platform::NextFrame();
    }
}

// Makes the battle icon pulse while the map tab is open, as a hint of the way back; region select
// has no pulse. It may be called repeatedly: a running pulse is left alone and a stopped one is
// not stopped twice.
void UIBottomPanel::UpdateBattleHighlight() {
    platform::RectTransform* icon = _tabs[BATTLE_INDEX]._iconRect.get();
    if (_activeTabIndex != MAP_INDEX || _regionSelect) {
        // Only the pulse stops: a kill of every tween on the icon took the chosen battle tab's growth too.
        if (!_pulseTween.IsActive()) return;
        _pulseTween.Kill();
        // The kill can leave the icon in mid-punch, so its size is restored, but not when battle
        // is the chosen tab: SetActiveTab has just begun to grow that icon.
        if (icon && _activeTabIndex != BATTLE_INDEX)
            icon->transform().SetLocalScale(platform::Vector3::One() * _defaultIconScale);
        return;
    }
    if (_pulseTween.IsActive() || !icon) return;
    // One looping sequence for the whole visit: a punch made at every pulse would allocate while the map shows.
    _pulseTween = platform::Tween::Sequence()
                      .AppendInterval(2.0f)
                      .Append(platform::Tween::PunchScale(icon->transform(), platform::Vector3::One() * 0.1f, 0.5f, 10, 1))
                      .SetLoops(-1)
                      .SetTarget(&icon->transform())
                      .SetLink(icon->gameObject());
}

void UIBottomPanel::ShowWarnings() {
    SetBadge(magicWarningIcon, true);
    SetBadge(skinWarningIcon, true);
}

void UIBottomPanel::SetBadge(const platform::Ref<platform::GameObject>& badge, bool state) {
    if (badge) badge->SetActive(state);
}

// Returns 0 and registers nothing when there is no bar, so callers must make sure one exists
// first. The listener is not told which tab was left, as the index is dropped.
platform::ListenerId UIBottomPanel::AddOnSwitchPage(const platform::Object& owner, std::function<void()> listener) {
    UIBottomPanel* bar = Instance.get();
    if (!bar) return 0;
    return bar->OnSwitchPage.Add(&owner, [fn = std::move(listener)](int) { fn(); });
}

void UIBottomPanel::SetLevelCamera(bool enabled) {
    if (platform::Camera* camera = _mainCamera.get()) camera->SetEnabled(enabled);
}

// Falls back to the level's scene while there is no lobby scene. The result can still be null,
// which both callers check.
platform::Scene* UIBottomPanel::LobbyOrLevelScene() const {
    if (platform::Scene* lobby = Lobby::Lobby_Manager::LobbyScene()) return lobby;
    return world().scenes().GetSceneByName(_mainScene);
}

void UIBottomPanel::MoveDownPanel() {
    // Set before the slide, so presses are refused from its first moment, and also when there is
    // no grid to move. The completion callback tests it again, because MoveUpPanel may have
    // reopened the bar meanwhile and its canvas must then stay on.
    _panelInClosed = true;
    if (!grid) return;
    platform::RectTransform* rt = grid.get();
    platform::Tween::To([rt] { return rt->anchoredPosition().y; },
                        [rt](float y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }, kHiddenY,
                        _tweensDuration)
        .SetEase(platform::Ease::InOutQuad)
        .SetTarget(rt)
        .OnComplete([self = platform::Ref<UIBottomPanel>(this)] {
            // Out of sight it draws nothing over the fight.
            if (self && self->_panelInClosed && self->canvas) self->canvas->SetEnabled(false);
        });
}

void UIBottomPanel::MoveUpPanel(float overrideY) {
    _panelInClosed = false;
    // Switched on before the slide, so the movement can be seen; in region select the canvas keeps
    // the off state Init gave it.
    if (canvas && !_regionSelect) canvas->SetEnabled(true);
    if (!grid) return;
    platform::RectTransform* rt = grid.get();
    platform::Tween::To([rt] { return rt->anchoredPosition().y; },
                        [rt](float y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }, overrideY,
                        _tweensDuration)
        .SetEase(platform::Ease::InOutQuad)
        .SetTarget(rt);
}

// Puts the bar away for good rather than out of sight: the map scene is unloaded and the whole
// object goes inactive after the slide. MoveUpPanel does not activate the object again, so
// MoveDownPanel is the one to use for a bar that should return.
void UIBottomPanel::HidePanel() {
    _panelInClosed = true;
    auto& scenes = world().scenes();
    const std::string map(Constants::MapSceneName);
    if (scenes.IsLoaded(map)) (void)scenes.UnloadSceneAsync(map);
    // Without a grid there is no slide to wait for.
    if (!grid) {
        gameObject().SetActive(false);
        return;
    }
    platform::RectTransform* rt = grid.get();
    platform::Tween::To([rt] { return rt->anchoredPosition().y; },
                        [rt](float y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }, kHidePanelY,
                        _tweensDuration)
        .SetEase(platform::Ease::InOutQuad)
        .SetTarget(rt)
        .OnComplete([self = platform::Ref<UIBottomPanel>(this)] {
            // The bar can be destroyed before the slide ends, hence the checked reference.
            if (self) self->gameObject().SetActive(false);
        });
}

}  // namespace Keldrath_Game::UI
