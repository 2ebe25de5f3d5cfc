/*
 * Runs the localisation manager in a test world through first start, later starts, language
 * changes and a second manager, then checks the built-in word table. MakeManager hands a small
 * table and the fixture's saves to a new manager; the tests read the outcome back through the
 * manager's static members and those saves. Because currentLang and loc are static, the tests that
 * build managers in a loop destroy the old one and reset loc before the next pass. The built-in
 * table is tested without a manager: it is parsed directly and compared with the keys used by code
 * and by two config assets.
 */
#include "framework/localization/localization_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "framework/config/game_data_object.h"
#include "framework/log/print.h"
#include "framework/save/saves_data_object_json.h"
#include "platform/io/clock.h"
#include "platform/io/device.h"
#include "platform/io/files.h"
#include "platform/tests/world_fixture.h"

namespace Localization {
namespace {

using Template::Scriptable::SavesDataObjectJson;

// DE gives the table an index 3 that exists but is not an active language. The empty JA and KO
// cells of only_en are there for the fallback to English.
const char* const kTable =
    "Key,EN,JA,KO,DE\n"
    "level,Level,レベル,레벨,Stufe\n"
    "only_en,Bow,,\n";

class LocalizationManagerTest : public platform::testing::WorldTest {
  protected:
    // Built inactive so the authored fields are set before it starts.
    LocalizationManager& MakeManager(const char* table = kTable) {
        auto& object = world().CreateObject("Localization");
        object.SetActive(false);
        auto* manager = object.AddComponent<LocalizationManager>();
        // The manager works on the fixture's own saves, so prefs written before MakeManager are
        // what it finds at start, and what it stores can be read back from saves_.
        manager->saves = &saves_;
        manager->data = table;
        object.SetActive(true);
        return *manager;
    }
    // GoogleTest builds a new fixture for each test, so saves start empty per test; the passes of
    // a loop inside one test share them.
    SavesDataObjectJson saves_;
};

TEST_F(LocalizationManagerTest, FirstStartChoosesByCultureAndStampsTheTime) {
    struct Case {
        const char* culture;
        int language;
    };
    // Indices count the columns after Key: EN 0, JA 1, KO 2. French has no column here and ends at
    // 0, English.
    const Case cases[] = {{"ko-KR", 2}, {"ja-JP", 1}, {"en-GB", 0}, {"fr-FR", 0}};
    for (const Case& c : cases) {
        (void)saves_.Clear();
        world().device().locale = c.culture;
        world().clock().SetFixed(platform::DateTime::FromParts(2024, 3, 7, 15, 4, 5));
        LocalizationManager& manager = MakeManager();
        EXPECT_EQ(LocalizationManager::currentLang, c.language) << c.culture;
        EXPECT_EQ(saves_.GetInt(Prefs::CurrentLanguage), c.language);
        // Month comes first and the clock has twelve hours without an AM/PM mark: 7 March,
        // 15:04:05 becomes 03.07.2024 03:04:05.
        EXPECT_EQ(saves_.GetString(Prefs::LastLangDownload), "03.07.2024 03:04:05");
        // Destroyed at once, because a manager that is still registered would leave the next one
        // idle, as SecondManagerStaysIdle shows.
        world().DestroyImmediate(&manager.gameObject());
        LocalizationManager::loc.reset();
    }
}

// A stamp is stored along with the index, so these are later starts: the saved index decides, not
// the device culture.
TEST_F(LocalizationManagerTest, SavedLanguageIsKeptOrMended) {
    struct Case {
        int saved;
        int language;
    };
    // 7 is past the table: 1. 3 is DE, not an active language: 0.
    const Case cases[] = {{2, 2}, {7, 1}, {3, 0}, {-4, 0}};
    // The two ends are not mended alike: -4 lies below the table and gives 0, while 7 lies beyond
    // it and gives 1.
    for (const Case& c : cases) {
        (void)saves_.SetPref(Prefs::LastLangDownload, "01.01.2024 01:00:00");
        (void)saves_.SetPref(Prefs::CurrentLanguage, c.saved);
        LocalizationManager& manager = MakeManager();
        EXPECT_EQ(LocalizationManager::currentLang, c.language) << c.saved;
        world().DestroyImmediate(&manager.gameObject());
        LocalizationManager::loc.reset();
    }
}

TEST_F(LocalizationManagerTest, ChangeLangStoresAndAnnounces) {
    (void)saves_.SetPref(Prefs::LastLangDownload, "01.01.2024 01:00:00");
    LocalizationManager& manager = MakeManager();
    std::vector<int> heard;
    manager.OnChangeLanguage.Add([&](int index) { heard.push_back(index); });

    manager.ChangeLang(1);
    // Index 1 is JA. The key level has a Japanese cell; only_en has an empty one there, so Word
    // returns the English Bow.
    EXPECT_EQ(LocalizationManager::Word("level"), "レベル");
    EXPECT_EQ(LocalizationManager::Word("only_en"), "Bow");
    manager.ChangeLang(3);  // DE is in the table but cannot be chosen
    EXPECT_EQ(LocalizationManager::currentLang, 0);
    // Listeners hear the index that took effect, not the one asked for: ChangeLang(3) is
    // announced, and saved, as 0.
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));
    EXPECT_EQ(saves_.GetInt(Prefs::CurrentLanguage), 0);
    // An unknown key gives an empty optional, which callers can tell apart from a word that is
    // present.
    EXPECT_EQ(LocalizationManager::Word("absent"), std::nullopt);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "EN");
}

