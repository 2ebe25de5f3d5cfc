// The developer panel: jumps to a region and level, board fills, coins,
// skins and the native alert; and a normal run without any of it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/bastion/player_bastion.h"
#include "battle/merge/save_load.h"
#include "battle/units/arrowman.h"
#include "content/game_content.h"
#include "content/scenes/dev_panel.h"
#include "dev/dev_canvas.h"
#include "dev/tools/dev_overlay.h"
#include "dev/tools/dev_probes.h"
#include "dev/tools/trajectory_draw_editor.h"
#include "framework/config/super_weapon_object.h"
#include "framework/config/e_logs_type.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/log/fps_show.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/save/prefs.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/debug_draw.h"
#include "platform/render/screen_capture.h"
#include "platform/tests/world_fixture.h"
#include "platform/ui/alert_dialog.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::DevCanvas;
using Keldrath_Game::SaveLoad;
using Keldrath_Game::Scriptable::LevelsRegionsData;
using Template::Managers::GameManager;

// Seven regions of three levels; the even ones end with a boss.
std::shared_ptr<LevelsRegionsData> SevenRegions() {
    auto plan = std::make_shared<LevelsRegionsData>();
    for (int i = 0; i < 7; ++i) {
        LevelsRegionsData::Region r;
        r.regionName = "Region " + std::to_string(i);
        r.levels = {"L" + std::to_string(i) + "a", "L" + std::to_string(i) + "b", "L" + std::to_string(i) + "c"};
        // Regions 0, 2, 4 and 6 therefore offer four choices and the odd ones three; the counts
        // expected below rest on this.
        r.haveBoss = i % 2 == 0;
        if (r.haveBoss) r.bossLevel = "Boss" + std::to_string(i);
        plan->regions.push_back(r);
    }
    return plan;
}

// Builds the panel by hand with real dropdowns, text and input field, so its operations can be
// called directly without a level scene. The panel, the plan and the checks share one save record.
// The dev pointer does not own the panel; its game object does.
class DevCanvasTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        root = Template::Scriptable::GameDataObject::GetData();
        // Makes this root the running game's, so the panel's writes land in the record that
        // saves() reads.
        GameManager::GameData = root;
        plan = SevenRegions();
        // The plan stores its map record through its own saveData; pointing it at the same saves
        // lets the checks read back what SelectLevel stored.
        plan->saveData = root->main.saves;
        platform::GameObject& o = world().CreateObject("DevCanvas");
        // Kept inactive while the fields are filled, so that Start finds every control in place.
        // Activating the object and stepping one frame then runs it.
        o.SetActive(false);
        dev = o.AddComponent<DevCanvas>();
        dev->levels = plan;
        dev->locationDrop = world().CreateObject("Region").AddComponent<platform::Dropdown>();
        dev->levelDrop = world().CreateObject("Level").AddComponent<platform::Dropdown>();
        dev->nationsDrop = world().CreateObject("Nation").AddComponent<platform::Dropdown>();
        dev->randomLevelsText = world().CreateObject("Random").AddComponent<platform::Text>();
        dev->cost = world().CreateObject("Cost").AddComponent<platform::InputField>();
        o.SetActive(true);
        world().Step(1.0f / 60);
    }
    Template::Scriptable::AbstractSavesDataObject& saves() { return *root->main.saves; }
    void Choose(int region, int level) {
        dev->locationDrop->SetValueWithoutNotify(region);
        // SetValueWithoutNotify calls no listener, so the level list is rebuilt by hand. The level
        // is set last because it is an index into that new list.
        dev->UpdateLevelList();
        dev->levelDrop->SetValueWithoutNotify(level);
    }

    std::shared_ptr<Template::Scriptable::GameDataObject> root;
    std::shared_ptr<LevelsRegionsData> plan;
    DevCanvas* dev = nullptr;
};

