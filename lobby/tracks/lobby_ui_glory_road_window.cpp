/*
 * Drives a track of rewards unlocked by army power: the window, its steps, the button's badge and
 * the level gate. Below the open level the window shows only a hint and listens to no board
 * events. From that level on, Init copies the configured steps, subscribes to the merge board and
 * draws the track. Board events update the record of taken steps, Show re-reads the power, and
 * UpdateList turns power and record into bars, locks and take buttons. A claim runs from the
 * item's TakeButton through the base's Take into AfterTake or TakeChestStep, which mark the step
 * as taken.
 */
#include "lobby/tracks/lobby_ui_glory_road_window.h"

#include "battle/merge/merger.h"
#include "framework/config/design_colors_mapper.h"
#include "framework/constants/constants.h"
#include "framework/localization/localization_manager.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_links.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Lobby {

namespace {

using ERewardType = ProgressionReward::ERewardType;

// Counts as 0 while the game data or its saves are absent, so the level gates below can ask
// without checking first.
int CompletedLevels() {
    auto& data = Template::Managers::GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    return saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
}

void Set(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}

// Both claim paths end with this call; a callback that was not set is skipped.
void ShopRefresh() {
    if (const auto& refresh = LobbyLinks::Get().launchOfferClosed) refresh();
}

}  // namespace

// ---- the window ----

bool Lobby_UIGloryRoadWindow::IsCanDraw() const { return CompletedLevels() >= Constants::LobbyGloryWindowOpenLevel; }

// Null until the controller exists and is inited, so callers test it. The pointer leads into the
// controller's own data: AddItem and RemoveItem through it change the live record, not a copy.
Lobby_UIGloryRoadWindow::GloryToRoadData* Lobby_UIGloryRoadWindow::gloryToRoadData() const {
    Lobby_DataController* controller = dataController.get();
    return controller && controller->IsInited() ? &controller->Data().gloryToRoadData : nullptr;
}

void Lobby_UIGloryRoadWindow::Init(Lobby_UIManager& hub, Lobby_DataController& controller,
                                   std::shared_ptr<Template::Scriptable::GameDataObject> data) {
    // The base goes first: it sets lobbyData and currentScores, which the cloning and drawing
    // below read.
    Lobby_UIProgression::Init(hub, controller, std::move(data));
    if (!IsCanDraw()) {
        if (reachToOpen) reachToOpen->gameObject().SetActive(true);
        Set(mainWindowHolder, false);
        UpdateReachToOpenText(0);
        return;
    }
    if (reachToOpen) reachToOpen->gameObject().SetActive(false);
    Set(mainWindowHolder, true);
    // Read before Subscribe, so the first board event already finds the flag that UpdateData acts
    // on.
    isFirstLobbyEnter = controller.IsFirstLobbyGenerated();
    Subscribe();
    // Cleared so that a repeated Init does not double the steps. The track is drawn from these
    // clones, while UpdateData and ReportClaim go by the configured list.
    rewardsList.clear();
    if (lobbyData)
        for (const ProgressionReward& step : lobbyData->gloryRoadRewards) rewardsList.push_back(step.RecursiveCloning());
    Draw();
}

void Lobby_UIGloryRoadWindow::Subscribe() {
    Keldrath_Game::Merger* board = Keldrath_Game::Merger::Instance.get();
    // Without a board the flag stays false and a later Init can still subscribe; once it is set, a
    // repeated Init adds no second set of listeners.
    if (!board || subscribed_) return;
    subscribed_ = true;
    // The board outlives the lobby's window: the listeners are bound to the window.
    for (platform::Event<>* e : {&board->OnMerge, &board->OnAddToStorage, &board->OnByUnit, &board->OnLoadUnits})
        e->Add(this, &Lobby_UIGloryRoadWindow::UpdateData);
}

int Lobby_UIGloryRoadWindow::GetCurrentScores() {
    if (Keldrath_Game::Merger* board = Keldrath_Game::Merger::Instance.get()) return board->GetArmyPower();
    world().log().Warning("GloryRoad: no merge board to read the army power from; it counts as 0");
    return 0;
}

