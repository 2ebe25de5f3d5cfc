#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/merge/merger.h"
#include "framework/config/arena_item_object.h"
#include "framework/flow/game_stage.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform
namespace Arena {
class Arena_DataController;
}

namespace UI {

class UIArcherUpgradeItem;

// Arena items won on the merge board: the first archer made of a kind whose
// template carries items owns those the player lacks (saved at once); from
// the arena's opening on, each new item shows as a card over the archer and
// flies into the arena tab.
class OnMergeArenaEquipOverlay : public platform::Component {
public:
    using Item = std::shared_ptr<const Arena::ArenaItemObject>;
    // Cards show once more than this many levels are completed.
    static constexpr int kCardsAfterLevels = 12;

    // Makes one card under the overlay; authored with the level canvas.
    std::function<UIArcherUpgradeItem*(platform::RectTransform& parent)> cardTemplate;
    platform::Ref<Arena::Arena_DataController> arenaDataController;
    // Takes every tap while cards fly.
    platform::Ref<platform::GameObject> locker;
    // Card runs in progress.
    int corountines = 0;

    void Start() override;
    void OnDestroy() override;
    void TryToCreateACardOfArenaArmor(const Keldrath_Game::Merger::MergedUnit& unit);
    // The items the archer template of that level and nation carries, by id.
    [[nodiscard]] std::vector<Item> ItemsOn(int level, EUnitNation nation) const;
    [[nodiscard]] int CardsShown() const noexcept { return cardsShown_; }

private:
    platform::Routine WaitForBoard();
    platform::Routine Animate(std::vector<Item> items, platform::Vector3 archer);
    platform::Routine Fly(UIArcherUpgradeItem* card, platform::Vector2 from, float rise, std::shared_ptr<int> arrived);
    void OnStage(Template::Managers::GameStage stage);

    platform::Ref<Keldrath_Game::Merger> board_;
    platform::ListenerId boardListener_ = 0;
    int cardsShown_ = 0;
};

}  // namespace UI