// Checks what Start leaves behind and then flips the random flag once, looking at both the stored
// record and the label.
TEST_F(DevCanvasTest, FirstFrameFillsTheDropdownsAndTheRandomText) {
    ASSERT_EQ(dev->locationDrop->options.size(), 7u);
    EXPECT_EQ(dev->locationDrop->options[3].text, "Region 3");
    ASSERT_EQ(dev->nationsDrop->options.size(), 11u);
    // Index 9 matters as much as the count of 11: the index is later cast to the nation enum, so a
    // name out of place would give the wrong nation.
    EXPECT_EQ(dev->nationsDrop->options[9].text, "Arab");
    // Region 0 has a boss: three levels and the boss.
    ASSERT_EQ(dev->levelDrop->options.size(), 4u);
    EXPECT_EQ(dev->levelDrop->options[3].text, "Boss0");
    EXPECT_EQ(dev->randomLevelsText->text(), "Random levels: <color=red>False");
    dev->SwitchRandom();
    EXPECT_TRUE(LevelsRegionsData::GetMapData().isRandom);
    EXPECT_EQ(dev->randomLevelsText->text(), "Random levels: <color=green>True");
}

// Runs one jump per row and reads the result from the saves. The rows cover a boss level, the
// first region with one before it, and the targets 4, 5 and 6 around the special handling of
// region 5.
TEST_F(DevCanvasTest, SelectLevelOpensTheRegionsBeforeItAndCountsTheirLevels) {
    struct Case {
        int region, level;
        std::vector<std::int32_t> open;
        int completed;
    };
    // Regions of 3 levels, +1 for the boss of the even ones.
    const Case cases[] = {
        {0, 3, {}, 4},
        {1, 0, {0}, 4 + 1},
        {4, 1, {0, 1, 2, 3, 5}, 4 + 3 + 4 + 3 + 3 + 2},
        {5, 0, {0, 1, 2, 3, 5}, 4 + 3 + 4 + 3 + 3 + 1},
        {6, 2, {0, 1, 2, 3, 4, 5}, 4 + 3 + 4 + 3 + 4 + 3 + 3},
    };
    // The tutorial flag is put back to false in each pass, so finding it true proves that this
    // jump set it and not an earlier one. For region 6, level 2 the six regions before it count
    // 21, and level + 1 makes 24.
    for (const Case& c : cases) {
        SCOPED_TRACE("region " + std::to_string(c.region) + " level " + std::to_string(c.level));
        (void)saves().SetPref(Prefs::TutorEnd, false);
        Choose(c.region, c.level);
        dev->SelectLevel();
        EXPECT_TRUE(saves().GetBool(Prefs::TutorEnd));
        EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), c.completed);
        // Parsed from the saved text and not taken from the plan's state in memory, so the check
        // covers the write as well.
        const auto stored = LevelsRegionsData::MapDataFromJson(saves().GetString(Prefs::MapData));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->openRegions, c.open);
        EXPECT_EQ(stored->visibleRegions, c.open);
        EXPECT_EQ(stored->curRegionNumber, c.region);
        EXPECT_EQ(stored->curLevelNumber, c.level);
        EXPECT_FALSE(stored->isRandom);
    }
}

// Covers both bounds checks in SelectLevel: an index valid when it was chosen must be refused,
// without a throw or a partial write, once the plan is smaller.
TEST_F(DevCanvasTest, SelectLevelOutsideThePlanChangesNothing) {
    (void)saves().SetPref(Prefs::CompletedLevels, 2);
    const std::string before = saves().GetString(Prefs::MapData);
    // The dropdowns list the plan as it was; the plan has shrunk since.
    for (auto [region, level] : {std::pair{5, 0}, std::pair{1, 2}}) {
        // Chosen while the full plan is still set; the smaller plan is swapped in afterwards,
        // which leaves the dropdowns holding the old indexes.
        Choose(region, level);
        auto shrunk = SevenRegions();
        // Three regions remain, so region 5 fails the region check.
        shrunk->regions.resize(3);
        // Region 1 keeps one level and has no boss, so level 2 fails the level check while its
        // region is still valid.
        shrunk->regions[1].levels.resize(1);
        shrunk->saveData = root->main.saves;
        dev->levels = shrunk;
        EXPECT_NO_THROW(dev->SelectLevel());
        // The full plan returns before the next pass, whose Choose needs the longer lists.
        dev->levels = plan;
        EXPECT_EQ(saves().GetInt(Prefs::CompletedLevels), 2);
        EXPECT_EQ(saves().GetString(Prefs::MapData), before);
        EXPECT_FALSE(saves().GetBool(Prefs::TutorEnd));
    }
}