void Lobby_UIGloryRoadWindow::UpdateReachToOpenText(int /*language*/) {
    if (!reachToOpen) return;
    const auto word = Localization::LocalizationManager::Word("lobby_gloryroadreachlevel");
    reachToOpen->SetText((word ? *word : std::string("Reach level")) + " " +
                         std::to_string(Constants::LobbyGloryWindowOpenLevel));
}

// With thresholds 100, 200 and 300 and a power of 250, the loop marks 100 and 200, then
// RemoveItem(200) frees the highest one again, so only 200 is left to claim. currentScores is not
// touched here; Show recomputes it.
void Lobby_UIGloryRoadWindow::UpdateData() {
    GloryToRoadData* road = gloryToRoadData();
    if (isFirstLobbyEnter && IsCanDraw() && road && lobbyData) {
        const int power = GetCurrentScores();
        int last = 0;
        for (const ProgressionReward& step : lobbyData->gloryRoadRewards) {
            // Stopping at the first unreached step relies on the configured thresholds being in
            // ascending order.
            if (power < step.scores) break;
            last = step.scores;
            road->AddItem(step);
        }
        road->RemoveItem(last);
    }
    // Cleared on the first call even if the block above was skipped, so the one-time marking gets
    // a single chance per Init.
    isFirstLobbyEnter = false;
    if (dataController) dataController->ChangeData();
}

void Lobby_UIGloryRoadWindow::DrawItems() {
    if (!IsCanDraw()) return;
    // The base creates the step objects that the loop then fills; before this call items is still
    // empty on a first draw.
    Lobby_UIProgression::DrawItems();
    for (std::size_t i = 0; i < items.size() && i < rewardsList.size(); ++i)
        if (items[i]) items[i]->Init(rewardsList[i], *this);
}

void Lobby_UIGloryRoadWindow::InitItems() {
    if (!IsCanDraw()) return;
    Lobby_UIProgression::InitItems();
}

void Lobby_UIGloryRoadWindow::UpdateList() {
    if (!IsCanDraw()) return;
    GloryToRoadData* road = gloryToRoadData();
    for (std::size_t i = 0; i < items.size() && i < rewardsList.size(); ++i) {
        if (!items[i]) continue;
        int clamped = 0;
        // Must precede ActiveTakeButton: SetPercent switches the grab outline off, and the later
        // call turns it on again where a take is possible. With thresholds 100 and 300 and a power
        // of 200, step 0 is full and step 1 is half full.
        items[i]->SetPercent(CalculatePercent(static_cast<int>(i), currentScores, rewardsList, clamped));
        const int t = rewardsList[i].scores;
        // Without a record no step can be taken. The power compared is the stored currentScores,
        // not a fresh reading of the board.
        items[i]->ActiveTakeButton(road && !road->HaveItem(t) && currentScores >= t);
    }
    if (gameObject().activeInHierarchy()) MoveToScrollTarget();
}

void Lobby_UIGloryRoadWindow::MoveToScrollTarget() {
    if (items.empty() || rewardsList.empty()) return;
    const int s = currentScores;
    const int last = static_cast<int>(std::min(items.size(), rewardsList.size())) - 1;
    // The marker goes to the first step at or above the power: with thresholds 100, 200 and 300, a
    // power of 150 or 200 puts it on step 1.
    for (int i = 0; i <= last; ++i)
        if (rewardsList[static_cast<std::size_t>(i)].scores >= s) {
            PlaceMarker(i);
            break;
        }
    // Past the last threshold the loop finds no step, so the marker goes to the last one. On an
    // exact hit both calls run, and the second cancels the first one's pending delay.
    if (s >= rewardsList[static_cast<std::size_t>(last)].scores) PlaceMarker(last);
    GloryToRoadData* road = gloryToRoadData();
    // The scroll has its own target, the first step that is unreached or untaken. At a power of
    // 250 with 100 taken and 200 not, the view goes to step 1 while the marker stands on step 2.
    // With everything taken it stays on the last step.
    int target = last;
    for (int i = 0; i <= last; ++i) {
        const int t = rewardsList[static_cast<std::size_t>(i)].scores;
        if (s < t || !road || !road->HaveItem(t)) {
            target = i;
            break;
        }
    }
    StartCoroutine(FrameSkipToScroll(target, 3));
}

