// The skins' tower view: the tower shown to its build share behind the
// cut-out plane with its ghost, one dissolve copy per material, the pulse's
// cooldown, the hammers' sound, and cloth let go before a tower goes.
#include <memory>
#include <string>

#include "lobby/heroes/heroes_manager.h"
#include "lobby/skins/cut_out_controller.h"
#include "lobby/tests/skins_view_fixture.h"
#include "platform/physics/cloth.h"
#include "platform/physics/layer_mask.h"

namespace {

using namespace skins_testing;

// The plane stands at the build share of the tower's height, from 1 below
// its foot to 1 above its top (10 high: 12 in all); above everything once
// the tower is finished, which has no ghost.
TEST_F(SkinsViewTest, ThePlaneRisesWithTheBuildShare) {
    struct Case {
        int laid;  // of 100
        float y;
        bool ghost;
    } cases[] = {{0, -1, true}, {50, 5, true}, {25, 2, true}, {100, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laid);
        Store("[0]", Record(1, 0, c.laid));
        BastionSkinsManager& m = Skins(2);
        SkinsView::SkinViewManager& v = View();
        m.LoadSkins();
        m.buildData.lastBuildSkin = 1;
        v.firstEnter = true;  // the target stays the one stored
        v.SetCameraActive(true);
        v.GenerateSkin();
        ASSERT_TRUE(v.Tower());
        EXPECT_EQ(static_cast<bool>(v.TowerShadow()), c.ghost);
        EXPECT_NEAR(v.Bounds().max().y, kTowerHeight, 1e-3);
        EXPECT_NEAR(v.Disolver()->GetPos().y, c.y, 1e-3);
        EXPECT_NEAR(v.Disolver()->Plane()->position().y, c.y, 1e-3) << "a new tower puts the plane in place at once";
        EXPECT_EQ(v.Tower()->gameObject().layer, platform::LayerMask::NameToLayer("SkinView"));
        platform::Destroy(&m.gameObject());
        platform::Destroy(&v.gameObject());
        world().Step(kFrame);
    }
}

// Towers sharing a material share its one dissolve copy for the whole run,
// and the cut-out cuts every copy made.
TEST_F(SkinsViewTest, ASharedMaterialGetsOneDissolveCopy) {
    Store("[0]", "");
    BastionSkinsManager& m = Skins(3);
    SkinsView::SkinViewManager& v = View();
    auto* cut = v.gameObject().AddComponent<SkinsView::CutOutController>();
    v.disolveController = cut;
    m.LoadSkins();
    v.SetCameraActive(true);
    std::shared_ptr<platform::Material> first;
    for (int target : {1, 2}) {
        m.buildData.lastBuildSkin = target;
        v.firstEnter = true;
        v.GenerateSkin();
        auto* body = v.Tower()->Find("Body")->gameObject().GetComponent<platform::MeshRenderer>();
        if (!first) first = body->sharedMaterial();
        EXPECT_EQ(body->sharedMaterial(), first);
        EXPECT_NE(body->sharedMaterial(), wall);
        EXPECT_EQ(body->sharedMaterial()->shader, "Dissolve");
        auto* ghost = v.TowerShadow()->Find("Body")->gameObject().GetComponent<platform::MeshRenderer>();
        EXPECT_EQ(ghost->sharedMaterial(), v.shadowReference);
    }
    EXPECT_EQ(SkinsView::SkinViewManager::materialsMap.size(), 1u);
    ASSERT_EQ(cut->materials.size(), 1u);
    EXPECT_EQ(cut->materials.front(), first);
}

TEST_F(SkinsViewTest, BricksLandingCloseTogetherPulseOnce) {
    Store("[0]", Record(1, 0, 10));
    BastionSkinsManager& m = Skins(2);
    SkinsView::SkinViewManager& v = View();
    m.LoadSkins();
    v.SetCameraActive(true);
    v.GenerateSkin();
    auto* pulser = v.pulser.get();
    pulser->cooldown = 0.3f;
    struct Step {
        float after;  // seconds since the last landing
        bool pulses;
    } steps[] = {{0, true}, {0.1f, false}, {0.1f, false}, {0.15f, true}, {0.5f, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.after);
        Frames(s.after);
        EXPECT_EQ(pulser->Punch(), s.pulses);
    }
}

TEST_F(SkinsViewTest, AHammerSoundsOnlyWhileOutAndShown) {
    Audio();
    Store("[0]", "");
    Skins(2).LoadSkins();
    SkinsView::SkinViewManager& v = View();
    auto* hammer = v.Disolver()->hammers.front()->gameObject().GetComponent<SkinsView::Hammer>();
    struct Case {
        float scale;
        bool shown;
        bool sounds;
    } cases[] = {{1, true, true}, {0.2f, true, false}, {1, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        v.SetCameraActive(c.shown);
        hammer->transform().SetLocalScale({c.scale, c.scale, c.scale});
        EXPECT_EQ(hammer->PlaySound(), c.sounds);
    }
}

// A banner on a tower is let go, switched off, before the tower goes, on
// the bastion and in the view alike.
TEST_F(SkinsViewTest, ClothLeavesTheTowerBeforeItGoes) {
    world().templates().Register("Tower0", [](platform::GameObject& root) {
        platform::GameObject& banner = root.world().CreateObject("Banner", &root.transform());
        banner.AddComponent<platform::Cloth>();
    });
    Store("[0]", "");
    BastionSkinsManager& m = Skins(2);
    m.SetSkin(0);
    platform::Ref<platform::GameObject> banner(&m.tower->Find("Banner")->gameObject());
    m.SetSkin(1);
    world().Step(kFrame);
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(banner->transform().parent(), nullptr);
}

// The skins wait for the roster before they put a skin on: the hero podium
// and the hero listener need it.
TEST_F(SkinsViewTest, TheSkinsWaitForTheRoster) {
    Store("[0]", "");
    BastionSkinsManager& m = Skins(2);
    m.StartObject();
    Frames(0.1f);
    EXPECT_FALSE(m.tower);
    EXPECT_FALSE(m.isLoadedSkins);
    auto* heroes = world().CreateObject("Heroes").AddComponent<Heroes::HeroesManager>();
    world().Step(kFrame);
    world().Step(kFrame);
    EXPECT_TRUE(m.tower);
    EXPECT_EQ(heroes->OnChangeHero.Count(), 1);
}

}  // namespace