TEST_F(DevCanvasTest, SetUnitsNationsWritesEightArchersOfTheNation) {
    // The enum's number serves as the dropdown index, here 3 for Viking, which is the nation
    // number expected in the saved text.
    dev->nationsDrop->SetValueWithoutNotify(static_cast<int>(EUnitNation::Viking));
    dev->SetUnitsNations();
    EXPECT_EQ(saves().GetInt(Prefs::MaxPit), 2);
    const std::string text = saves().GetString(Prefs::Saves);
    // rfind with position 0 matches only at the start of the text, so this checks the first unit
    // and the order of its keys.
    EXPECT_EQ(text.rfind("{\"units\":[{\"pos\":{\"x\":1,\"y\":-1},\"level\":1,\"nation\":3},", 0), 0u) << text;
    const auto record = SaveLoad::Parse(text);
    ASSERT_TRUE(record);
    // Written out again instead of read from kNationBoard, so an accidental change to that table
    // makes the check fail. The levels run from 1 to 8 in this same order.
    const platform::Vector2Int cells[] = {{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 0}, {0, 1}, {2, -1}, {2, 0}};
    ASSERT_EQ(record->units.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(record->units[i].pos, cells[i]);
        EXPECT_EQ(record->units[i].level, i + 1);
        EXPECT_EQ(record->units[i].nation, EUnitNation::Viking);
    }
    // The operation saves a new record, so storage is empty and the opened nations hold just their
    // default.
    EXPECT_TRUE(record->storage->empty());
    EXPECT_EQ(*record->openedNationUnits, std::vector<EUnitNation>{EUnitNation::NoNation});
}

// An empty input adds 0 and "25" adds 25. The others are refused: "x", "2x", "-5" and " 3" each
// leave characters unread after the leading 0, and "99999999999" does not fit in 32 bits.
TEST_F(DevCanvasTest, AddMoneyAddsOnlyAWholeNonNegativeNumber) {
    const struct {
        const char* input;
        int added;
    } cases[] = {{"", 0}, {"25", 25}, {"x", 0}, {"99999999999", 0}, {"-5", 0}, {"2x", 0}, {" 3", 0}};
    // The balance returns to 100 in each pass, so a result never depends on the rows before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        (void)saves().SetPref(Prefs::Points, 100);
        dev->cost->SetTextWithoutNotify(c.input);
        EXPECT_NO_THROW(dev->AddMoney());
        EXPECT_EQ(saves().GetInt(Prefs::Points), 100 + c.added);
    }
    // A sum past the largest balance adds nothing.
    (void)saves().SetPref(Prefs::Points, INT32_MAX - 10);
    // The input itself is valid, but the sum would pass INT32_MAX by 15, so the balance has to
    // stay exactly where it was.
    dev->cost->SetTextWithoutNotify("25");
    dev->AddMoney();
    EXPECT_EQ(saves().GetInt(Prefs::Points), INT32_MAX - 10);
}

// Follows the path without a Merger, where the units are added straight to the record SaveLoad
// holds. Twenty-five Save calls have to end in a single pending write.
TEST_F(DevCanvasTest, StorageScrollAddsTwentyFiveArchersWithOneBoardSave) {
    platform::GameObject& board = world().CreateObject("MergeBoard");
    auto* saveLoad = board.AddComponent<SaveLoad>();
    SaveLoad::Instance = saveLoad;
    auto start = std::make_shared<SaveLoad::SaveData>();
    // One unit already stands on the board, to show that filling the storage leaves the placed
    // units alone.
    start->units.push_back({{1, 0}, 2, EUnitNation::NoNation});
    saveLoad->currentSaveData = start;
    // Counted before the call, so that only the routines it starts are measured.
    const std::size_t routines = world().routines().Count();
    dev->SetStorageScroll();
    EXPECT_EQ(world().routines().Count(), routines + 1);  // one save for the 25 additions
    EXPECT_TRUE(saveLoad->SavePending());
    // Nothing has been written yet: the save waits for later frames, and the two steps below let
    // it finish.
    EXPECT_EQ(saves().GetString(Prefs::Saves), "");
    world().Step(1.0f / 60);
    world().Step(1.0f / 60);
    EXPECT_FALSE(saveLoad->SavePending());
    const auto record = SaveLoad::Parse(saves().GetString(Prefs::Saves));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->units.size(), 1u);
    EXPECT_EQ(record->units[0].pos, (platform::Vector2Int{1, 0}));
    EXPECT_EQ(record->units[0].level, 2);
    ASSERT_EQ(record->storage->size(), 25u);
    // The added units are default ones, level 1 and without a nation.
    EXPECT_EQ(record->storage->back()->level, 1);
    EXPECT_EQ(record->storage->back()->nation, EUnitNation::NoNation);
}