void Lobby_UIGloryRoadWindow::PlaceMarker(int i) {
    // The base shrinks the marker to nothing and regrows it after a delay, so for a valid step the
    // label below changes while out of sight.
    Lobby_UIProgression::PlaceMarker(i);
    if (platform::RectTransform* marker = targetPoint.get())
        if (auto* label = marker->gameObject().GetComponentInChildren<platform::Text>(true))
            label->SetText(::UI::UIMoneyDisplay::FormatNumberToK(currentScores));
}

void Lobby_UIGloryRoadWindow::AfterTake(const ProgressionReward& reward) {
    Lobby_DataController* controller = dataController.get();
    GloryToRoadData* road = gloryToRoadData();
    if (!controller || !road) return;
    // Granted and marked in one save: a closed game never pays a step twice.
    controller->TakeReward(reward, false, [road, &reward] { road->AddItem(reward); });
    controller->ChangeData();
    ReportClaim(reward);
    UpdateList();
    ShopRefresh();
}

void Lobby_UIGloryRoadWindow::TakeChestStep(const ProgressionReward& reward) {
    GloryToRoadData* road = gloryToRoadData();
    if (!uiManager || !road) return;
    // The callback holds its own copy, so it does not depend on the caller's reference when
    // OpenChest runs it.
    const ProgressionReward step = reward;
    uiManager->OpenChest(reward, this, [road, step] { road->AddItem(step); }, true);
    if (dataController) dataController->ChangeData();
    ReportClaim(reward);
    UpdateList();
    ShopRefresh();
}

void Lobby_UIGloryRoadWindow::ReportClaim(const ProgressionReward& reward) {
    // Numbered by the authored road; steps of one threshold share the first one's number.
    int index = -1;
    if (lobbyData)
        for (std::size_t i = 0; i < lobbyData->gloryRoadRewards.size(); ++i)
            if (lobbyData->gloryRoadRewards[i].scores == reward.scores) {
                index = static_cast<int>(i);
                break;
            }
    // The index counts from 0; -1 goes out when the config is absent or has no step with this
    // threshold.
    if (Lobby_DataController* controller = dataController.get()) controller->ReportGloryRoad(reward, index);
}

// Only adds the reward and redraws; marking and reporting the step belong to TakeChestStep.
void Lobby_UIGloryRoadWindow::TakeChest(const ProgressionReward& chest) {
    if (dataController) dataController->AddChestReward(chest);
    UpdateList();
}

void Lobby_UIGloryRoadWindow::Awake() {
    // Registered whatever the level, because the locked window's hint follows the language too. An
    // id of 0 means no listener, which keeps a second Awake from adding another.
    if (auto* localization = Localization::LocalizationManager::Instance.get(); localization && !languageListener_)
        languageListener_ = localization->OnChangeLanguage.Add(this, &Lobby_UIGloryRoadWindow::OnLanguage);
}

void Lobby_UIGloryRoadWindow::OnLanguage(int language) {
    if (!IsCanDraw()) {
        UpdateReachToOpenText(language);
        return;
    }
    for (auto& step : items)
        if (auto* item = dynamic_cast<Lobby_UIGloryRoadItem*>(step.get())) item->UpdateItemText(language);
}

void Lobby_UIGloryRoadWindow::OnDestroy() {
    if (auto* localization = Localization::LocalizationManager::Instance.get(); localization && languageListener_)
        localization->OnChangeLanguage.Remove(languageListener_);
    languageListener_ = 0;
}

// ---- a step ----

bool Lobby_UIGloryRoadItem::IsTaken() const {
    auto* road = window ? window->gloryToRoadData() : nullptr;
    return road && road->HaveItem(reward.scores);
}

