#include <algorithm>
#include <array>

#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/services/services.h"
#include "services/ads/analytics_manager.h"

namespace {

constexpr std::array<int, 11> kUaLevels{2, 5, 11, 23, 52, 88, 140, 206, 333, 557, 850};
constexpr std::array<int, 15> kAchievedLevels{3, 5, 8, 11, 15, 20, 28, 37, 42, 53, 72, 100, 127, 194, 293};

}  // namespace

// ---- reports ----

void AnalyticsManager::AddLevelPropertiesToEvent(int levelNumber, const std::string& levelName, int levelCount,
                                                 bool levelRandom, const std::string& levelType, int coinsCount) {
    eventParameters.emplace_back("level_number", levelNumber);
    eventParameters.emplace_back("level_name", levelName);
    eventParameters.emplace_back("level_count", levelCount);
    eventParameters.emplace_back("level_random", levelRandom);
    eventParameters.emplace_back("level_type", levelType);
    eventParameters.emplace_back("level_coinsCount", coinsCount);
}

void AnalyticsManager::Send(const std::string& name, bool flush) {
    platform::IAnalytics& analytics = world().services().analytics();
    analytics.LogEvent(name, eventParameters);
    if (flush) analytics.Flush();
    eventParameters.clear();
}

void AnalyticsManager::AdReport(const std::string& event, bool interstitial, const std::string& result) {
    eventParameters.clear();
    eventParameters.emplace_back("ad_type", interstitial ? "interstitial" : "rewarded");
    eventParameters.emplace_back("placement", interstitial ? currentInterPlacement : currentRewardedPlacement);
    eventParameters.emplace_back("result", result);
    eventParameters.emplace_back("connection", world().device().IsOnline());
    Send(event, false);
}

void AnalyticsManager::OnLevelStart(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                    const std::string& levelType, int coinsCount, const std::string& levelPattern) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("level_pattern", levelPattern);
    Send("level_start", true);
}

void AnalyticsManager::OnLevelLobbyStartReport(int levelNumber, const std::string& levelName, int levelCount,
                                               bool levelRandom, const std::string& levelType, int coinsCount,
                                               const std::string& levelPattern) {
    OnLevelStart(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, levelPattern);
}

void AnalyticsManager::OnLevelMergeStartReport(int levelNumber, const std::string& levelName, int levelCount,
                                               bool levelRandom, const std::string& levelType, int coinsCount,
                                               const std::string& levelPattern) {
    OnLevelStart(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, levelPattern);
}

void AnalyticsManager::OnLevelFinish(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                     bool result, int time, const std::string& levelType, float difficultValue,
                                     float dynamicDifficultFine, int coinsCount, bool /*bonusLevelShow*/,
                                     int magicUseCount, int shotsCount, const std::string& levelPattern) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("level_pattern", levelPattern);
    eventParameters.emplace_back("result", result ? "win" : "lose");
    eventParameters.emplace_back("time", time);
    eventParameters.emplace_back("difficult", difficultValue);
    eventParameters.emplace_back("difficult_start_fine", dynamicDifficultFine);
    eventParameters.emplace_back("magic_use_count", magicUseCount);
    eventParameters.emplace_back("shots_count", shotsCount);
    Send("level_finish", true);
    SendMilestones(levelNumber, levelName, levelCount, levelRandom, levelType, result, time);
}

void AnalyticsManager::SendMilestones(int levelNumber, const std::string& levelName, int levelCount,
                                      bool levelRandom, const std::string& levelType, bool result, int time) {
    const bool ua = std::find(kUaLevels.begin(), kUaLevels.end(), levelNumber) != kUaLevels.end();
    const bool achieved = std::find(kAchievedLevels.begin(), kAchievedLevels.end(), levelNumber) != kAchievedLevels.end();
    if (!ua && !achieved) return;
    const platform::AttributionParams params{
        {"level_number", std::to_string(levelNumber)}, {"level_name", levelName},
        {"level_count", std::to_string(levelCount)},   {"level_random", levelRandom ? "True" : "False"},
        {"level_type", levelType},                     {"result", result ? "win" : "lose"},
        {"time", std::to_string(time)}};
    platform::IAttribution& attribution = world().services().attribution();
    if (ua) attribution.LogEvent("af_special_ua_level_finish", params);
    if (achieved) attribution.LogEvent("level_" + std::to_string(levelNumber) + "_achieved", params);
}

void AnalyticsManager::OnBonusReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                     int coinsCount, bool result, int time, const std::string& levelType,
                                     bool bonusSkipped) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("result", result ? "win" : "lose");
    eventParameters.emplace_back("time", time);
    eventParameters.emplace_back("bonus_level_skipped", bonusSkipped);
    Send("on_bonus_level_result", false);
}

void AnalyticsManager::PlayerShootEvent(int levelNumber, const std::string& levelName, int levelCount,
                                        bool levelRandom, const std::string& levelType, int playerCoinsCount,
                                        int throwCount) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, playerCoinsCount);
    eventParameters.emplace_back("throw_count", throwCount);
    Send("arrows_thrown", false);
}

void AnalyticsManager::OnRateUsPressed(int stars) {
    eventParameters.clear();
    eventParameters.emplace_back("levels_completed", Template::Managers::GameManager::currentLevelNumber);
    eventParameters.emplace_back("stars", stars);
    Send("rate_us_pressed", false);
}

void AnalyticsManager::OnLocFileError(const std::string& exception) {
    eventParameters.clear();
    eventParameters.emplace_back("exception", exception);
    Send("web_loc_file_error", false);
}
