/*
 * Checks the helpers of Extensions and BossGameplay_Extensions: random picks, list access, enums,
 * text, angles, visibility and time. Random helpers are judged by repeated draws, either comparing
 * the share of a result with its expected value within a tolerance or making sure a forbidden
 * result never turns up. Helpers with a fixed answer are compared with tables or single values,
 * with empty, zero and out-of-range input among them. The world fixture supplies the time, clock,
 * camera and objects that some helpers act on or are compared with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/utils/boss_gameplay_extensions.h"
#include "framework/utils/extensions.h"
#include "platform/io/clock.h"
#include "platform/render/camera.h"
#include "platform/tests/world_fixture.h"

namespace Content::Scripts {
namespace {

enum class Colour { Red = 0, Green = 1, Blue = 2 };

}  // namespace

// A specialisation must stand in a namespace that encloses the template, so the unnamed namespace
// is closed around it. It also has to come before the first random draw of a Colour, which would
// otherwise instantiate the general template.
template <>
struct EnumMembers<Colour> : ContiguousEnumMembers<Colour, 3> {};

namespace {

class ExtensionsTest : public platform::testing::WorldTest {};

TEST_F(ExtensionsTest, WeightedPickNeverPicksZeroWeights) {
    // Zeros stand at the start, in the middle and at the end, since a running sum can slip onto a
    // zero weight at either edge of the range.
    const std::vector<std::vector<float>> tables = {{0, 1, 0}, {0, 2, 0, 3, 0}, {5, 0}, {0, 0, 1}};
    for (const auto& weights : tables) {
        std::map<int, int> counts;
        for (int i = 0; i < 5000; ++i) ++counts[Extensions::ChooseRandomIndexFromWeights(weights)];
        for (const auto& [index, count] : counts) {
            // Stops the test on a negative index, which the cast below would turn into a huge
            // position.
            ASSERT_GE(index, 0);
            EXPECT_GT(weights[static_cast<std::size_t>(index)], 0)
                << "picked zero weight at " << index;
        }
    }
    std::map<int, int> counts;
    for (int i = 0; i < 20000; ++i)
        ++counts[Extensions::ChooseRandomIndexFromWeights({1.0f, 3.0f})];
    // The weight 3 out of a total of 4 gives 0.75. The spread of 20000 draws is about 0.003, so
    // 0.02 leaves ample room for chance.
    EXPECT_NEAR(counts[1] / 20000.0, 0.75, 0.02);

    // With nothing to choose from the result is -1, so callers must test it before indexing. A
    // negative weight counts as no weight: of -1, 0 and 2 only index 2 can come up.
    EXPECT_EQ(Extensions::ChooseRandomIndexFromWeights(std::vector<float>{}), -1);
    EXPECT_EQ(Extensions::ChooseRandomIndexFromWeights({0.0f, 0.0f}), -1);
    EXPECT_EQ(Extensions::ChooseRandomIndexFromWeights({-1.0f, 0.0f, 2.0f}), 2);
}

TEST_F(ExtensionsTest, RecalculateWeightsNormalises) {
    std::vector<float> w{1, 3};
    Extensions::RecalculateWeights(w);
    EXPECT_FLOAT_EQ(w[0], 0.25f);
    EXPECT_FLOAT_EQ(w[1], 0.75f);
    // A sum of zero leaves the weights as they are; dividing by it would fill the list with NaN.
    std::vector<float> zero{0, 0};
    Extensions::RecalculateWeights(zero);
    EXPECT_EQ(zero, (std::vector<float>{0, 0}));
}

TEST_F(ExtensionsTest, ShuffleGivesEveryOrderAlike) {
    std::map<std::array<int, 3>, int> counts;
    constexpr int kRuns = 60000;
    for (int i = 0; i < kRuns; ++i) {
        std::array<int, 3> items{0, 1, 2};
        Extensions::Shuffle(items);
        ++counts[items];
    }
    // The loop below visits only orders that occurred, so a missing order has to be caught here.
    // Each of the six should come up about 10000 times, give or take 1000.
    ASSERT_EQ(counts.size(), 6u);
    // Swapping with the whole range instead would give 8889 or 11111 here.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, kRuns / 6, kRuns / 60);

    std::vector<std::string> none;
    Extensions::Shuffle(none);
    std::vector<std::string> one{"a"};
    Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"a"});
}

TEST_F(ExtensionsTest, IndexedPicksClampFromAbove) {
    const std::vector<int> items{10, 20, 30};
    struct Case {
        int n, last, zero;
    };
    // Index 3 is the first one past the end: there one helper gives the last item, 30, and the
    // other falls back to the first, 10. Both turn -1 into the first item.
    const Case cases[] = {{0, 10, 10}, {2, 30, 30}, {3, 30, 10}, {9, 30, 10}, {-1, 10, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::GetItemNOrLast(items, c.n), c.last) << c.n;
        EXPECT_EQ(Extensions::GetItemNOrZero(items, c.n), c.zero) << c.n;
    }
    for (int i = 0; i < 50; ++i) {
        const int v = Extensions::GetItemNOrRandom(items, 5);
        EXPECT_TRUE(v == 10 || v == 20 || v == 30);
    }
}

TEST_F(ExtensionsTest, ExpectNMovesHitsToTheNeighbour) {
    struct Case {
        int count, n, neverSeen, favoured;
    };
    // The neighbour of n gets two draws' worth of chance.
    const Case cases[] = {{4, 3, 3, 2}, {5, 3, 3, 4}, {3, 0, 0, 1}};
    // A draw that hits n moves up by one, or down by one if n is the last index. For 4 items and n
    // = 3, index 2 gets its own quarter and that of 3, so 0.5.
    for (const Case& c : cases) {
        const std::vector<int> items(static_cast<std::size_t>(c.count), 0);
        std::map<int, int> counts;
        for (int i = 0; i < 8000; ++i) ++counts[Extensions::GetRandomIndexExpectN(items, c.n)];
        EXPECT_EQ(counts.count(c.neverSeen), 0u);
        EXPECT_NEAR(counts[c.favoured] / 8000.0, 2.0 / c.count, 0.03);
    }
    // A single item has no neighbour to move to, so its index is returned although it is the
    // excluded one.
    EXPECT_EQ(Extensions::GetRandomIndexExpectN(std::vector<int>{7}, 0), 0);
}

TEST_F(ExtensionsTest, EmptyListsDoNotCrash) {
    const std::vector<std::string> empty;
    // The two index helpers differ on an empty list, 0 against -1, and the 0 is no valid position
    // either.
    EXPECT_EQ(Extensions::GetRandomIndex(empty), 0);
    EXPECT_EQ(Extensions::GetRandomIndexExpectN(empty, 0), -1);
    EXPECT_EQ(Extensions::GetRandomItem(empty), "");
    EXPECT_EQ(Extensions::GetItemNOrLast(empty, 2), "");
    EXPECT_EQ(Extensions::GetRandomItemExpectNItem(empty, std::string("x")), "");
    EXPECT_EQ(BossGameplay_Extensions::GetRandomItem(empty), "");
    EXPECT_TRUE(Extensions::GetRandomItemsWithoutRepeats(empty, 0).empty());
}

TEST_F(ExtensionsTest, ExpectNItemAvoidsTheItem) {
    const std::vector<std::string> items{"a", "b", "a", "c"};
    // The exclusion goes by value and not by position, so both copies of the item are avoided. If
    // nothing else is in the list, as in the second one, the item is returned after all.
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(Extensions::GetRandomItemExpectNItem(items, std::string("a")), "a");
    const std::vector<std::string> same{"a", "a"};
    EXPECT_EQ(Extensions::GetRandomItemExpectNItem(same, std::string("a")), "a");
}

TEST_F(ExtensionsTest, WithoutRepeatsKeepsListOrder) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6};
    for (int run = 0; run < 200; ++run) {
        const auto picked = Extensions::GetRandomItemsWithoutRepeats(items, 3);
        ASSERT_EQ(picked.size(), 3u);
        // The source ascends without duplicates, so sorted output with no equal neighbours proves
        // both the kept order and that no item was taken twice.
        EXPECT_TRUE(std::is_sorted(picked.begin(), picked.end()));
        EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end());
    }
    // Asking for 4 out of 2 still gives 4 entries: default values fill the front and the real
    // items follow.
    EXPECT_EQ(Extensions::GetRandomItemsWithoutRepeats(std::vector<int>{7, 8}, 4),
              (std::vector<int>{0, 0, 7, 8}));
}

TEST_F(ExtensionsTest, RandomEnumDraws) {
    std::map<Colour, int> counts;
    for (int i = 0; i < 600; ++i) ++counts[Extensions::GetRandomEnum<Colour>()];
    EXPECT_EQ(counts.size(), 3u);
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(Extensions::GetRandomEnumExceptFirst<Colour>(), Colour::Red);
}

TEST_F(ExtensionsTest, SpaceCapLetters) {
    // A run of capitals stays together up to the one that begins a word, so UIButton splits before
    // the B and ABC not at all. Accented capitals count as capitals too.
    const std::pair<const char*, const char*> cases[] = {
        {"ArrowHit", "Arrow Hit"},
        {"UIButton", "UI Button"},
        {"arrowHit", "arrow Hit"},
        {"ABC", "ABC"},
        {"", ""},
        {"ÉcoleÉté", "École Été"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Extensions::ToSpaceCapLetters(in), out) << in;
}

TEST_F(ExtensionsTest, AnglesAndSegments) {
    // Each row holds angle, minimum, maximum and result. 350 is the same direction as -10, so it
    // lies within -45 to 45 and comes back unchanged; 200 goes to 90, which is 110 away, and not
    // to 0, which is 160 away.
    const std::array<std::array<float, 4>, 5> cases{{
        {100, -45, 45, 45},
        {-100, -45, 45, -45},
        {10, -45, 45, 10},
        {350, -45, 45, 350},
        {200, 0, 90, 90},
    }};
    for (const auto& c : cases)
        EXPECT_NEAR(BossGameplay_Extensions::ClampAngle(c[0], c[1], c[2]), c[3], 1e-4f) << c[0];

    using platform::Vector3;
    const Vector3 a{1, 2, 3};
    // Both ends are equal here, so the squared length is zero and cannot serve as a divisor; the
    // end itself is the answer.
    const Vector3 p = BossGameplay_Extensions::ClosestPointOnLineSegment({5, 5, 5}, a, a);
    EXPECT_EQ(p.x, a.x);
    const Vector3 mid =
        BossGameplay_Extensions::ClosestPointOnLineSegment({1, 5, 0}, {0, 0, 0}, {2, 0, 0});
    EXPECT_NEAR(mid.x, 1, 1e-5f);
    EXPECT_NEAR(
        BossGameplay_Extensions::ClosestPointOnLineSegment({9, 0, 0}, {0, 0, 0}, {2, 0, 0}).x, 2,
        1e-5f);
    EXPECT_NEAR(Extensions::ToAngle(platform::Vector2{1, 0}), 90, 1e-4f);

    struct Hit {
        float distance;
    };
    const std::vector<Hit> hits{{20000}, {5}, {3}, {3}};
    // The second argument limits how many entries are looked at, and a count of 9 is held to the
    // list's size. Of the two hits at 3 the earlier wins; a count of 0 gives index 0.
    EXPECT_EQ(BossGameplay_Extensions::GetNearestObjectIndex(hits, 4), 2);
    EXPECT_EQ(BossGameplay_Extensions::GetNearestObjectIndex(hits, 1), 0);
    EXPECT_EQ(BossGameplay_Extensions::GetNearestObjectIndex(hits, 9), 2);
    EXPECT_EQ(BossGameplay_Extensions::GetNearestObjectIndex(hits, 0), 0);
}

TEST_F(ExtensionsTest, VisibilityIsStrictlyInsideTheBorder) {
    using platform::Vector3;
    // A camera whose viewport point is the point itself, to hit the border exactly.
    struct FlatCamera {
        Vector3 WorldToViewportPoint(const Vector3& p) const { return p; }
    } flat;
    struct Case {
        Vector3 point;
        bool visible;
    };
    // With a border of 0.1 a point must lie between 0.1 and 0.9, limits excluded, and have a depth
    // above zero.
    const Case cases[] = {{{0.5f, 0.5f, 1}, true},   {{0.5f, 0.5f, -1}, false},
                          {{0.5f, 0.5f, 0}, false},  {{0.1f, 0.5f, 1}, false},
                          {{0.5f, 0.9f, 1}, false},  {{0.11f, 0.89f, 1}, true},
                          {{0.95f, 0.5f, 1}, false}};
    for (const Case& c : cases) {
        Vector3 screen;
        EXPECT_EQ(Extensions::ObjectIsVisible(flat, c.point, screen, 0.1f), c.visible)
            << c.point.x << "," << c.point.y << "," << c.point.z;
        EXPECT_EQ(BossGameplay_Extensions::ObjectIsVisible(flat, c.point, screen, 0.1f), c.visible);
        // The viewport point is written even when the answer is false.
        EXPECT_EQ(screen.x, c.point.x);
    }

    auto* camera = world().CreateObject("Camera").AddComponent<platform::Camera>();
    Vector3 screen;
    EXPECT_TRUE(Extensions::ObjectIsVisible(*camera, {0, 0, 10}, screen, 0.1f));
    EXPECT_NEAR(screen.x, 0.5f, 1e-5f);
    EXPECT_FALSE(Extensions::ObjectIsVisible(*camera, {0, 0, -10}, screen, 0.1f));
}

TEST_F(ExtensionsTest, WithAppliesOnlyWhenAsked) {
    const auto add = [](int& x) { x += 1; };
    int asked = 0;
    const auto when = [&](bool answer) {
        return std::function<bool()>([&asked, answer] {
            ++asked;
            return answer;
        });
    };
    EXPECT_EQ(Extensions::With<int>(1, add), 2);
    EXPECT_EQ(Extensions::With<int>(1, add, when(true)), 2);
    EXPECT_EQ(Extensions::With<int>(1, add, when(false)), 1);
    EXPECT_EQ(Extensions::With<int>(1, nullptr, when(true)), 1);  // `when` still asked
    // Only the three calls given a function ask it, once each, whether or not there is an action
    // to run.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Extensions::With<int>(1, add, false), 1);
    EXPECT_EQ(Extensions::With<int>(1, add, true), 2);
    EXPECT_EQ(Extensions::With<int>(1, nullptr, true), 1);
}

TEST_F(ExtensionsTest, VectorsTimeAndTransforms) {
    platform::Vector3 v{2, 4, 6};
    Extensions::DevideVector3(v, 0.0f);
    EXPECT_EQ(v.x, 2);
    // A zero divisor leaves its own component alone: 2 / 2 is 1, 4 stays, 6 / 3 is 2.
    Extensions::DevideVector3(v, platform::Vector3{2, 0, 3});
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 4);
    EXPECT_EQ(v.z, 2);

    Extensions::SetTimeScale(0.5f);
    // The physics step is scaled along with time, here to 0.01 at half speed.
    EXPECT_FLOAT_EQ(world().time().fixedDeltaTime, 0.01f);
    Extensions::SetNormalTimeScale();
    EXPECT_FLOAT_EQ(world().time().timeScale, 1);

    auto& root = world().CreateObject("root");
    auto& child = world().CreateObject("child", &root.transform());
    Extensions::SetYLocalPosition(child.transform(), 4);
    EXPECT_EQ(child.transform().localPosition().y, 4);
    Extensions::ChangeLayerWithChilds(root, 5);
    EXPECT_EQ(child.layer, 5);

    // The year comes from the world's clock, so no fixed date can expire. A date in the following
    // year still gives false; two years ahead gives true.
    const int year = world().clock().UtcNow().Year();
    EXPECT_FALSE(Extensions::IsNotUTCYear(platform::DateTime::FromParts(year + 1, 6, 1)));
    EXPECT_TRUE(Extensions::IsNotUTCYear(platform::DateTime::FromParts(year + 2, 1, 1)));
}

}  // namespace
}  // namespace Content::Scripts
