#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class LeguesListData;

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace platform
namespace Template::Scriptable {
class FakePlayerObject;
class LegueDataObject;
}  // namespace Template::Scriptable
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaLegueChestWidget;
class ArenaViewLeaderboardItem;
class ArenaViewNextLegueScreen;
class ArenaViewUIManager;

// The arena window's league leaderboard: the league (name, colours, chest),
// the top three apart and the rows around the player. After a match the
// player's row counts from the rating shown last to the current one and to
// its new place, with the tab bar and the page's controls taking no input,
// then hands over to the next-league screen when the league changed.
class ArenaViewLeaderboard : public platform::Component {
public:
    static constexpr float kMoveWait = 0.5f;
    static constexpr float kMoveTime = 2.0f;

    platform::Ref<platform::GameObject> window;
    platform::Ref<platform::Text> text;  // the league's name
    platform::Ref<platform::Image> legueImage, gradientTop, gradientBottom;
    // Top to bottom on the screen: the best place shown first.
    std::vector<platform::Ref<ArenaViewLeaderboardItem>> mainItems;
    std::vector<platform::Ref<ArenaViewLeaderboardItem>> topPlayersItems;
    platform::Ref<platform::GameObject> equipNofitification;
    platform::Ref<ArenaLegueChestWidget> arenaLegueChestWidget;
    // Input receivers switched off while the board animates (the tab bar's too).
    std::vector<platform::Ref<platform::CanvasGroup>> toDisableForAnimation;

    void Init(Arena::Arena_DataController& record, ArenaViewNextLegueScreen* next, ArenaViewUIManager& ui);
    void Show();
    void Hide();
    void Redraw();
    // The end of every animation: the rating shown becomes the current one
    // (saved), input comes back, then a league change or a redraw.
    void UpdateAllItems();
    [[nodiscard]] bool IsShowed() const;
    [[nodiscard]] bool IsAnimated() const noexcept { return isAnimated_; }
    [[nodiscard]] const Template::Scriptable::LegueDataObject* Legue() const noexcept { return legue_; }
    [[nodiscard]] std::int32_t LastPlayerPlace() const noexcept { return lastPlayerPlace_; }

    void Update() override;
    void OnDestroy() override;

private:
    void SetReceivers(bool on);
    void StartMove();
    [[nodiscard]] const LeguesListData* Legues() const;
    [[nodiscard]] ArenaViewLeaderboardItem* PlayerItem() const;

    platform::Ref<Arena::Arena_DataController> record_;
    platform::Ref<ArenaViewNextLegueScreen> next_;
    platform::Ref<ArenaViewUIManager> ui_;
    Template::Scriptable::LegueDataObject* legue_ = nullptr;
    std::int32_t lastPlayerPlace_ = 0;
    bool isAnimated_ = false;
    // The move: waiting, then counting.
    bool moving_ = false;
    float moveTime_ = 0;
    std::int32_t fromRating_ = 0, toRating_ = 0, fromPlace_ = 0, toPlace_ = 0;
};

}  // namespace ArenaView
