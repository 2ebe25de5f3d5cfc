/*
 * Prepares both sides of a match from the player's record. Init works out the player's league and
 * a target strength, chooses the opponent's equipment, then draws its rating and profile and
 * computes its power and skill. The opponent has two sets: enemyEquipmentData_ is scripted or the
 * league's closest build, while randomEquipment_ feeds the power on its card. CreatePlayer comes
 * last, fills in the player's own card and raises the change event. All draws use the world's one
 * generator, so adding or reordering one shifts those after it.
 */
#include "arena/match/arena_accounts_builder_service.h"

#include <algorithm>
#include <vector>

#include "arena/data/arena_data_object.h"
#include "arena/data/fake_player_object.h"
#include "arena/data/legues_list_data.h"
#include "arena/items/arena_items_collection_object.h"
#include "framework/log/print.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace Arena {

using EItemType = ArenaItemObject::EItemType;

float ArenaAccountsBuilderService::HardBonus(std::int32_t winStreak, std::int32_t hardLevelLooses) noexcept {
    // The top is 1.4 when the streak plus one is a multiple of ten, else 0.4, and each loss takes
    // off 0.1. A streak of 9 with 2 losses gives 1.2, cut to 1; with 6 losses it gives 0.8. A
    // streak of 3 with 2 losses gives 0.2, and from 4 losses on it is 0.
    const float top = (winStreak + 1) % 10 == 0 ? 1.4f : 0.4f;
    return std::clamp(top - static_cast<float>(hardLevelLooses) / 10.0f, 0.0f, 1.0f);
}

float ArenaAccountsBuilderService::RangePercent(const League& league, std::int32_t rating) {
    const float width = league.ratingsRange.y - league.ratingsRange.x;
    // Dividing by a zero width would carry an infinity or NaN into the target strength.
    if (width == 0) {
        Print::LogError("ArenaAccountsBuilderService: league " + league.legueName + " has a rating range of no width");
        return 0;
    }
    // In a range of 100 to 300, a rating of 150 gives 0.25. The result is not clamped: the first
    // and last leagues also take ratings outside their range, which give values below 0 or above
    // 1.
    return (static_cast<float>(rating) - league.ratingsRange.x) / width;
}

void ArenaAccountsBuilderService::Init(Arena_DataController& controller,
                                       std::shared_ptr<const ArenaDataObject> configuration) {
    controller_ = platform::Ref<Arena_DataController>(&controller);
    config_ = std::move(configuration);
    platform::Random& random = world().random();
    const auto& record = controller.Data();
    const std::int32_t rating = record.ratingScores;
    const bool hard = record.IsHardLevel();
    const LeguesListData* legues = config_ ? config_->Legues() : nullptr;
    playerLegue_ = legues ? legues->CalcualteLegue(rating) : nullptr;

    float strength = playerLegue_ ? playerLegue_->CalculateStrengthByPercent(RangePercent(*playerLegue_, rating)) : 0;
    // Drawn on every path, although a scripted opponent makes no use of the strength.
    strength += random.Range(-1.0f, 1.0f);
    if (hard) strength += random.Range(1.0f, 2.5f);

    // Both sets are reset so that a slot left unfilled below does not keep an item from an earlier
    // Init.
    enemyEquipmentData_ = {};
    randomEquipment_ = {};
    const auto& bots = config_ ? config_->BotsDatas() : std::vector<Equipment>{};
    // With three scripted entries, rounds 0, 1 and 2 use them and round 3 goes on to matchmaking.
    if (record.roundsPlayed >= 0 && static_cast<std::size_t>(record.roundsPlayed) < bots.size()) {
        // The scripted opponents of the first matches wear what they fight with (copies: the
        // configuration is shared by every match).
        enemyEquipmentData_ = bots[static_cast<std::size_t>(record.roundsPlayed)];
        randomEquipment_ = enemyEquipmentData_;
    } else if (playerLegue_) {
        MatchmakeEquipAndRandom(*playerLegue_, strength);
    } else {
        Print::LogError("ArenaAccountsBuilderService: no leagues to match an opponent in");
    }

    // The integer Range leaves out its upper bound, so the shift is -15 to 14. A rating of 5 with
    // a draw of -12 would be -7 and becomes 0.
    const std::int32_t enemyRating = std::clamp(rating + random.Range(-15, 15), 0, 9999);
    // Takes the place of a missing fake player list, so the draws below need no null test. It must
    // outlive the pointer to it.
    const Template::Scriptable::FakePlayerObject empty;
    const auto* fake = config_ && config_->fakePlayers ? config_->fakePlayers.get() : &empty;
    const std::int32_t country = fake->RandomCountry(random);
    // Drawn in statements of their own because the evaluation order of function arguments is
    // unspecified, which would leave the order of the draws open.
    std::string nickname = fake->GetRandomName(random);
    std::string avatar = fake->GetRandomAvatar(random);
    leguePlayerEnemy_ = ArenaPlayer(country, std::move(nickname), enemyRating, controller.CalcualtePower(randomEquipment_),
                                    std::move(avatar), legues ? legues->CalcualteLegue(enemyRating) : nullptr);

    float bonus = 0;
    if (hard) {
        bonus = HardBonus(record.winStreak, record.hardLevelLooses);
        // A plain log line: the demo run fails on any error line.
        Print::Log("Hard Level: " + std::to_string(bonus));
    }
    const League* last = legues ? legues->GetLastLegue() : nullptr;
    // Stays 0 without leagues, which the test below turns into a rating share of 0 instead of a
    // division by zero.
    const float top = last ? last->ratingsRange.y : 0;
    if (top <= 0) Print::LogError("ArenaAccountsBuilderService: the last league's upper rating bound is not above 0");
    // An enemy rating of 1500 under a bound of 3000 gives 0.5, and a bonus of 0.4 makes it 0.9.
    // The sum is not clamped and can pass 1.
    enemySkill_ = (top > 0 ? static_cast<float>(enemyRating) / top : 0) + bonus;
    // Replaces the whole result, bonus included.
    if (customDebugSkill) enemySkill_ = customSkillValue;
    // Called last because it raises the event, and listeners should find the opponent's data
    // complete.
    CreatePlayer();
}

