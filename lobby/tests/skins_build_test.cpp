// Building a skin from bricks in the skins window: the step's size, the
// build loop under one or more fingers, what is saved and when, the apply
// button of a finished tower and the window hidden under the fingers.
#include <memory>
#include <string>

#include "lobby/heroes/heroes_manager.h"
#include "lobby/skins/skins_build_button.h"
#include "lobby/tests/skins_view_fixture.h"
#include "platform/audio/audio_source.h"

namespace {

using namespace skins_testing;

TEST(SkinsBuildRangesTest, TheStepGrowsWithTheBricksAvailable) {
    struct Case {
        float lo, hi, moveLo, moveHi;
        int bricks;
        int step;
    } cases[] = {
        {0, 1000, 1, 50, 500, 25},   // 1 + 49 * 0.5, truncated
        {0, 1000, 1, 50, 0, 1},
        {0, 1000, 1, 50, 5000, 50},  // clamped at the top
        {100, 1000, 2, 20, 10, 2},   // and at the bottom
        {100, 100, 1, 50, 700, 1},   // an empty range: the smallest step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bricks);
        SkinsBuild::BuildRanges ranges;
        ranges.bricksRange = {c.lo, c.hi};
        ranges.moveBricksRange = {c.moveLo, c.moveHi};
        EXPECT_EQ(ranges.GetBrickValue(c.bricks), c.step);
    }
}

class SkinsBuildTest : public SkinsViewTest {
protected:
    // Skins 0..2, skin 0 opened, `bricks` in hand for skin 1 with `laid` on it;
    // the view shown as the skins window shows it.
    void Open(int bricks, int laid, int toOpen = 100) {
        Store("[0]", Record(1, bricks, laid));
        skins = &Skins(3, toOpen);
        skins->LoadSkins();
        view = &View();
        build = &Build();
        button = build->gameObject().AddComponent<Keldrath_Game::UI::Skins::SkinsBuildButton>();
        button->build = build;
        view->SetCameraActive(true);
        view->GenerateSkin();
        world().Step(kFrame);
    }
    int Laid() { return skins->buildData.Progress(1)->bricks; }
    std::string StoredRecord() { return saves->GetString(Prefs::PlayerBuildSkins); }