// The save starts with skin 0 of three opened, so 1 and 2 are the closed ones. BuyAllSkins loads
// the skins itself, so no frame has to run before the call.
TEST_F(DevCanvasTest, BuyAllSkinsOpensEveryClosedSkin) {
    platform::GameObject& o = world().CreateObject("Skins");
    auto* skins = o.AddComponent<Keldrath_Game::BastionSkinsManager>();
    Keldrath_Game::BastionSkinsManager::Instance = skins;
    skins->skinsList.resize(3);
    (void)saves().SetPref(Prefs::OpenedSkins, PrefValue(std::string("[0]")));
    dev->BuyAllSkins();
    EXPECT_TRUE(skins->notOpened.empty());
    EXPECT_EQ(saves().GetString(Prefs::OpenedSkins), "[0,1,2]");
}

// Two of the three rows have an open id that differs from the id, so opening by the wrong one
// would give other numbers. Weapon 2 is open from the start and has to appear only once in the
// result.
TEST_F(DevCanvasTest, OpenAllMagicsOpensEveryListedWeaponByItsOpenIdAndSavesThem) {
    platform::GameObject& o = world().CreateObject("Weapons");
    o.SetActive(false);  // the list is set by hand, not rebuilt from the save
    auto* weapons = o.AddComponent<Keldrath_Game::SuperWeapons::SuperWeaponManager>();
    Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance = weapons;
    const std::pair<int, int> rows[] = {{1, 4}, {2, 2}, {3, 13}};
    for (const auto& [id, openId] : rows) {
        auto w = std::make_shared<Keldrath_Game::Scriptable::SuperWeaponObject>();
        w->id = id;
        w->openID = openId;
        weapons->weaponsList.push_back(w);
    }
    weapons->openedWeapons = {2};
    weapons->notOpenedWeapons = {4, 13};
    dev->OpenAllMagics();
    EXPECT_EQ(weapons->openedWeapons, (std::vector<int>{2, 4, 13}));
    EXPECT_TRUE(weapons->notOpenedWeapons.empty());
    EXPECT_EQ(saves().GetString(Prefs::OpenedWeapons), "[2,4,13]");
}

// Follows the alert from its text to its button: the press closes the dialog at once, while the
// log line comes one frame later.
TEST_F(DevCanvasTest, MessageShowsTheAlertAndItsButtonLogs) {
    // Logging is switched on and a Print object created first, since the later checks look for the
    // button's message in the world's log.
    root->logsOptions.logsEnabled = true;
    root->logsOptions.enabledLogs = ELogsType::Log;
    world().CreateObject("Print").AddComponent<Print>()->gameDataObject = root.get();
    dev->Message();
    const auto& shown = platform::AlertDialog::Current();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Error");
    EXPECT_EQ(shown->message, "There is not enough storage space to save progress.Free up storage space.");
    EXPECT_EQ(shown->positiveButton, "OK");
    EXPECT_FALSE(world().log().Contains("Button pressed"));
    EXPECT_TRUE(platform::AlertDialog::PressPositive());
    EXPECT_FALSE(platform::AlertDialog::Current());
    // The window presses the button between frames; its action runs in the next frame.
    EXPECT_FALSE(world().log().Contains("Button pressed"));
    world().Step(1.0f / 60);
    EXPECT_TRUE(world().log().Contains("Button pressed"));
    // With no dialog showing there is nothing to press, so a second press reports false.
    EXPECT_FALSE(platform::AlertDialog::PressPositive());
}

