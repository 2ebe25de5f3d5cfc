/*
 * Draws the battle pass track, handles claims in its free and premium lanes, and runs the widget
 * that previews the next free reward. Init resolves the season, DrawItems fills the steps with
 * rewards scaled by the multiplier row, and UpdateList derives the cell states from the points,
 * the claimed thresholds and premium ownership. A press on a cell goes through the step to the
 * window's Take, which remembers the lane for the claim handlers. Thresholds serve as the keys of
 * claims in both lanes, so the lanes must agree on them.
 */
#include "lobby/tracks/lobby_ui_battle_pass_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/config/design_colors_mapper.h"
#include "framework/localization/localization_manager.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_links.h"
#include "lobby/tracks/lobby_buy_battle_pass_window.h"
#include "lobby/ui/ui_tabs_controller.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Lobby {

namespace {

using ERewardType = ProgressionReward::ERewardType;
using State = Lobby_BattlepassSubItem::EBattlePassItemState;

// Null until the game data and its saves exist; the readers below then fall back to 0 levels and
// no premium.
Template::Scriptable::AbstractSavesDataObject* Store() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

int CompletedLevels() {
    auto* saves = Store();
    return saves ? saves->GetInt(Prefs::CompletedLevels) : 0;
}

void Set(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->SetActive(state);
}

// A missing translation and an empty one both give the fallback, so captions are not left blank.
std::string Word(const char* key, const char* fallback) {
    auto word = Localization::LocalizationManager::Word(key);
    return word && !word->empty() ? *word : std::string(fallback);
}

void ShopRefresh() {
    if (const auto& refresh = LobbyLinks::Get().launchOfferClosed) refresh();
}

}  // namespace

// ---- the window ----

bool Lobby_UIBattlePassWindow::IsCanDraw() { return CompletedLevels() > kOpenAfterLevels; }

bool Lobby_UIBattlePassWindow::IsPremiumOwned() {
    auto* saves = Store();
    return saves && saves->GetBool(Prefs::PremiumBattlePass);
}

// Points into the controller's live data, so a claim marked through it is seen by the next read.
// Null before the controller is inited, which callers have to check.
Lobby_UIBattlePassWindow::PassData* Lobby_UIBattlePassWindow::Pass() const {
    Lobby_DataController* controller = dataController.get();
    return controller && controller->IsInited() ? &controller->Data().battlePassRoadData : nullptr;
}

// The multiplier row belongs to the player's pass data, not to the season; without data the
// default multiplier stands in.
Template::Scriptable::MultipliersDataObject::Multiplier Lobby_UIBattlePassWindow::Row() const {
    PassData* pass = Pass();
    if (!lobbyData || !pass) return Template::Scriptable::MultipliersDataObject::DefaultMultiplayer();
    return lobbyData->multipliers.GetMultiplyByRowID(pass->levelMultiplyRowID);
}

const Template::Scriptable::SeasonDataObject* Lobby_UIBattlePassWindow::GetActualSeason() const {
    PassData* pass = Pass();
    return lobbyData && pass ? lobbyData->GetSeasonByID(pass->ActualSeason()) : nullptr;
}

// Returns a copy of the free lane as authored, before scaling. It is empty without a season, so
// loops over it simply do nothing.
std::vector<ProgressionReward> Lobby_UIBattlePassWindow::GetRewards() {
    return actualSeason ? actualSeason->normal : std::vector<ProgressionReward>{};
}

int Lobby_UIBattlePassWindow::GetCurrentScores() {
    PassData* pass = Pass();
    return pass ? pass->scores : 0;
}

// Refuses to open before the pass data is ready. The first page is selected before scrolling,
// because its selection hook recalculates the points that the scroll target depends on.
bool Lobby_UIBattlePassWindow::Show() {
    if (!Pass()) return false;
    const bool shown = Lobby_UIProgression::Show();
    if (auto* tabs = tabsController.get()) tabs->SelectTab(0);
    MoveToScrollTarget();
    return shown;
}

