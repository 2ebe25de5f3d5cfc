/*
 * Joins the level flow's hooks to the analytics, consent, rate-us and interstitial code.
 * InstallServicesLinks hands over one consent object, adds three report senders to the level
 * events and registers two level-end steps; the flow then calls back into the functions above it.
 * The senders look the analytics manager up on each call and send nothing when there is none.
 */
#include "services/services_links.h"

#include <memory>
#include <string>

#include "framework/flow/game_manager.h"
#include "framework/flow/level_reports.h"
#include "framework/level_end/level_end_steps.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/ad_calls.h"
#include "platform/ui/button.h"
#include "services/ads/analytics_manager.h"
#include "services/consent/user_consent_manager.h"
#include "services/windows/rate_us_window.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::LevelEndStep;
using Template::Managers::LevelEndSteps;
using Template::Managers::LevelReports;
using Template::Managers::UIManager;

class ConsentButtons final : public Template::ConsentCalls {
  public:
    // Gives the caller a function to poll: null when no task was started, nullopt while the task
    // runs, then the task's `failed` flag, which is not the player's consent.
    Answer ShowOptions(bool cmp) override {
        auto& consent = UCM::UserConsentManager::Instance();
        std::shared_ptr<UCM::ConsentTask> task =
            cmp ? consent.ShowCmpFromSettings() : consent.ShowGdprGameUI(true);
        if (!task) return nullptr;
        // The captured shared_ptr keeps the task alive for as long as the caller holds the answer.
        return [task]() -> std::optional<bool> {
            if (!task->done) return std::nullopt;
            return task->failed;
        };
    }
    bool NeedShowCmpButton() override {
        return UCM::UserConsentManager::Instance().NeedShowCmpButton();
    }
};

void SendFinish(const GameManager::LastAnalData& record) {
    const GameManager::LevelFinishReport report = LevelReports::Gather(record);
    // Stored before the analytics check, so the last report is up to date even when there is
    // nobody to send it to.
    GameManager::lastFinishReport = report;
    AnalyticsManager* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    // Reads the gathered report's record, not the argument, so the values sent agree with
    // lastFinishReport.
    const GameManager::LastAnalData& r = report.record;
    analytics->OnLevelFinish(r.LevelNumber(), r.LevelName(), r.LevelCount(), r.LevelRandom(),
                             r.Result(), r.Time(), r.LevelType(), report.difficultValue,
                             report.dynamicDifficultFine, r.CoinsCount(), report.bonusLevelShow,
                             report.magicUseCount, report.shotsCount, report.levelPattern);
}

void SendStart(LevelReports::StartKind kind, const GameManager::LevelStartReport& r) {
    AnalyticsManager* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    // Each start event carries this fixed type, while finish and bonus events send the record's
    // own LevelType().
    static const std::string kType = "normal";
    switch (kind) {
        case LevelReports::StartKind::Battle:
            analytics->OnLevelStart(r.levelNumber, r.levelName, r.levelCount, r.levelRandom, kType,
                                    r.coinsCount, r.levelPattern);
            break;
        case LevelReports::StartKind::Lobby:
            analytics->OnLevelLobbyStartReport(r.levelNumber, r.levelName, r.levelCount,
                                               r.levelRandom, kType, r.coinsCount, r.levelPattern);
            break;
        case LevelReports::StartKind::Merge:
            analytics->OnLevelMergeStartReport(r.levelNumber, r.levelName, r.levelCount,
                                               r.levelRandom, kType, r.coinsCount, r.levelPattern);
            break;
    }
}

// Sends the record as given; unlike SendFinish it gathers nothing and stores no report.
void SendBonus(const GameManager::LastAnalData& r, bool skipped) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->OnBonusReport(r.LevelNumber(), r.LevelName(), r.LevelCount(), r.LevelRandom(),
                                 r.CoinsCount(), r.Result(), r.Time(), r.LevelType(), skipped);
}

bool ShowRateUs(UIManager& ui) {
    auto* rateUs = Keldrath_Game::UI::RateUsWindow::Instance.get();
    if (!rateUs) return false;
    // The callback runs later, when the level-end UI may have been destroyed. The Ref then tests
    // false and the button is left alone, where a captured reference would dangle.
    platform::Ref<UIManager> self(&ui);
    return rateUs->ShowRateUsWindow([self] {
        if (self && self->nextBtn) self->nextBtn->SetInteractable(true);
    });
}

}  // namespace

void InstallServicesLinks() {
    // Install receives a bare pointer, so the object is static and outlives this call.
    static ConsentButtons consent;
    Template::ConsentCalls::Install(&consent);
    LevelReports::OnLevelFinished.Add(SendFinish);
    LevelReports::OnLevelStarted.Add(SendStart);
    LevelReports::OnBonusAnswered.Add(SendBonus);
    LevelEndSteps::Register({LevelEndStep::Order::RateUs, "rate-us",
                             [](UIManager& ui, platform::Button*) { return ShowRateUs(ui); }});
    // This step reports true unconditionally, while the rate-us step passes on the window's own
    // answer, or false without a window.
    LevelEndSteps::Register({LevelEndStep::Order::Interstitial, "interstitial",
                             [](UIManager& ui, platform::Button* btn) {
                                 ui.ShowInterAndNextLevel(btn);
                                 return true;
                             }});
}