// The press only queues the action, so it does not throw itself; the exception comes up inside the
// next step, which has to catch it and log its text.
TEST_F(DevCanvasTest, AnAlertButtonThatThrowsIsCaughtInsideTheFrame) {
    int after = 0;
    platform::AlertDialog::Show("t", "m", "OK", [] { throw std::runtime_error("button failed"); });
    EXPECT_NO_THROW(EXPECT_TRUE(platform::AlertDialog::PressPositive()));
    // Queued behind the throwing action, to show that one failure does not stop the rest of the
    // queue.
    world().dispatcher().Post([&after] { ++after; });
    EXPECT_NO_THROW(world().Step(1.0f / 60));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(world().log().Contains("button failed"));
}

// The level scene with the real content, with and without devBuild.
class DevPanelSceneTest : public platform::testing::WorldTest {
public:
    using WorldTest::SetUp;
    using WorldTest::TearDown;
    // The devBuild flag is set before the scene loads because the panel is built, or left out,
    // while the level is being built. The thirty frames then give the level half a second of game
    // time to settle.
    void LoadFirstLevel(bool devBuild) {
        content::RegisterGameContent(world());
        auto root = Template::Scriptable::GameDataObject::GetData();
        root->devBuild = devBuild;
        const std::string level = root->main.levelsData->regions.front().levels.front();
        world().scenes().LoadScene(level);
        for (int i = 0; i < 30; ++i) world().Step(1.0f / 60);
    }
    // Every saved key's value, by name.
    std::string SavedKeys() {
        // Gives one line per key in number order, so two runs can be compared as plain text.
        // Numbers without a name are skipped; a key numbered 200 or higher would not be compared.
        auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
        std::string out;
        for (int k = 0; k < 200; ++k) {
            const auto key = static_cast<Prefs>(k);
            // The language download stamp is the wall clock's.
            if (PrefName(key).empty() || key == Prefs::LastLangDownload) continue;
            out += std::string(PrefName(key)) + "=" + saves.GetPref(key).ToText() + "\n";
        }
        return out;
    }
};

TEST_F(DevPanelSceneTest, ANormalRunCreatesNoDeveloperComponent) {
    LoadFirstLevel(false);
    ASSERT_TRUE(GameManager::Instance);
    // The argument true makes the search include inactive objects. The panel starts hidden, so
    // without it a panel built by mistake would go unnoticed.
    EXPECT_EQ(world().FindObjectOfType<DevCanvas>(true), nullptr);
    EXPECT_EQ(world().Find(content::kDevCanvasName), nullptr);
    EXPECT_EQ(world().FindObjectOfType<ScreenshoterInput>(true), nullptr);
    EXPECT_EQ(world().FindObjectOfType<DevOverlay>(true), nullptr);
    EXPECT_EQ(world().FindObjectOfType<Keldrath_Game::FPSShow>(true), nullptr);
    EXPECT_FALSE(platform::DebugDraw::Enabled());
}

// The panel exists from the start but inactive, and its Start has not run; the click activates it
// and the next frame fills its lists.
TEST_F(DevPanelSceneTest, ADeveloperBuildHasTheButtonThatOpensThePanel) {
    LoadFirstLevel(true);
    auto* dev = world().FindObjectOfType<DevCanvas>(true);
    ASSERT_NE(dev, nullptr);
    EXPECT_FALSE(dev->gameObject().activeInHierarchy());
    platform::GameObject* button = world().Find(content::kDevButtonName);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(platform::ui::Click(*button));
    EXPECT_TRUE(dev->gameObject().activeInHierarchy());
    world().Step(1.0f / 60);
    // Its first frame lists the plan's regions.
    EXPECT_EQ(dev->locationDrop->options.size(),
              Template::Scriptable::GameDataObject::GetData()->main.levelsData->regions.size());
}

