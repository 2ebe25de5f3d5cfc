/*
 * Builds analytics events from game moments and hands them to the analytics, app analytics and
 * attribution services. Most reports share the member eventParameters: they clear it, append their
 * values, then call Send, which logs the list under an event name and empties it again. Because of
 * that sharing, a report must reach its Send before another one starts. Milestones of finished
 * levels and in-app purchases also go to attribution, with parameter sets of their own. Ad
 * impressions bypass the shared list and go to app analytics and attribution, once several checks
 * on the data have passed.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>

#include "framework/flow/game_manager.h"
#include "framework/log/print.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/services/ad_info.h"
#include "platform/services/services.h"
#include "platform/services/store_product.h"
#include "services/ads/analytics_manager.h"
#include "services/ads/mediation_networks.h"

namespace {

// Finishing one of these levels sends the shared event af_special_ua_level_finish. The array size
// is written out, so dropping a value without lowering it leaves a zero at the end, and level 0
// would then match.
constexpr std::array<int, 11> kUaLevels{2, 5, 11, 23, 52, 88, 140, 206, 333, 557, 850};
// Here each level has its own event name, so a value added to the list creates a new one. Levels 5
// and 11 are in both lists and therefore send two attribution events.
constexpr std::array<int, 15> kAchievedLevels{3, 5, 8, 11, 15, 20, 28, 37, 42, 53, 72, 100, 127, 194, 293};

// The name sent as "ad_platform" with every impression.
constexpr const char* kAdPlatformName = "ad_mediation";

// Works on its own copy, so the caller's string keeps its case.
std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes of 0x80 and above.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// ---- the parameter set ----

void AnalyticsManager::AddLevelPropertiesToEvent(int levelNumber, const std::string& levelName, int levelCount,
                                                 bool levelRandom, const std::string& levelType, int coinsCount) {
    // Appends the six common level values without clearing, so the caller must clear first and can
    // add its own values afterwards. level_random goes out as a bool here, while the milestone
    // events send it as text.
    eventParameters.emplace_back("level_number", levelNumber);
    eventParameters.emplace_back("level_name", levelName);
    eventParameters.emplace_back("level_count", levelCount);
    eventParameters.emplace_back("level_random", levelRandom);
    eventParameters.emplace_back("level_type", levelType);
    eventParameters.emplace_back("level_coinsCount", coinsCount);
}

// Last step of every report that uses the shared list. The list is read from the member and not
// passed in, so whatever it holds at this moment becomes part of the event.
void AnalyticsManager::Send(const std::string& name, bool flush) {
    platform::IAnalytics& analytics = platform::ServicesOf(world()).analytics();
    analytics.LogEvent(name, eventParameters);
    // Flushing follows LogEvent so that the event just logged is covered by it. Only level_start
    // and level_finish ask for it.
    if (flush) analytics.Flush();
    // Empties the list so no value leaks into the next event. The vector keeps its capacity, so
    // later reports can usually append without allocating.
    eventParameters.clear();
}

std::string AnalyticsManager::DecimalText(double value) {
    // to_chars ignores the locale and gives the shortest text that reads back
    // as the same double: 0.99 is "0.99", never "0,99" or "0.990000".
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the range up to end. A
    // failed conversion gives "0" and not an empty text, so the field still holds a number.
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// ---- ad reports ----

void AnalyticsManager::AdReport(const std::string& event, bool interstitial, const std::string& result) {
    // Takes the placement from the ad state that belongs to the ad type, so currentInterPlacement
    // or currentRewardedPlacement must already be set when this overload is called.
    AdReport(event, interstitial, interstitial ? currentInterPlacement : currentRewardedPlacement, result);
}

// For callers that have to name the placement themselves because it may differ from the one stored
// in the ad state.
void AnalyticsManager::AdReport(const std::string& event, bool interstitial, const std::string& placement,
                                const std::string& result) {
    eventParameters.clear();
    eventParameters.emplace_back("ad_type", interstitial ? "interstitial" : "rewarded");
    eventParameters.emplace_back("placement", placement);
    eventParameters.emplace_back("result", result);
    // The online state is read when the report is built, so it describes the connection at this
    // moment and not when the ad was requested.
    eventParameters.emplace_back("connection", world().device().IsOnline());
    Send(event, false);
}

// ---- level reports ----

void AnalyticsManager::OnLevelStart(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                    const std::string& levelType, int coinsCount, const std::string& levelPattern) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("level_pattern", levelPattern);
    // The lobby and merge variants end here too, so all three starts arrive as level_start and
    // nothing in the event tells them apart.
    Send("level_start", true);
}

void AnalyticsManager::OnLevelLobbyStartReport(int levelNumber, const std::string& levelName, int levelCount,
                                               bool levelRandom, const std::string& levelType, int coinsCount,
                                               const std::string& levelPattern) {
    // Forwards unchanged. A value added to OnLevelStart therefore appears in this report as well.
    OnLevelStart(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, levelPattern);
}

void AnalyticsManager::OnLevelMergeStartReport(int levelNumber, const std::string& levelName, int levelCount,
                                               bool levelRandom, const std::string& levelType, int coinsCount,
                                               const std::string& levelPattern) {
    // Same event as a plain level start; a separate name for merge starts would need its own Send.
    OnLevelStart(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, levelPattern);
}

void AnalyticsManager::OnLevelFinish(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                     bool result, int time, const std::string& levelType, float difficultValue,
                                     float dynamicDifficultFine, int coinsCount, bool /*bonusLevelShow*/,
                                     int magicUseCount, int shotsCount, const std::string& levelPattern) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("level_pattern", levelPattern);
    // The outcome is sent as the text win or lose, as in the bonus reports; the arena end report
    // sends a bool instead.
    eventParameters.emplace_back("result", result ? "win" : "lose");
    eventParameters.emplace_back("time", time);
    eventParameters.emplace_back("difficult", difficultValue);
    eventParameters.emplace_back("difficult_start_fine", dynamicDifficultFine);
    eventParameters.emplace_back("magic_use_count", magicUseCount);
    eventParameters.emplace_back("shots_count", shotsCount);
    Send("level_finish", true);
    // Send has emptied the shared list by now, and SendMilestones does not use it: it gets the
    // level values again as arguments and builds its own set.
    SendMilestones(levelNumber, levelName, levelCount, levelRandom, levelType, result, time);
}

