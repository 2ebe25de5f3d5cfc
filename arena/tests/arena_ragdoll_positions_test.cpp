// A fighter's stored ragdoll poses taken from the arena's pose asset.
#include <gtest/gtest.h>

#include <vector>

#include "arena/items/arena_ragdoll_positions.h"
#include "framework/tests/logged_world_test.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace {

using platform::Quaternion;

class ArenaRagdollPositionsTest : public Keldrath_Game::testing::LoggedWorldTest {};

TEST_F(ArenaRagdollPositionsTest, PosesAreCopiedIndexByIndex) {
    platform::GameObject& fighter = world().CreateObject("Fighter");
    fighter.AddComponent<platform::Animator>();
    auto* ragdoll = fighter.AddComponent<RagdollHelper>();
    // The parts start at heights 0 and 1 with no rotation, unlike every pose below, so a part that
    // was skipped would show.
    for (int i = 0; i < 2; ++i) {
        auto* rb = world().CreateObject("Part", &fighter.transform()).AddComponent<platform::Rigidbody>();
        ragdoll->parts.emplace_back(rb, platform::Vector3{0, static_cast<float>(i), 0}, Quaternion::Identity());
    }
    Arena::ArenaRagdollPositions poses;
    // Three poses for two parts: the surplus pose has no part to go to and is left out.
    poses.bodyParts.resize(3);
    // The poses differ in both values: x is 5, 6 and 7, the turn 10, 20 and 30 degrees. A mix-up
    // of indexes therefore cannot pass.
    for (std::size_t i = 0; i < poses.bodyParts.size(); ++i)
        poses.bodyParts[i].SetPosRot({static_cast<float>(i) + 5, 0, 0},
                                     Quaternion::Euler(0, 10.0f * static_cast<float>(i + 1), 0));
    poses.ApplyTo(*ragdoll);
    for (std::size_t i = 0; i < ragdoll->parts.size(); ++i) {
        EXPECT_EQ(ragdoll->parts[i].storedPosition, poses.bodyParts[i].storedPosition) << i;
        // Rotations are compared by the angle between them, which tolerates float rounding.
        EXPECT_LT(Quaternion::Angle(ragdoll->parts[i].storedRotation, poses.bodyParts[i].storedRotation), 1e-3f) << i;
    }

    // A short asset sets what it has, keeps the rest and says so.
    const int errors = world().log().Count(platform::LogLevel::Error);
    // Only the third pose is given, so part 0 moves from x 5 to x 7 while part 1 has no entry and
    // stays at x 6.
    ragdoll->SetData({poses.bodyParts[2]});
    EXPECT_EQ(ragdoll->parts[0].storedPosition, poses.bodyParts[2].storedPosition);
    EXPECT_EQ(ragdoll->parts[1].storedPosition, poses.bodyParts[1].storedPosition);
    EXPECT_EQ(world().log().Count(platform::LogLevel::Error), errors + 1);
}

}  // namespace
