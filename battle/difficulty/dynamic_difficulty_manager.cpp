/*
 * Carries the difficulty record through one level. Start loads it, OnBattleStart measures both
 * armies and fixes targetData, AddEnemyShot counts turns, and AddPlayerLevelState enters the
 * result and saves. The static functions reach the manager through Instance and fall back to fixed
 * values, or do nothing, without one. The armies measured at the battle start are kept, because
 * the update at the level's end compares the same figures. While the model is inactive, targetData
 * stays at (1, 1) and Store returns at once.
 */
#include "battle/difficulty/dynamic_difficulty_manager.h"

#include "battle/difficulty/army_measure.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/static_reset.h"
#include "platform/json/json.h"

namespace Gameplay {

KELDRATH_STATIC_RESET(DynamicDifficultyManager) { DynamicDifficultyManager::Instance = nullptr; }

namespace {

Template::Scriptable::AbstractSavesDataObject* Saves() {
    auto& root = Template::Managers::GameManager::GameData;
    return root ? root->main.saves.get() : nullptr;
}

}  // namespace

DynamicDifficultyManager::TargetData DynamicDifficultyManager::GetParameters() {
    return Instance ? Instance->targetData : TargetData(1, 1);
}

void DynamicDifficultyManager::AddEnemyShot() {
    DynamicDifficultyManager* m = Instance.get();
    // The flag stays set until OnChangeTurn clears it, so several volleys in one turn count as
    // one.
    if (!m || m->isShotAdded) return;
    m->data.AddShot();
    m->isShotAdded = true;
}

void DynamicDifficultyManager::AddPlayerLevelState(bool win) {
    DynamicDifficultyManager* m = Instance.get();
    if (!m) return;
    // Must be a copy taken before the push: AnalyticsSolution needs to know whether a loss was
    // there before this result, which may also drop the oldest entry.
    const std::vector<int> old = m->data.lastPlayedLevels;
    m->data.AddPlayerWinLose(win);
    m->Store(true, win, old);
}

float DynamicDifficultyManager::GetDiffucultValue() { return Instance ? Instance->data.difficultLevel : 1.0f; }

float DynamicDifficultyManager::GetDynamicDiffucultValue() {
    return Instance ? Instance->data.dynamicDifficultLevel : 0.0f;
}

void DynamicDifficultyManager::Start() {
    Instance = this;
    // An asset that is already assigned takes precedence over the default one.
    if (!difficultObject) difficultObject = DynamicDifficultObject::Load();
    active_ = army_measure::CompletedLevels() > difficultObject->startLevel;
    // Leaving here adds no listeners, so OnBattleStart never runs for this level.
    if (!active_) return;
    LoadOrCreate();
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get()) {
        level_ = level;
        turnListener_ = level->OnChangeTurn.Add([this] { isShotAdded = false; });
    }
    // The loaded record still carries the battle part of an earlier level, which must not show
    // before this battle sets its own.
    data.dynamicDifficultLevel = 0;
    // Both armies are known only once both sides have found their archers:
    // the enemy's side finds its own after the player's.
    if (auto* level = level_.get()) startBattleListener_ = level->StartBattle.Add([this] { OnBattleStart(); });
}

void DynamicDifficultyManager::OnDestroy() {
    if (auto* level = level_.get()) {
        level->OnChangeTurn.Remove(turnListener_);
        level->StartBattle.Remove(startBattleListener_);
    }
    // Another manager may have taken Instance by now; its reference is left alone.
    if (Instance.get() == this) Instance = nullptr;
}

void DynamicDifficultyManager::LoadOrCreate() {
    auto* saves = Saves();
    const std::string text = saves ? saves->GetString(Prefs::DifficultData) : std::string();
    if (!text.empty()) {
        DifficultyData read;
        const platform::JsonStatus status = platform::FromJson(text, read);
        if (status) {
            data = std::move(read);
            // The running count is not part of the stored text and begins at 0 in each level.
            data.shotsCount = 0;
            // A stored history shorter than six entries is filled up, since PushFront keeps
            // whatever length it finds.
            data.AddShotsAndLevelsToLength(DifficultyData::kHistoryLength);
            return;
        }
        Print::LogError("DynamicDifficultyManager: stored record unreadable (" + status.message +
                        "), starting a new one");
    }
    data = DifficultyData();
    // Writes the new record as it is; without levelEnd the lasting value and the histories are not
    // touched.
    Store(false, false, {});
}

void DynamicDifficultyManager::OnBattleStart() {
    startPlayerArmy = army_measure::PlayerArmyLevels();
    startEnemyArmy = army_measure::EnemyArmy();
    // This has to come before GetData, which reads the battle part set here.
    data.SetDifficultByData(*difficultObject, startPlayerArmy, startEnemyArmy);
    startDynamicDifficult = data.dynamicDifficultLevel;
    targetData = difficultObject->GetData(data);
}

void DynamicDifficultyManager::Store(bool levelEnd, bool win, const std::vector<int>& oldLevels) {
    if (!active_) return;
    if (levelEnd) data.AddFinishPartsToMainDifficult(*difficultObject, startPlayerArmy, startEnemyArmy, win, oldLevels);
    if (auto* saves = Saves()) saves->SetPref(Prefs::DifficultData, platform::ToJson(data));
}

}  // namespace Gameplay