TEST_F(DevPanelSceneTest, TheOverlayShowsTheFrameRateAndTheCKeyAsksForOnePicture) {
    LoadFirstLevel(true);
    platform::GameObject* overlay = world().Find("DevOverlay");
    ASSERT_NE(overlay, nullptr);
    const std::string fps = overlay->GetComponent<platform::Text>()->text();
    // The suffix is four characters long, so a size above 4 means at least one digit before it; a
    // first digit from 1 to 9 rules out a rate of zero.
    EXPECT_TRUE(fps.size() > 4 && fps.ends_with(" fps") && fps[0] >= '1' && fps[0] <= '9') << fps;
    // Holds the key for one frame and releases it in the next, so that each call counts as a new
    // press.
    auto pressC = [this] {
        world().input().PressKey(platform::KeyCode::C);
        world().Step(1.0f / 60);
        world().input().ReleaseKey(platform::KeyCode::C);
        world().Step(1.0f / 60);
    };
    pressC();
    ASSERT_EQ(platform::ScreenCapture::Pending().size(), 1u);
    EXPECT_TRUE(platform::ScreenCapture::Pending()[0].starts_with("screenshot-"));
    // The next level's overlay takes over the lasting key; the old one has let go of it.
    const std::string level = Template::Scriptable::GameDataObject::GetData()->main.levelsData->regions.front().levels.front();
    world().scenes().LoadScene(level);
    for (int i = 0; i < 30; ++i) world().Step(1.0f / 60);
    // A listener left over from the first load would answer the key too. One object and a total of
    // two pictures, one per press, show that just the new one does.
    EXPECT_EQ(world().FindObjectsOfType<ScreenshoterInput>().size(), 1u);
    pressC();
    EXPECT_EQ(platform::ScreenCapture::Pending().size(), 2u);
}

// The button works as a switch: the first click adds the component that draws the arcs, the second
// removes it together with its lines.
TEST_F(DevPanelSceneTest, TheAimArcsButtonDrawsTheBastionsArcsAndTakesThemAway) {
    LoadFirstLevel(true);
    // The arcs button sits on the panel, so the panel is opened first.
    ASSERT_TRUE(platform::ui::Click(*world().Find(content::kDevButtonName)));
    platform::GameObject* button = world().Find("Aim Arcs");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(platform::ui::Click(*button));
    auto* arcs = world().FindObjectOfType<Keldrath_Game::TrajectoryDrawPlayerEditor>();
    ASSERT_NE(arcs, nullptr);
    ASSERT_TRUE(arcs->playerBastion);
    // The arcs belong to the bastion's archers, so there has to be at least one before the lines
    // are counted.
    ASSERT_NE(arcs->playerBastion->gameObject().GetComponentInChildren<Keldrath_Game::Gameplay::Arrowman>(), nullptr);
    world().Step(1.0f / 60);
    EXPECT_EQ(platform::DebugDraw::Lines().size(), 90u);
    EXPECT_TRUE(platform::ui::Click(*button));
    // Two frames pass before the check, so that the component is gone and the lines it drew last
    // are cleared.
    world().Step(1.0f / 60);
    world().Step(1.0f / 60);
    EXPECT_EQ(world().FindObjectOfType<Keldrath_Game::TrajectoryDrawPlayerEditor>(), nullptr);
    EXPECT_TRUE(platform::DebugDraw::Lines().empty());
}

// The same level with and without the panel leaves the same saved keys.
TEST(DevPanelSaves, ThePanelChangesNoSavedKey) {
    // Index 0 holds the keys of the run without the panel, index 1 those of the run with it.
    std::string keys[2];
    for (int dev = 0; dev < 2; ++dev) {
        // A fixture with an empty body, created by hand so that one test can go through two
        // complete runs. This is why DevPanelSceneTest makes SetUp and TearDown public.
        struct Run : DevPanelSceneTest {
            void TestBody() override {}
        } run;
        run.SetUp();
        run.LoadFirstLevel(dev == 1);
        // Read before TearDown, while the run's saves are still in place; each pass then sets up
        // its own world.
        keys[dev] = run.SavedKeys();
        run.TearDown();
    }
    EXPECT_EQ(keys[0], keys[1]);
}

}  // namespace