TEST_F(LocalizationManagerTest, SecondManagerStaysIdle) {
    (void)saves_.SetPref(Prefs::LastLangDownload, "01.01.2024 01:00:00");
    LocalizationManager& first = MakeManager();
    MakeManager("Key,EN,JA\nlevel,Other,他\n");
    EXPECT_EQ(LocalizationManager::Instance.get(), &first);
    // The second table would give Other for this key, so Level proves that the first manager's
    // words were not replaced.
    EXPECT_EQ(LocalizationManager::Word("level"), "Level");
}

TEST_F(LocalizationManagerTest, ATableWithoutLanguagesGivesWayToTheBuiltInOne) {
    (void)saves_.SetPref(Prefs::LastLangDownload, "01.01.2024 01:00:00");
    // The header row is empty, so parsing finds no language column. The key nation_unlocked cannot
    // come from this text, so finding it shows that the built-in table is in use.
    MakeManager("\n,");
    EXPECT_EQ(LocalizationManager::LanguageCount(), 3);
    EXPECT_EQ(LocalizationManager::Word("nation_unlocked"), "unlocked!");
}

// No manager is made in this test, so Word has to get at the built-in table without one.
TEST_F(LocalizationManagerTest, WordWorksWithoutAManager) {
    EXPECT_EQ(LocalizationManager::Word("level"), "Level");
    EXPECT_EQ(LocalizationManager::Word("nation_unlocked"), "unlocked!");
}

// Code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. For レ, bytes E3 83 AC, 0xE3 is below
        // 0xF0 but not below 0xE0, so n is 3.
        const int n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: for n = 3 it is 0x0F, which leaves 3
        // of 0xE3. The next two bytes add six bits each: 3, then 0xC3, then 0x30EC.
        char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
        // The size check stops a sequence cut off at the end of the text from being read past the
        // end.
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// One code point inside either inclusive range is enough, so a translation may mix in digits or
// Latin letters. The default second range, 0 to 0, matches nothing but a NUL character.
bool HasScript(const std::string& text, char32_t from, char32_t to, char32_t from2 = 0,
               char32_t to2 = 0) {
    for (char32_t c : CodePoints(text))
        if ((c >= from && c <= to) || (c >= from2 && c <= to2)) return true;
    return false;
}

