// The weapon page and its random-weapon offer, mounted on a level scene's
// canvas and pressed by pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/templates/level_canvas.h"
#include "content/templates/weapon_page.h"
#include "framework/config/super_weapon_object.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/controls/ui_buttons.h"
#include "lobby/ui/ui_weapon_drawer.h"
#include "weapons/ability/ability_controls.h"
#include "lobby/ui/weapons_ad.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/testing/scripted_ad_mediation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::SuperWeapons::SuperWeaponManager;
using Keldrath_Game::SuperWeapons::UIChangeWeapon;
using Keldrath_Game::SuperWeapons::UIWeaponDrawer;
using Localization::LocalizationManager;
using SuperWeapons::WeaponsAd;
using Template::Scriptable::TicketsRewardedData;

// Open has to run first in a test, since it fills the pointers below. They belong to the current
// world and scene: after TearDown or another level load, `page` and `offer` must not be used until
// Open or Mount sets them again.
class WeaponPageTest : public flow_testing::FlowTest {
protected:
    // A level scene whose canvas carries the page; `opened` is the saved list.
    void Open(const std::string& opened, int equipped, int weaponsKept = 15) {
        // Installed before the level loads, so that code starting with the scene already finds the
        // scripted ads.
        ads = &platform::ServicesOf(world()).Install<platform::ScriptedAdMediation>(world().dispatcher());
        unit = platform::ServicesOf(world()).keys().rewardedAdUnitAndroid;
        saves().SetPref(Prefs::CompletedLevels, 6);
        // Past the world map's one-time window, which would take the taps.
        saves().SetPref(Prefs::MapOpenTutorShowed, true);
        // The save is written before the scene loads, because the level and the page take the
        // opened and equipped weapons from it.
        saves().SetPref(Prefs::OpenedWeapons, opened);
        saves().SetPref(Prefs::CurrentSuperWeapon, equipped);
        LoadLevelScene("Level 1");
        world().StepSeconds(1.1f);  // the ad SDK starts a second after consent
        ads->DeliverInitialized();
        world().Step(flow_testing::kFrame);
        auto& list = SuperWeaponManager::Instance->weaponsList;
        // openID counts from zero, so keeping 10 leaves 0 to 9, and the default 15 leaves 0 to 14.
        // The list must be trimmed before Mount, as the page builds its cards from it.
        std::erase_if(list, [weaponsKept](const auto& w) { return w->openID >= weaponsKept; });
        tickets = TicketsRewardedData::Current();
        // Adding the negated count brings the tickets to exactly zero, so a test's later
        // AddTickets(1) means one ticket in total.
        tickets->AddTickets(-tickets->TicketsCount());
        Mount();
    }
    // Puts a new page on the current level's canvas and points `page` and `offer` at it. It is
    // apart from Open so that a test can mount the page again after loading another level without
    // resetting the save.
    void Mount() {
        platform::GameObject& root = world().Instantiate(*world().templates().Find(content::kWeaponPageTemplate),
                                                         &GameManager::Canvas->transform());
        page = root.GetComponent<UIWeaponDrawer>();
        offer = root.GetComponentInChildren<WeaponsAd>();
        world().StepSeconds(0.5f);
    }
    // Goes through the pointer, so whatever lies on top at the rectangle's centre gets the tap,
    // and the target has to be on the screen. Press and release need a frame between them to be
    // seen as two events; the 0.3 seconds let the fades and the page's slide finish.
    void TapAt(platform::RectTransform& rect) {
        platform::Input& input = world().input();
        input.SetPointer(platform::ui::ScreenCenter(rect));
        input.PressPointer();
        world().Step(flow_testing::kFrame);
        input.ReleasePointer();
        world().StepSeconds(0.3f);
    }
    // Looks through the pages, not `items`, and takes inactive cards too, so it also finds
    // coming-soon slots. Slots count from zero while the saved weapon ids count from one: weapon
    // 13 is slot 12. TapCard and Selected use the result directly, so their slot must exist.
    UIChangeWeapon* Card(int slot) {
        for (const auto& p : page->pages)
            for (auto* card : p->GetComponentsInChildren<UIChangeWeapon>(true))
                if (card->ID == slot) return card;
        return nullptr;
    }
    void TapCard(int slot) { TapAt(*Card(slot)->GetComponent<platform::RectTransform>()); }
    // The selection shows by its opacity, so a card still fading counts as not selected; let the
    // fade run out before asking.
    [[nodiscard]] bool Selected(int slot) { return Card(slot)->selection->color.a > 0.99f; }
    // Counts over `items`, which holds the weapons' cards without the coming-soon slots.
    [[nodiscard]] int SelectedCount() {
        int n = 0;
        for (const auto& item : page->items)
            if (static_cast<UIChangeWeapon*>(item.get())->selection->color.a > 0.99f) ++n;
        return n;
    }
    [[nodiscard]] int ComingSoon(int pageIndex) {
        int n = 0;
        for (auto* card : page->pages[static_cast<std::size_t>(pageIndex)]->GetComponentsInChildren<UIChangeWeapon>(true))
            if (card->comingSoon->activeSelf()) ++n;
        return n;
    }
    [[nodiscard]] std::string Header() { return page->weaponName->text(); }
    // A key without a translation stands for itself, so the expected text is never empty because
    // of a missing word.
    [[nodiscard]] static std::string Word(const std::string& key) { return LocalizationManager::Word(key).value_or(key); }
    [[nodiscard]] float StripX() { return page->pageHolder->anchoredPosition().x; }

