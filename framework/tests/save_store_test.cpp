/*
 * Checks the store that keeps all keys in one JSON file: its exact text, loading older or damaged
 * files, the backup beside it and failed writes. The tests put files in place, let a store read
 * them, then compare values, file text, log and the damaged files kept aside. A load may itself
 * write, either defaults or a restored backup, so the order of reads, saves and file changes
 * matters. A save turns the previous good file into the backup, which therefore runs one state
 * behind.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/save/saves_data_object_json.h"
#include "platform/io/files.h"
#include "platform/tests/world_fixture.h"

namespace {

using Template::Scriptable::SavesDataObjectJson;

// Builds one entry exactly as the store writes it, field order included, because whole files are
// compared as text. The text value goes in without escaping, so callers must pass text that needs
// none.
std::string Entry(int type, int intVal = 0, const std::string& floatVal = "0.0", const std::string& strVal = "",
                  bool boolVal = false) {
    return "{\"type\":" + std::to_string(type) + ",\"intVal\":" + std::to_string(intVal) + ",\"floatVal\":" + floatVal +
           ",\"strVal\":\"" + strVal + "\",\"boolVal\":" + (boolVal ? "true" : "false") + "}";
}

// The text a fresh start writes: keys 0 to 67 in order, each at its type's default.
std::string FreshFileText() {
    // The file holds two parallel lists: the entry at a position belongs to the key at the same
    // position in the other list. Both are therefore built in one loop.
    std::string keys, data;
    for (int n = 0; n < kPrefsCount; ++n) {
        if (n) {
            keys += ',';
            data += ',';
        }
        keys += std::to_string(n);
        data += Entry(static_cast<int>(RequiredPrefType(static_cast<Prefs>(n))));
    }
    return "{\"prefsValue\":[" + keys + "],\"prefsData\":[" + data + "]}";
}

class SaveStoreTest : public platform::testing::WorldTest {
protected:
    platform::Files& files() { return world().files(); }
    std::string SavePath() { return files().DataPath() + "/Save.json"; }
    // A missing file gives a marker text, so it cannot be mistaken for an empty one.
    std::string FileText(const std::string& path) { return files().ReadText(path).value_or("<missing>"); }
    // A failed assertion in a helper leaves only the helper; the test itself is marked as failed
    // but goes on.
    void WriteFile(const std::string& path, const std::string& text) { ASSERT_TRUE(files().WriteText(path, text)); }
};

TEST_F(SaveStoreTest, FreshStartWritesEveryKeyInOrderWithDefaults) {
    SavesDataObjectJson store;
    // No Save is called in this test: a load that finds no file writes the defaults itself.
    EXPECT_EQ(store.GetPref(Prefs::CompletedLevels), PrefValue(0));
    const std::string text = FileText(SavePath());
    EXPECT_EQ(text.substr(0, 28), "{\"prefsValue\":[0,1,2,3,4,5,6");
    // The first five entries are spelled out, four integers and a text. The full comparison below
    // takes its types from RequiredPrefType and would not notice a wrong type there.
    EXPECT_NE(text.find("\"prefsData\":[" + Entry(1) + "," + Entry(1) + "," + Entry(1) + "," + Entry(1) + "," +
                        Entry(0) + ","),
              std::string::npos);
    EXPECT_EQ(text, FreshFileText());
    EXPECT_EQ(store.GetPref(Prefs::Saves), PrefValue(""));
    EXPECT_EQ(store.GetPref(Prefs::MusicVolume), PrefValue(0.0f));
    EXPECT_EQ(store.GetPref(Prefs::TutorEnd), PrefValue(false));
}

TEST_F(SaveStoreTest, KeyOutsideTheMapReadsZeroAndIgnoresChanges) {
    SavesDataObjectJson store;
    // The keys end at 67, so this value belongs to none of them.
    const auto unknown = static_cast<Prefs>(70);
    EXPECT_EQ(store.GetPref(unknown), PrefValue(0));
    EXPECT_FALSE(store.SetPref(unknown, 5));
    EXPECT_FALSE(store.AddToPref(unknown, 5));
    EXPECT_FALSE(store.SubToPref(unknown, 5));
    EXPECT_EQ(store.GetPref(unknown), PrefValue(0));
}

TEST_F(SaveStoreTest, RoundTripKeepsEveryTypeAndUnsavedChangesAreLost) {
    // A quote, a backslash, a line break, braces and a two-byte UTF-8 character: text that breaks
    // the file if it is not escaped properly or is cut by bytes.
    const std::string tricky = "q\"u\\o\nte {} \xC3\xBF";
    {
        SavesDataObjectJson store;
        store.SetPref(Prefs::Points, 1234);
        store.SetPref(Prefs::TotalMoneySpent, 0.1f);
        store.SetPref(Prefs::TutorEnd, true);
        store.SetPref(Prefs::Saves, tricky);
        ASSERT_TRUE(store.Save());
        store.SetPref(Prefs::Points, 9999);  // never saved
    }
    // The float is written in its short form, not as the longer decimal expansion of the nearest
    // float. It still reads back as the same value below.
    EXPECT_NE(FileText(SavePath()).find("\"floatVal\":0.1,"), std::string::npos);
    {
        SavesDataObjectJson early;
        ASSERT_TRUE(early.Save());  // saving before any read keeps the file's values
    }
    SavesDataObjectJson store;
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(1234));
    EXPECT_EQ(store.GetPref(Prefs::TotalMoneySpent), PrefValue(0.1f));
    EXPECT_EQ(store.GetPref(Prefs::TutorEnd), PrefValue(true));
    EXPECT_EQ(store.GetPref(Prefs::Saves), PrefValue(tricky));
    store.SetPref(Prefs::Points, 1);
    // Reset drops what is in memory, so the next read takes the file's 1234 and the unsaved 1 is
    // gone.
    store.Reset();
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(1234));
}

TEST_F(SaveStoreTest, OlderFileKeepsItsOrderAndGetsMissingKeysAppended) {
    // Sixty keys, written in descending order, Points = 42.
    std::string keys, data;
    // Descending order differs from the order of a fresh file, so the test can tell a kept order
    // from a rebuilt one.
    for (int n = 59; n >= 0; --n) {
        const int type = static_cast<int>(RequiredPrefType(static_cast<Prefs>(n)));
        keys += std::to_string(n) + (n ? "," : "");
        data += Entry(type, n == 2 ? 42 : 0) + (n ? "," : "");
    }
    const std::string old = "{\"prefsValue\":[" + keys + "],\"prefsData\":[" + data + "]}";
    WriteFile(SavePath(), old);
    SavesDataObjectJson store;
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(42));
    // Key 66 is not among the sixty in the file, so it reads as the default of its type even
    // before a save adds it.
    EXPECT_EQ(store.GetPref(Prefs::MagicData), PrefValue(""));
    EXPECT_EQ(store.GetPref(Prefs::GrantedPurchases), PrefValue("")) << "a file from before the granted list";
    EXPECT_EQ(FileText(SavePath()), old);  // loading does not rewrite
    ASSERT_TRUE(store.Save());
    // Positions 0 to 59 keep the file's keys 59 down to 0, and the eight missing keys follow as 60
    // to 67.
    const auto& order = store.saveRecord().prefsValue;
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kPrefsCount));
    EXPECT_EQ(order.front(), 59);
    EXPECT_EQ(order[59], 0);
    EXPECT_EQ(order[60], 60);
    EXPECT_EQ(order.back(), 67);
}

TEST_F(SaveStoreTest, UnknownKeysDropAndStoredTypesFollowTheTypeList) {
    // Key 70 is unknown; Points was stored as text but its integer field held 5.
    std::string keys = "2,70", data = Entry(0, 5, "0.0", "five") + "," + Entry(1, 3);
    WriteFile(SavePath(), "{\"prefsValue\":[" + keys + "],\"prefsData\":[" + data + "]}");
    SavesDataObjectJson store;
    // The key's type decides which field is read, not the type stored in the entry: Points is an
    // integer key, so 5 counts and "five" is ignored.
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(5));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FileText(SavePath()).find(",70"), std::string::npos);
    // Key 70 is gone and the 67 keys the file lacked are added to Points, which makes 68.
    EXPECT_EQ(store.saveRecord().prefsValue.size(), static_cast<std::size_t>(kPrefsCount));
}

TEST_F(SaveStoreTest, UnreadableFileIsKeptAsideAndDefaultsAreWritten) {
    // Each text fails in its own way: blank, cut off, no JSON, a list instead of an object, no
    // keys at all, two keys for one entry, a key given twice, and an entry that is not an object.
    const char* bad[] = {
        "   \n\t",
        "{",
        "not json",
        "[1,2]",
        R"({"prefsValue":[],"prefsData":[]})",
        R"({"prefsValue":[1,2],"prefsData":[{}]})",
        R"({"prefsValue":[1,1],"prefsData":[{},{}]})",
        R"({"prefsValue":[1],"prefsData":[7]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Files kept aside pile up, so those of the row before are deleted; otherwise the count of
        // one below would not hold.
        for (const auto& old : SavesDataObjectJson::KeptAsidePaths(SavePath())) files().Delete(old);
        WriteFile(SavePath(), text);
        SavesDataObjectJson store;
        EXPECT_EQ(store.GetPref(Prefs::CompletedLevels), PrefValue(0));
        EXPECT_EQ(FileText(SavePath()), FreshFileText());
        const auto kept = SavesDataObjectJson::KeptAsidePaths(SavePath());
        ASSERT_EQ(kept.size(), 1u);
        // The damaged text is kept as it was, character for character.
        EXPECT_EQ(FileText(kept[0]), text);
    }
}

TEST_F(SaveStoreTest, PreviousGoodFileIsBackedUpAndRestoredWhenTheSaveBreaks) {
    {
        SavesDataObjectJson store;
        store.SetPref(Prefs::Points, 50);
        ASSERT_TRUE(store.Save());
        // The load wrote the defaults, and the first save moved that file to the backup. Saving 60
        // then moves the file with 50 there.
        EXPECT_EQ(FileText(SavePath() + ".bak"), FreshFileText());
        store.SetPref(Prefs::Points, 60);
        ASSERT_TRUE(store.Save());
    }
    const std::string fifty = FileText(SavePath() + ".bak");
    EXPECT_NE(fifty.find("{\"type\":1,\"intVal\":50,"), std::string::npos);

    WriteFile(SavePath(), "{\"prefsValue\":[0,1");  // a torn file from elsewhere
    SavesDataObjectJson store;
    // The restored value is 50 and not 60: falling back costs the latest save.
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(50));
    // The load also writes the backup's text back as the main file, so the next start finds a good
    // one.
    EXPECT_EQ(FileText(SavePath()), fifty);
    EXPECT_EQ(FileText(SavePath() + ".bak"), fifty);  // the broken file never became the backup
    EXPECT_TRUE(world().log().Contains("backup"));

    // A missing main file also falls back to the backup.
    files().Delete(SavePath());
    // The store still has its values in memory; without the reset the read would not look at the
    // missing file.
    store.Reset();
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(50));
}

TEST_F(SaveStoreTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    SavesDataObjectJson store;
    store.SetPref(Prefs::Points, 5);
    // Writes start to fail only after SetPref has made the store load and write its defaults. That
    // is why the file below holds the fresh text.
    files().SetFailWrites(true);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Clear());
    // The failed Save and the failed Clear each log an error.
    EXPECT_GE(world().log().Count(platform::LogLevel::Error), 2);
    EXPECT_TRUE(world().log().Contains("could not write the save file"));
    EXPECT_EQ(FileText(SavePath()), FreshFileText());
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(0));  // Clear changed memory only

    store.SetPref(Prefs::Points, 7);
    files().SetFailWrites(false);
    // A failed write does not spoil the store: the next save works, and a second store reads the 7
    // from the file.
    EXPECT_TRUE(store.Save());
    SavesDataObjectJson reread;
    EXPECT_EQ(reread.GetPref(Prefs::Points), PrefValue(7));
}

TEST_F(SaveStoreTest, ClearResetsEveryKeyAndWrites) {
    SavesDataObjectJson store;
    store.SetPref(Prefs::Points, 5);
    store.SetPref(Prefs::Saves, "x");
    store.SetPref(Prefs::TutorEnd, true);
    ASSERT_TRUE(store.Clear());
    EXPECT_EQ(FileText(SavePath()), FreshFileText());
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(0));
}

TEST_F(SaveStoreTest, NonFiniteFloatsNeverMakeTheFileUnreadable) {
    SavesDataObjectJson store;
    // JSON has no form for infinity or NaN, so the file must get something else. Infinity comes
    // back as the largest float and NaN as zero.
    store.SetPref(Prefs::TotalMoneySpent, std::numeric_limits<float>::infinity());
    store.SetPref(Prefs::MusicVolume, std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Save());
    // Without the reset the reads below would answer from memory and prove nothing about the file.
    store.Reset();
    EXPECT_EQ(store.GetPref(Prefs::TotalMoneySpent), PrefValue(std::numeric_limits<float>::max()));
    EXPECT_EQ(store.GetPref(Prefs::MusicVolume), PrefValue(0.0f));
    EXPECT_TRUE(SavesDataObjectJson::KeptAsidePaths(SavePath()).empty());
}

// A save that parses but holds nothing usable, or holds damaged entries,
// must never replace the good backup.
TEST_F(SaveStoreTest, DamagedSavesNeverReplaceTheGoodBackup) {
    // Points 50 and Gems 7: the backup from an earlier good run.
    const std::string good = "{\"prefsValue\":[2,57],\"prefsData\":[" + Entry(1, 50) + "," + Entry(1, 7) + "]}";
    // Lists all 68 keys, each with an empty entry: a file that parses but carries no value.
    std::string allEmpty = "{\"prefsValue\":[", empties;
    for (int n = 0; n < kPrefsCount; ++n) {
        allEmpty += (n ? "," : "") + std::to_string(n);
        empties += n ? ",{}" : "{}";
    }
    allEmpty += "],\"prefsData\":[" + empties + "]}";
    // Lists nested this deep can use up the stack of a reader that recurses without a limit; the
    // load has to refuse the text instead.
    std::string deep = "{\"prefsValue\":[2],\"prefsData\":[{\"strVal\":" + std::string(100000, '[') +
                       std::string(100000, ']') + "}]}";
    const struct {
        const char* name;
        std::string text;
        bool keptAside;     // moved aside and the backup restored
        int points;         // after the load
        const char* logged;  // a warning holding this
    } cases[] = {
        {"an unknown key only", R"({"prefsValue":[100],"prefsData":[{}]})", true, 50, "no key"},
        {"every entry empty", allEmpty, true, 50, "no key"},
        {"the only value of the wrong type", R"({"prefsValue":[2],"prefsData":[{"type":1,"intVal":"3"}]})", true, 50,
         "no key"},
        // The damaged key comes from the backup; the file is kept aside as it was.
        {"a value of the wrong type among good ones",
         R"({"prefsValue":[2,57],"prefsData":[{"type":1,"intVal":"3"},{"type":1,"intVal":9}]})", true, 50,
         "Points"},
        {"an entry without its value among good ones",
         R"({"prefsValue":[2,57],"prefsData":[{"type":1},{"type":1,"intVal":9}]})", true, 50, "Points"},
        {"nested 100 000 deep", deep, true, 50, "moved to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : SavesDataObjectJson::KeptAsidePaths(SavePath())) files().Delete(old);
        // Both files are written anew for each row, since the saves of the row before changed
        // them.
        WriteFile(SavePath() + ".bak", good);
        WriteFile(SavePath(), c.text);
        SavesDataObjectJson store;
        EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(c.points));
        EXPECT_EQ(SavesDataObjectJson::KeptAsidePaths(SavePath()).size(), c.keptAside ? 1u : 0u);
        EXPECT_TRUE(world().log().Contains(c.logged));
        // In these rows Gems reads well in the damaged file, so its 9 wins over the backup's 7.
        // Only the damaged key is taken from the backup.
        if (c.text.find("\"intVal\":9") != std::string::npos) {
            EXPECT_EQ(store.GetPref(Prefs::Gems), PrefValue(9));
        }
        // Saving twice: the first save must not make the damaged text, nor the
        // defaults read in its place, the backup.
        store.SetPref(Prefs::StartsCount, 1);
        ASSERT_TRUE(store.Save());
        if (c.keptAside) {
            // The backup may have moved on to the repaired state, so the test looks for the Points
            // entry of 50 and not for the old text.
            EXPECT_NE(FileText(SavePath() + ".bak").find(Entry(1, 50)), std::string::npos);
        } else {
            EXPECT_EQ(FileText(SavePath() + ".bak"), good);
        }
        const std::string written = FileText(SavePath());
        // The value changes so that the second save has a different text from the first, and the
        // first can be recognised as the new backup.
        store.SetPref(Prefs::StartsCount, 2);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(FileText(SavePath() + ".bak"), written);  // written by this run
    }
}

// One key that does not read (a value of another type, a counter below zero)
// in a file that otherwise reads: the key comes from the backup where it
// reads there, else it stands at its default; the file is kept aside as it
// was. While a default stands in place of a damaged value no save replaces
// the backup, until the game writes that key. Two runs over the same folder,
// each saving twice.
TEST_F(SaveStoreTest, AKeyThatDoesNotReadComesFromTheBackupAndNeverCostsIt) {
    // CompletedLevels 5 and Points 40: a backup from an earlier good run.
    const std::string good = "{\"prefsValue\":[1,2],\"prefsData\":[" + Entry(1, 5) + "," + Entry(1, 40) + "]}";
    // CompletedLevels has the right digits but as text, which does not count as an integer. Points
    // beside it is good and must be kept.
    const std::string wrongType = R"({"prefsValue":[1,2],"prefsData":[{"type":1,"intVal":"5"},{"type":1,"intVal":40}]})";
    const std::string negative = "{\"prefsValue\":[1,2],\"prefsData\":[" + Entry(1, -5) + "," + Entry(1, -100) + "]}";
    // The backup is held in the rows where it cannot supply a damaged key, either because there is
    // none or because it has the same damage. Where it can, the repaired values are good and saves
    // may replace it as usual.
    const struct {
        const char* name;
        std::string main;
        std::string backup;  // "" none
        int completed;       // CompletedLevels and Points after each run
        int points;
        const char* logged;
        bool held;           // the backup stays as it was through the first run
    } cases[] = {
        {"a key of the wrong type, the backup has it", wrongType, good, 5, 40, "CompletedLevels", false},
        {"a key of the wrong type, no backup", wrongType, "", 0, 40, "CompletedLevels", true},
        {"a key of the wrong type in both files", wrongType, wrongType, 0, 40, "CompletedLevels", true},
        {"counters below zero, the backup has them", negative, good, 5, 40, "CompletedLevels in", false},
        {"counters below zero, no backup", negative, "", 0, 0, "Points in", true},
    };
    // Reads a counter from a file on disk without opening a store, as a store could repair or
    // rewrite what the test wants to see. A missing or unreadable file and an absent key all give
    // -1.
    const auto valueIn = [&](const std::string& path, Prefs key) {
        const auto record = SavesDataObjectJson::SaveData::FromJson(FileText(path));
        if (!record) return -1;
        // The map is a copy: keep it while the entry is read.
        const auto values = record->GetDictionary();
        const auto* entry = values.Find(key);
        return entry ? entry->intVal : -1;
    };
    const std::string backupPath = SavePath() + ".bak";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& old : SavesDataObjectJson::KeptAsidePaths(SavePath())) files().Delete(old);
        // Rows without a backup must not find the one left by the row before.
        files().Delete(backupPath);
        if (!c.backup.empty()) WriteFile(backupPath, c.backup);
        WriteFile(SavePath(), c.main);
        // The rows look for the same key names in the log, so an older warning could otherwise
        // satisfy a later row.
        world().log().Clear();
        // The second run opens a new store on what the first one left. It must find the same
        // values without keeping another file aside.
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            SavesDataObjectJson store;
            EXPECT_EQ(store.GetPref(Prefs::CompletedLevels), PrefValue(c.completed));
            EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(c.points));
            for (int save = 1; save <= 2; ++save) {
                // The counter changes the text with each save without touching the damaged key, so
                // it does not end the hold on the backup.
                store.AddToPref(Prefs::StartsCount, 1);
                ASSERT_TRUE(store.Save());
            }
            EXPECT_EQ(valueIn(SavePath(), Prefs::CompletedLevels), c.completed);
            if (run == 1) {
                EXPECT_TRUE(world().log().Contains(c.logged));
                const auto kept = SavesDataObjectJson::KeptAsidePaths(SavePath());
                ASSERT_EQ(kept.size(), 1u);
                EXPECT_EQ(FileText(kept[0]), c.main);
                if (c.held) {
                    // Where there was no backup, holding it means that none is created.
                    EXPECT_EQ(FileText(backupPath), c.backup.empty() ? "<missing>" : c.backup);
                } else {
                    EXPECT_EQ(valueIn(backupPath, Prefs::CompletedLevels), c.completed);
                }
                if (c.held) {
                    // Real progress: the game writes the key, and the backup moves on.
                    store.SetPref(Prefs::CompletedLevels, 1);
                    // It takes two saves for the 1 to reach the backup: the first puts it in the
                    // main file, the second moves that file aside as the backup.
                    for (int save = 1; save <= 2; ++save) {
                        store.AddToPref(Prefs::StartsCount, 1);
                        ASSERT_TRUE(store.Save());
                    }
                    EXPECT_EQ(valueIn(backupPath, Prefs::CompletedLevels), 1);
                    // Puts the value back to what the second run expects. After this one save the
                    // main file has it while the backup still has 1; the saves of the second run
                    // then bring the backup level.
                    store.SetPref(Prefs::CompletedLevels, c.completed);
                    ASSERT_TRUE(store.Save());
                }
            } else {
                EXPECT_EQ(valueIn(backupPath, Prefs::CompletedLevels), c.completed);
                EXPECT_EQ(SavesDataObjectJson::KeptAsidePaths(SavePath()).size(), 1u);
            }
        }
    }
}

TEST_F(SaveStoreTest, AnUnreadableBackupIsReportedAndKeptAsideToo) {
    WriteFile(SavePath(), "{\"prefsValue\":[0,1");
    WriteFile(SavePath() + ".bak", "not json either");
    SavesDataObjectJson store;
    // With both files damaged there is nothing left to restore, so the store starts from the
    // defaults.
    EXPECT_EQ(store.GetPref(Prefs::Points), PrefValue(0));
    EXPECT_EQ(FileText(SavePath()), FreshFileText());
    EXPECT_TRUE(world().log().Contains("unreadable backup save file moved to"));
    const auto keptBackup = SavesDataObjectJson::KeptAsidePaths(SavePath() + ".bak");
    ASSERT_EQ(keptBackup.size(), 1u);
    EXPECT_EQ(FileText(keptBackup[0]), "not json either");
    // The damaged backup was moved and not copied, and writing the defaults put no new one in its
    // place.
    EXPECT_FALSE(files().Exists(SavePath() + ".bak"));

    // A later damaged file joins the earlier one instead of replacing it.
    WriteFile(SavePath(), "second damage");
    // Makes the same store load again, now from the second damaged text.
    store.Reset();
    const auto kept = SavesDataObjectJson::KeptAsidePaths(SavePath());
    ASSERT_EQ(kept.size(), 2u);
    // The order matters here: the paths come with the earliest kept file first.
    EXPECT_EQ(FileText(kept[0]), "{\"prefsValue\":[0,1");
    EXPECT_EQ(FileText(kept[1]), "second damage");
}

}  // namespace

namespace {

TEST_F(SaveStoreTest, SaveThenTellsOnceWhetherTheWriteLanded) {
    SavesDataObjectJson store;
    std::vector<bool> landed;
    store.SetPref(Prefs::Points, 7);
    // No frame is running, so the write is tried during the call and the callback has its answer
    // before the call returns. Had it been queued, the switch to failing writes below would hit
    // this save too.
    store.SaveThen([&](bool written) {
        landed.push_back(written);
        EXPECT_NE(FileText(SavePath()).find("\"intVal\":7"), std::string::npos) << "on disk when told";
    });
    files().SetFailWrites(true);
    store.SetPref(Prefs::Points, 8);
    // The callback is also told about a write that fails, with false, and is then finished with.
    store.SaveThen([&](bool written) { landed.push_back(written); });
    files().SetFailWrites(false);
    ASSERT_TRUE(store.Save());  // told before: not called again
    // One answer for each SaveThen; the plain save that succeeds afterwards adds no third.
    EXPECT_EQ(landed, (std::vector<bool>{true, false}));
}

}  // namespace
