/*
 * Issues a set of missions for the UTC day, measures each mission against a save counter and pays
 * the coins and the set's bonus into the save. Init attaches the window's handlers, then Load
 * either keeps the stored set or passes on to CreateNewQuests; both ways raise onInit, on which
 * the window rebuilds its rows. Skip reaches the same replacement through SkipTime, for a ticket
 * or an ad. The paid flags inside the set keep PayMission and PayBonus from paying twice.
 */
#include "lobby/missions/daily_missions.h"

#include <algorithm>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/popups/ad_calls.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/shared_record_text.h"
#include "lobby/missions/ui_chest.h"
#include "lobby/missions/ui_daily_missions.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/text/date_time.h"

namespace Keldrath_Game {

Prefs DailyMissions::Quest::KeyOf(QuestType type) noexcept {
    switch (type) {
        case QuestType::EnemyKilled: return Prefs::EnemyKilled;
        case QuestType::HeadShotsCount: return Prefs::HeadShotsCount;
        case QuestType::BalloonsDead: return Prefs::BalloonsDead;
        case QuestType::HorsesKilled: return Prefs::HorsesKilled;
        case QuestType::BombUseCount: return Prefs::BombUseCount;
        case QuestType::MergeCount: return Prefs::MergeCount;
        case QuestType::CompletedLevels: return Prefs::CompletedLevels;
    }
    // Reached only by a number outside the enum, which a type read from JSON can hold.
    return Prefs::EnemyKilled;
}

// Both values start at the present counter, so progress begins at 0. With the counter at 120 and a
// need of 10, a later count of 125 makes Check return 0.5.
void DailyMissions::Quest::Init(Template::Scriptable::AbstractSavesDataObject& saves) {
    prefs = KeyOf(type);
    startValue = lastValue = saves.GetInt(prefs);
}

// The subtraction is done in double, so far-apart counters cannot overflow an int. The result is
// not clamped: it passes 1 when the counter overshoots and is negative when the counter drops
// below startValue.
float DailyMissions::Quest::Check(Template::Scriptable::AbstractSavesDataObject& saves) const {
    const double needed = value > 0 ? value : 1;
    return static_cast<float>((static_cast<double>(saves.GetInt(KeyOf(type))) - startValue) / needed);
}

// Progress at the counter value the row last showed; the row's bar starts from here before it
// moves on to Check.
float DailyMissions::Quest::CheckOld() const {
    const double needed = value > 0 ? value : 1;
    return static_cast<float>((static_cast<double>(lastValue) - startValue) / needed);
}

// Each part has its own decimal digits, so two dates give equal keys only when they are the same
// day: month 3 and day 7 add 307 to the year times 10000.
std::int32_t DailyMissions::DayKey(int year, int month, int day) noexcept { return year * 10000 + month * 100 + day; }

std::int32_t DailyMissions::Today() const {
    const platform::DateTime now = world().clock().UtcNow();
    return DayKey(now.Year(), now.Month(), now.Day());
}

// Runs once; later calls return at once. The handlers are attached before Load because Load raises
// onInit, and without them the window would miss the first build of its rows.
void DailyMissions::Init(const std::shared_ptr<Template::Scriptable::GameDataObject>& gameData) {
    if (inited_) return;
    inited_ = true;
    if (gameData) savesData = gameData->main.saves.get();
    const platform::Ref<DailyMissions> self(this);
    (void)refresh_.Subscribe(*this, [self] {
        if (self) self->UpdateSkipTimerButton();
    });
    onInit.Add(this, [self] {
        if (self && self->uiDailyMissions) self->uiDailyMissions->Init();
    });
    onUpdateVisuals.Add(this, [self] {
        if (self && self->uiDailyMissions) self->uiDailyMissions->UpdateVisual(false);
    });
    UpdateSkipTimerButton();
    Load();
    if (uiChest) (void)uiChest->UpdateBar(*this);
}

void DailyMissions::Start() {
    if (!inited_) Init(Template::Managers::GameManager::GameData);
}

// The rows' skip buttons are refreshed along with this one, since they draw on the same tickets.
void DailyMissions::UpdateSkipTimerButton() {
    rewardedButton.RewardedButtonConfigure(Template::Scriptable::TicketsRewardedData::Current());
    // One subscription for the whole window: the count stays flat whether or not a set exists.
    if (uiDailyMissions) uiDailyMissions->UpdateButtons();
}

void DailyMissions::Skip() {
    // Cleared first, so a mark left by an earlier ad cannot count for this one.
    reciveAd = false;
    auto* tickets = Template::Scriptable::TicketsRewardedData::Current();
    if (tickets && tickets->IsHaveTickets()) {
        SkipTime();
        tickets->SubTickets(-1);
        UpdateSkipTimerButton();
        return;
    }
    // Stays off while the ad runs; the second callback configures it again whether or not the
    // reward came.
    rewardedButton.SetInteractive(false);
    const platform::Ref<DailyMissions> self(this);
    RewardedButton::Pay(
        nullptr, kSkipPlacement,
        [self] {
            if (self) self->reciveAd = true;
        },
        [self] {
            if (!self) return;
            // The first callback only marks the reward, and the set is replaced here. An ad that
            // ends without the mark leaves the day's set alone.
            if (self->reciveAd) {
                self->SkipTime();
                self->reciveAd = false;
            }
            self->UpdateSkipTimerButton();
            if (Template::AdCalls* ads = Template::AdCalls::Installed()) ads->InvokeOnRewardedHidden();
        });
}

void DailyMissions::Load() {
    if (!savesData)
        if (const auto& gd = Template::Managers::GameManager::GameData) savesData = gd->main.saves.get();
    if (!savesData) return;
    // With 2 completed levels there is no set and onInit is not raised; from 3 on the set is
    // loaded or issued.
    if (savesData->GetInt(Prefs::CompletedLevels) < kFirstLevel) {
        hasSet = false;
        quests = {};
        return;
    }
    const std::string text = savesData->GetString(Prefs::QuestsSave);
    // The key also holds the lobby quests' members: a text without the
    // missions' members is no set.
    hasSet = SharedRecordText::HasMember(text, "quests") && SharedRecordText::HasMember(text, "last");
    if (hasSet) {
        quests = {};
        // A text that fails to parse counts as no set, so a new one is issued below, starting at
        // the first preset.
        hasSet = static_cast<bool>(platform::FromJson(text, quests));
    }
    // A set stored without its bonus takes it from the preset it was issued from.
    if (hasSet && quests.reward == 0 && quests.last >= 0 && quests.last < static_cast<int>(questsPresets.size()))
        quests.reward = questsPresets[static_cast<std::size_t>(quests.last)].reward;
    // yyyymmdd; a stored 1 to 31 is an older day of the month, read as a day of this month.
    std::int32_t stored = savesData->GetInt(Prefs::LastDay);
    const std::int32_t today = Today();
    // The division drops the day: for month 3, day 15 it leaves month 3, day 0, and a stored 7
    // becomes month 3, day 7.
    if (stored >= 1 && stored <= 31) stored = today / 100 * 100 + stored;
    // Compared for equality, so a stored day later than today also brings a new set.
    if (!hasSet || stored != today) {
        CreateNewQuests();
        return;
    }
    // A kept set must be announced too; a new one was already announced by CreateNewQuests.
    onInit.Raise();
}

void DailyMissions::CreateNewQuests() {
    if (!savesData) return;
    (void)savesData->SetPref(Prefs::LastDay, PrefValue(Today()));
    GenerateQuests();
    onInit.Raise();
    Save();
}

void DailyMissions::GenerateQuests() {
    if (questsPresets.empty()) {
        platform::LogError("DailyMissions: no presets");
        quests = {};
        hasSet = true;
        return;
    }
    // A saved index beyond the presets (they were shortened) starts again at 0.
    int next = hasSet ? quests.last + 1 : 0;
    // The presets go round: with three of them, last 2 gives 3, which is out of range and becomes
    // 0.
    if (next < 0 || next >= static_cast<int>(questsPresets.size())) next = 0;
    const QuestsHolder& preset = questsPresets[static_cast<std::size_t>(next)];
    // A fresh holder also clears moneyGetted, so the new set's bonus can be paid. The missions are
    // copied, and the authored preset keeps its own values.
    quests = QuestsHolder{};
    quests.quests = preset.quests;
    quests.reward = preset.reward;
    quests.last = next;
    for (Quest& q : quests.quests) {
        q.completed = q.rewarded = false;
        q.Init(*savesData);
    }
    hasSet = true;
}

// The new set must exist before the chest reads it: the bar then goes back to full, and the lid
// closes last.
void DailyMissions::SkipTime() {
    CreateNewQuests();
    if (uiChest) (void)uiChest->UpdateBar(*this);
    onUpdateVisuals.Raise();
    if (uiChest) uiChest->ResetAnimation();
}

// The stored text is read again and merged, because the lobby quests keep their members under the
// same key and a plain write would drop them. Without a set nothing is written.
void DailyMissions::Save() {
    if (!savesData || !hasSet) return;
    const std::string stored = savesData->GetString(Prefs::QuestsSave);
    (void)savesData->SetPref(Prefs::QuestsSave,
                             PrefValue(SharedRecordText::Merge(stored, platform::ToJsonValue(quests))));
    (void)savesData->Save();
}

bool DailyMissions::PayMission(std::size_t index) {
    if (!savesData || index >= quests.quests.size()) return false;
    Quest& q = quests.quests[index];
    // A mission completed by a skip passes on its flag although its counter falls short; otherwise
    // the counter itself must have reached the need.
    if (q.rewarded || (!q.completed && q.Check(*savesData) < 1.0f)) return false;
    // Coins first: a save that says paid always holds the coins.
    (void)savesData->AddToPref(Prefs::Points, PrefValue(q.reward));
    q.completed = q.rewarded = true;
    Save();
    return true;
}

bool DailyMissions::AllPaid() const {
    // all_of is true for an empty list, so without this test a set with no missions would earn the
    // bonus.
    return !quests.quests.empty() &&
           std::all_of(quests.quests.begin(), quests.quests.end(), [](const Quest& q) { return q.completed && q.rewarded; });
}

bool DailyMissions::PayBonus() {
    if (!savesData || quests.moneyGetted || !AllPaid()) return false;
    (void)savesData->AddToPref(Prefs::Points, PrefValue(quests.reward));
    quests.moneyGetted = true;
    Save();
    return true;
}

}  // namespace Keldrath_Game