    platform::ScriptedAdMediation* ads = nullptr;
    std::string unit;
    TicketsRewardedData* tickets = nullptr;
    UIWeaponDrawer* page = nullptr;
    WeaponsAd* offer = nullptr;
};

TEST_F(WeaponPageTest, PagesHoldEightCardsAndEndInComingSoonSlots) {
    struct Case {
        int weapons;
        int lastPageWeapons;
    };
    // With eight cards to a page, 10 weapons leave 2 on the second page and 6 coming-soon slots;
    // 14 leave 6 and 2.
    for (const Case c : {Case{10, 2}, Case{14, 6}}) {
        SCOPED_TRACE(c.weapons);
        // Each case needs its own world and save, so the fixture is taken down and set up again by
        // hand inside the loop.
        TearDown();
        SetUp();
        Open("[13]", 13, c.weapons);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->pages.size(), 2u);
        EXPECT_EQ(page->items.size(), static_cast<std::size_t>(c.weapons));
        EXPECT_EQ(ComingSoon(0), 0);
        EXPECT_EQ(ComingSoon(1), 8 - c.lastPageWeapons);
        // The bomb (slot 12) is on the second page, which opens with it.
        EXPECT_EQ(page->currentPage, c.weapons > 12 ? 1 : 0);
    }
}

// The strip at -w × (id - 1) shows page id.
TEST_F(WeaponPageTest, TheEquippedWeaponsPageOpensWithOnlyItsCardSelected) {
    Open("[13,12]", 12);  // the UFO, slot 11
    // Slot 11 with eight to a page is 11 / 8 = 1, the second page counted from zero.
    ASSERT_EQ(page->currentPage, 1);
    const float w = page->page->Prototype().GetComponent<platform::RectTransform>()->sizeDelta().x;
    EXPECT_FLOAT_EQ(StripX(), -w * 0);
    // A page is in view when its own position and the strip's cancel out; for page 1 both are
    // zero.
    EXPECT_FLOAT_EQ(page->pages[1]->GetComponent<platform::RectTransform>()->anchoredPosition().x + StripX(), 0);
    EXPECT_TRUE(Selected(11));
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(Header(), Word("weapon_ufo"));
    EXPECT_EQ(page->leftBtn->localScale().x, 1);
    // This is the last page, so the right arrow is shrunk away instead of being deactivated, and
    // the check allows for the end of the tween.
    EXPECT_LT(page->rightBtn->localScale().x, 0.01f);
    TapAt(*page->leftBtn->gameObject().GetComponent<platform::RectTransform>());
    EXPECT_EQ(page->currentPage, 0);
    // Page 0 puts the strip at -w × (0 - 1) = w, one page width to the right.
    EXPECT_FLOAT_EQ(StripX(), w);
}

