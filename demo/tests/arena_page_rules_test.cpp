// The arena page's visit line: one line a visit, also when a claim's reveal
// hides the page for a while and the visit goes on behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo/arena_page_rules.h"

namespace {

using demo::ArenaPageRules;
using demo::Screen;

// The leaderboard as the page draws it; a claimable streak reward when asked.
Screen Page(float time, bool claimable) {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    s.time = time;
    s.elements.push_back({"ArenaLeaderboard", "ArenaViewCanvas", "", {0, 0, 1080, 1920}, false});
    s.elements.push_back({"LegueName", "LegueNameBand", "Wood League", {200, 1700, 760, 100}, false});
    s.elements.push_back({"StreakLabel", "ArenaStreak", "Win streak 3/10", {50, 1500, 500, 110}, false});
    if (claimable) s.elements.push_back({"StreakClaim1", "StreakReward1", "Claim", {640, 1400, 130, 96}, true});
    s.elements.push_back({"ArenaEquip", "ArenaLeaderboard", "Equipment", {290, 300, 500, 110}, true});
    s.elements.push_back({"BattleTab", "Grid", "Battle", {455, 5, 170, 210}, true});
    return s;
}

// What covers the page while a chest is revealed.
Screen Reveal(float time) {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    s.time = time;
    s.elements.push_back({"ChestTapHint", "ChestCanvas", "Tap", {300, 400, 480, 100}, true});
    return s;
}

struct Visits {
    ArenaPageRules rules;
    std::vector<std::string> taps;
    std::vector<std::string> lines;

    void Look(const Screen& s, bool levelControls = false) {
        if (!ArenaPageRules::Shows(s)) rules.Left(levelControls);
        rules.Step(s, false, [this](platform::Vector2, const char* rule) { taps.emplace_back(rule); });
        if (std::string line = rules.TakeLine(); !line.empty()) lines.push_back(line);
    }
};

TEST(ArenaPageRules, AClaimsRevealKeepsTheVisitAndItsOneLine) {
    struct Case {
        const char* what;
        float revealSeconds;
    };
    // Shorter and longer than the gap that tells visits apart.
    for (const Case& c : {Case{"short reveal", 0.3f}, Case{"long reveal", 3.0f}}) {
        SCOPED_TRACE(c.what);
        Visits run;
        float t = 0;
        for (; t < 1.5f; t += 0.1f) run.Look(Page(t, true));
        ASSERT_EQ(run.taps, std::vector<std::string>{"arena streak reward"});
        const float back = t + c.revealSeconds;
        for (; t < back; t += 0.1f) run.Look(Reveal(t));
        // The reward is taken; the equipment screen is still to be looked at.
        for (; t < back + 1.5f; t += 0.1f) run.Look(Page(t, false));
        EXPECT_EQ(run.taps.back(), "arena equipment");
        EXPECT_TRUE(run.lines.empty());
        run.Look(Reveal(t));  // the equipment screen stands in for a look away
        ASSERT_EQ(run.lines.size(), 1u);
        EXPECT_EQ(run.lines[0], "arena page: Wood League, streak 3/10, streak reward");
    }
}

TEST(ArenaPageRules, AClaimFollowedByALevelEndsTheVisitThere) {
    Visits run;
    float t = 0;
    for (; t < 1.5f; t += 0.1f) run.Look(Page(t, true));
    ASSERT_EQ(run.taps, std::vector<std::string>{"arena streak reward"});
    // The game went on to a level instead of back to the page.
    run.Look(Reveal(t), true);
    ASSERT_EQ(run.lines, std::vector<std::string>{"arena page: Wood League, streak 3/10, streak reward"});
    // The next visit is a visit of its own, with a line of its own.
    for (t += 5; t < 8; t += 0.1f) run.Look(Page(t, false));
    run.Look(Reveal(t), true);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[1].find("streak reward"), std::string::npos);
}

}  // namespace