// Sends up to two attribution events for a finished level. For example, level 11 sends both, 23
// only the special one, 15 only level_15_achieved, and 12 neither. The outcome is not tested here:
// a lost level is reported too, with result set to lose.
void AnalyticsManager::SendMilestones(int levelNumber, const std::string& levelName, int levelCount,
                                      bool levelRandom, const std::string& levelType, bool result, int time) {
    const bool ua = std::find(kUaLevels.begin(), kUaLevels.end(), levelNumber) != kUaLevels.end();
    const bool achieved = std::find(kAchievedLevels.begin(), kAchievedLevels.end(), levelNumber) != kAchievedLevels.end();
    // Most levels are in neither list, so leaving here avoids building the parameters and fetching
    // the service.
    if (!ua && !achieved) return;
    // Attribution values are strings, so numbers go through std::to_string and the bool is spelled
    // True or False. One constant set serves both events below.
    const platform::AttributionParams params{
        {"level_number", std::to_string(levelNumber)}, {"level_name", levelName},
        {"level_count", std::to_string(levelCount)},   {"level_random", levelRandom ? "True" : "False"},
        {"level_type", levelType},                     {"result", result ? "win" : "lose"},
        {"time", std::to_string(time)}};
    platform::IAttribution& attribution = platform::ServicesOf(world()).attribution();
    if (ua) attribution.LogEvent("af_special_ua_level_finish", params);
    // The level number becomes part of the event name, so level 100 is sent as level_100_achieved.
    if (achieved) attribution.LogEvent("level_" + std::to_string(levelNumber) + "_achieved", params);
}

void AnalyticsManager::OnOfferPurchasePressed(int levelNumber, const std::string& levelName, int levelCount,
                                              bool levelRandom, const std::string& levelType, int coinsCount,
                                              const std::string& offerType) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    // Only the press is reported here, with no price or product; a completed purchase is reported
    // through OnPurchaseInternal.
    eventParameters.emplace_back("offer_type", offerType);
    Send("offer_purchase_pressed", false);
}