void Lobby_UIGloryRoadItem::Init(const ProgressionReward& normal, Lobby_UIGloryRoadWindow& owner) {
    Lobby_ProgressionItem::Init(normal, owner);
    if (levelText) levelText->SetText(::UI::UIMoneyDisplay::FormatNumberToK(normal.scores));
    std::pair<std::string, std::string> icon;
    if (lobbyData) icon = lobbyData->GetRewardIcon(normal);
    // Both images get the same sprite; UpdateHeroIcon then decides which of the two is visible.
    if (image) image->sprite = icon.first;
    if (heroImage) heroImage->sprite = icon.first;
    UpdateHeroIcon(normal);
    if (underImageText) underImageText->SetText(icon.second);
    if (count) {
        count->SetText("x" + std::to_string(normal.count));
        count->gameObject().SetActive(normal.count > 1);
    }
    if (!colorMapper) colorMapper = DesignColorsMapper::Load();
    if (background && colorMapper)
        background->color = colorMapper->GetColorByReward(static_cast<std::int32_t>(normal.rewardType),
                                                          normal.superWeaponManager.get());
}

void Lobby_UIGloryRoadItem::UpdateHeroIcon(const ProgressionReward& shown) {
    Set(heroUpgradeArrow, false);
    const bool hero = shown.rewardType == ERewardType::Hero && shown.heroData;
    if (heroImage) heroImage->gameObject().SetActive(false);
    if (image) image->gameObject().SetActive(true);
    // A taken hero step keeps the plain image and no arrow. The test reads darker, so darker has
    // to be set before this method is called, as SetPercent does.
    if (!hero || (darker && darker->activeSelf())) return;
    if (heroImage) heroImage->gameObject().SetActive(true);
    if (image) image->gameObject().SetActive(false);
    if (Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get())
        Set(heroUpgradeArrow, heroes->HasHero(shown.heroData->id));
}

void Lobby_UIGloryRoadItem::UpdateItemText(int /*language*/) {
    if (underImageText && lobbyData) underImageText->SetText(lobbyData->GetRewardIcon(reward).second);
}

void Lobby_UIGloryRoadItem::SetPercent(float p) {
    if (platform::RectTransform* b = bar.get()) {
        const auto* parent = b->transform().parent()
                                 ? b->transform().parent()->gameObject().GetComponent<platform::RectTransform>()
                                 : nullptr;
        // The bar is a share of its parent's height: at 0.5 in a parent 200 high it becomes 100.
        const float height = parent ? parent->rect().height : b->sizeDelta().y;
        b->SetSizeDelta({b->sizeDelta().x, height * p});
    }
    Set(lockIcon, false);
    Set(takedIcon, false);
    Set(canGrabOutline, false);
    const bool taken = IsTaken();
    if (p >= 1)
        Set(takedIcon, taken);
    else
        Set(lockIcon, true);
    // Follows the record alone, not the fill: a claimed step whose threshold is above the current
    // power shows the lock, yet is still darkened.
    Set(darker, taken);
    UpdateHeroIcon(reward);
}

void Lobby_UIGloryRoadItem::ActiveTakeButton(bool active) {
    Set(canGrabOutline, active);
    Set(takeButton, active);
    Set(particles, active);
    UpdateHeroIcon(reward);
}

void Lobby_UIGloryRoadItem::TakeButton() {
    if (!window) return;
    // Set before Take, which may spawn the flying coins or gems at once from this point.
    if (image) window->SetParticlesSpawnPoint(image->transform().position());
    window->Take(reward);
}


// ---- the button ----

void Lobby_GloryRoadButtonIndicator::Init(Lobby_DataController& controller,
                                          std::shared_ptr<const Lobby_LobbyDataSO> config) {
    dataController = &controller;
    lobbyData = std::move(config);
    // Below the open level no listener is added and the badge is left as it was until Init is
    // called again.
    if (CompletedLevels() < Constants::LobbyGloryWindowOpenLevel) return;
    controller.OnLobbyDataChanged().Add(this, &Lobby_GloryRoadButtonIndicator::UpdateState);
    UpdateState();
}

void Lobby_GloryRoadButtonIndicator::UpdateState() {
    Set(indicator, false);
    if (dataController && lobbyData) Set(indicator, dataController->IsCanGetGloryRoad(*lobbyData));
}

void Lobby_ShowAfterLevelGloryWindow::Awake() {
    // Decided once, at Awake; reaching the level later does not show the object through this
    // class.
    gameObject().SetActive(CompletedLevels() >= Constants::LobbyGloryWindowOpenLevel);
}

}  // namespace Lobby
