/*
 * Fills the quests window and keeps its two countdowns running. Init makes one row per live quest
 * from a template; OnEnable then places the scroll, refreshes both timers and starts a routine
 * that rewrites them about once a second. The sets are read through the stored manager reference,
 * and while it is null or holds no sets the timers stay blank. Remaining time is measured against
 * the world's UTC clock.
 */
#include "lobby/quests/lobby_quests_window.h"

#include <cmath>
#include <cstdio>

#include "framework/popups/window_animations.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/quests/lobby_quest_item.h"
#include "lobby/quests/quests_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/text/date_time.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Lobby {

namespace {

constexpr const char* kPassed = "00d 00h 00m 00s";

// Whole seconds left, or -1 when the end is unreadable or has passed.
long long SecondsLeft(const std::string& endDate, double nowSeconds) {
    platform::DateTime end;
    if (!platform::DateTime::TryParse(endDate, end)) return -1;
    const double left = end.ToUnixSeconds() - nowSeconds;
    // The negated comparison also sends a NaN difference to the passed case.
    if (!(left > 0)) return -1;
    // A far date still prints: the days are held below a bound.
    return static_cast<long long>(std::floor(std::fmin(left, 1e12)));
}

}  // namespace

std::string Lobby_QuestsWindow::DailyCountdown(const std::string& endDate, double nowSeconds) {
    const long long s = SecondsLeft(endDate, nowSeconds);
    if (s < 0) return kPassed;
    char out[48];
    // Hours wrap at 24, as this format has no day field: 3725 seconds give 01h 02m 05s.
    std::snprintf(out, sizeof out, "%02lldh %02lldm %02llds", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return out;
}

std::string Lobby_QuestsWindow::SpecialCountdown(const std::string& endDate, double nowSeconds) {
    const long long s = SecondsLeft(endDate, nowSeconds);
    if (s < 0) return kPassed;
    char out[64];
    // 93784 seconds split into 86400 + 7200 + 180 + 4 and print 01d 02h 03m 04s.
    std::snprintf(out, sizeof out, "%02lldd %02lldh %02lldm %02llds", s / 86400, (s / 3600) % 24, (s / 60) % 60,
                  s % 60);
    return out;
}

void Lobby_QuestsWindow::Init(QuestsSystem::QuestsManager* questsManager, Lobby_DataController& dataController,
                              Lobby_UIManager& uiManager) {
    if (inited_) return;
    // Set before anything is built, so the rows are made by the first call only, whatever it
    // finds.
    inited_ = true;
    questsManager_ = questsManager;
    const platform::ObjectTemplate* tmpl = item.empty() ? nullptr : world().templates().Find(item);
    if (!tmpl) {
        world().log().Warning("Quests: no row template '" + item + "'");
        return;
    }
    if (!questsManager || !questsManager->HasSets()) return;
    const auto& data = questsManager->Data();
    const auto build = [&](const QuestsSystem::QuestsManager::Quests& quests, platform::Transform* holder,
                           bool special, const auto& set) {
        for (std::size_t i = 0; i < quests.size(); ++i) {
            platform::GameObject& copy = world().Instantiate(*tmpl, holder ? holder : &transform());
            copy.name = std::string(special ? "SpecialQuest" : "DailyQuest") + std::to_string(i);
            auto* row = copy.GetComponent<Lobby_QuestItem>();
            // A template without the row component leaves its copy in the holder but out of rows.
            if (!row) continue;
            // The row is handed the manager's own quest by reference, so it shows live progress.
            row->Init(*quests[i], questsManager, dataController, chestAttactor.get(), uiManager, special,
                      set.isRandom, set.questsPoolID, static_cast<int>(i));
            rows.emplace_back(row);
        }
    };
    build(questsManager->DailyQuests(), dailyHolder.get(), false, data.dailyQuests);
    build(questsManager->SpecialQuests(), specialHolder.get(), true, data.specialQuests);
}

bool Lobby_QuestsWindow::Show() {
    if (!Lobby_UIWindow::Show()) return false;
    if (window) window->SetActive(true);
    return true;
}

void Lobby_QuestsWindow::ScrollToBottom() {
    auto* quests = questsManager_.get();
    if (!scroll || !quests) return;
    scroll->StopMovement();
    const auto& special = quests->SpecialQuests();
    if (special.size() < 4) return;
    // The test sees i before the step down, so five quests visit indexes 4, 3 and 2. The size
    // check above keeps the unsigned subtraction from wrapping.
    for (std::size_t i = special.size(); i-- > special.size() - 3;)
        if (special[i]->IsCompleted() && !special[i]->IsRewardClaimed()) {
            scroll->SetVerticalNormalizedPosition(0);
            return;
        }
}

void Lobby_QuestsWindow::OnEnable() {
    ScrollToBottom();
    UpdateTimers();
    StartCoroutine(Countdown());
}

void Lobby_QuestsWindow::UpdateTimers() {
    auto* quests = questsManager_.get();
    const bool sets = quests && quests->HasSets();
    // Read once, so both countdowns are measured from the same moment.
    const double now = world().clock().UtcNow().ToUnixSeconds();
    if (dailyTimer) dailyTimer->SetText(sets ? DailyCountdown(quests->Data().dailyQuests.endDate, now) : "");
    if (specialTimer) specialTimer->SetText(sets ? SpecialCountdown(quests->Data().specialQuests.endDate, now) : "");
}

platform::Routine Lobby_QuestsWindow::Countdown() {
    // Ends with the window's object: OnEnable starts it again at the next show.
    while (true) {
        co_await platform::WaitRealSeconds(1.0f);
        UpdateTimers();
    }
}

}  // namespace Lobby