void AnalyticsManager::OnBonusOfferShow(int levelNumber, const std::string& levelName, int levelCount,
                                        bool levelRandom, int coinsCount, bool result, int time,
                                        const std::string& levelType, bool bonusLevelOfferEnabled) {
    // In this signature coinsCount stands before result and time, while AddLevelPropertiesToEvent
    // takes it last. int and bool convert into each other silently, so swapped arguments would
    // still compile.
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("result", result ? "win" : "lose");
    eventParameters.emplace_back("time", time);
    eventParameters.emplace_back("bonus_level_offer_enabled", bonusLevelOfferEnabled);
    Send("on_bonus_offer_show", false);
}

void AnalyticsManager::OnBonusReport(int levelNumber, const std::string& levelName, int levelCount, bool levelRandom,
                                     int coinsCount, bool result, int time, const std::string& levelType,
                                     bool bonusSkipped) {
    // Same argument order as OnBonusOfferShow, with coinsCount ahead of result and time. The two
    // events differ in their name and in the final flag.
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
    // The player's coins go out under the common key level_coinsCount, so this event can be
    // compared with the other level events.
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, playerCoinsCount);
    eventParameters.emplace_back("throw_count", throwCount);
    Send("arrows_thrown", false);
}

void AnalyticsManager::OnRegionSelected(int levelNumber, const std::string& levelName, int levelCount,
                                        bool levelRandom, const std::string& levelType, int coinsCount,
                                        const std::string& regionName) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("region_name", regionName);
    Send("region_selected", false);
}

void AnalyticsManager::OnRateUsPressed(int stars) {
    eventParameters.clear();
    // Takes no level arguments: the number comes from the static counter in GameManager, and the
    // usual six level values are not part of this event.
    eventParameters.emplace_back("levels_completed", Template::Managers::GameManager::currentLevelNumber);
    eventParameters.emplace_back("stars", stars);
    Send("rate_us_pressed", false);
}

// The limit is counted in bytes, so a message with multi-byte characters keeps fewer than 200 of
// them.
void AnalyticsManager::OnLocFileError(const std::string& message) {
    // The message only: a stack trace would carry paths and grow without
    // bound, and the dashboard keeps a short text.
    eventParameters.clear();
    // Cut at a character: half of one is no text the dashboard can show.
    std::size_t cut = std::min(message.size(), static_cast<std::size_t>(kLocErrorLength));
    // message[cut] is the first byte to be dropped. In UTF-8 a byte of the form 10xxxxxx continues
    // a character, so the cut moves back to that character's first byte. With a two-byte character
    // at 199 and 200, the cut goes from 200 to 199 and the whole character is left out. A message
    // that fits is not indexed at all.
    if (cut < message.size())
        while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    eventParameters.emplace_back("exception", message.substr(0, cut));
    Send("web_loc_file_error", false);
}

// The explicit std::string picks the text overload, which applies the length limit.
void AnalyticsManager::OnLocFileError(const std::exception& error) { OnLocFileError(std::string(error.what())); }

// ---- purchases ----

void AnalyticsManager::OnInAppPurchased(const platform::StoreProduct& product, const std::string& inappType,
                                        int levelNumber, double totalMoneySpent) {
    // In-app products are reported to attribution as well as to analytics; the final true is what
    // switches that on.
    OnPurchaseInternal(product, inappType, levelNumber, totalMoneySpent, true);
}

void AnalyticsManager::OnVIPSubPurchased(const platform::StoreProduct& product, const std::string& inappType,
                                         int levelNumber, double totalMoneySpent) {
    // Subscriptions pass false, so from here they reach analytics only and send no af_purchase.
    OnPurchaseInternal(product, inappType, levelNumber, totalMoneySpent, false);
}

// Common path of both purchase reports. The attribution event is optional and comes first;
// payment_succeed is sent in either case.
void AnalyticsManager::OnPurchaseInternal(const platform::StoreProduct& product, const std::string& inappType,
                                          int levelNumber, double totalMoneySpent, bool sendAttribution) {
    // The price is turned into text once, so both services receive the same characters, such as
    // 0.99 in every locale.
    const std::string price = DecimalText(product.definition.price);
    const std::string& currency = product.definition.currency;
    if (sendAttribution) {
        // The quantity is fixed at 1, so each call stands for a single unit; buying several needs
        // one call per unit.
        platform::ServicesOf(world()).attribution().LogEvent("af_purchase", {{"af_currency", currency},
                                                                   {"af_content_id", product.id()},
                                                                   {"af_revenue", price},
                                                                   {"af_quantity", "1"},
                                                                   {"af_content_type", inappType}});
    }
    eventParameters.clear();
    eventParameters.emplace_back("inapp_id", product.id());
    eventParameters.emplace_back("currency", currency);
    eventParameters.emplace_back("price", price);
    eventParameters.emplace_back("inapp_type", inappType);
    // The transaction id and the running total go only to analytics and are not part of
    // af_purchase.
    eventParameters.emplace_back("transactionID", product.transactionId);
    eventParameters.emplace_back("level_number", levelNumber);
    eventParameters.emplace_back("total_money_spent", DecimalText(totalMoneySpent));
    Send("payment_succeed", false);
}