    BastionSkinsManager* skins = nullptr;
    SkinsView::SkinViewManager* view = nullptr;
    SkinsBuild* build = nullptr;
    Keldrath_Game::UI::Skins::SkinsBuildButton* button = nullptr;
};

// Several fingers hold the button: building goes on until the last one is
// lifted, and only that release saves.
TEST_F(SkinsBuildTest, TwoFingersBuildUntilTheLastIsLiftedWhichSavesOnce) {
    Open(1000, 0, 5000);
    const std::string before = StoredRecord();
    const auto writes = std::make_shared<int>(0);
    saves->WhenWritten([writes](bool) { ++*writes; });
    auto one = Finger(1), two = Finger(2);
    button->OnPointerDown(one);
    button->OnPointerDown(two);
    Frames(0.5f);
    const int afterHalf = Laid();
    EXPECT_GT(afterHalf, 0);
    EXPECT_EQ(StoredRecord(), before) << "the steps are not written while the view shows";
    button->OnPointerUp(one);
    Frames(0.5f);
    EXPECT_GT(Laid(), afterHalf) << "one finger still holds";
    EXPECT_TRUE(build->isBuild);
    EXPECT_EQ(*writes, 0);
    button->OnPointerUp(two);
    world().Step(kFrame);
    EXPECT_FALSE(build->isBuild);
    EXPECT_EQ(*writes, 1);
    const int laid = Laid();
    EXPECT_NE(StoredRecord().find(R"("bricks":)" + std::to_string(laid)), std::string::npos) << StoredRecord();
    Frames(0.5f);
    EXPECT_EQ(Laid(), laid) << "nothing is built once released";
    EXPECT_FALSE(build->BuildLoopRuns());
}

// The step comes once a cooldown whatever the frame rate.
TEST_F(SkinsBuildTest, StepsComeAtMostOnceACooldown) {
    for (float frame : {1.0f / 240, 1.0f / 60, 1.0f / 20}) {
        SCOPED_TRACE(frame);
        Open(100000, 0, 1000000);
        int steps = 0;
        skins->buildData.OnBrickChange.Add([&steps](int) { ++steps; });
        auto finger = Finger(1);
        button->OnPointerDown(finger);
        Frames(1, frame);
        button->OnPointerUp(finger);
        EXPECT_LE(steps, 10);
        EXPECT_GE(steps, 6);
        platform::Destroy(&skins->gameObject());
        platform::Destroy(&view->gameObject());
        platform::Destroy(&build->gameObject());
        world().Step(kFrame);
    }
}

// The last bricks finish the tower: the apply button shows a moment later,
// and applying it puts the skin on the bastion (written at once) and shows
// the next tower.
TEST_F(SkinsBuildTest, AFinishedTowerIsAppliedAndTheNextIsShown) {
    Open(30, 90);
    auto finger = Finger(1);
    button->OnPointerDown(finger);
    Frames(2);
    button->OnPointerUp(finger);
    EXPECT_EQ(Laid(), 100);
    EXPECT_EQ(skins->buildData.bricksCount, 20);
    world().Step(kFrame);
    EXPECT_TRUE(build->applySkinButton->gameObject().activeSelf());
    EXPECT_FALSE(build->button->gameObject().activeSelf());
    EXPECT_FALSE(view->TowerShadow()) << "the ghost goes with a finished tower";

    const auto writes = std::make_shared<int>(0);
    saves->WhenWritten([writes](bool) { ++*writes; });
    build->ApplySkin();
    world().Step(kFrame);
    EXPECT_EQ(skins->CurrentSkin, 1);
    EXPECT_EQ(saves->GetInt(Prefs::BastionSkin), 1);
    EXPECT_EQ(*writes, 1);
    EXPECT_EQ(skins->buildData.lastBuildSkin, 2);
    ASSERT_TRUE(view->Tower());
    EXPECT_EQ(view->Tower()->gameObject().name, "Tower2 (Clone)");
    EXPECT_FALSE(build->applySkinButton->gameObject().activeSelf());
    EXPECT_TRUE(build->button->gameObject().activeSelf());
    EXPECT_EQ(std::string(build->remaningBlocks->text()), "100");
}

// Only a tower with all its bricks laid can be applied: a target without a
// progress entry has nothing built, and an opened one is not built at all.
TEST_F(SkinsBuildTest, OnlyAFinishedTowerShowsTheApplyButton) {
    struct Case {
        const char* name;
        const char* opened;
        const char* record;
        bool apply;
        bool building;
    } cases[] = {
        {"finished", "[0]", R"({"lastBuildSkin":1,"bricksCount":0,"builds":[{"towerID":1,"bricks":100},{"towerID":2,"bricks":0}]})",
         true, false},
        {"half built", "[0]", R"({"lastBuildSkin":1,"bricksCount":0,"builds":[{"towerID":1,"bricks":50},{"towerID":2,"bricks":0}]})",
         false, true},
        {"opened", "[0,1,2]", R"({"lastBuildSkin":1,"bricksCount":5,"builds":[]})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.opened, c.record);
        BastionSkinsManager& m = Skins(3);
        m.LoadSkins();
        m.buildData.lastBuildSkin = 1;
        SkinsView::SkinViewManager& v = View();
        SkinsBuild& b = Build();
        v.SetCameraActive(true);
        v.OnChangeSkin.Raise();
        Frames(0.2f);
        EXPECT_EQ(b.applySkinButton->gameObject().activeSelf(), c.apply);
        EXPECT_EQ(b.button->gameObject().activeSelf(), c.building);
        const int before = m.CurrentSkin;
        b.ApplySkin();
        EXPECT_EQ(m.CurrentSkin, c.apply ? 1 : before);
        platform::Destroy(&m.gameObject());
        platform::Destroy(&v.gameObject());
        platform::Destroy(&b.gameObject());
        world().Step(kFrame);
    }
    // A record whose target lost its entry (a damaged save): nothing to apply.
    Store("[0]", R"({"lastBuildSkin":1,"bricksCount":3,"builds":[{"towerID":2,"bricks":0}]})");
    BastionSkinsManager& m = Skins(3);
    SkinsView::SkinViewManager& v = View();
    SkinsBuild& b = Build();
    m.LoadSkins();
    m.buildData.builds.clear();
    m.buildData.lastBuildSkin = 1;
    v.SetCameraActive(true);
    v.OnChangeSkin.Raise();
    Frames(0.2f);
    EXPECT_FALSE(b.applySkinButton->gameObject().activeSelf());
    b.ApplySkin();
    EXPECT_EQ(m.CurrentSkin, 0);
}

// The tower finished by the last step is opened by other means before the
// apply button comes (the skin ad): the button stays away and the next
// tower's controls show.
TEST_F(SkinsBuildTest, ATowerOpenedMeanwhileShowsNoApplyButton) {
    Open(30, 90);
    auto finger = Finger(1);
    button->OnPointerDown(finger);
    for (int i = 0; i < 600 && Laid() < 100; ++i) world().Step(kFrame);
    ASSERT_EQ(Laid(), 100);
    skins->AddSkin(1, true);
    skins->CheckBuildSkin();
    Frames(0.3f);
    button->OnPointerUp(finger);
    EXPECT_FALSE(build->applySkinButton->gameObject().activeSelf());
    EXPECT_TRUE(build->button->gameObject().activeSelf());
    EXPECT_EQ(skins->buildData.lastBuildSkin, 2);
}

// The window hides under the fingers: they are forgotten, the release
// saves, the hammers go and the building sound fades out.
TEST_F(SkinsBuildTest, HidingTheWindowWhileBuildingLetsGo) {
    Audio();
    Open(1000, 0, 5000);
    auto finger = Finger(3);
    button->OnPointerDown(finger);
    Frames(0.3f);
    auto* disolver = view->Disolver();
    ASSERT_TRUE(disolver->bubblesLoop) << "the building sound plays";
    platform::AudioSource* loop = disolver->bubblesLoop.myAudio.get();
    const auto writes = std::make_shared<int>(0);
    saves->WhenWritten([writes](bool) { ++*writes; });
    view->SetCameraActive(false);
    world().Step(kFrame);
    EXPECT_TRUE(build->touches.empty());
    EXPECT_FALSE(build->isBuild);
    EXPECT_EQ(*writes, 1);
    EXPECT_FALSE(disolver->bubblesLoop);
    for (const auto& h : disolver->hammers) EXPECT_FALSE(h->gameObject().GetComponent<SkinsView::Hammer>()->swinging);
    Frames(2.5f);
    EXPECT_FALSE(loop->isPlaying()) << "faded out";
    const int laid = Laid();
    button->OnPointerUp(finger);  // the finger lifted late changes nothing
    Frames(0.3f);
    EXPECT_EQ(Laid(), laid);
}

// The view's scene loads in the background: a press before it is there
// builds nothing, and the build hears the view once it comes.
TEST_F(SkinsBuildTest, APressBeforeTheViewLoadsDoesNothing) {
    Store("[0]", Record(1, 500, 0));
    BastionSkinsManager& m = Skins(3);
    m.LoadSkins();
    SkinsBuild& b = Build();
    auto finger = Finger(1);
    b.BuildStart(finger);
    Frames(0.3f);
    EXPECT_FALSE(b.isBuild);
    EXPECT_EQ(m.buildData.bricksCount, 500);
    b.BuildEnd(finger);

    SkinsView::SkinViewManager& v = View();
    world().Step(kFrame);
    EXPECT_TRUE(b.Listening());
    v.SetCameraActive(true);
    v.GenerateSkin();
    b.BuildStart(finger);
    Frames(0.3f);
    b.BuildEnd(finger);
    EXPECT_LT(m.buildData.bricksCount, 500);
}

}  // namespace

namespace {

using namespace skins_testing;

// The app ends at once after the apply: the restarted game puts the same
// tower on the bastion and builds the next one.
TEST_F(SkinsViewTest, AnAppliedSkinIsOnTheBastionAfterARestart) {
    Store("[0]", Record(1, 0, 100));
    BastionSkinsManager& m = Skins(3);
    m.LoadSkins();
    m.buildData.lastBuildSkin = 1;
    SkinsView::SkinViewManager& v = View();
    SkinsBuild& b = Build();
    v.SetCameraActive(true);
    b.ApplySkin();
    world().Step(kFrame);

    RestartWorld();
    Template::Managers::GameManager::GameData = Template::Scriptable::GameDataObject::GetData();
    saves = Template::Managers::GameManager::GameData->main.saves;
    world().CreateObject("Heroes").AddComponent<Heroes::HeroesManager>();
    BastionSkinsManager& again = Skins(3);
    again.StartObject();
    EXPECT_EQ(again.CurrentSkin, 1);
    ASSERT_TRUE(again.tower);
    EXPECT_EQ(again.tower->gameObject().name, "Tower1 (Clone)");
    EXPECT_EQ(again.buildData.lastBuildSkin, 2);
    EXPECT_EQ(again.openedSkins, (std::vector<std::int32_t>{0})) << "a built tower is applied, not opened";
}

}  // namespace
