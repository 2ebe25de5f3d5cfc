#pragma once

#include <functional>
#include <string>

#include "demo/screen.h"

namespace demo {

// The demo player's visit to the shop tab, once a round, the first time the
// lobby shows the tab: it buys the first coin lot once its button shows a
// price, answers the reward pop-up, takes the daily chest while its lot reads
// free (the reveal is the chest rules' part) and goes back to the battle tab.
// A lot out of the scroll view's sight is dragged into it. It presses only a
// control that is topmost at its own centre. While the visit lasts these rules
// own the screen.
class ShopRules {
public:
    using TapFn = std::function<void(platform::Vector2 at, const char* rule)>;
    using DragFn = std::function<void(platform::Vector2 from, platform::Vector2 to, const char* rule)>;

    // Names the shop page gives its parts.
    static constexpr const char* kTab = "ShopTab";
    static constexpr const char* kPage = "GoldContainer";
    static constexpr const char* kViewport = "Viewport";
    static constexpr const char* kCoinLot = "GoldItem 0";
    static constexpr const char* kChestLot = "ChestItem 0";
    static constexpr const char* kLotButton = "Buy";
    static constexpr const char* kLotAmount = "Amount";
    static constexpr const char* kPopup = "GetRewardWindow";
    static constexpr const char* kPopupButton = "Continue";

    // One line per deed: "shop: bought 1 000 for $0.99", "shop: free chest".
    std::function<void(const std::string& line)> onLine;

    // True when the shop took this look (a tap or drag planned, or a wait).
    // `lobbyShows`: the lobby's battle page with Play is on the screen.
    bool Step(const Screen& screen, bool lobbyShows, const TapFn& tap, const DragFn& drag);

    [[nodiscard]] bool done() const noexcept { return stage_ == Stage::Done; }

private:
    enum class Stage { NotYet, Opening, Shopping, Done };
    enum class Want { CoinLot, FreeChest, Leave };

    bool Shop(const Screen& screen, const TapFn& tap, const DragFn& drag);
    bool Leave(const Screen& screen, const TapFn& tap);

    Stage stage_ = Stage::NotYet;
    Want want_ = Want::CoinLot;
    float stageAt_ = 0;      // game seconds the stage began
    float lastActAt_ = -1;   // game seconds of the last tap or drag
    float popupAt_ = -1;     // game seconds the pop-up was first seen
    float coveredAt_ = -1;   // game seconds the wanted lot was first seen covered
    bool awaitingPopup_ = false;
    int drags_ = 0;
    int reopenings_ = 0;
    platform::Rect lastTarget_{};
    std::string amount_, price_;
};

}  // namespace demo