// ---- lobby reports, built in layers ----

void AnalyticsManager::LobbyActionReport(int levelNumber, const std::string& levelName, int levelCount,
                                         bool levelRandom, const std::string& levelType, int coinsCount,
                                         const std::string& rewardType, const std::string& actionType,
                                         int buyedUnitsCount) {
    // Lowest layer of the lobby reports. It clears and fills the list but does not send, so the
    // caller must add its own values and call Send; otherwise the nine values stay in the list
    // until the next report clears it.
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("lobby_reward_type", rewardType);
    eventParameters.emplace_back("lobby_action_type", actionType);
    eventParameters.emplace_back("buyed_units", buyedUnitsCount);
}

void AnalyticsManager::LobbyWindowReport(int levelNumber, const std::string& levelName, int levelCount,
                                         bool levelRandom, const std::string& levelType, int coinsCount,
                                         const std::string& rewardType, const std::string& actionType,
                                         int buyedUnitsCount, int rewardNumber, int rewardScores) {
    // Must run before the two appends below, because LobbyActionReport clears the list. After them
    // it holds eleven values, still unsent.
    LobbyActionReport(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, rewardType, actionType,
                      buyedUnitsCount);
    eventParameters.emplace_back("reward_number", rewardNumber);
    eventParameters.emplace_back("reward_scores", rewardScores);
}

void AnalyticsManager::LobbyGloryRoadReport(int levelNumber, const std::string& levelName, int levelCount,
                                            bool levelRandom, const std::string& levelType, int coinsCount,
                                            const std::string& rewardType, const std::string& actionType,
                                            int buyedUnitsCount, int rewardNumber, int rewardScores) {
    // Adds nothing to the window layer, so the eleven values go out as they are under this event
    // name.
    LobbyWindowReport(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, rewardType, actionType,
                      buyedUnitsCount, rewardNumber, rewardScores);
    Send("claim_gloryroad", false);
}

void AnalyticsManager::LobbyBattlePassReport(int levelNumber, const std::string& levelName, int levelCount,
                                             bool levelRandom, const std::string& levelType, int coinsCount,
                                             const std::string& rewardType, const std::string& actionType,
                                             int buyedUnitsCount, int rewardNumber, int rewardScores,
                                             bool isPassReward, int season) {
    // Extends the window layer by two values, giving thirteen, before the event is sent.
    LobbyWindowReport(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, rewardType, actionType,
                      buyedUnitsCount, rewardNumber, rewardScores);
    eventParameters.emplace_back("is_pass_reward", isPassReward);
    eventParameters.emplace_back("season", season);
    Send("claim_battlepass", false);
}

void AnalyticsManager::LobbyMissionReport(int levelNumber, const std::string& levelName, int levelCount,
                                          bool levelRandom, const std::string& levelType, int coinsCount,
                                          const std::string& rewardType, const std::string& actionType,
                                          int buyedUnitsCount, int questsDay, bool isSpecial, int questPool,
                                          int questInPoolID, bool isRandom) {
    // Builds on the action layer and not the window layer, since a mission has no reward number or
    // scores. Five mission values bring the total to fourteen.
    LobbyActionReport(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount, rewardType, actionType,
                      buyedUnitsCount);
    eventParameters.emplace_back("missions_day", questsDay);
    eventParameters.emplace_back("is_special_mission", isSpecial);
    eventParameters.emplace_back("is_random_mission", isRandom);
    // Despite the is_ prefix, this key and the next carry integers, the pool and the position
    // within it, not flags.
    eventParameters.emplace_back("is_mission_pool_id", questPool);
    eventParameters.emplace_back("is_mission_in_pool_id", questInPoolID);
    Send("claim_mission", false);
}

