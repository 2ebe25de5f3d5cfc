/*
 * Checks how a comma-separated table of texts becomes a lookup by language index and key. The
 * tests feed small tables to GetLocalizations and read words back through WordOf, which also makes
 * a missing word visible. An empty cell falls back to the first language, while a cell that is not
 * there gives no word. Damaged rows and tables are skipped or cut down with a warning, so the
 * fixture's world log is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/config/game_data_object.h"
#include "framework/localization/loc_csv_parcer.h"
#include "framework/log/print.h"
#include "framework/tests/logged_world_test.h"
#include "platform/tests/world_fixture.h"

namespace Localization {
namespace {

class LocCsvTest : public Keldrath_Game::testing::LoggedWorldTest {
  protected:
    // The lookup returns null when there is no word, and a string cannot be built from null. The
    // marker also keeps a missing word apart from an empty one in the comparisons.
    static std::string WordOf(const LocCSVParcer::Localizations& loc, int language,
                              const char* key) {
        const std::string* w = loc.GetWordByKey(language, key);
        return w ? *w : std::string("<none>");
    }
};

TEST_F(LocCsvTest, CellsQuotingAndFallbacks) {
    const std::string table =
        "Key,EN,JA,KO\n"
        "plain,Hello,こんにちは,안녕\n"
        "only_en,Bow,,\n"
        "quoted,\"Drag, then release\",引く,당기기\n"
        "quoted_short,\"No, thanks\",いいえ\n"
        "lone_cr,Arrow,矢,\r\n"
        "one_char,Spear,槍,창\n"
        "short,Axe\n"
        "\n"
        "no_commas\n"
        "multi\r\nline,Text\r,テキスト\r,텍스트\r\n";
    const auto loc = LocCSVParcer::GetLocalizations(table);
    ASSERT_EQ(loc.langs, (std::vector<std::string>{"EN", "JA", "KO"}));

    struct Case {
        const char* key;
        const char* en;
        const char* ja;
        const char* ko;
    };
    // "only_en" has empty cells and gets the English word, while "quoted_short" has no third cell
    // and gets none. The last cell of "lone_cr" holds just a carriage return, which counts as
    // empty. The line break inside "multi\r\nline" ends a row, so the key that remains is "line".
    const Case cases[] = {
        {"plain", "Hello", "こんにちは", "안녕"},
        {"only_en", "Bow", "Bow", "Bow"},
        {"quoted", "Drag, then release", "引く", "당기기"},
        {"quoted_short", "No, thanks", "いいえ", "<none>"},
        {"lone_cr", "Arrow", "矢", "Arrow"},
        {"one_char", "Spear", "槍", "창"},
        {"short", "Axe", "<none>", "<none>"},
        {"no_commas", "<none>", "<none>", "<none>"},
        {"line", "Text", "テキスト", "텍스트"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordOf(loc, 0, c.key), c.en) << c.key;
        EXPECT_EQ(WordOf(loc, 1, c.key), c.ja) << c.key;
        EXPECT_EQ(WordOf(loc, 2, c.key), c.ko) << c.key;
    }
    EXPECT_EQ(loc.translates[0].listWords.front(), "Hello");
    // Eight of the rows carry a word; the blank line, "no_commas" and the broken-off "multi" add
    // none.
    EXPECT_EQ(loc.translates[0].listWords.size(), 8u);
}

TEST_F(LocCsvTest, BadRowsAreSkippedWithAWarning) {
    const std::string table =
        "Key,EN,JA\n"
        "dup,First,最初\n"
        "dup,Second,二番目\n"
        "empty_first,,空\n"
        "extra,One,一,uno,eins\n"
        "after,Still here,まだ\n";
    const auto loc = LocCSVParcer::GetLocalizations(table);
    EXPECT_EQ(WordOf(loc, 0, "dup"), "First");
    EXPECT_EQ(WordOf(loc, 1, "dup"), "最初");
    EXPECT_EQ(WordOf(loc, 0, "empty_first"), "<none>");
    // A row with four texts for two languages still gives its first two; the surplus is dropped
    // with a warning.
    EXPECT_EQ(WordOf(loc, 1, "extra"), "一");
    EXPECT_EQ(WordOf(loc, 0, "after"), "Still here");
    EXPECT_TRUE(world().log().Contains("duplicate key \"dup\""));
    // One warning each for the repeated key, the row with an empty first text and the row with too
    // many cells.
    EXPECT_EQ(world().log().Count(platform::LogLevel::Warning), 3);
}

TEST_F(LocCsvTest, LookupIndexAndEmptyTables) {
    const auto loc = LocCSVParcer::GetLocalizations("Key,EN,JA\nk,en,ja\n");
    EXPECT_EQ(WordOf(loc, 1, "k"), "ja");
    // An index outside the table, too high or negative, falls back to language 0; an unknown key
    // does not fall back to anything.
    EXPECT_EQ(WordOf(loc, 5, "k"), "en");
    EXPECT_EQ(WordOf(loc, -1, "k"), "en");
    EXPECT_EQ(WordOf(loc, 0, "missing"), "<none>");

    const auto none = LocCSVParcer::GetLocalizations("");
    EXPECT_TRUE(none.langs.empty());
    EXPECT_EQ(none.GetWordByKey(0, "k"), nullptr);
    EXPECT_EQ(LocCSVParcer::RemoveSpecialCharacters("a\r\nb\n"), "ab");
}

TEST_F(LocCsvTest, TablesWithoutLanguagesOrCutShortAreReported) {
    const struct {
        const char* name;
        std::string table;
        bool readable;
        const char* logged;
    } cases[] = {
        {"empty", "", false, "empty"},
        {"a header naming no language", "\n,", false, "names no language"},
        {"empty language codes", "Key,,\nk,a,b\n", false, "names no language"},
        {"a header only", "Key,EN,JA\n", true, "no texts"},
        {"cut inside the last row", "Key,EN,JA\nk,en,ja\nl,le", true, "truncated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log keeps the warnings of the earlier cases, so each case is measured from its own
        // starting count and must add exactly one.
        const int warnings = world().log().Count(platform::LogLevel::Warning);
        const auto loc = LocCSVParcer::GetLocalizations(c.table);
        EXPECT_EQ(loc.langs.empty(), !c.readable);
        // A word for "k" exists only if the table is readable and has a row for it. The
        // header-only table is readable but has no such row; the cut one loses its last row and
        // still answers for "k".
        EXPECT_EQ(loc.GetWordByKey(1, "k") == nullptr, !c.readable || c.table.find("\nk,") == std::string::npos);
        EXPECT_EQ(world().log().Count(platform::LogLevel::Warning), warnings + 1);
        EXPECT_TRUE(world().log().Contains(c.logged));
    }
}

}  // namespace
}  // namespace Localization
