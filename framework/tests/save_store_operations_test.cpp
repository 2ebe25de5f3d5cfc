// Set, add and subtract on both save stores from one table. The file store
// (Save.json) converts between number types; the settings store keeps the
// stricter rules that values already written by it rely on.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "framework/save/saves_data_object_json.h"
#include "framework/save/saves_data_object_prefs.h"
#include "platform/tests/world_fixture.h"

namespace {

using Template::Scriptable::AbstractSavesDataObject;
using Template::Scriptable::SavesDataObjectJson;
using Template::Scriptable::SavesDataObjectPrefs;

enum class Op { Set, Add, Sub };

// What the settings store does where it differs from the file store.
struct PrefsResult {
    // The value the settings store holds after the operation.
    PrefValue expected;
    bool applied;
};

// One operation and its outcome. The expected value and result are those of the file store, and
// they hold for the settings store too unless the last member says otherwise.
struct OpCase {
    const char* name;
    Prefs key;
    // Written with SetPref before the operation, so it has to be of the key's own type.
    PrefValue initial;
    Op op;
    PrefValue arg;
    PrefValue expected;
    // What the operation returns. False goes with an unchanged value in each row, but true does
    // not prove a change: the settings store answers true when an empty text is subtracted.
    bool applied;
    // Left out when both stores agree, which keeps the differing rows easy to spot.
    std::optional<PrefsResult> prefs = std::nullopt;
};

// Goes through the common base, so both stores get the same calls.
bool Apply(AbstractSavesDataObject& store, const OpCase& c) {
    switch (c.op) {
        case Op::Set:
            return store.SetPref(c.key, c.arg);
        case Op::Add:
            return store.AddToPref(c.key, c.arg);
        case Op::Sub:
            return store.SubToPref(c.key, c.arg);
    }
    // Reached only by a value outside Op, as each case above returns.
    return false;
}

using SaveStoreOperationsTest = platform::testing::WorldTest;

TEST_F(SaveStoreOperationsTest, SetAddSubtractFollowTheKeyTypeInBothStores) {
    // Adding to an integer cuts the argument before the sum: -2.7 becomes -2 and 10 gives 8, where
    // cutting the sum 7.3 would give 7. Sums stop at the ends of the int range instead of
    // wrapping. Subtracting is stricter than adding: the file store takes a float added to an int
    // but refuses one subtracted from it. For a bool, the file store takes both operations as a
    // plain replacement by the argument.
    const OpCase cases[] = {
        {"add float truncates up", Prefs::Points, 10, Op::Add, 2.7f, 12, true,
         PrefsResult{10, false}},
        {"add float truncates toward zero", Prefs::Points, 10, Op::Add, -2.7f, 8, true,
         PrefsResult{10, false}},
        {"add int", Prefs::Points, 10, Op::Add, 5, 15, true},
        {"add bool to int ignored", Prefs::Points, 10, Op::Add, true, 10, false},
        {"add text to int ignored", Prefs::Points, 10, Op::Add, "5", 10, false},
        {"add saturates", Prefs::Gems, INT_MAX - 1, Op::Add, 5, INT_MAX, true},
        {"add int to float", Prefs::TotalMoneySpent, 1.5f, Op::Add, 3, 4.5f, true,
         PrefsResult{1.5f, false}},
        {"add float to float", Prefs::TotalMoneySpent, 1.5f, Op::Add, 0.25f, 1.75f, true},
        {"add text to float ignored", Prefs::TotalMoneySpent, 1.5f, Op::Add, "x", 1.5f, false},
        {"add text", Prefs::Saves, "ab", Op::Add, "cd", "abcd", true},
        {"add int as text", Prefs::Saves, "ab", Op::Add, 5, "ab5", true},
        {"add bool as text", Prefs::Saves, "ab", Op::Add, true, "abTrue", true},
        {"add nothing to text", Prefs::Saves, "ab", Op::Add, PrefValue(), "ab", false,
         PrefsResult{"ab", true}},
        {"add bool replaces", Prefs::TutorEnd, false, Op::Add, true, true, true,
         PrefsResult{false, false}},
        {"add int to bool fails", Prefs::TutorEnd, false, Op::Add, 1, false, false},
        {"sub removes every occurrence", Prefs::Saves, "a-b-a", Op::Sub, "a", "-b-", true},
        {"sub empty text removes nothing", Prefs::Saves, "abc", Op::Sub, "", "abc", false,
         PrefsResult{"abc", true}},
        {"sub int from text fails", Prefs::Saves, "a1", Op::Sub, 1, "a1", false},
        {"sub int", Prefs::Points, 10, Op::Sub, 3, 7, true},
        {"sub float from int fails", Prefs::Points, 10, Op::Sub, 3.0f, 10, false},
        {"sub saturates", Prefs::Points, INT_MIN + 1, Op::Sub, 5, INT_MIN, true},
        {"sub float", Prefs::TotalMoneySpent, 2.5f, Op::Sub, 1.0f, 1.5f, true},
        {"sub int from float fails", Prefs::TotalMoneySpent, 2.5f, Op::Sub, 1, 2.5f, false},
        {"sub bool replaces", Prefs::IsSoundOff, true, Op::Sub, false, false, true,
         PrefsResult{true, false}},
        {"set int", Prefs::Points, 1, Op::Set, 7, 7, true},
        {"set float on int fails", Prefs::Points, 1, Op::Set, 7.5f, 1, false},
        {"set int on bool fails", Prefs::TutorEnd, true, Op::Set, 1, true, false},
        {"set int on float fails", Prefs::MusicVolume, 0.0f, Op::Set, -80, 0.0f, false},
        {"set float", Prefs::MusicVolume, 0.0f, Op::Set, -80.0f, -80.0f, true},
        {"set no text stores empty text", Prefs::Saves, "x", Op::Set,
         static_cast<const char*>(nullptr), "", true},
        {"set int on text fails", Prefs::Saves, "x", Op::Set, 5, "x", false,
         PrefsResult{"5", true}},
    };
    // Both stores live through the whole table; setting the initial value in each row is what
    // keeps the rows apart.
    SavesDataObjectJson json;
    SavesDataObjectPrefs prefs = SavesDataObjectPrefs::WithStandardKeys();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the test here, since the results below mean nothing from a wrong starting value.
        ASSERT_TRUE(json.SetPref(c.key, c.initial));
        EXPECT_EQ(Apply(json, c), c.applied) << "file store";
        EXPECT_EQ(json.GetPref(c.key), c.expected) << "file store";

        // Falls back to the outcome of the file store when the row names no difference. "Set int
        // on text", for example, expects "x" and false in the file store but "5" and true here.
        const PrefsResult want = c.prefs.value_or(PrefsResult{c.expected, c.applied});
        ASSERT_TRUE(prefs.SetPref(c.key, c.initial));
        EXPECT_EQ(Apply(prefs, c), want.applied) << "settings store";
        EXPECT_EQ(prefs.GetPref(c.key), want.expected) << "settings store";
    }
    // Asked once after the table, so it shows that refusals are logged but not which row logged
    // them.
    EXPECT_TRUE(world().log().Contains("invalid type"));
}

}  // namespace
