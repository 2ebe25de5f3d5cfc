/*
 * Checks the save store that keeps each key as its own entry in the platform's settings. The
 * fixture builds a store with a short key list and opens the log, since refused operations are
 * told by a false result and a logged error. The tests change values through the store and read
 * the settings directly, or the other way round, so both the stored form and the store's own
 * reading are covered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/saves_data_object_prefs.h"
#include "platform/core/game_object.h"
#include "platform/io/stored_settings.h"
#include "platform/tests/world_fixture.h"

namespace {

using Template::Scriptable::GameDataObject;
using Template::Scriptable::SavesDataObjectPrefs;

class PrefsStoreTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the lines below already use the world.
        WorldTest::SetUp();
        // Open the log gate so the store's errors reach the world's log.
        root.logsOptions.logsEnabled = true;
        root.logsOptions.enabledLogs = ELogsType::Error | ELogsType::Warning | ELogsType::Log;
        // Print gets a pointer to the fixture's own data, so the log options set above are the
        // ones it follows.
        world().CreateObject("Print").AddComponent<Print>()->gameDataObject = &root;
        // The list is short on purpose: Gems is left out to serve as an unknown key. The names are
        // blank until SetNames fills them.
        store = SavesDataObjectPrefs({{"", Prefs::Saves, PrefType::String},
                                      {"", Prefs::Points, PrefType::Int},
                                      {"", Prefs::MusicVolume, PrefType::Float},
                                      {"", Prefs::TutorEnd, PrefType::Bool},
                                      {"", Prefs::Points, PrefType::String}});  // a later duplicate loses
    }
    platform::StoredSettings& settings() { return world().settings(); }

    GameDataObject root;
    SavesDataObjectPrefs store;
};

TEST_F(PrefsStoreTest, ValuesLiveUnderTheKeyNames) {
    // A text key that was never written reads as the word NULL in this store, while the file store
    // gives an empty text.
    EXPECT_EQ(store.GetPref(Prefs::Saves), PrefValue("NULL"));
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(0));
    EXPECT_TRUE(store.SetPref(Prefs::Points, 4));
    EXPECT_TRUE(store.AddToPref(Prefs::Points, 3));
    EXPECT_TRUE(store.SubToPref(Prefs::Points, 2));
    // 0 is set to 4, then 4 + 3 - 2 = 5, read straight from the settings under the key's name.
    EXPECT_EQ(settings().GetInt("Points"), 5);
    EXPECT_TRUE(store.SetPref(Prefs::Saves, "a-b-a"));
    EXPECT_TRUE(store.AddToPref(Prefs::Saves, 7));
    EXPECT_TRUE(store.SubToPref(Prefs::Saves, "a"));
    // Adding 7 makes "a-b-a7", and subtracting "a" removes both of its occurrences, which leaves
    // "-b-7".
    EXPECT_EQ(store.GetPref(Prefs::Saves), PrefValue("-b-7"));
    EXPECT_TRUE(store.SetPref(Prefs::MusicVolume, -80.0f));
    EXPECT_TRUE(store.AddToPref(Prefs::MusicVolume, 0.5f));
    EXPECT_EQ(store.GetPref(Prefs::MusicVolume), PrefValue(-79.5f));
    EXPECT_TRUE(store.SetPref(Prefs::TutorEnd, true));
    // The settings hold a bool as an integer, 1 for true.
    EXPECT_EQ(settings().GetInt("TutorEnd"), 1);
    EXPECT_FALSE(store.SetPref(Prefs::Points, 1.5f));  // wrong type
    EXPECT_TRUE(store.Save());
}

TEST_F(PrefsStoreTest, BoolReadsTrueOnlyForOne) {
    settings().SetInt("TutorEnd", 2);
    EXPECT_EQ(store.GetPref(Prefs::TutorEnd), PrefValue(false));
    settings().SetInt("TutorEnd", 1);
    EXPECT_EQ(store.GetPref(Prefs::TutorEnd), PrefValue(true));
}

TEST_F(PrefsStoreTest, BoolArithmeticAndUnknownKeysAreLoggedAndChangeNothing) {
    settings().SetInt("TutorEnd", 1);
    // The argument is false while the stored value is true, so a store that replaced the value
    // instead of refusing would turn the 1 into 0 and be caught below.
    EXPECT_FALSE(store.AddToPref(Prefs::TutorEnd, false));
    EXPECT_FALSE(store.SubToPref(Prefs::TutorEnd, false));
    EXPECT_EQ(settings().GetInt("TutorEnd"), 1);
    EXPECT_TRUE(world().log().Contains(SavesDataObjectPrefs::kAddError));
    EXPECT_TRUE(world().log().Contains(SavesDataObjectPrefs::kSubtractError));

    EXPECT_FALSE(store.SetPref(Prefs::Gems, 5));
    EXPECT_FALSE(store.AddToPref(Prefs::Gems, 5));
    EXPECT_FALSE(store.SubToPref(Prefs::Gems, 5));
    // An unlisted key reads as integer zero, and neither the refused changes nor this read creates
    // an entry for it.
    EXPECT_EQ(store.GetPref(Prefs::Gems), PrefValue(0));
    EXPECT_FALSE(settings().HasKey("Gems"));
    EXPECT_TRUE(world().log().Contains("Varnet: Pref \"Gems\" not found in SavesData list"));
}

TEST_F(PrefsStoreTest, SetNamesFillsMemberNames) {
    store.SetNames();
    EXPECT_EQ(store.prefsValues[0].name, "Saves");
    EXPECT_EQ(SavesDataObjectPrefs::WithStandardKeys().prefsValues.size(), static_cast<std::size_t>(kPrefsCount));
}

}  // namespace