// Unlike Show, this neither checks the pass data nor changes the selected page.
void Lobby_UIBattlePassWindow::ShowAndUpdate() {
    (void)Lobby_UIProgression::Show();
    MoveToScrollTarget();
}

void Lobby_UIBattlePassWindow::Init(Lobby_UIManager& hub, Lobby_DataController& controller,
                                    std::shared_ptr<Template::Scriptable::GameDataObject> data) {
    Lobby_UIProgression::Init(hub, controller, std::move(data));
    // Must be set before Draw below: DrawItems returns early and GetRewards is empty while the
    // season is null.
    actualSeason = GetActualSeason();
    tabsController = gameObject().GetComponent<::UI::UITabsController>();
    if (battlePassFinalChest) battlePassFinalChest->Init(controller, savesDataObject);
    // Back on the track the points may have moved while another page showed.
    if (auto* tabs = tabsController.get(); tabs && !trackTabHooked_)
        if (auto* track = tabs->GetTab(0)) {
            // Init can run again on the same window; the flag keeps the page's handler from being
            // added twice.
            trackTabHooked_ = true;
            track->OnTabSelected.Add(this, [this] {
                CalculateScores();
                UpdateList();
            });
        }
    UpdateSeasonText(0);
    const bool open = IsCanDraw();
    // The hint and the track holders are mutually exclusive: below the gate only the hint is
    // shown, above it only the holders.
    if (reachToOpen) reachToOpen->gameObject().SetActive(!open);
    for (auto& holder : mainWindowHolder) Set(holder, open);
    if (open)
        Draw();
    else
        UpdateReachToOpenText(0);
}

void Lobby_UIBattlePassWindow::UpdateReachToOpenText(int /*language*/) {
    // The gate needs more than 7 completed levels, so the hint adds one and names level 8.
    if (reachToOpen) reachToOpen->SetText(Word("lobby_gloryroadreachlevel", "Reach level") + " " +
                                          std::to_string(kOpenAfterLevels + 1));
}

void Lobby_UIBattlePassWindow::UpdateSeasonText(int /*language*/) {
    PassData* pass = Pass();
    if (seasonNameText && pass)
        seasonNameText->SetText(Word("lobby_season", "Season") + " " + std::to_string(pass->seasonsCounter));
}

void Lobby_UIBattlePassWindow::OpenBuyBattlePassWindow() {
    if (buyBattlePassWindow) (void)buyBattlePassWindow->Show();
}

void Lobby_UIBattlePassWindow::Take(const ProgressionReward& reward, bool isPass) {
    // The reward alone does not tell its lane, and the base Take has no parameter for it. The flag
    // is set first because AfterTake and TakeChestStep read it.
    isPassItemTaked = isPass;
    Lobby_UIProgression::Take(reward);
}

// The base class builds the steps first; this pass then gives them both lanes. Steps beyond the
// season's free list are left as the base made them.
void Lobby_UIBattlePassWindow::DrawItems() {
    if (!IsCanDraw() || !actualSeason) return;
    Lobby_UIProgression::DrawItems();
    // Both lanes share the free lane's thresholds; a step the premium lane lacks has an empty cell.
    auto* season = const_cast<Template::Scriptable::SeasonDataObject*>(actualSeason);
    const auto row = Row();
    for (std::size_t i = 0; i < items.size() && i < season->normal.size(); ++i) {
        auto* step = dynamic_cast<Lobby_UIBattlePassItem*>(items[i].get());
        if (!step) continue;
        // Set before Init, which reads it to choose between a reward and an empty premium cell.
        step->hasPass = i < season->pass.size();
        ProgressionReward pass;
        if (step->hasPass) {
            // Writes into the season object itself. A premium claim is recorded under its reward's
            // threshold, while UpdateList looks it up under the free lane's, so the two must
            // match.
            season->pass[i].scores = season->normal[i].scores;
            pass = season->pass[i];
        }
        step->Init(season->normal[i], pass, *this, &row);
        if (i == 0) step->ChangeFirstBar();
        if (content) step->ChangeParent(*content);
    }
}