void AnalyticsManager::LobbGetMoneyFromChestReport(int levelNumber, const std::string& levelName, int levelCount,
                                                   bool levelRandom, const std::string& levelType, int coinsGrabbed,
                                                   int playerCoinsCount, int gemsGrabbed, int playerGemsCount) {
    eventParameters.clear();
    // level_coinsCount receives the player's coins, not the coins from the chest. In the signature
    // the grabbed amount comes before the player's total for both coins and gems, and all four are
    // int, so the compiler cannot catch a mix-up.
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, playerCoinsCount);
    eventParameters.emplace_back("level_gemsCount", playerGemsCount);
    // The action type is fixed here, because this report does not go through LobbyActionReport,
    // which would also require a reward type and bought units.
    eventParameters.emplace_back("lobby_action_type", "claim_chest");
    eventParameters.emplace_back("grabbed_coins", coinsGrabbed);
    eventParameters.emplace_back("grabbed_gems", gemsGrabbed);
    Send("claim_lobby_chest", false);
}

// ---- arena reports ----

void AnalyticsManager::ArenaOpenedReport(int levelNumber, const std::string& levelName, int levelCount,
                                         bool levelRandom, const std::string& levelType, int coinsCount, int legue,
                                         int playerPlace) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    // The keys are sent exactly as written, including the spelling legue. Correcting it in one
    // report would split that value across two names on the receiving side.
    eventParameters.emplace_back("arena_legue_index", legue);
    eventParameters.emplace_back("arena_legue_player_place", playerPlace);
    Send("arena_opened", false);
}

void AnalyticsManager::ArenaEquipChangedReport(int levelNumber, const std::string& levelName, int levelCount,
                                               bool levelRandom, const std::string& levelType, int coinsCount,
                                               int legue, int playerPlace, int battlesCount,
                                               const std::string& equipName) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("arena_legue_index", legue);
    eventParameters.emplace_back("arena_legue_player_place", playerPlace);
    // Shares its key with the match count in the arena start and end reports, so battlesCount
    // should be counted the same way as arenaMatches there.
    eventParameters.emplace_back("arena_legue_games_count", battlesCount);
    eventParameters.emplace_back("arena_equip_name", equipName);
    Send("arena_equip_changed", false);
}

void AnalyticsManager::ArenaLegueMoveReport(int levelNumber, const std::string& levelName, int levelCount,
                                            bool levelRandom, const std::string& levelType, int coinsCount, int legue,
                                            int playerPlace, int oldLegue, bool isUpgrade) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("arena_legue_index", legue);
    eventParameters.emplace_back("arena_old_legue_index", oldLegue);
    eventParameters.emplace_back("arena_legue_player_place", playerPlace);
    // The direction comes from isUpgrade alone. It is not checked against legue and oldLegue, so
    // the caller has to keep the three consistent.
    Send(isUpgrade ? "arena_legue_move_up" : "arena_legue_move_down", false);
}

void AnalyticsManager::ArenaWinstreakChestOpenedReport(int levelNumber, const std::string& levelName,
                                                       int levelCount, bool levelRandom, const std::string& levelType,
                                                       int coinsCount, int legue, int playerPlace, int winStreak) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("arena_legue_index", legue);
    eventParameters.emplace_back("arena_legue_player_place", playerPlace);
    // The streak has a key of its own and is separate from arena_legue_games_count.
    eventParameters.emplace_back("arena_legue_streak", winStreak);
    Send("arena_streak_chest_opened", false);
}

void AnalyticsManager::ArenaChangeNameReport(int levelNumber, const std::string& levelName, int levelCount,
                                             bool levelRandom, const std::string& levelType, int coinsCount,
                                             const std::string& playerName) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    // Carries the name as passed in, without shortening it, and leaves out league and place.
    eventParameters.emplace_back("arena_player_name", playerName);
    Send("arena_player_name_changed", false);
}

void AnalyticsManager::ArenaStartReport(int levelNumber, const std::string& levelName, int levelCount,
                                        bool levelRandom, const std::string& levelType, int coinsCount, int legue,
                                        int playerPlace, int arenaMatches) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("arena_legue_index", legue);
    eventParameters.emplace_back("arena_legue_player_place", playerPlace);
    // Paired with the same key in arena_level_end, which lets a start and its end be matched by
    // match count.
    eventParameters.emplace_back("arena_legue_games_count", arenaMatches);
    Send("arena_start", false);
}

