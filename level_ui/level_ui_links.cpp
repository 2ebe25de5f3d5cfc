/*
 * Connects the level interface to hooks that the level flow, the fight, the merge board and the
 * castle call, so those parts need not know the widgets behind them. InstallLevelUiLinks fills the
 * hooks, and the work happens later, when a hook is called with the objects of that moment.
 * OpenChestRoom is the one with lasting effect, since it adds the collected key to the saved
 * count.
 */
#include "level_ui/level_ui_links.h"

#include "battle/bastion/battle_hooks.h"
#include "battle/merge/merge_links.h"
#include "battle/objects/castle.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/level_end_steps.h"
#include "framework/level_end/ui_manager.h"
#include "framework/reset/reset_window.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/ui_shared/amount_format.h"
#include "level_ui/chests/chest_opener.h"
#include "level_ui/counters/ui_counters_widget.h"
#include "level_ui/level_end/coin_exploder.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "level_ui/tutorials/merger_tutorial.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Keldrath_Game::UI {

namespace {

using Template::Managers::UIManager;

// The key-chest room: a key picked up in this level is counted, and at 3 keys
// the room opens and ends the chain.
bool OpenChestRoom(UIManager& ui) {
    // False lets the level-end chain go on. With 2 keys saved and one collected, the count becomes
    // 3 and the room opens; with 1 saved it becomes 2 and the chain continues. No keys are spent
    // here.
    UIKeyCounter* keys = UIKeyCounter::Instance.get();
    if (!keys) return false;
    auto& data = Template::Managers::GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    if (keys->isKeyAdded && saves) {
        (void)saves->AddToPref(Prefs::KeysCount, PrefValue(1));
        // Counted now: a later pass through the chain (after the rate-us
        // window) must not count the same key again.
        keys->isKeyAdded = false;
    }
    // Checked whether or not a key was added just now, so a count that already reached the limit
    // opens the room too.
    if (!saves || saves->GetInt(Prefs::KeysCount) < UIManager::kKeysForChestRoom) return false;
    if (ui.chestWindow) ui.chestWindow->SetActive(true);
    return true;
}

// Fills the labels first and starts the burst last, so the rows carry their amounts when it
// begins. Without a win screen or a CoinExploder below it, nothing is shown.
void ShowCoinBurst(UIManager& ui, int coins, int bricks, int gems) {
    CoinExploder* burst = ui.winUI ? ui.winUI->GetComponentInChildren<CoinExploder>(true) : nullptr;
    if (!burst) return;
    if (burst->coinsParticlesData.text)
        burst->coinsParticlesData.text->SetText(Template::FormatAmount(coins));
    // A row with a zero amount or switched off in its data loses its holder: 7 bricks and 0 gems
    // leave the bricks label and hide the gems row. The coins label above is written even for 0.
    const auto fill = [](CoinExploder::ParticleData& entry, int count) {
        if (count != 0 && entry.enabled) {
            if (entry.text) entry.text->SetText(Template::FormatAmount(count));
        } else if (entry.holder) {
            entry.holder->SetActive(false);
        }
    };
    fill(burst->bricksParticlesData, bricks);
    fill(burst->gemsParticlesData, gems);
    // The rewards are in the balance already; the burst shows them arriving.
    burst->ExplodeCoins();
}

}  // namespace

// Meant to run once per boot: the assigned hooks would merely be overwritten by a second call, but
// the castle's list would get its entry twice.
void InstallLevelUiLinks() {
    auto& links = UIManager::Links;
    links.showCoinBurst = ShowCoinBurst;
    // Looks Instance up on each call, so the fight gets the counter of the current scene, or null
    // when there is none.
    Gameplay::BattleHooks::keyCounter = []() -> Gameplay::KeyCounterSlot* { return UIKeyCounter::Instance.get(); };
    Gameplay::BattleHooks::explodeCoins = [](CoinExploder& burst) { burst.ExplodeCoins(); };
    MergeLinks::initTutorial = [](MergerTutorial& tutor,
                                  const std::vector<platform::Ref<Gameplay::ArrowmanData>>& units,
                                  Merger& board) { tutor.Init(units, board); };
    MergeLinks::hideTutorial = [](MergerTutorial& tutor, bool remove, Merger& board) { tutor.Hide(remove, board); };
    links.counterPluses = [](UIManager& ui, bool state) {
        if (ui.countersWidget) ui.countersWidget->SetPlusButtonsStateManual(state);
    };
    // The step's return value is OpenChestRoom's, so the chain ends here only when the room takes
    // over.
    Template::Managers::LevelEndSteps::Register(
        {Template::Managers::LevelEndStep::Order::KeyChestRoom, "key-chest room",
         [](UIManager& ui, platform::Button*) { return OpenChestRoom(ui); }});
    // Marks the room's opener as opened by a reset; a room without an opener is left alone.
    ResetWindow::OnResetChestsShown.Add([](platform::GameObject& room) {
        if (auto* opener = room.GetComponentInChildren<Chests::ChestOpener>(true))
            opener->IsResetOpen = true;
    });
    // The castle's opening hides the currency counters with the canvas.
    Castle::CanvasParts.push_back([](platform::Canvas& canvas) -> platform::GameObject* {
        // Searched for when the hook runs, as each canvas may or may not hold a widget; null
        // reports that this one has none.
        auto* widget = canvas.gameObject().GetComponentInChildren<::UI::UICountersWidget>(true);
        return widget ? &widget->gameObject() : nullptr;
    });
}

}  // namespace Keldrath_Game::UI