// Works from currentScores as last calculated, so a caller that expects new points has to run
// CalculateScores first, as the page hook does.
void Lobby_UIBattlePassWindow::UpdateList() {
    UpdateSeasonText(0);
    if (!IsCanDraw()) return;
    PassData* pass = Pass();
    const std::vector<ProgressionReward> normal = GetRewards();
    const int p = currentScores;
    bool marked = false;
    for (std::size_t i = 0; i < items.size() && i < normal.size(); ++i) {
        auto* step = dynamic_cast<Lobby_UIBattlePassItem*>(items[i].get());
        if (!step) continue;
        const int t = normal[i].scores;
        step->IsPlayerReached(p >= t);
        int clamped = 0;
        step->SetPercent(CalculatePercent(static_cast<int>(i), p, normal, clamped));
        // With 25 points and thresholds 10, 20 and 30, the first two steps take the two-flag
        // overload and become claimable or taken, while the third is locked by the one-flag
        // overload.
        if (p < t)
            step->ActiveTakeButton(false);
        else
            step->ActiveTakeButton(pass && pass->IsTakedNormal(t), pass && pass->IsTakedPass(t));
        // The marker goes to the first threshold not yet passed: 25 points against 10, 20, 30 give
        // index 2, and exactly 20 points give index 1. Beyond the last threshold the marker is not
        // moved here.
        if (!marked && t >= p) {
            marked = true;
            PlaceMarker(static_cast<int>(i));
        }
    }
    const bool buyable = !IsPremiumOwned();
    if (buyBattlePassButton) buyBattlePassButton->SetInteractable(buyable);
    Set(isHaveBattlepassCheckIcon, !buyable);
    Set(battlepassBlink, buyable);
    if (battlepassText) battlepassText->color = buyable ? platform::Color{1, 1, 1, 1} : platform::Color{0.75f, 0.75f, 0.75f, 1};
}

void Lobby_UIBattlePassWindow::MoveToScrollTarget() {
    const std::vector<ProgressionReward> normal = GetRewards();
    const int count = static_cast<int>(std::min(items.size(), normal.size()));
    if (count == 0) return;
    // The last step is the target when the points exceed every threshold: 35 points against 10,
    // 20, 30 still scroll to index 2.
    int target = count - 1;
    for (int i = 0; i < count; ++i)
        if (normal[static_cast<std::size_t>(i)].scores >= currentScores) {
            target = i;
            break;
        }
    PlaceMarker(target);
    StartCoroutine(FrameSkipToScroll(target, 2));
}

void Lobby_UIBattlePassWindow::AfterTake(const ProgressionReward& reward) {
    Lobby_DataController* controller = dataController.get();
    PassData* pass = Pass();
    if (!controller || !pass) return;
    const bool isPass = isPassItemTaked;
    // Granted and marked in one save: a closed game never pays a lane twice.
    controller->TakeReward(reward, false, [pass, &reward, isPass] { pass->TakePass(reward.scores, isPass); });
    controller->ChangeData();
    ReportClaim(reward, isPass);
    UpdateList();
    ShopRefresh();
}

void Lobby_UIBattlePassWindow::ReportClaim(const ProgressionReward& reward, bool isPass) {
    // Steps of one threshold share the number of the first of them.
    const std::vector<ProgressionReward> normal = GetRewards();
    // The report carries a zero-based index: with thresholds 10, 20, 20 both later steps report 1.
    // A threshold absent from the season reports -1.
    const auto same = std::find_if(normal.begin(), normal.end(),
                                   [&reward](const ProgressionReward& step) { return step.scores == reward.scores; });
    const int index = same == normal.end() ? -1 : static_cast<int>(same - normal.begin());
    if (Lobby_DataController* controller = dataController.get()) controller->ReportBattlePass(reward, index, isPass);
}

