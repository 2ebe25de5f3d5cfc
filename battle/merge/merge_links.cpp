/*
 * Empties every link and event for a new world, and wraps two links so that callers need not test
 * them.
 */
#include "battle/merge/merge_links.h"

#include "platform/core/static_reset.h"

namespace Keldrath_Game {

// A link added to the struct needs a line here too, or it would outlast its world.
KELDRATH_STATIC_RESET(MergeLinks) {
    MergeLinks::bossStage = nullptr;
    MergeLinks::bossStageChanged = nullptr;
    MergeLinks::bossCollectionView = nullptr;
    MergeLinks::battleTabOpened = nullptr;
    MergeLinks::moveDownPanel = nullptr;
    MergeLinks::tabSwitched = nullptr;
    MergeLinks::heroToSpawn = nullptr;
    MergeLinks::heroChanged = nullptr;
    MergeLinks::boardSkin = nullptr;
    MergeLinks::initTutorial = nullptr;
    MergeLinks::hideTutorial = nullptr;
    MergeLinks::OnUnitMerged.Clear();
    MergeLinks::OnArcherBoughtByAd.Clear();
}

// Defined here so that every program using the links also links their reset.
std::optional<MergeLinks::BossStage> MergeLinks::BossStageNow() { return bossStage ? bossStage() : std::nullopt; }

// Calling an empty std::function throws, so it is tested first.
bool MergeLinks::BattleTabOpened() { return battleTabOpened && battleTabOpened(); }

}  // namespace Keldrath_Game
