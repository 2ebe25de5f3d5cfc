/*
 * Checks that looking up a component by type, base or plain interface yields the same pointer a
 * static_cast would, even when the wanted part lies at an offset inside the object. The component
 * types differ in their order of bases for this, and lookups are repeated so that a remembered
 * answer is checked as well as a fresh one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

// An interface that lies at a different place in each component type.
struct IProbe {
    virtual ~IProbe() = default;
    [[nodiscard]] virtual int Id() const = 0;
};
// Its data and its own virtual functions push the bases that follow it to other offsets.
struct Filler {
    virtual ~Filler() = default;
    double pad[3] = {};
};

struct Plain final : Component {};
struct Base : Component {};
struct Derived final : Base {};
struct FirstProbe final : Component, IProbe {
    int Id() const override { return 1; }
};
struct WideProbe final : Component, Filler, IProbe {
    int Id() const override { return 2; }
};
// Filler comes first, so Component need not lie at the start of the object either. Id is 100 + N,
// which tells these types from each other and from the 1 and 2 above.
template <int N>
struct Numbered final : Filler, Component, IProbe {
    int Id() const override { return 100 + N; }
};

class ComponentLookupTest : public WorldTest {};

TEST_F(ComponentLookupTest, FindsExactlyWhatACastWould) {
    GameObject& a = world().CreateObject("A");
    a.AddComponent<Derived>();
    auto* wide = a.AddComponent<WideProbe>();
    auto* first = a.AddComponent<FirstProbe>();
    GameObject& b = world().CreateObject("B");
    b.AddComponent<Plain>();

    // Twice each, interleaved, so remembered answers are read back too.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a.GetComponent<Plain>(), nullptr);
        EXPECT_NE(b.GetComponent<Plain>(), nullptr);
        EXPECT_NE(a.GetComponent<Derived>(), nullptr);
        EXPECT_EQ(a.GetComponent<Base>(), a.GetComponent<Derived>());
        EXPECT_EQ(b.GetComponent<Base>(), nullptr);
        EXPECT_EQ(b.GetComponent<IProbe>(), nullptr);
        IProbe* probe = a.GetComponent<IProbe>();
        // Both probes match; the one added first, WideProbe, is the answer, and GetComponents
        // keeps the order of adding.
        ASSERT_EQ(probe, static_cast<IProbe*>(wide));
        EXPECT_EQ(probe->Id(), 2);
        const std::vector<IProbe*> all = a.GetComponents<IProbe>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1], static_cast<IProbe*>(first));
        EXPECT_EQ(all[1]->Id(), 1);
        EXPECT_EQ(a.GetComponent<const IProbe>(), static_cast<const IProbe*>(wide));
        EXPECT_EQ(a.GetComponent<FirstProbe>(), first);
        EXPECT_EQ(a.GetComponent<Transform>(), &a.transform());
        EXPECT_EQ(&first->transform(), &a.transform());
    }
}

// More component types than lookups are remembered for: each still finds its own part.
template <int... N>
void CheckMany(World& world, std::integer_sequence<int, N...>) {
    // Folds over the comma operator run from left to right, so objects[i] is named N plus i and
    // holds Numbered<i>.
    std::vector<GameObject*> objects;
    (objects.push_back(&world.CreateObject("N" + std::to_string(N))), ...);
    (objects[static_cast<std::size_t>(N)]->template AddComponent<Numbered<N>>(), ...);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
            // Object i must give its own part, with Id 100 + i, so 179 for the last of the 80.
            IProbe* probe = objects[static_cast<std::size_t>(i)]->GetComponent<IProbe>();
            ASSERT_NE(probe, nullptr) << i;
            EXPECT_EQ(probe->Id(), 100 + i);
            EXPECT_EQ(objects[static_cast<std::size_t>(i)]->GetComponent<Plain>(), nullptr);
        }
}

TEST_F(ComponentLookupTest, ManyTypesKeepTheirOwnAnswers) { CheckMany(world(), std::make_integer_sequence<int, 80>{}); }

}  // namespace
}  // namespace platform