void Lobby_UIBattlePassWindow::TakeChestStep(const ProgressionReward& reward) {
    PassData* pass = Pass();
    if (!uiManager || !pass) return;
    // The threshold and lane are copied for the chest callback, so it depends neither on the
    // reward's lifetime nor on a later Take changing the lane flag.
    const int scores = reward.scores;
    const bool isPass = isPassItemTaked;
    uiManager->OpenChest(reward, this, [pass, scores, isPass] { pass->TakePass(scores, isPass); }, true);
    if (dataController) dataController->ChangeData();
    ReportClaim(reward, isPass);
    UpdateList();
    ShopRefresh();
}

void Lobby_UIBattlePassWindow::Awake() {
    if (auto* localization = Localization::LocalizationManager::Instance.get(); localization && !languageListener_)
        languageListener_ = localization->OnChangeLanguage.Add(this, [this](int language) {
            UpdateReachToOpenText(language);
            UpdateSeasonText(language);
            for (auto& step : items)
                if (auto* item = dynamic_cast<Lobby_UIBattlePassItem*>(step.get())) item->UpdateLocalizationText(language);
        });
}

// The listener captures this window, so it is removed before the window goes away. Zero means no
// listener, which lets Awake subscribe again.
void Lobby_UIBattlePassWindow::OnDestroy() {
    if (auto* localization = Localization::LocalizationManager::Instance.get(); localization && languageListener_)
        localization->OnChangeLanguage.Remove(languageListener_);
    languageListener_ = 0;
}

// ---- a cell ----

void Lobby_BattlepassSubItem::Init(const std::string& sprite, const std::string& text, int amount,
                                   const ProgressionReward& reward) {
    // Cleared before UpdateHeroIcon, which returns early for an empty cell.
    empty = false;
    progressionReward = reward;
    // Both images get the sprite; UpdateHeroIcon then shows just one of them, depending on the
    // reward type.
    if (image) image->sprite = sprite;
    if (heroImage) heroImage->sprite = sprite;
    UpdateHeroIcon(reward);
    if (underImageText) underImageText->SetText(text);
    if (count) {
        count->SetText("x" + std::to_string(amount));
        // A single item shows no count; from two up it reads "x2" and so on.
        count->gameObject().SetActive(amount > 1);
    }
    if (changeBackgroundColor && background) {
        if (!colorsMapper) colorsMapper = DesignColorsMapper::Load();
        if (colorsMapper)
            background->color = colorsMapper->GetColorByReward(static_cast<std::int32_t>(reward.rewardType),
                                                               reward.superWeaponManager.get());
    }
}

void Lobby_BattlepassSubItem::InitEmpty() {
    // The flag outlasts this call: SetState turns any requested state into Locked while it is set,
    // and UpdateHeroIcon leaves the images hidden.
    empty = true;
    progressionReward = ProgressionReward();
    if (image) image->gameObject().SetActive(false);
    if (heroImage) heroImage->gameObject().SetActive(false);
    if (underImageText) underImageText->SetText("");
    if (count) count->gameObject().SetActive(false);
    Set(heroUpgradeArrow, false);
}

// A reward counts as a hero only when its type says so and its hero data is present; otherwise the
// plain image is used. The arrow marks a hero the player already has.
void Lobby_BattlepassSubItem::UpdateHeroIcon(const ProgressionReward& reward) {
    Set(heroUpgradeArrow, false);
    if (empty) return;
    const bool hero = reward.rewardType == ERewardType::Hero && reward.heroData;
    if (heroImage) heroImage->gameObject().SetActive(hero);
    if (image) image->gameObject().SetActive(!hero);
    if (hero)
        if (Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get())
            Set(heroUpgradeArrow, heroes->HasHero(reward.heroData->id));
}