TEST_F(WeaponPageTest, ATapEquipsAnOpenedWeaponAndALockedCardStaysShut) {
    Open("[13,5]", 13);
    // The bomb's card is on the second page, so the first has to be slid into view before slots 0
    // and 4 can be tapped.
    page->OpenPage(0);
    world().StepSeconds(0.3f);
    // Slot 0 is weapon 1, which "[13,5]" does not hold, so the tap must leave the saved choice at
    // 13.
    TapCard(0);  // the revive: not opened
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), 13);
    TapCard(4);  // the meteors
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), 5);
    EXPECT_TRUE(Selected(4));
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(Header(), Word("weapon_meteor"));
    // The next level's ability button shows it.
    LoadLevelScene("Level 2");
    world().Step(flow_testing::kFrame);
    ASSERT_NE(SuperWeaponManager::Instance->GetCurrentWeapon(), nullptr);
    EXPECT_EQ(SuperWeaponManager::Instance->GetCurrentWeapon()->id, 5);
    GameManager::Instance->GameStateChange(Stage::Game);
    auto* buttons = GameManager::Canvas->GetComponent<Keldrath_Game::UI::UIButtons>();
    ASSERT_NE(buttons, nullptr);
    // Called directly to have the button evaluated again once the stage is Game, before its icon
    // is read.
    static_cast<Keldrath_Game::SuperWeapons::AbilityControls*>(buttons->abilityRole())->TurnCheck();
    world().Step(flow_testing::kFrame);
    platform::Transform* icon =
        GameManager::Canvas->transform().Find(std::string("AbilityRow/") + content::kAbilityButtonName + "/Icon");
    ASSERT_NE(icon, nullptr);
    // Checks the parents as well: an icon that is active under a hidden button would not be seen.
    ASSERT_TRUE(icon->gameObject().activeInHierarchy());
    EXPECT_EQ(icon->gameObject().GetComponent<platform::Image>()->sprite, "weapon_meteor");
}

TEST_F(WeaponPageTest, TheHeaderFollowsTheLanguage) {
    Open("[13]", 13);
    auto* loc = LocalizationManager::Instance.get();
    ASSERT_NE(loc, nullptr);
    loc->ChangeLang(1);
    world().Step(flow_testing::kFrame);
    // Word looks the key up in the language set at that moment, so the expected text changes
    // together with the header's.
    EXPECT_EQ(Header(), Word("weapon_bomb"));
    EXPECT_EQ(page->weaponDesc->text(), Word("weapon_bomb_desc"));
    // No frame runs after this switch, so the header has to be rewritten during the call itself.
    loc->ChangeLang(0);
    EXPECT_EQ(Header(), Word("weapon_bomb"));
}

// 0 in a new save, or an id no asset carries: nothing selected, an empty header.
TEST_F(WeaponPageTest, WithNothingEquippedNoCardIsSelected) {
    for (const int equipped : {0, 99}) {
        SCOPED_TRACE(equipped);
        TearDown();
        SetUp();
        Open("[]", equipped);
        world().Step(flow_testing::kFrame);
        // The level adds the bomb only after its level; keep the save's choice.
        saves().SetPref(Prefs::CurrentSuperWeapon, equipped);
        // Open has already built the page from the earlier value, so the restored choice shows
        // only after a redraw.
        page->Redraw();
        world().StepSeconds(0.3f);
        EXPECT_EQ(SelectedCount(), 0);
        EXPECT_EQ(Header(), "");
        // With no equipped weapon to take a page from, the first one opens.
        EXPECT_EQ(page->currentPage, 0);
    }
}

