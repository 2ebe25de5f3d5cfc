/*
 * Builds chest and hero rewards and makes scaled copies of rewards. Copying a reward shares its
 * chest, so RecursiveCloning gives the copy its own chest before it scales the cards.
 */
#include "lobby/data/progression_reward.h"

#include "lobby/config/lobby_chest_so.h"
#include "lobby/heroes/hero_data.h"

namespace Lobby {

ProgressionReward::ProgressionReward(std::shared_ptr<Lobby_ChestSO> chest)
    : rewardType(ERewardType::Chest), chestObject(std::move(chest)) {
    if (chestObject) chestUid = chestObject->uid;
}

ProgressionReward::ProgressionReward(std::shared_ptr<Heroes::HeroData> hero, bool showPreview)
    : rewardType(ERewardType::Hero), heroData(std::move(hero)), showHeroPreview(showPreview) {
    if (heroData) heroID = heroData->id;
}

const std::vector<ProgressionReward>& ProgressionReward::ChestRewards() const {
    static const std::vector<ProgressionReward> none;
    return chestObject ? chestObject->cards : none;
}

ProgressionReward ProgressionReward::RecursiveCloning(
    const Template::Scriptable::MultipliersDataObject::Multiplier* row) const {
    const auto& m = row ? *row : Template::Scriptable::MultipliersDataObject::DefaultMultiplayer();
    ProgressionReward copy = *this;
    switch (rewardType) {
        case ERewardType::Coins:
            // The cast drops the fraction: 15 coins at 1.5 give 22.5, stored as 22.
            copy.coinsCount = static_cast<std::int32_t>(static_cast<float>(coinsCount) * m.battlePassMult);
            break;
        case ERewardType::Chest:
            // Must come before the cards are scaled, or the loop would change the chest that the
            // source reward still points to.
            copy.CloneChest();
            if (copy.chestObject)
                for (auto& card : copy.chestObject->cards) card = card.RecursiveCloning(&m);
            break;
        case ERewardType::Archer: copy.archerLevel += m.unitLevelAdd; break;
        default: break;
    }
    return copy;
}

void ProgressionReward::CloneChest() {
    if (!chestObject) return;
    chestObject = std::make_shared<Lobby_ChestSO>(*chestObject);
    chestObject->isCloned = true;
}

// The card goes into the chest object itself, so rewards sharing that chest see it too; without a
// chest it is dropped.
void ProgressionReward::AddToChestReward(const ProgressionReward& card) {
    if (chestObject) chestObject->cards.push_back(card);
}

}  // namespace Lobby
