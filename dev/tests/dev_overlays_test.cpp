// The ad stand-in's overlay, the hidden-part finder and the aim arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/bastion/player_bastion.h"
#include "battle/units/arrowman.h"
#include "dev/tools/editor_ads_simulator.h"
#include "dev/tools/prefab_parts_raycast.h"
#include "dev/tools/trajectory_draw_editor.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Both helpers read only the hierarchy, so the tests judge an overlay by what it leaves in the
// scene.
class DevOverlaysTest : public platform::testing::WorldTest {
protected:
    // Names come back in sibling order, so comparing them with a list checks the order of the
    // children as well as which ones exist.
    std::vector<std::string> ChildNames(const GameObject& o) {
        std::vector<std::string> names;
        for (int i = 0; i < o.transform().childCount(); ++i) names.push_back(o.transform().GetChild(i).gameObject().name);
        return names;
    }
    // Looks at direct children only and returns the first match, or null when there is none. A
    // button's text sits one level deeper, so the tests reach it with two nested calls.
    GameObject* Child(const GameObject& o, const std::string& name) {
        for (int i = 0; i < o.transform().childCount(); ++i) {
            GameObject& c = o.transform().GetChild(i).gameObject();
            if (c.name == name) return &c;
        }
        return nullptr;
    }
    void Frame() { world().Step(1.0f / 60); }
};

// Calling RewardedLoaded directly makes the ad available without waiting for a load. Showing it
// uses that up, which is why availability is already false while the overlay is still open.
TEST_F(DevOverlaysTest, TheRewardedOverlayLosesItsGrantButtonThenCloses) {
    EditorAdsSimulator& ads = EditorAdsSimulator::Instance();
    ads.RewardedLoaded();
    ads.ShowRewardedVideo();
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    GameObject* overlay = ads.currentCanvas();
    // An assertion rather than an expectation, because the lines below dereference the pointer.
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->name, "EditorAdsSimulator");
    auto* canvas = overlay->GetComponent<platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 9999);
    EXPECT_EQ(canvas->renderMode, platform::Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(ChildNames(*overlay),
              (std::vector<std::string>{"Back", "Title", "Close Button", "Grant Reward Button"}));
    EXPECT_EQ(Child(*overlay, "Title")->GetComponent<platform::Text>()->text(), "Rewarded is showing");
    auto* grant = Child(*overlay, "Grant Reward Button");
    EXPECT_EQ(grant->GetComponent<platform::RectTransform>()->anchoredPosition(), (Vector2{0, 320}));
    auto* grantText = Child(*grant, "Grant Reward Button Text")->GetComponent<platform::Text>();
    EXPECT_EQ(grantText->text(), "GRANT REWARD");
    EXPECT_EQ(grantText->fontSize, 30);
    EXPECT_EQ(Child(*Child(*overlay, "Close Button"), "Close Button Text")->GetComponent<platform::Text>()->text(),
              "CLOSE");

    // The press must remove only the button. The frame that follows leaves room for a removal that
    // takes effect during the step, and the next check reuses the earlier overlay pointer, so the
    // same object has to survive the press.
    EXPECT_TRUE(platform::ui::Click(*grant));
    Frame();
    ASSERT_NE(ads.currentCanvas(), nullptr);
    EXPECT_EQ(ChildNames(*overlay), (std::vector<std::string>{"Back", "Title", "Close Button"}));
    EXPECT_TRUE(platform::ui::Click(*Child(*overlay, "Close Button")));
    Frame();
    // Closing has two effects to check: the simulator lets go of its canvas, and the object itself
    // is gone from the world.
    EXPECT_EQ(ads.currentCanvas(), nullptr);
    EXPECT_EQ(world().Find("EditorAdsSimulator"), nullptr);
}

// An interstitial has nothing to grant, so its child list equals that of the rewarded overlay
// after the grant button has gone.
TEST_F(DevOverlaysTest, TheInterstitialOverlayHasOnlyTheCloseButton) {
    EditorAdsSimulator& ads = EditorAdsSimulator::Instance();
    ads.InterstitialLoaded();
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    ASSERT_NE(ads.currentCanvas(), nullptr);
    EXPECT_EQ(ChildNames(*ads.currentCanvas()), (std::vector<std::string>{"Back", "Title", "Close Button"}));
    EXPECT_EQ(Child(*ads.currentCanvas(), "Title")->GetComponent<platform::Text>()->text(), "Inter is showing");
}