void AnalyticsManager::ArenaEndReport(int levelNumber, const std::string& levelName, int levelCount,
                                      bool levelRandom, const std::string& levelType, int coinsCount, int legue,
                                      int playerPlace, int arenaMatches, bool result) {
    eventParameters.clear();
    AddLevelPropertiesToEvent(levelNumber, levelName, levelCount, levelRandom, levelType, coinsCount);
    eventParameters.emplace_back("arena_legue_index", legue);
    eventParameters.emplace_back("arena_legue_player_place", playerPlace);
    eventParameters.emplace_back("arena_legue_games_count", arenaMatches);
    // Sent as a bool, unlike the win or lose text of the level and bonus reports, so queries over
    // both kinds must handle two formats.
    eventParameters.emplace_back("arena_result", result);
    Send("arena_level_end", false);
}

// ---- ad revenue ----

int AnalyticsManager::MediationNetworkNumber(const std::string& network) {
    // Only the incoming name is lowered, so the entries of kMediationNetworks must themselves be
    // lower case to match.
    const std::string name = Lower(network);
    // Matches a substring, so extra words around a network's name do no harm. The first entry
    // found wins, so the table order decides both the number and which entry is taken when several
    // fit. Index 0 gives 1 and index 10 gives 11.
    for (std::size_t i = 0; i < kMediationNetworks.size(); ++i)
        if (name.find(kMediationNetworks[i]) != std::string::npos) return static_cast<int>(i) + 1;
    // One past the last entry: with eleven networks this is 12. Adding an entry to the table
    // shifts this fallback number as well.
    return static_cast<int>(kMediationNetworks.size()) + 1;
}

// Handles one shown ad and leaves eventParameters untouched, so it cannot disturb a report that is
// being built.
void AnalyticsManager::ImpressionDataReadyEvent(const std::string& adUnitId, const platform::AdInfo* adInfo) {
    // An SDK that sends no ad information leaves the unit empty.
    if (!adInfo || adInfo->adUnit.empty()) return;
    // The flag is atomic because another thread may set it. Impressions that arrive earlier are
    // dropped and not queued, and that includes the attribution part further down.
    if (!_appAnalyticsReady->load()) return;
    const double revenue = adInfo->revenue;
    // -1 is the SDK's unknown; a negative, NaN or infinite value is no
    // revenue either and would spoil the dashboards' sums.
    if (!std::isfinite(revenue) || revenue < 0) return;
    platform::Services& services = platform::ServicesOf(world());
    const std::string country = services.ads().CountryCode();
    platform::IAnalytics& app = services.appAnalytics();
    // Ad revenue is logged here as a purchase, with the value narrowed to float; store purchases
    // use payment_succeed instead. The currency is a fixed label: nothing is converted, so the
    // revenue has to be in US dollars already.
    app.LogEvent("purchase", {{"adUnitIdentifier", adUnitId},
                              {"currency", "USD"},
                              {"networkName", adInfo->network},
                              {"value", static_cast<float>(revenue)},
                              {"location", country}});
    // The same revenue a second time, now as a double and with the ad's source and format. Adding
    // up the values of both events would count each impression twice.
    app.LogEvent("ad_impression", {{"ad_platform", kAdPlatformName},
                                   {"ad_source", adInfo->network},
                                   {"ad_unit_name", adUnitId},
                                   {"ad_format", std::string(platform::ToString(adInfo->format))},
                                   {"value", revenue},
                                   {"currency", "USD"}});
    platform::AttributionAdRevenue attributionRevenue;
    attributionRevenue.network = adInfo->network;
    // Attribution gets the network both as the name reported by the ad SDK and as a number, so an
    // unknown network still keeps its name beside the fallback number.
    attributionRevenue.mediationNetwork = MediationNetworkNumber(adInfo->network);
    attributionRevenue.revenue = revenue;
    attributionRevenue.currency = "USD";
    // Ad unit and country have no field of their own among those set here, so they travel as extra
    // key and value pairs.
    attributionRevenue.extra = {{"adUnitIdentifier", adUnitId}, {"location", country}};
    services.attribution().LogAdRevenue(attributionRevenue);
}
