#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "arena/match/arena_accounts_builder_service.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace Arena {

class ArenaItemsCollectionObject;

// Opens the match: both fighters' cards side by side over a stream of other
// fake players, a countdown in real seconds, then it fades and the player's
// controls unlock.
class MatchmakingWindow : public platform::Component {
public:
    using Row = ArenaAccountsBuilderService::ArenaPlayer;
    using Equipment = ArenaAccountsBuilderService::Equipment;

    // One fighter's card.
    struct ArenaPreview {
        platform::Ref<platform::Image> image;
        platform::Ref<platform::Text> nickname;
        platform::Ref<platform::Text> scores;
        platform::Ref<platform::Text> power;
        platform::Ref<platform::Image> flag;
        // The flag picture's stand-in shows the region's code.
        platform::Ref<platform::Text> flagCode;
        // What the card's show animation scales.
        platform::Ref<platform::Transform> animation;
        platform::Ref<platform::GameObject> equipmentHolder;
        platform::Ref<platform::Image> bow, helmet, body;
        Equipment playerData;
        const ArenaItemsCollectionObject* items = nullptr;

        void Init(const Row& row, const Equipment& equipment, const ArenaItemsCollectionObject* collection);
        void InitVisualsOnly(const Row& row);
        void ShowEquipment(bool show);
    };

    // The window's root: shown while it opens the match, hidden once faded.
    platform::Ref<platform::GameObject> canvas;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Transform> vsImage;
    platform::Ref<platform::Text> waitToStart;
    std::int32_t secondToStart = 3;
    ArenaPreview playerPreview;
    ArenaPreview enemyPreview;
    std::vector<platform::Ref<platform::Image>> randomPlayersAvatars;
    std::vector<platform::Ref<platform::GameObject>> enemyItems;

    // Raised once, when the countdown has ended.
    platform::Event<> OnPreviewClosed;

    void Init(ArenaAccountsBuilderService& builder, Arena_DataController& controller);
    void Redraw();
    // The fake players shown around the cards, by name.
    [[nodiscard]] const std::map<std::string, std::string>& Players() const noexcept { return players_; }
    [[nodiscard]] bool Closed() const noexcept { return closed_; }

    void OnDestroy() override;

private:
    platform::Routine WaitToStart();
    platform::Routine EnableWait();
    platform::Routine ShowVersus();
    platform::Routine ScaleCards(float from, float to, float seconds);
    void ShowCountdown(std::int32_t n);

    platform::Ref<ArenaAccountsBuilderService> builder_;
    platform::Ref<Arena_DataController> controller_;
    std::map<std::string, std::string> players_;
    bool closed_ = false;
};

}  // namespace Arena