void Lobby_BattlepassSubItem::SetState(EBattlePassItemState state) {
    if (empty) state = State::Locked;
    state_ = state;
    UpdateHeroIcon(progressionReward);
    Set(lockImage, state == State::Locked);
    Set(okImage, state == State::Taked);
    Set(particles, state == State::CanGrab);
    Set(takeButton, state == State::CanGrab);
    Set(darker, state == State::Taked);
    Set(canTakeSelection, state == State::CanGrab);
    // Has to follow UpdateHeroIcon, which may have just switched the arrow on for an owned hero.
    if (state == State::Taked) Set(heroUpgradeArrow, false);
}

// ---- a step ----

void Lobby_UIBattlePassItem::Init(const ProgressionReward& normal, const ProgressionReward& pass,
                                  Lobby_UIBattlePassWindow& owner,
                                  const Template::Scriptable::MultipliersDataObject::Multiplier* multiplier) {
    // What is shown is what is granted: the season's rewards scaled by its row.
    Lobby_ProgressionItem::Init(normal.RecursiveCloning(multiplier), pass.RecursiveCloning(multiplier), owner,
                                multiplier);
    // The caption is the one-based position of the first step with this threshold, so with 10, 20,
    // 20 the third step also reads 2. It compares authored values on both sides.
    if (levelText) {
        const std::vector<ProgressionReward> steps = owner.GetRewards();
        int number = 1;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].scores == normal.scores) {
                number = static_cast<int>(i) + 1;
                break;
            }
        levelText->SetText(std::to_string(number));
    }
    // The cells get the members stored by the base Init, which are the scaled clones, not the
    // authored arguments.
    if (normalItem) InitItem(reward, *normalItem);
    if (passItem) {
        if (hasPass)
            InitItem(passReward, *passItem);
        else
            passItem->InitEmpty();
    }
}

// The icon pair holds the sprite first and the caption second; without lobby data both stay empty.
void Lobby_UIBattlePassItem::InitItem(const ProgressionReward& shown, Lobby_BattlepassSubItem& cell) {
    std::pair<std::string, std::string> icon;
    if (lobbyData) icon = lobbyData->GetRewardIcon(shown);
    cell.Init(icon.first, icon.second, shown.count, shown);
}

// Rebuilds the cells from the stored rewards to fetch captions again. A missing premium reward is
// skipped, since InitItem would clear the cell's empty mark.
void Lobby_UIBattlePassItem::UpdateLocalizationText(int /*language*/) {
    if (normalItem) InitItem(reward, *normalItem);
    if (passItem && hasPass) InitItem(passReward, *passItem);
}

void Lobby_UIBattlePassItem::SetPercent(float p) {
    platform::RectTransform* b = bar.get();
    if (!b) return;
    const auto* parent = b->transform().parent()
                             ? b->transform().parent()->gameObject().GetComponent<platform::RectTransform>()
                             : nullptr;
    // Resizes the bar instead of scaling it as the base does: in a parent 200 high, 0.25 gives a
    // height of 50.
    b->SetSizeDelta({b->sizeDelta().x, (parent ? parent->rect().height : b->sizeDelta().y) * p});
}

void Lobby_UIBattlePassItem::IsPlayerReached(bool state) {
    Set(levelBackgroundActive, state);
    Set(levelBackgroundUnactive, !state);
}

// The argument is ignored: this overload locks both cells and shows the buy shortcut while the
// premium pass is not owned.
void Lobby_UIBattlePassItem::ActiveTakeButton(bool /*active*/) {
    if (normalItem) normalItem->SetState(State::Locked);
    if (passItem) passItem->SetState(State::Locked);
    Set(moveToBuyBattlePass, !Lobby_UIBattlePassWindow::IsPremiumOwned());
}

void Lobby_UIBattlePassItem::ActiveTakeButton(bool isTakedNormal, bool isTakedPass) {
    // Starts from locked, so the premium cell stays locked unless the pass is owned. With the pass
    // owned and only the free reward claimed, the free cell becomes Taked and the premium one
    // CanGrab.
    ActiveTakeButton(false);
    if (passItem && Lobby_UIBattlePassWindow::IsPremiumOwned())
        passItem->SetState(isTakedPass ? State::Taked : State::CanGrab);
    if (normalItem) normalItem->SetState(isTakedNormal ? State::Taked : State::CanGrab);
}

