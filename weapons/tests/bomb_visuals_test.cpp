// The bomb's small visuals: the super bomb's model, the animal's ragdoll, the
// upright blast.
#include <gtest/gtest.h>

#include <string>

#include "framework/config/super_weapon_object.h"
#include "framework/tests/flow_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "weapons/bomb/bomb_visuals.h"
#include "weapons/super_weapon_manager.h"

namespace {

// Builds small objects by hand in a loaded level and checks how their components change them:
// which of two models is visible, whether a body is handed to physics, and which way a blast is
// turned. The saved weapon choice must be written before the level loads, and the references of
// the bomb's visual must be set before its object becomes active, since the choice of model is
// checked straight after activation.
class BombVisualsTest : public flow_testing::FlowTest {};

TEST_F(BombVisualsTest, TheSuperBombShowsItsOwnModelOnlyWhileEquipped) {
    saves().SetPref(Prefs::CompletedLevels, 5);
    saves().SetPref(Prefs::OpenedWeapons, std::string("[13,15]"));
    for (const int equipped : {13, 15}) {
        SCOPED_TRACE(equipped);
        saves().SetPref(Prefs::CurrentSuperWeapon, equipped);
        LoadLevelScene("Level 1");
        platform::GameObject& bomb = world().CreateObject("Bomb");
        // Kept inactive while children and fields are put together, so that activation finds both
        // models and the super bomb already assigned.
        bomb.SetActive(false);
        auto* plain = world().CreateObject("Plain", &bomb.transform()).AddComponent<platform::MeshRenderer>();
        auto* super = world().CreateObject("Super", &bomb.transform()).AddComponent<platform::MeshRenderer>();
        auto* visual = bomb.AddComponent<Gameplay::SuperBombVisual>();
        visual->original = plain;
        visual->superVersion = super;
        visual->superbomb = Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance->superBomb;
        bomb.SetActive(true);
        // The two models are switched differently: the super one by its object's active flag, the
        // plain one by its renderer. Of the two equipped ids, 15 is the one that matches
        // superBomb.
        EXPECT_EQ(super->gameObject().activeSelf(), equipped == 15);
        EXPECT_EQ(plain->enabled(), equipped != 15);
    }
}

TEST_F(BombVisualsTest, AnAnimalTurnsToPhysicsOnceAndABlastStandsUpright) {
    LoadLevelScene("Level 1");
    platform::GameObject& animal = world().CreateObject("Sheep");
    auto* dead = animal.AddComponent<Keldrath_Game::Bomb::DeadAnimal>();
    auto* bone = animal.AddComponent<platform::Rigidbody>();
    bone->SetIsKinematic(true);
    auto* collider = animal.AddComponent<platform::BoxCollider>();
    collider->SetEnabled(false);
    dead->bones.emplace_back(bone);
    dead->colliders.emplace_back(collider);
    dead->ActiveRagdoll();
    EXPECT_FALSE(bone->isKinematic());
    EXPECT_TRUE(collider->enabled());
    // Set back by hand so that a second switch to physics would show; the flag staying true proves
    // that the repeated call did nothing.
    bone->SetIsKinematic(true);
    dead->ActiveRagdoll();  // once only
    EXPECT_TRUE(bone->isKinematic());

    platform::GameObject& parent = world().CreateObject("Spawner");
    // The parent lies on its side, so a child that merely inherited the rotation would have a w of
    // about 0.707.
    parent.transform().SetRotation(platform::Quaternion::Euler(0, 0, 90));
    platform::GameObject& blast = world().CreateObject("Nuke", &parent.transform());
    blast.AddComponent<Gameplay::NukeExplosion>();
    const platform::Quaternion q = blast.transform().rotation();
    // Both q and -q describe the same rotation, so w may be 1 or -1 when the blast is upright.
    EXPECT_NEAR(std::abs(q.w), 1, 1e-5);
}

}  // namespace
