/*
 * Gem and brick counters that stay out of sight until there is something to show. Gems come from a
 * save key, bricks through the BricksCount and BricksChanged hooks. Each StartObject works once,
 * whether a starter or Start reaches it first, and launches WaitForInit, which a frame later
 * decides on hiding and subscribes to stage changes. The stage handlers bring the objects back,
 * and the brick counter asks the gem counter whether it may move in beside it.
 */
#include "level_ui/counters/ui_gems_display.h"

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/levels/levels_rewards_data.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/controls/button_start.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace UI {

// The hooks and instances are static and would otherwise outlast the world that set them.
KELDRATH_STATIC_RESET(UIGemsDisplay) {
    UIGemsDisplay::Instance = nullptr;
    UIBricksDisplay::Instance = nullptr;
    UIBricksDisplay::BricksCount = nullptr;
    UIBricksDisplay::BricksChanged = nullptr;
}

using Template::Managers::GameManager;
using Template::Managers::GameStage;

namespace {

std::shared_ptr<Template::Scriptable::GameDataObject> Data() {
    if (auto& data = GameManager::GameData) return data;
    return Template::Scriptable::GameDataObject::GetData();
}

// Reads 0 when there is no save store.
int Saved(Prefs key) {
    auto data = Data();
    return data->main.saves ? data->main.saves->GetInt(key) : 0;
}

}  // namespace

// ---- gems ----

void UIGemsDisplay::Awake() {
    IUICounterDisplay::Awake();
    Instance = this;
}

void UIGemsDisplay::StartObject() {
    if (started_) return;
    started_ = true;
    UpdateText();
    WatchKey(Prefs::Gems);
    auto data = Data();
    // Stays 0 when the level plan or its rewards are absent.
    openLevel = 0;
    if (auto& plan = data->main.levelsData; plan && plan->RewardsData())
        openLevel = plan->RewardsData()->GetFirstLevelRewardWithGems();
    StartCoroutine(WaitForInit());
}

void UIGemsDisplay::Start() {
    if (!started_) StartObject();
}

// With openLevel 3 and no gems, 2 completed levels give true and 3 give false. WaitForInit hides
// the counter at 3 as well, but there it also waits for a stage change to show it.
bool UIGemsDisplay::IsCantShow() const { return Saved(Prefs::CompletedLevels) < openLevel && Saved(Prefs::Gems) == 0; }

platform::Routine UIGemsDisplay::WaitForInit() {
    co_await platform::NextFrame();
    const int completed = Saved(Prefs::CompletedLevels);
    if (completed <= openLevel && Saved(Prefs::Gems) == 0) {
        gameObject().SetActive(false);
        // The level that pays the first gems: pop in at its end. (A boss
        // fight pays no gems before its own screens exist.)
        if (completed == openLevel && GameManager::CurrentLevel && !stageListener_)
            stageListener_ = GameManager::OnChangeGameState.Add(this, &UIGemsDisplay::GameManagerOnOnChangeGameState);
    }
    UpdateText();
}

void UIGemsDisplay::GameManagerOnOnChangeGameState(GameStage stage) {
    // With no gems saved, only EndWait passes and the listener stays for later stages. Once gems
    // are saved, whichever stage comes next shows the counter.
    if (stage != GameStage::EndWait && Saved(Prefs::Gems) == 0) return;
    // Pops in once: a later stage change must not add a second pop-in.
    if (!poppedIn_) {
        poppedIn_ = true;
        if (!gameObject().GetComponent<Keldrath_Game::UI::ButtonStart>())
            gameObject().AddComponent<Keldrath_Game::UI::ButtonStart>();
    }
    gameObject().SetActive(true);
    UpdateText();
    // The listener has done its work after one showing.
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
    stageListener_ = 0;
}

int UIGemsDisplay::GetCoins() const { return Saved(Prefs::Gems); }

void UIGemsDisplay::UpdateText() { ShowAmount(GetCoins()); }

void UIGemsDisplay::OnDestroy() {
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
    stageListener_ = 0;
    // The base must still run, since it drops the save store subscription.
    IUICounterDisplay::OnDestroy();
}

// ---- bricks ----

void UIBricksDisplay::Awake() {
    IUICounterDisplay::Awake();
    Instance = this;
}

void UIBricksDisplay::StartObject() {
    if (started_) return;
    started_ = true;
    StartCoroutine(WaitForInit());
}

void UIBricksDisplay::Start() {
    if (!started_) StartObject();
}

// The stage handler only activates the object and writes no amount itself, so the label is
// refreshed here.
void UIBricksDisplay::OnEnable() { UpdateText(); }

platform::Routine UIBricksDisplay::WaitForInit() {
    co_await platform::NextFrame();
    if (!stageListener_)
        stageListener_ = GameManager::OnChangeGameState.Add(this, &UIBricksDisplay::GameManagerOnOnChangeGameState);
    // Bricks live in the skins record, not in a save key.
    if (!bricksListener_ && BricksChanged) {
        // The call also receives skinsManager_ to fill with the component that holds the event;
        // OnDestroy needs it.
        if (platform::Event<int>* changed = BricksChanged(skinsManager_)) {
            bricksEvent_ = changed;
            bricksListener_ = changed->Add([this](int) { UpdateText(); });
        }
    }
    // Hidden whatever the count is; the stage listener added above brings it back.
    gameObject().SetActive(false);
}

int UIBricksDisplay::GetCoins() const {
    return BricksCount ? BricksCount().value_or(0) : 0;
}

void UIBricksDisplay::UpdateText() {
    // With no hook or no count the label keeps its text and OnUpdateText is not raised, although
    // GetCoins reports 0.
    if (!BricksCount || !BricksCount()) return;
    ShowAmount(GetCoins());
}

void UIBricksDisplay::GameManagerOnOnChangeGameState(GameStage stage) {
    auto* level = GameManager::CurrentLevel.get();
    // Needs a current level as well as a brick reward, so an end without a level leaves the
    // counter hidden.
    if (stage != GameStage::EndWait || !level || level->RewardBricks() == 0) return;
    if (auto* gems = UIGemsDisplay::Instance.get(); gems && gems->IsCantShow()) {
        if (platform::Transform* parent = gems->transform().parent()) {
            // Joins the gem counter's parent as its second child, because index 1 counts from 0.
            transform().SetParent(parent);
            transform().SetSiblingIndex(1);
        }
    }
    gameObject().SetActive(true);
    Print::Log("Update Bricks Text: " + (counterT ? counterT->text() : std::string()));
}

void UIBricksDisplay::OnDestroy() {
    if (stageListener_) GameManager::OnChangeGameState.Remove(stageListener_);
    stageListener_ = 0;
    // The event is a bare pointer into its owner, so it is touched only while skinsManager_ still
    // refers to one.
    if (skinsManager_ && bricksEvent_ && bricksListener_) bricksEvent_->Remove(bricksListener_);
    bricksListener_ = 0;
    bricksEvent_ = nullptr;
    IUICounterDisplay::OnDestroy();
}

}  // namespace UI
