// The shop visit: tab, coin lot, pop-up, free chest, back; what it leaves
// alone (a covered control, a chest priced in gems) and how it reaches a lot
// out of the scroll view's sight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/shop_rules.h"

namespace {

using demo::Screen;
using demo::ScreenElement;
using demo::ShopRules;

// The text comes last here, unlike in the element itself, so that controls without a label can
// leave it out.
ScreenElement At(const char* name, const char* parent, platform::Rect rect, bool interactable,
                 const char* text = "") {
    return {name, parent, text, rect, interactable};
}

// Plays one visit look by look and records what the rules ask for. The clock runs on through the
// whole test, so waits inside the rules see time pass between one page and the next.
struct Visit {
    ShopRules rules;
    std::vector<std::string> taps, lines;
    std::vector<platform::Vector2> tapsAt;
    std::vector<std::pair<platform::Vector2, platform::Vector2>> drags;
    float time = 0;

    Visit() {
        // The callback holds this object's address, so a Visit must stay where it was built and
        // not be copied or moved.
        rules.onLine = [this](const std::string& line) { lines.push_back(line); };
    }
    // One look a tenth of a second after the last.
    bool Look(std::vector<ScreenElement> elements, bool lobby = true) {
        Screen s;
        s.width = 1080;
        s.height = 1920;
        // The clock moves before the look, so the first look happens at 0.1 and no two share a
        // time.
        s.time = time += 0.1f;
        s.elements = std::move(elements);
        return rules.Step(
            s, lobby,
            [&](platform::Vector2 at, const char* rule) {
                taps.emplace_back(rule);
                tapsAt.push_back(at);
            },
            [&](platform::Vector2 from, platform::Vector2 to, const char*) { drags.emplace_back(from, to); });
    }
    void LookFor(float seconds, const std::vector<ScreenElement>& elements) {
        // The end is fixed before the loop, and Look itself advances the time. Two seconds give
        // about twenty looks at the same page.
        for (const float end = time + seconds; time < end;) Look(elements);
    }
};

// The view covers 20 to 1060 across and 300 to 1580 up; a lot at y = 1200 is inside it and one at
// y = 100 ends at 200, below it.
const platform::Rect kViewport{20, 300, 1040, 1280};

std::vector<ScreenElement> Lobby() {
    return {At("PlayButton", "Battle", {400, 500, 280, 120}, true),
            At("ShopTab", "Grid", {0, 0, 180, 150}, true), At("BattleTab", "Grid", {360, 0, 180, 150}, true)};
}

// The shop page with the coin lot at `coinY` and the chest lot at `chestY`.
std::vector<ScreenElement> Page(float coinY, float chestY, const char* coinPrice, const char* chestPrice) {
    std::vector<ScreenElement> page = Lobby();
    // Relies on Play being the first element that Lobby() lists.
    page.erase(page.begin());  // Play is on the battle page only
    page.push_back(At("Viewport", "ShopWindow", kViewport, false));
    page.push_back(At("GoldContainer", "Content", {20, coinY - 100, 1040, 800}, false));
    page.push_back(At("Amount", "GoldItem 0", {100, coinY + 200, 230, 70}, false, "1 000"));
    // Both lots name their button "Buy", so only the parent tells coins from chest. The amount
    // shares the coin lot's parent, which ties the "1 000" in the reported line to this purchase.
    page.push_back(At("Buy", "GoldItem 0", {100, coinY, 224, 100}, true, coinPrice));
    page.push_back(At("Buy", "ChestItem 0", {100, chestY, 224, 100}, true, chestPrice));
    return page;
}

TEST(ShopRules, OpensTheTabBuysTheCoinLotAnswersThePopupTakesTheFreeChestAndGoesBack) {
    Visit v;
    EXPECT_FALSE(v.Look(Lobby(), false)) << "no lobby, no visit";
    EXPECT_TRUE(v.Look(Lobby()));
    v.LookFor(2, Page(1200, 600, "", "FREE"));
    EXPECT_EQ(v.taps, (std::vector<std::string>{"shop tab"})) << "no price yet: no purchase";
    v.LookFor(1, Page(1200, 600, "$0.99", "FREE"));
    // The reward window lies over an unchanged page, so its button has to be answered before the
    // lots beneath it.
    std::vector<ScreenElement> popup = Page(1200, 600, "$0.99", "FREE");
    popup.push_back(At("GetRewardWindow", "ShopWindow", {0, 0, 1080, 1920}, false));
    popup.push_back(At("Continue", "Body", {330, 600, 420, 120}, true, "Continue"));
    v.LookFor(1.5f, popup);  // the tap takes it away
    v.LookFor(2, Page(1200, 600, "$0.99", "FREE"));
    // Each step appears once although every page was shown for many looks, so the rules must not
    // repeat a tap on each look.
    EXPECT_EQ(v.taps, (std::vector<std::string>{"shop tab", "shop buy coins", "shop reward", "shop free chest",
                                                "shop leave"}));
    EXPECT_EQ(v.lines, (std::vector<std::string>{"shop: bought 1 000 for $0.99", "shop: free chest"}));
    EXPECT_TRUE(v.rules.done());
    EXPECT_FALSE(v.Look(Lobby())) << "once a round";
}

TEST(ShopRules, LeavesAChestPricedInGemsAndNeverPressesACoveredLot) {
    Visit v;
    v.Look(Lobby());
    std::vector<ScreenElement> covered = Page(1200, 600, "$0.99", "150");
    // An offer's control lies over the coin lot's middle.
    covered.push_back(At("CloseButton", "Offer", {150, 1150, 200, 200}, true));
    v.LookFor(3, covered);
    EXPECT_EQ(v.taps, (std::vector<std::string>{"shop tab"}));
    v.LookFor(6, Page(1200, 600, "$0.99", "150"));
    EXPECT_EQ(v.taps, (std::vector<std::string>{"shop tab", "shop buy coins", "shop leave"}))
        << "a store that does not answer is given up; the chest costs gems";
    // A purchase is reported only once its reward has been seen, so an unanswered tap leaves no
    // line.
    EXPECT_TRUE(v.lines.empty());
}

TEST(ShopRules, DragsALotOutOfSightIntoTheViewByAStripWithoutControls) {
    Visit v;
    v.Look(Lobby());
    // The chest lot lies below the view; the coin lot is bought first.
    v.LookFor(2, Page(1200, 100, "$0.99", "FREE"));
    std::vector<ScreenElement> popup = Page(1200, 100, "$0.99", "FREE");
    popup.push_back(At("GetRewardWindow", "ShopWindow", {0, 0, 1080, 1920}, false));
    popup.push_back(At("Continue", "Body", {330, 600, 420, 120}, true));
    v.LookFor(1.5f, popup);
    v.LookFor(1, Page(1200, 100, "$0.99", "FREE"));
    // Asserted because front() needs at least one drag.
    ASSERT_FALSE(v.drags.empty());
    const auto [from, to] = v.drags.front();
    EXPECT_GT(to.y, from.y) << "the page goes up to bring a lower lot in";
    // The lots' buttons reach from 100 to 100 + 224 = 324 across, so the finger has to come down
    // outside that strip.
    EXPECT_TRUE(from.x < 100 || from.x > 324) << "the press lands on no lot";
    // The chest now stands at 700, inside the view, as it would after the drag, and can be taken.
    v.LookFor(2, Page(1200, 700, "$0.99", "FREE"));
    EXPECT_EQ(v.taps.back(), "shop leave");
    EXPECT_EQ(v.lines.back(), "shop: free chest");
}

}  // namespace