void Lobby_UIBattlePassItem::ChangeFirstBar() {
    platform::RectTransform* b = bar.get();
    auto* parent = b && b->transform().parent()
                       ? b->transform().parent()->gameObject().GetComponent<platform::RectTransform>()
                       : nullptr;
    if (!parent) return;
    parent->SetAnchoredPosition({0, 0});
    // Multiplies the current height, 100 becoming 160, so a second call on the same step would
    // enlarge it again. SetPercent measures the fill against this parent, so the resize belongs
    // before UpdateList.
    parent->SetSizeDelta({parent->sizeDelta().x, parent->sizeDelta().y * 1.6f});
}

void Lobby_UIBattlePassItem::ChangeParent(platform::RectTransform& list) {
    if (point) point->SetParent(&list.transform());
}

void Lobby_UIBattlePassItem::TakeNormal() {
    if (!window || !normalItem) return;
    // Icon() is the plain image even for a hero reward, where that image is hidden; only its
    // position is used.
    if (auto* i = normalItem->Icon()) window->SetParticlesSpawnPoint(i->transform().position());
    window->Take(reward, false);
}

void Lobby_UIBattlePassItem::TakePass() {
    // Without a premium reward passReward is just a default value, so the press is dropped.
    if (!window || !passItem || !hasPass) return;
    if (auto* i = passItem->Icon()) window->SetParticlesSpawnPoint(i->transform().position());
    window->Take(passReward, true);
}


// ---- the next reward ----

Lobby_BattlePassFinalChest::Shown Lobby_BattlePassFinalChest::Walk(int points,
                                                                   const std::vector<ProgressionReward>& normal,
                                                                   const std::function<bool(int)>& isTaken) {
    // Picks the first reached but unclaimed step, or else the one being filled. With thresholds
    // 10, 20, 30 and 25 points, an unclaimed 20 gives step 1; once 10 and 20 are claimed it gives
    // step 2. Below the first threshold it stays on step 0. Thresholds must not decrease, or the
    // walk can pass the right step.
    Shown shown;
    const int count = static_cast<int>(normal.size());
    if (count == 0) return shown;
    auto threshold = [&](int i) { return normal[static_cast<std::size_t>(i)].scores; };
    int a = 0;
    bool last = false;
    if (points >= threshold(0)) {
        for (;;) {
            if (a >= count - 1) {
                a = count - 1;
                last = true;
                break;
            }
            if (points >= threshold(a) && !isTaken(threshold(a))) break;
            if (points >= threshold(a) && points < threshold(a + 1)) {
                ++a;
                break;
            }
            ++a;
        }
    }
    shown.step = a;
    shown.taken = isTaken(threshold(a));
    if (last) {
        // The goal keeps its default of 10 here, so the finished track reads "10/10" whatever the
        // real points are.
        shown.fill = 1;
        return shown;
    }
    int clamped = 0;
    shown.fill = Lobby_UIBattlePassWindow::CalculatePercent(a, points, normal, clamped);
    shown.goal = clamped;
    return shown;
}

void Lobby_BattlePassFinalChest::Init(Lobby_DataController& controller,
                                      Template::Scriptable::AbstractSavesDataObject* saves) {
    dataController = &controller;
    savedData = saves;
    // The parent of the fill is the full-width frame that the fill fraction is applied to.
    if (value && value->transform().parent())
        bar = value->transform().parent()->gameObject().GetComponent<platform::RectTransform>();
    auto& pass = controller.Data().battlePassRoadData;
    pass.OnChangeBattlePassData.Add(this, &Lobby_BattlePassFinalChest::CalculateVisuals);
    pass.OnAddedScores.Add(this, &Lobby_BattlePassFinalChest::ChangeVisualsAnimated);
    CalculateVisuals();
}