TEST_F(LocalizationManagerTest, BuiltInTableHasEveryTextInEveryLanguage) {
    const auto text =
        world().files().LoadResourceText(std::string(LocalizationManager::kTableResource));
    ASSERT_TRUE(text);
    const auto loc = LocCSVParcer::GetLocalizations(*text);
    // Fatal on mismatch, because the code below takes index 1 as Japanese and 2 as Korean.
    ASSERT_EQ(loc.langs, LocalizationManager::activeLanguages);
    const auto& en = loc.translates[0].words;
    // With equal sizes, finding every English key in the other two maps also means that they hold
    // no extra keys.
    EXPECT_EQ(loc.translates[1].words.size(), en.size());
    EXPECT_EQ(loc.translates[2].words.size(), en.size());

    // A real translation, not the English fallback: kana or kanji, Hangul.
    // Acronyms such as "VIP" read the same in every language.
    for (const auto& [key, english] : en) {
        const std::string& ja = loc.translates[1].words.at(key);
        const std::string& ko = loc.translates[2].words.at(key);
        // An empty English text counts as an acronym too, since all_of is true for an empty range;
        // it is skipped below if both translations are empty as well.
        const bool acronym = std::all_of(english.begin(), english.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
        if (acronym && ja == english && ko == english) continue;
        // The ranges are the Unicode blocks for hiragana and katakana, then the unified
        // ideographs; the Korean check uses the Hangul syllables.
        EXPECT_TRUE(HasScript(ja, 0x3040, 0x30FF, 0x4E00, 0x9FFF)) << key << ": " << ja;
        EXPECT_TRUE(HasScript(ko, 0xAC00, 0xD7AF)) << key << ": " << ko;
    }

    // Keys that code and screens look up.
    std::vector<std::string> used = {
        "level", "nation_unlocked", "arena", "chest", "chest_wood", "chest_bronze", "chest_silver",
        "chest_gold", "chest_legendary", "free_chest", "lobby_getarcher",
        "lobby_gloryroadreachlevel", "lobby_season", "lobby_battlepass_rewards", "lobby_completed",
        "skip_time", "size_up", "arena_wins", "arenamode_matchstartsin", "arenamode_sec",
        "bonus1_collected", "bonus1_shoot", "choose", "selected", "choose_attack",
        "congratilations", "gems", "gold", "skipits", "no_ads", "one_month", "projectiles",
        "purchased", "unlock", "vip_terms", "starter_pack", "special_pack", "master_pack"};
    // Keys that the authored assets name: region names and nation descriptions.
    for (const auto& entry : {std::pair{"config/LevelsRegionsData", "regionName"},
                              std::pair{"config/GameData", "description"}}) {
        // Named, not bound: clang 14 cannot capture a structured binding.
        const std::string resource = entry.first, field = entry.second;
        const auto json = world().files().LoadResourceText(resource);
        ASSERT_TRUE(json) << resource;
        // A std::function, because the lambda calls itself by name, which an auto variable would
        // not allow. It gathers the field at whatever depth it occurs; duplicate keys merely
        // repeat a check.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                for (const auto& [name, value] : node.items()) {
                    if (name == field && value.is_string()) used.push_back(value.get<std::string>());
                    walk(value);
                }
            } else if (node.is_array()) {
                for (const auto& item : node) walk(item);
            }
        };
        walk(nlohmann::json::parse(*json));
    }
    for (const std::string& key : used)
        for (int language = 0; language < 3; ++language)
            EXPECT_NE(loc.GetWordByKey(language, key), nullptr) << key << " in " << language;
    for (int language = 0; language < 3; ++language) {
        // The markers must survive translation byte for byte, brackets included, since find
        // compares the raw text.
        const std::string& terms = *loc.GetWordByKey(language, "vip_terms");
        EXPECT_NE(terms.find("<ins1>"), std::string::npos) << language;
        EXPECT_NE(terms.find("<ins2>"), std::string::npos) << language;
    }
}

}  // namespace
}  // namespace Localization
