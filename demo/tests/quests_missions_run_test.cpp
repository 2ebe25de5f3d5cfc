// The quests and the daily missions over a run of the real game: from a new
// save, twelve levels played through the screen with the clock moved on a
// day after the ninth. Both features write key 23; neither may lose the
// other's members or its own progress.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "content/game_content.h"
#include "demo/demo_run.h"
#include "framework/config/game_data_object.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/text/time_span.h"

namespace {

using demo::LevelReport;

constexpr std::int64_t kClock = 639'028'656'000'000'000;  // 2026-01-01 12:00:00 UTC
constexpr int kDayChangeAfter = 9;                           // level lines

// What the store held after a level line.
struct Seen {
    int line = 0;
    int completed = 0;
    int day = 0;
    nlohmann::json key23;
};

TEST(QuestsMissionsRunTest, BothKeepTheirMembersAndProgressOverTwelveLevelsAndADayChange) {
    demo::RunOptions o;
    o.dataDir = std::filesystem::temp_directory_path() / ("keldrath_quests_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(o.dataDir);
    o.quiet = true;
    o.out = nullptr;
    o.seed = 1;
    o.clockStart = kClock;
    o.levels = 12;
    // The player's taps by rule, to see it used both windows and the income chest through the screen.
    std::FILE* trace = std::tmpfile();
    ASSERT_NE(trace, nullptr);
    o.trace = trace;
    o.bootScene = content::kBootScene;
    o.registerContent = [](platform::World& world) {
        content::RegisterGameContent(world);
        return content::PlayableLevelCount(world);
    };
    std::vector<Seen> seen;
    o.afterLevel = [&](const LevelReport&, platform::World& world) {
        auto& saves = *Template::Scriptable::GameDataObject::GetData()->main.saves;
        Seen s;
        s.line = static_cast<int>(seen.size()) + 1;
        s.completed = saves.GetInt(Prefs::CompletedLevels);
        s.day = saves.GetInt(Prefs::LastDay);
        s.key23 = nlohmann::json::parse(saves.GetString(Prefs::QuestsSave), nullptr, false);
        seen.push_back(s);
        if (s.line == kDayChangeAfter) world.clock().Advance(platform::TimeSpan::FromDays(1));
    };
    const demo::RunResult r = demo::Run(o);
    std::filesystem::remove_all(o.dataDir);
    ASSERT_EQ(r.exitCode, 0) << r.error;
    ASSERT_EQ(seen.size(), 12u);
    std::string taps;
    std::rewind(trace);
    for (int c; (c = std::fgetc(trace)) != EOF;) taps.push_back(static_cast<char>(c));
    std::fclose(trace);
    for (const char* rule : {"open missions", "skip mission", "close missions", "open quests", "claim quest", "quest go",
                             "tap income chest", "take income"})
        EXPECT_NE(taps.find(std::string("[demo] tap: ") + rule), std::string::npos) << rule;

    const auto missions = [](const nlohmann::json& k) {
        return k.is_object() && k.contains("quests") && k.contains("moneyGetted") && k.contains("last");
    };
    const auto quests = [](const nlohmann::json& k) {
        return k.is_object() && k.contains("dailyQuests") && k.contains("specialQuests");
    };
    int withBoth = 0, acrossTheDay = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        SCOPED_TRACE("after level line " + std::to_string(s.line) + ", " + std::to_string(s.completed) + " completed");
        // From the missions' first level on, their record is there, and the quests' from theirs on.
        if (s.completed >= 3) EXPECT_TRUE(missions(s.key23)) << s.key23.dump();
        if (s.completed >= 8) EXPECT_TRUE(quests(s.key23)) << s.key23.dump();
        withBoth += missions(s.key23) && quests(s.key23);
        if (s.completed >= 3) EXPECT_EQ(s.day, s.line <= kDayChangeAfter ? 20260101 : 20260102);
        if (i == 0 || !missions(seen[i - 1].key23) || !missions(s.key23)) continue;
        const nlohmann::json& before = seen[i - 1].key23;
        const nlohmann::json& now = s.key23;
        const bool newDay = seen[i - 1].day != s.day;
        if (!newDay) {
            // The day's set stands: the same missions, and what was paid stays paid.
            ASSERT_EQ(now["quests"].size(), before["quests"].size());
            for (std::size_t m = 0; m < now["quests"].size(); ++m) {
                EXPECT_EQ(now["quests"][m]["type"], before["quests"][m]["type"]) << m;
                EXPECT_EQ(now["quests"][m]["startValue"], before["quests"][m]["startValue"]) << m;
                if (before["quests"][m]["rewarded"].get<bool>()) EXPECT_TRUE(now["quests"][m]["rewarded"].get<bool>());
            }
            if (before["moneyGetted"].get<bool>()) EXPECT_TRUE(now["moneyGetted"].get<bool>());
        } else {
            // A new UTC day issues the next preset.
            EXPECT_NE(now["last"], before["last"]);
        }
        if (!quests(before) || !quests(now)) continue;
        // A set's progress and claims stand until its end: counts only grow, also over a level that loaded in
        // the level end's own frame.
        for (const char* set : {"dailyQuests", "specialQuests"}) {
            const nlohmann::json& was = before[set];
            const nlohmann::json& is = now[set];
            if (was["endDate"] != is["endDate"]) continue;
            if (newDay && std::string(set) == "specialQuests") ++acrossTheDay;
            ASSERT_EQ(is["quests"].size(), was["quests"].size()) << set;
            for (std::size_t q = 0; q < is["quests"].size(); ++q) {
                EXPECT_EQ(is["quests"][q]["questID"], was["quests"][q]["questID"]) << set << q;
                EXPECT_GE(is["quests"][q]["value"].get<int>(), was["quests"][q]["value"].get<int>()) << set << q;
                if (was["quests"][q]["isRewardClaimed"].get<bool>())
                    EXPECT_TRUE(is["quests"][q]["isRewardClaimed"].get<bool>()) << set << q;
            }
        }
        // A day's quests run out with their day: the set is made again for the new one.
        if (newDay) EXPECT_NE(now["dailyQuests"]["endDate"], before["dailyQuests"]["endDate"]);
    }
    EXPECT_GE(withBoth, 4);
    EXPECT_EQ(acrossTheDay, 1) << "the special set seen on both sides of the day change";
}

}  // namespace