TEST_F(WeaponPageTest, AHiddenWeaponIsAComingSoonSlotUntilItOpens) {
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        TearDown();
        SetUp();
        // Weapon 15 is slot 14. The second page is filled up to eight slots, 8 to 15, so Card
        // finds the slot in both cases; what changes is whether it holds a weapon or a coming-soon
        // card.
        Open(opened ? "[13,15]" : "[13]", 13);
        const UIChangeWeapon* slot = Card(14);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->comingSoon->activeSelf(), !opened);
        const bool listed = std::any_of(page->items.begin(), page->items.end(),
                                        [](const auto& item) { return item->ID == 14; });
        EXPECT_EQ(listed, opened);
        // The list still carries all fifteen weapons; the hidden one is left out of `items` until
        // the save has it opened.
        EXPECT_EQ(page->items.size(), opened ? 15u : 14u);
    }
}

// The offer.

TEST_F(WeaponPageTest, WithEveryWeaponOpenedTheOfferIsHiddenAndDoesNothing) {
    // Weapon 15 is missing from this list and the offer still counts everything as opened, because
    // a hidden weapon is not one it can give.
    Open("[1,2,3,4,5,6,7,8,9,10,11,12,13,14]", 13);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    const std::string before = saves().GetPref(Prefs::OpenedWeapons).AsString();
    // With a ticket at hand the offer could pay, so a count still at 1 shows that it refused, not
    // that it lacked the means.
    tickets->AddTickets(1);
    // A hidden offer cannot be tapped, so its methods are called directly to show that they guard
    // themselves. AddWeaponReward answers false when there is nothing left to give.
    offer->AddWeapon();
    EXPECT_EQ(tickets->TicketsCount(), 1);
    EXPECT_EQ(saves().GetPref(Prefs::OpenedWeapons).AsString(), before);
    EXPECT_FALSE(offer->AddWeaponReward());
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), 13);
}

