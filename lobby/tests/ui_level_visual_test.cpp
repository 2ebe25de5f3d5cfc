// The lobby's level strip: item states by the level's place in its group,
// its marks, and strips shorter than a group.
#include <string>
#include <vector>

#include "framework/levels/levels_regions_data.h"
#include "lobby/ui/ui_level_visual.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/image.h"

namespace {

using UI::UILevelVisual;
using UI::UILevelVisualItem;
using S = UILevelVisualItem::EVisualItemState;
using Region = Keldrath_Game::Scriptable::LevelsRegionsData::Region;

// States tells these apart by exact equality, so the three must stay distinct; two equal colours
// would make it read one state as another.
constexpr platform::Color kPassed{0, 1, 0, 1}, kCurrent{1, 1, 0, 1}, kLocked{0.5f, 0.5f, 0.5f, 1};

class LevelStripTest : public platform::testing::WorldTest {
protected:
    // Builds a new strip under its own "Progress" object on every call, so one test can hold
    // several without sharing cells. The boss item stands outside `items`, which keeps it out of
    // what States returns.
    UILevelVisual& Strip(int items) {
        platform::GameObject& o = world().CreateObject("Progress");
        auto* strip = o.AddComponent<UILevelVisual>();
        for (int i = 0; i < items; ++i) {
            platform::GameObject& cell = world().CreateObject("Step", &o.transform());
            auto* item = cell.AddComponent<UILevelVisualItem>();
            item->background = cell.AddComponent<platform::Image>();
            item->state = {{S::Completed, "done", kPassed}, {S::Current, "now", kCurrent}, {S::Future, "ahead", kLocked}};
            strip->items.emplace_back(item);
        }
        strip->bossItem = world().CreateObject("Boss", &o.transform()).AddComponent<UILevelVisualItem>();
        return *strip;
    }
    // The items' states, and what their tints say: each shown item must wear
    // its state's colour (the strip's only telling of passed from locked).
    static std::string States(const UILevelVisual& strip) {
        std::string out;
        for (const auto& item : strip.items) {
            if (!item->gameObject().activeSelf()) {
                out += '-';
                continue;
            }
            const platform::Color tint = item->background->color;
            const char* byTint = tint == kPassed ? "C" : tint == kCurrent ? "N" : tint == kLocked ? "F" : "?";
            // The state's number indexes "CNF", so Completed, Current and Future must be 0, 1 and
            // 2 in that order.
            const char byState = "CNF"[static_cast<int>(item->Current())];
            // A tint that disagrees with the state gives '?', so a Current item wearing the passed
            // colour turns "CCCN" into "CCC?" and the comparison fails at that very place.
            out += byTint[0] == byState ? std::string(1, byState) : std::string("?");
        }
        return out;
    }
};

TEST_F(LevelStripTest, ItemsFollowTheLevelsPlaceInItsGroup) {
    struct Case {
        int L;
        const char* states;
        bool bossPulses;
    };
    // L counts from zero and wraps by the group of ten: 3 makes the fourth item current, 9 is the
    // last place, where the boss pulses, and 10 wraps to place 0 of the next group. The tenth item
    // is hidden in every case.
    for (const Case& c : {Case{3, "CCCNFFFFF-", false}, Case{9, "CCCCCCCCC-", true}, Case{10, "NFFFFFFFF-", false}}) {
        UILevelVisual& strip = Strip(10);
        strip.Show(10, c.L, nullptr, "");
        EXPECT_EQ(States(strip), c.states) << c.L;
        EXPECT_EQ(strip.Pulsing() == &strip.bossItem->transform(), c.bossPulses) << c.L;
    }
}

TEST_F(LevelStripTest, ShortStripsAndGroupsWithoutLevelsStayInBounds) {
    UILevelVisual& shortStrip = Strip(3);
    // Place 5 lies beyond the three items, so each reads as passed and none is current.
    shortStrip.Show(10, 5, nullptr, "");
    EXPECT_EQ(States(shortStrip), "CCC");
    UILevelVisual& none = Strip(3);
    // A group of zero or fewer levels has no place to show, so the strip must hide itself instead
    // of dividing by the group's size.
    none.Show(0, 5, nullptr, "");
    EXPECT_FALSE(none.gameObject().activeSelf());
    UILevelVisual& negative = Strip(3);
    negative.Show(-2, 5, nullptr, "");
    EXPECT_FALSE(negative.gameObject().activeSelf());
}

TEST_F(LevelStripTest, ChestAndHardMarksAheadOnlyTheHardOneWinning) {
    Region region;
    for (int i = 1; i <= 10; ++i) region.levels.push_back("Level " + std::to_string(i));
    // "Level 8" is in both lists on purpose: it forces the choice between the two marks.
    region.additionalChests = {{"Level 2", "Wood"}, {"Level 6", "Wood"}, {"Level 8", "Wood"}};
    region.additionalHardLevels = {{"Level 8"}};
    UILevelVisual& strip = Strip(9);
    for (auto& item : strip.items) item->icons = {{UILevelVisualItem::IconKind::Chest, "chest"},
                                                  {UILevelVisualItem::IconKind::HardLevel, "hard"}};
    // Level 3 from zero is "Level 4", and items[i] stands for "Level i+1": items[1] is a chest
    // behind the player, items[5] a chest ahead, items[7] the level with both marks and items[4]
    // one with none.
    strip.Show(10, 3, &region, "Level 4");
    EXPECT_FALSE(strip.items[1]->IconShown());  // passed already
    EXPECT_EQ(strip.items[5]->IconSprite(), "chest");
    EXPECT_EQ(strip.items[7]->IconSprite(), "hard");
    EXPECT_FALSE(strip.items[4]->IconShown());
}

}  // namespace