void Lobby_BattlePassFinalChest::CalculateVisuals() {
    if (dataController && dataController->IsInited()) UpdateVisualsByLevel(dataController->Data().battlePassRoadData.scores);
}

void Lobby_BattlePassFinalChest::ChangeVisualsAnimated(int start, int end) {
    // A new gain replaces a running count-up; two routines would otherwise write different numbers
    // to the same widget.
    if (routine_) StopCoroutine(routine_);
    // Points may come while the widget is hidden (a quest claimed in its
    // window): it then shows the new count without the count-up.
    if (!isActiveAndEnabled()) {
        routine_ = {};
        UpdateVisualsByLevel(end);
        return;
    }
    routine_ = StartCoroutine(Animate(start, end));
}

platform::Routine Lobby_BattlePassFinalChest::Animate(int start, int end) {
    if (value) platform::Tween::Kill(&value->transform());
    UpdateVisualsByLevel(start);
    co_await platform::WaitSeconds(1.0f);
    float t = 0;
    int drawn = 0;
    while (t <= 1.0f) {
        t += world().time().unscaledDeltaTime;
        // Going from 20 to 50, t = 0.5 shows 35. The last pass has t above 1, and the clamp makes
        // it land exactly on the end value.
        const int now = start + static_cast<int>(static_cast<float>(end - start) * std::min(t, 1.0f));
        if (now != drawn) {
            drawn = now;
            UpdateVisualsByLevel(now);
        }
        co_await platform::NextFrame();
    }
}

// The points come as an argument so that the count-up can draw values in between, while claimed
// steps are read from the live data.
void Lobby_BattlePassFinalChest::UpdateVisualsByLevel(int points) {
    if (!dataController || !dataController->IsInited() || !lobbyData) return;
    auto& pass = dataController->Data().battlePassRoadData;
    const auto* season = lobbyData->GetSeasonByID(pass.ActualSeason());
    // An empty season must stop here, because Walk would return step 0 and the list is indexed
    // with it below.
    if (!season || season->normal.empty()) return;
    const Shown shown = Walk(points, season->normal, [&pass](int t) { return pass.IsTakedNormal(t); });
    const auto row = lobbyData->multipliers.GetMultiplyByRowID(pass.levelMultiplyRowID);
    const ProgressionReward next = season->normal[static_cast<std::size_t>(shown.step)].RecursiveCloning(&row);
    if (icon) {
        icon->sprite = lobbyData->GetRewardIcon(next).first;
        platform::Color c = icon->color;
        c.a = shown.taken ? 0.5f : 1.0f;
        icon->color = c;
    }
    if (value && bar) {
        // The tween reads and writes the fill on later frames, so its callbacks test a Ref. A
        // frame 300 wide at fill 0.5 gives a target of 150, and killing the previous tween keeps
        // quick redraws from competing.
        const platform::Ref<platform::RectTransform> ref(value.get());
        const float width = bar->rect().width * shown.fill;
        platform::Tween::Kill(&value->transform());
        platform::Tween::To([ref] { return ref ? ref->sizeDelta().x : 0.0f; },
                            [ref](float w) {
                                if (ref) ref->SetSizeDelta({w, ref->sizeDelta().y});
                            },
                            width, 0.2f)
            .SetTarget(&value->transform())
            .SetLink(value->gameObject());
    }
    // The count is rebuilt from the fill: 0.5 of a goal of 10 reads "5/10".
    if (text)
        text->SetText(std::to_string(static_cast<int>(std::lround(shown.fill * static_cast<float>(shown.goal)))) + "/" +
                      std::to_string(shown.goal));
    if (levelText) levelText->SetText("<size=28>" + std::to_string(shown.step + 1) + "</size>\nLVL");
    // The particles call for a claim: the step is full and its free reward not yet taken.
    Set(particles, shown.fill >= 1 && !shown.taken);
}

}  // namespace Lobby
