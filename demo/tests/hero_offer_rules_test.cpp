// The hero offer's rules: the whole offer is read first (still, with its close
// button), a priced hero is bought once per round and told once the window
// has gone, anything else is closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/hero_offer_rules.h"

namespace {

using demo::Screen;
using demo::ScreenElement;

Screen Window(const std::string& price, bool closeShown, float y = 790) {
    Screen s;
    s.elements.push_back({"HeroName", "Body", "Hero Hammer", {340, 1130, 400, 60}, false});
    s.elements.push_back({"BuyHeroButton", "Body", price, {410, y, 260, 100}, true});
    if (closeShown) s.elements.push_back({"CloseButton", "Body", "Close", {680, 1160, 220, 80}, true});
    return s;
}

TEST(HeroOfferRules, BuysOncePerRoundWhenPricedAndClosesEverythingElse) {
    demo::HeroOfferRules rules;
    std::vector<std::string> taps, bought;
    rules.onPurchase = [&](const std::string& label, const std::string& price) { bought.push_back(label + " " + price); };
    const auto tap = [&](platform::Vector2, const char* rule) { taps.emplace_back(rule); };
    EXPECT_FALSE(rules.Step(Screen{}, tap)) << "no window";
    EXPECT_TRUE(rules.Step(Window("$8.99", false, 700), tap));  // scaling in
    EXPECT_TRUE(rules.Step(Window("$8.99", false), tap));       // still, no close button yet
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(rules.Step(Window("$8.99", true), tap));
    EXPECT_EQ(taps, std::vector<std::string>{"buy hero"});
    EXPECT_TRUE(rules.Step(Window("$8.99", true), tap)) << "waiting for the store";
    EXPECT_TRUE(bought.empty());
    EXPECT_FALSE(rules.Step(Screen{}, tap));
    EXPECT_EQ(bought, std::vector<std::string>{"Hero Hammer $8.99"});
    // Another offer, priced or not, is closed.
    for (const char* price : {"$4.99", "Get"}) {
        taps.clear();
        (void)rules.Step(Window(price, true), tap);
        (void)rules.Step(Window(price, true), tap);
        EXPECT_EQ(taps, std::vector<std::string>{"close offer"}) << price;
        (void)rules.Step(Screen{}, tap);
    }
    EXPECT_EQ(bought.size(), 1u);
}

}  // namespace