TEST_F(WeaponPageTest, TheOfferPaysByTicketOrWatchedAdAndAClosedAdLeavesItUsable) {
    struct Case {
        const char* name;
        int tickets;
        bool adPays;
        bool given;
    };
    for (const Case c : {Case{"ticket", 1, false, true}, Case{"ad watched", 0, true, true},
                         Case{"ad closed early", 0, false, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Open("[13]", 13);
        tickets->AddTickets(c.tickets);
        // The ad is made ready even for the ticket case, so the button is usable in all three and
        // the outcome depends on the case's own values.
        ads->SetReady(platform::AdFormat::Rewarded, unit, true);
        ads->DeliverLoaded(platform::AdFormat::Rewarded, unit);
        world().Step(flow_testing::kFrame);
        ASSERT_TRUE(offer->rewardedButton.button->IsInteractable());
        // Ads may have been shown before this point, so the test looks for one more than there
        // were instead of a fixed number.
        const std::size_t shows = ads->shows().size();
        TapAt(*offer->GetComponent<platform::RectTransform>());
        if (c.tickets == 0) {
            ASSERT_EQ(ads->shows().size(), shows + 1);
            EXPECT_EQ(ads->shows().back().placement, WeaponsAd::kPlacement);
            if (c.adPays) ads->DeliverReward(unit);
            ads->DeliverHidden(platform::AdFormat::Rewarded, unit);
            // A reward may still arrive for a while after the ad closes, so an unpaid ad is
            // settled only when that grace has run out; checking sooner would prove nothing.
            world().StepSeconds(AnalyticsManager::Instance->rewardAfterCloseGrace + 0.3f);
        }
        // Zero in every case: the ticket was spent, or there was none to begin with.
        EXPECT_EQ(tickets->TicketsCount(), 0);
        const int equipped = saves().GetInt(Prefs::CurrentSuperWeapon);
        // The gift comes from the weapons not yet opened, so it can never be 13 again, and a
        // changed id is enough to show that it was equipped.
        EXPECT_EQ(equipped != 13, c.given);
        EXPECT_EQ(SuperWeaponManager::Instance->OpenedWeapons().size(), c.given ? 2u : 1u);
        if (c.given) {
            // Written to the file, equipped, and selected on its page.
            EXPECT_NE(saves().GetPref(Prefs::OpenedWeapons).AsString(), "[13]");
            const auto* weapon = page->Equipped();
            ASSERT_NE(weapon, nullptr);
            EXPECT_TRUE(Selected(weapon->openID));
            EXPECT_EQ(SelectedCount(), 1);
            // The gift is random, so the expected page is worked out from it: slot 4 gives 4 / 8 =
            // 0, slot 11 gives 1.
            EXPECT_EQ(page->currentPage, weapon->openID / UIWeaponDrawer::kItemsPerPage);
        } else {
            // A new ad is loaded after the closed one; the button must accept it, which shows that
            // the closed ad left no pending state behind.
            ads->DeliverLoaded(platform::AdFormat::Rewarded, unit);
            world().Step(flow_testing::kFrame);
            EXPECT_TRUE(offer->rewardedButton.button->IsInteractable());
        }
    }
}

TEST_F(WeaponPageTest, WithoutAnAdTheOfferGivesNothingAndStaysUsable) {
    Open("[13]", 13);
    ads->SetReady(platform::AdFormat::Rewarded, unit, false);
    offer->AddWeapon();
    // Open left no tickets and no ad is ready, so nothing can pay. The wait covers the time in
    // which a late reward would still be taken.
    world().StepSeconds(AnalyticsManager::Instance->rewardAfterCloseGrace + 0.3f);
    EXPECT_EQ(saves().GetInt(Prefs::CurrentSuperWeapon), 13);
    EXPECT_EQ(SuperWeaponManager::Instance->OpenedWeapons().size(), 1u);
    EXPECT_TRUE(offer->gameObject().activeSelf());
}

// The page and the offer go with their scene; a ticket spent later in a
// fight reaches neither.
TEST_F(WeaponPageTest, ThePersistentListenersGoWithThePage) {
    Open("[13]", 13);
    // The counts are taken with one page mounted and compared relatively, since other objects may
    // listen as well.
    const std::size_t ticketListeners = tickets->UpdateTickets.Count();
    const std::size_t loaded = AnalyticsManager::Instance->_onRewardedLoaded.Count();
    const std::size_t languages = LocalizationManager::Instance->OnChangeLanguage.Count();
    // Each pass drops the page with its scene, and the first two mount another. A listener left
    // behind would add one on every pass, so coming back to one below the start shows that each
    // page took its own away.
    for (int i = 0; i < 3; ++i) {
        LoadLevelScene("Level 1");
        // A few frames let the old scene's objects finish going before a new page is mounted or
        // the listeners are counted.
        for (int f = 0; f < 3; ++f) world().Step(flow_testing::kFrame);
        if (i < 2) Mount();
    }
    // The last level has no page: one listener fewer on each.
    EXPECT_EQ(tickets->UpdateTickets.Count(), ticketListeners - 1);
    EXPECT_EQ(AnalyticsManager::Instance->_onRewardedLoaded.Count(), loaded - 1);
    EXPECT_EQ(LocalizationManager::Instance->OnChangeLanguage.Count(), languages - 1);
    tickets->AddTickets(1);
    // SubTickets takes a signed change, so -1 brings the count from 1 back to 0. Both calls notify
    // the listeners, and a leftover one would reach into a destroyed page.
    tickets->SubTickets(-1);
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(tickets->TicketsCount(), 0);
}

}  // namespace