void ArenaAccountsBuilderService::MatchmakeEquipAndRandom(const League& league, float strength) {
    // The two sets are filled independently: a league without builds still lets the random set be
    // drawn below.
    if (const League::ArmorData* build = league.FindClosest(strength)) {
        enemyEquipmentData_.SetItem(build->arm.get(), EItemType::Weapon);
        enemyEquipmentData_.SetItem(build->helmet.get(), EItemType::Helmet);
        enemyEquipmentData_.SetItem(build->body.get(), EItemType::Body);
    } else {
        Print::LogError("ArenaAccountsBuilderService: league " + league.legueName + " has no equipment builds");
    }
    const ArenaItemsCollectionObject* items = config_ ? config_->ArenaItems() : nullptr;
    for (EItemType kind : {EItemType::Weapon, EItemType::Helmet, EItemType::Body}) {
        std::vector<const ArenaItemObject*> choice;
        if (items)
            for (const auto& item : items->ItemsDataBase()) {
                if (!item || item->itemType != kind) continue;
                std::string name = item->name;
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                // The same name test as ArenaItemChoice::IsUnfinished, so a change to one belongs
                // in the other too.
                if (name.find("null") == std::string::npos) choice.push_back(item.get());
            }
        // An empty list has no index to draw, so the slot stays as it was reset.
        if (choice.empty()) continue;
        randomEquipment_.SetItem(choice[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(choice.size())))],
                                 kind);
    }
}

std::pair<std::string, std::string> ArenaAccountsBuilderService::GetRandomPlayer() {
    const Template::Scriptable::FakePlayerObject empty;
    const auto* fake = config_ && config_->fakePlayers ? config_->fakePlayers.get() : &empty;
    std::string name = fake->GetRandomName(world().random());
    return {std::move(name), fake->GetRandomAvatar(world().random())};
}

void ArenaAccountsBuilderService::CreatePlayer() {
    // Without a controller the player's card keeps its earlier content, but the event is still
    // raised.
    if (Arena_DataController* c = controller_.get()) {
        const auto& record = c->Data();
        const LeguesListData* legues = config_ ? config_->Legues() : nullptr;
        leguePlayerLocal_ = ArenaPlayer(record.playerCountry, record.nickname, record.ratingScores,
                                        c->CalculatePlayerPower(), kPlayerAvatar,
                                        legues ? legues->CalcualteLegue(record.ratingScores) : nullptr);
    }
    OnAccountDataChanged.Raise();
}

}  // namespace Arena