// Loads are ready one second of real time later, whatever the time scale.
TEST_F(DevOverlaysTest, LoadsBecomeReadyAfterASecondOfRealTime) {
    // At half speed the 66 frames below amount to 1.1 s of real time but only 0.55 s of game time,
    // so a timer that ran on scaled time would still be waiting at the last two checks.
    world().time().timeScale = 0.5f;
    EditorAdsSimulator& ads = EditorAdsSimulator::Instance();
    ads.LoadInterstitial();
    ads.LoadRewardedVideo();
    // 54 frames are 0.9 s, just short of the delay. The 12 after them bring the total to 1.1 s, so
    // rounding in the summed steps cannot tip either check.
    for (int i = 0; i < 54; ++i) Frame();
    EXPECT_FALSE(ads.IsInterstitialReady());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_TRUE(ads.IsInterstitialReady());
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

// A core inside four walls, and a part on another layer that rays ignore.
TEST_F(DevOverlaysTest, SearchSwitchesOffWhatTheRaysReachAndKeepsTheCore) {
    GameObject& model = world().CreateObject("Model");
    // Every part becomes a child of the model, which is later handed to the finder as the parent
    // to search.
    auto part = [&](const char* name, Vector3 at, Vector3 size, int layer) -> GameObject& {
        GameObject& o = world().CreateObject(name, &model.transform());
        o.layer = layer;
        o.transform().SetPosition(at);
        o.AddComponent<platform::BoxCollider>()->SetSize(size);
        return o;
    };
    const int parts = PrefabPartsRaycast::kPartsLayer;
    GameObject& core = part("Core", {0, 0, 0}, {1, 1, 1}, parts);
    // With sizes as full extents, the side walls run from -2.25 to 2.25 in z and the front and
    // back walls run the same in x, so they meet at the corners and leave no gap at the core's
    // height. The top and bottom stay open.
    GameObject* walls[] = {&part("Left", {-2, 0, 0}, {0.5f, 3, 4.5f}, parts),
                           &part("Right", {2, 0, 0}, {0.5f, 3, 4.5f}, parts),
                           &part("Front", {0, 0, -2}, {4.5f, 3, 0.5f}, parts),
                           &part("Back", {0, 0, 2}, {4.5f, 3, 0.5f}, parts)};
    // It stands outside the walls at x = 6, in plain view, so only its layer can keep it from
    // being switched off.
    GameObject& other = part("Other", {6, 0, 0}, {1, 1, 1}, 0);
    auto* finder = model.AddComponent<PrefabPartsRaycast>();
    finder->_partsParent = &model.transform();
    finder->Search();
    EXPECT_TRUE(core.activeSelf());
    EXPECT_TRUE(other.activeSelf());
    for (GameObject* wall : walls) EXPECT_FALSE(wall->activeSelf()) << wall->name;
    // The finder also records what it hit: the four walls, without the core or the part on layer
    // 0.
    EXPECT_EQ(finder->_raycastedParts.size(), 4u);

    // The flip covers all the children and not just the recorded hits: the part on layer 0 was
    // never hit, yet it goes off together with the core while the walls come back.
    finder->InverseActive();
    EXPECT_FALSE(core.activeSelf());
    EXPECT_FALSE(other.activeSelf());
    for (GameObject* wall : walls) EXPECT_TRUE(wall->activeSelf()) << wall->name;
}

TEST_F(DevOverlaysTest, AimArcsFollowTheBastionsForcesFromItsFirstArcher) {
    // The list must be on before the first pass. Otherwise the empty result below would hold even
    // if arcs were drawn without an archer.
    platform::DebugDraw::SetEnabled(true);
    GameObject& side = world().CreateObject("Player");
    auto* bastion = side.AddComponent<Keldrath_Game::Gameplay::Player_Bastion>();
    auto* arcs = world().CreateObject("Arcs").AddComponent<Keldrath_Game::TrajectoryDrawPlayerEditor>();
    arcs->playerBastion = bastion;
    arcs->DrawMaxForce = arcs->DrawMinForce = arcs->DrawScatter = true;
    // No archer: nothing.
    arcs->OnDrawGizmos();
    EXPECT_TRUE(platform::DebugDraw::Lines().empty());

    // The archer is a child of the object that carries the bastion. Its position {1, 2, 0} plus
    // the offset {0, 0.5, 0} gives {1, 2.5, 0}, the start of all three arcs.
    GameObject& man = world().CreateObject("Man", &side.transform());
    man.transform().SetPosition({1, 2, 0});
    man.AddComponent<Keldrath_Game::Gameplay::Arrowman>()->SetOffcet({0, 0.5f, 0});
    bastion->maxForce = {10, 20};
    bastion->minForce = {2, 1};
    // Scales maxForce for the third arc: {10, 20} × 0.5 = {5, 10}.
    bastion->minimalAimForce = 0.5f;
    arcs->OnDrawGizmos();
    const auto& lines = platform::DebugDraw::Lines();
    ASSERT_EQ(lines.size(), 90u);
    const float g = std::fabs(platform::Physics::gravity().y);
    // Each entry holds the index of an arc's first segment, so the table also fixes the drawing
    // order: maximum force, minimum force, then the scaled one.
    const struct {
        int first;
        Vector2 force;
        platform::Color color;
    } arcsDrawn[] = {{0, {10, 20}, {1, 0, 0, 1}}, {30, {2, 1}, {0, 0, 1, 1}}, {60, {5, 10}, {0, 1, 0, 1}}};
    for (const auto& arc : arcsDrawn) {
        SCOPED_TRACE(arc.first);
        EXPECT_EQ(lines[arc.first].from, (Vector3{1, 2.5f, 0}));
        EXPECT_EQ(lines[arc.first].color, arc.color);
        // The last point is at t = 0.25 + 29 × 0.2.
        const float t = 0.25f + 29 * 0.2f;
        // The end of an arc's 30th segment, at t = 6.05. For the first arc x is 1 + 10 × 6.05 =
        // 61.5.
        const Vector3 end = lines[arc.first + 29].to;
        EXPECT_NEAR(end.x, 1 + arc.force.x * t, 1e-3);
        EXPECT_NEAR(end.y, 2.5f + arc.force.y * t - 0.5f * g * t * t, 1e-3);
        // Exact equality is intended: each segment starts at the very point where the one before
        // it ended, so the arc has no breaks.
        for (int i = 1; i < 30; ++i) EXPECT_EQ(lines[arc.first + i].from, lines[arc.first + i - 1].to);
    }
}

}  // namespace
