// The launch offers' choice: which positions the remote text allows and
// which set's pack the pack offer sells; the chest offer's sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/offers/ui_launch_offer.h"
#include "shop/offers/ui_launch_offer_pack_chest.h"
#include "shop/window/ui_shop_window.h"

namespace {

using UI::Shop::UIShopWindow;
using Choice = UI_LaunchOffer_PackUI::Choice;

// The text is split at commas, and spaces around a part and a leading sign are accepted. A part
// that is not wholly a whole number is dropped without harm to its neighbours: "3x" and "2.5"
// vanish, as does 99999999999, too large for an int, while the 0 after it stays.
TEST(LaunchOffers, TheRemoteTextAllowsItsWholeNumbers) {
    const struct {
        const char* text;
        std::vector<int> allowed;
    } cases[] = {{"1,3,4", {1, 3, 4}}, {"1, 3,x", {1, 3}}, {"1,,3", {1, 3}}, {"", {}},
                 {" -1 ,+2", {-1, 2}}, {"3x,2.5", {}},     {"99999999999,0", {0}}};
    for (const auto& c : cases) EXPECT_EQ(UIShopWindow::AllowedPositions(c.text), c.allowed) << '"' << c.text << '"';
}

// With both packs unbought the draw decides: 0.7 gives the current set's pack, 0.5 and 0.2 the
// second's. Once one is bought the other is offered whatever the draw. `forced` prefers the second
// pack even at 0.9, but never brings back a bought one.
TEST(LaunchOffers, ThePackOfferSellsAPackNotYetBought) {
    const struct {
        bool currentBought, secondBought, forced;
        float draw;
        Choice choice;
    } cases[] = {
        {false, false, false, 0.7f, Choice::Current}, {false, false, false, 0.5f, Choice::Second},
        {false, false, false, 0.2f, Choice::Second},  {true, false, false, 0.9f, Choice::Second},
        {false, true, false, 0.1f, Choice::Current},  {true, true, false, 0.9f, Choice::None},
        {false, false, true, 0.9f, Choice::Second},   {false, true, true, 0.9f, Choice::Current},
        {true, true, true, 0.9f, Choice::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UI_LaunchOffer_PackUI::ChoosePack(c.currentBought, c.secondBought, c.forced, c.draw), c.choice)
            << c.currentBought << c.secondBought << c.forced << " " << c.draw;
}

// Of these counts only four slots has a sound of its own; fewer, more and none at all share the
// other.
TEST(LaunchOffers, TheChestOffersSoundFollowsItsSlots) {
    using Fx = audioManager::FxType;
    for (const auto& [slots, fx] : {std::pair{3, Fx::onSpecialPack}, std::pair{4, Fx::onStarterPack},
                                    std::pair{5, Fx::onSpecialPack}, std::pair{0, Fx::onSpecialPack}})
        EXPECT_EQ(UI::Shop::UI_LaunchOffer_PackChest::RevealSound(slots), fx) << slots;
}

}  // namespace
