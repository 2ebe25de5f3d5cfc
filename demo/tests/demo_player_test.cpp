// The demo player on small screens built for the test: what it sees and the
// input it answers with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "demo/arena_rules.h"
#include "demo/demo_player.h"
#include "demo/screen.h"

namespace {

using demo::DemoPlayer;
using demo::InputEvent;
using demo::Screen;
using demo::ScreenElement;
using demo::ScreenSprite;
using platform::Rect;
using platform::Vector2;
using Kind = InputEvent::Kind;

constexpr float kFrame = 1.0f / 60;

ScreenElement Element(std::string name, std::string text, Rect rect, bool interactable,
                      std::string parent = "Canvas") {
    ScreenElement e;
    e.name = std::move(name);
    e.parent = std::move(parent);
    e.text = std::move(text);
    e.rect = rect;
    e.interactable = interactable;
    return e;
}

ScreenSprite Sprite(std::string name, std::string parent, std::string root, Vector2 at) {
    ScreenSprite s;
    s.Name(name, parent, root);
    s.position = at;
    s.middle = at;
    s.depth = 10;
    return s;
}

Screen Base() {
    Screen s;
    s.width = 1080;
    s.height = 1920;
    return s;
}

ScreenElement StartButton() { return Element("StartButton", "START", {440, 300, 200, 80}, true); }
ScreenElement CoinCounter(const std::string& coins) {
    return Element("Count", coins, {300, 1800, 100, 50}, false, "Coins");
}

// Steps the player over the same screen until it has emitted `count` events
// (or `frames` pass); the clock advances one frame per step.
std::vector<InputEvent> Play(DemoPlayer& player, Screen screen, std::size_t count, int frames = 200) {
    std::vector<InputEvent> events;
    for (int i = 0; i < frames && events.size() < count; ++i) {
        player.Observe(screen);
        player.Step(screen, events);
        ++screen.frame;
        screen.time += kFrame;
    }
    return events;
}

// Passes the merge phase: the start button is pressed with no coins to spend.
void StartTheFight(DemoPlayer& player) {
    Screen merge = Base();
    merge.elements = {CoinCounter("0"), StartButton()};
    Play(player, merge, 2);
}

struct Case {
    const char* name;
    Screen screen;
    const char* rule;
    Vector2 downAt;
};

TEST(DemoPlayerTest, FirstAnswerToEachScreen) {
    const ScreenElement buy = Element("BuyButton", "50", {100, 300, 200, 80}, true);
    std::vector<Case> cases;
    {
        Screen s = Base();
        s.elements = {CoinCounter("120"), buy, StartButton()};
        cases.push_back({"price within the coins: buy", s, "buy", buy.center()});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("120"), buy, StartButton()};
        s.elements[1].text = "150";
        cases.push_back({"price above the coins: start", s, "start", StartButton().center()});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("1.2K"), buy, StartButton()};
        s.elements[1].text = "1,150";
        cases.push_back({"compact coin counter", s, "buy", buy.center()});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("120"), buy, StartButton()};
        s.elements[1].interactable = false;
        cases.push_back({"no free cell (button off): start", s, "start", StartButton().center()});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("20"), buy, StartButton()};
        s.elements[1].text = "";
        cases.push_back({"coins short, ad offered: start", s, "start", StartButton().center()});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("0"), StartButton()};
        s.sprites = {Sprite("Archer_1_Human", "Board", "PlayerBastion", {300, 900}),
                     Sprite("Archer_1_Human", "Board", "PlayerBastion", {500, 900})};
        cases.push_back({"two equal archers: merge", s, "merge", {300, 900}});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("0"), StartButton()};
        s.sprites = {Sprite("Archer_1_Human", "Board", "PlayerBastion", {300, 900}),
                     Sprite("Archer_2_Human", "Board", "PlayerBastion", {500, 900}),
                     Sprite("Archer_1_Human", "Persons", "EnemyBastion", {900, 900})};
        cases.push_back({"unequal archers, the equal one is the enemy's: start", s, "start", StartButton().center()});
    }
    {
        Screen s = Base();
        s.elements = {Element("AcceptButton", "ACCEPT", {340, 800, 400, 100}, true), StartButton()};
        cases.push_back({"consent window first", s, "consent", {540, 850}});
    }
    {
        Screen s = Base();
        s.elements = {Element("NextButton", "", {440, 600, 200, 80}, true, "WinScreen")};
        cases.push_back({"win screen: next", s, "next", {540, 640}});
    }
    {
        Screen s = Base();
        s.elements = {Element("RestartButton", "", {440, 600, 200, 80}, true, "LoseScreen")};
        cases.push_back({"lose screen: restart", s, "restart", {540, 640}});
    }
    {
        Screen s = Base();
        s.elements = {Element("TutorialHand", "", {450, 280, 60, 60}, false), StartButton()};
        s.elements.insert(s.elements.begin(), buy);
        s.elements[0].text = "999";
        cases.push_back({"a tutorial hand over the start button", s, "tutorial", StartButton().center()});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoPlayer player;
        const auto events = Play(player, c.screen, 1);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(player.lastRule(), c.rule);
        EXPECT_EQ(events[0].kind, Kind::Down);
        EXPECT_FLOAT_EQ(events[0].position.x, c.downAt.x);
        EXPECT_FLOAT_EQ(events[0].position.y, c.downAt.y);
    }
}

TEST(DemoPlayerTest, GesturesTapAndDragOneEventPerFrame) {
    Screen s = Base();
    s.elements = {CoinCounter("0"), StartButton()};
    s.sprites = {Sprite("Archer_1_Human", "Board", "PlayerBastion", {300, 900}),
                 Sprite("Archer_1_Human", "Board", "PlayerBastion", {500, 900})};
    DemoPlayer player;
    const auto drag = Play(player, s, 12);
    ASSERT_EQ(drag.size(), 12u);
    EXPECT_EQ(drag.front().kind, Kind::Down);
    EXPECT_EQ(drag.back().kind, Kind::Up);
    EXPECT_FLOAT_EQ(drag.back().position.x, 500);
    // Held still before moving, so the board picks the archer up.
    EXPECT_GE(drag[1].frame - drag[0].frame, 6);
    for (std::size_t i = 1; i < drag.size(); ++i) EXPECT_GT(drag[i].frame, drag[i - 1].frame);

    // The same two archers still there after the drag: one more try, then
    // the pair is left be and it starts.
    const auto again = Play(player, s, 12, 100);
    ASSERT_EQ(again.size(), 12u);
    EXPECT_EQ(player.lastRule(), "merge");
    const auto next = Play(player, s, 2, 100);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(player.lastRule(), "start");
    EXPECT_EQ(next[0].kind, Kind::Down);
    EXPECT_EQ(next[1].kind, Kind::Up);
    EXPECT_EQ(next[1].frame, next[0].frame + 1);
    EXPECT_EQ(player.level().merged, 0);
}

TEST(DemoPlayerTest, MergesOnlyOnceTheArchersStandStillOnTheScreen) {
    Screen s = Base();
    s.elements = {CoinCounter("0"), StartButton()};
    DemoPlayer player;
    std::vector<InputEvent> events;
    // The camera eases in: the pair moves up the screen from look to look.
    for (int i = 0; i < 30; ++i) {
        const float y = 900 - 10.0f * static_cast<float>(i);
        s.sprites = {Sprite("Archer_1_Human", "Board", "PlayerBastion", {300, y}),
                     Sprite("Archer_1_Human", "Board", "PlayerBastion", {500, y})};
        player.Observe(s);
        player.Step(s, events);
        ++s.frame;
        s.time += kFrame;
    }
    EXPECT_TRUE(events.empty());
    const auto drag = Play(player, s, 1);
    ASSERT_EQ(drag.size(), 1u);
    EXPECT_EQ(player.lastRule(), "merge");
    EXPECT_FLOAT_EQ(drag[0].position.y, s.sprites[0].position.y);
}

// The merge phase with the storage and the board extension: the first
// gesture on each screen.
TEST(DemoPlayerTest, MergePhaseWithStorageAndFigures) {
    struct MergeCase {
        const char* name;
        Screen screen;
        const char* rule;
        Vector2 downAt;
        Vector2 upAt;
    };
    const ScreenElement storageButton = Element("StorageButton", "", {100, 450, 160, 120}, true);
    const ScreenElement window = Element("StorageWindow", "", {0, 0, 1080, 900}, false);
    const ScreenElement close = Element("StorageClose", "", {900, 800, 100, 80}, true, "StorageWindow");
    const auto item = [](float x) { return Element("StorageItem", "", {x, 400, 160, 160}, false, "List"); };
    std::vector<MergeCase> cases;
    {
        // Figures stand on their feet: the finger goes to their middle. The
        // one in front is picked up; the one behind may hide under its head.
        Screen s = Base();
        s.elements = {CoinCounter("0"), StartButton()};
        ScreenSprite behind = Sprite("Archer_1_Human", "Board", "PlayerBastion", {600, 940});
        behind.middle = {600, 990};
        behind.depth = 12;
        ScreenSprite front = Sprite("Archer_1_Human", "Board", "PlayerBastion", {604, 880});
        front.middle = {604, 930};
        front.depth = 10;
        s.sprites = {behind, front};
        cases.push_back({"equal pair: the front figure onto the one behind", s, "merge", front.middle, behind.middle});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("0"), storageButton, StartButton()};
        cases.push_back({"no pair, the storage may hold archers: look in", s, "storage", storageButton.center(),
                         storageButton.center()});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("0"), StartButton(), window, item(100), item(300), close};
        cases.push_back({"stored archers: the first comes to the board", s, "unstore", item(100).center(),
                         item(100).center()});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("0"), StartButton(), window, item(100), item(300), close,
                      Element("MergeAll", "", {60, 800, 100, 80}, true, "StorageWindow")};
        cases.push_back({"the window offers to merge them all", s, "merge all", {110, 840}, {110, 840}});
    }
    {
        Screen s = Base();
        s.elements = {CoinCounter("0"), StartButton(), window, close};
        cases.push_back({"an empty storage: close it", s, "close storage", close.center(), close.center()});
    }

    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DemoPlayer player;
        auto events = Play(player, c.screen, 1);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(player.lastRule(), c.rule);
        EXPECT_EQ(events[0].kind, Kind::Down);
        EXPECT_FLOAT_EQ(events[0].position.x, c.downAt.x);
        EXPECT_FLOAT_EQ(events[0].position.y, c.downAt.y);
        events = Play(player, c.screen, 30, 60);
        ASSERT_FALSE(events.empty());
        const auto up = std::find_if(events.begin(), events.end(), [](const InputEvent& e) { return e.kind == Kind::Up; });
        ASSERT_NE(up, events.end());
        EXPECT_FLOAT_EQ(up->position.x, c.upAt.x);
        EXPECT_FLOAT_EQ(up->position.y, c.upAt.y);
    }
}

TEST(DemoPlayerTest, APurchaseWithoutACellStopsTheBuyingAndPaysForTheExtension) {
    // The extension shows its coin price, or only its words when a ticket or an ad pays.
    struct ExtendCase {
        const char* label;
        const char* coins;
        const char* after;  // the rule after the purchase that found no cell
    };
    const ExtendCase cases[] = {
        {"300", "500", "extend"},
        {"Size up", "500", "extend"},
        {"900", "500", "start"},  // the coins do not pay for it
    };
    for (const ExtendCase& c : cases) {
        SCOPED_TRACE(c.label);
        Screen s = Base();
        const ScreenElement buy = Element("BuyButton", "50", {100, 300, 200, 80}, true);
        const ScreenElement extend = Element("Button", c.label, {700, 450, 240, 120}, true, "BuyPitButton");
        s.elements = {CoinCounter(c.coins), buy, extend, StartButton()};
        s.sprites = {Sprite("Archer_2_Human", "Board", "PlayerBastion", {500, 900})};
        DemoPlayer player;
        auto events = Play(player, s, 2);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(player.lastRule(), "buy");
        EXPECT_FLOAT_EQ(events[0].position.x, buy.center().x);
        // The board shows no new archer: the purchase went to the storage.
        events = Play(player, s, 2);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(player.lastRule(), c.after);
        if (std::string(c.after) == "extend") {
            EXPECT_FLOAT_EQ(events[0].position.x, extend.center().x);
        }
        EXPECT_EQ(player.level().bought, 1);
    }
}

TEST(DemoPlayerTest, ProbesForItsTurnAndLetsGoWhenNoArcShows) {
    DemoPlayer player;
    StartTheFight(player);
    Screen fight = Base();
    fight.time = 1;
    fight.elements = {CoinCounter("0")};
    // The probe pulls back at once, holds, and lets go where it pressed.
    const auto events = Play(player, fight, 3, 200);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_EQ(events[1].kind, Kind::Move);
    EXPECT_EQ(events[2].kind, Kind::Up);
    EXPECT_EQ(events[2].position.x, events[0].position.x);
    EXPECT_EQ(player.level().volleys, 0);
}

TEST(DemoPlayerTest, AnAimReadOutMakesTheProbeADrag) {
    DemoPlayer player;
    StartTheFight(player);
    Screen fight = Base();
    fight.time = 1;
    fight.elements = {Element("Angle", "45\xC2\xB0", {100, 1500, 100, 50}, false),
                      Element("Force", "80%", {250, 1500, 100, 50}, false)};
    const auto events = Play(player, fight, 2, 60);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, Kind::Move);
    // Pulled back down and to the left of the press.
    EXPECT_LT(events[1].position.x, events[0].position.x);
    EXPECT_LT(events[1].position.y, events[0].position.y);
    EXPECT_EQ(player.level().turns, 1);
}

// Rows of like sprites that are not the player's arc: spent projectiles
// lying about or stuck in the player's bastion, and the last shot's arc.
// Aiming takes no correction from them.
TEST(DemoPlayerTest, RowsThatAreNotTheDragsArcAreNotAimedWith) {
    for (const auto& [parent, root] : {std::pair{"Projectile Axe (Clone)", "Projectile Axe (Clone)"},
                                       std::pair{"Projectile Fireball (Clone)", "PlayerBastion"},
                                       std::pair{"LastDots", "PlayerBastion"}}) {
        SCOPED_TRACE(parent);
        DemoPlayer player;
        StartTheFight(player);
        Screen fight = Base();
        fight.time = 1;
        fight.sprites = {Sprite("Model", "Archer 1", "EnemyBastion", {900, 700})};
        std::vector<InputEvent> events = Play(player, fight, 1, 60);
        ASSERT_EQ(events.size(), 1u);  // the press
        fight.elements = {Element("Angle", "35\xC2\xB0", {100, 1500, 100, 50}, false),
                          Element("Force", "100%", {250, 1500, 100, 50}, false)};
        for (int i = 0; i < 5; ++i)
            fight.sprites.push_back(Sprite("Dot", parent, root, {300.0f + 40 * i, 900.0f + 30 * i}));
        fight.frame = 100;
        const auto rest = Play(player, fight, 10, 200);
        // Pulled, waited, let go: no move to chase that row.
        ASSERT_EQ(rest.size(), 2u);
        EXPECT_EQ(rest[0].kind, Kind::Move);
        EXPECT_EQ(rest[1].kind, Kind::Up);
        EXPECT_EQ(player.level().volleys, 1);
    }
}

TEST(DemoPlayerTest, NoRuleForThirtySecondsIsStuckWithTheScreenInTheReport) {
    DemoPlayer player;
    Screen s = Base();
    s.elements = {Element("Banner", "Loading", {0, 0, 300, 50}, false)};
    std::vector<InputEvent> events;
    for (int i = 0; i < 30 * 60 + 5 && !player.stuck(); ++i) {
        player.Observe(s);
        player.Step(s, events);
        ++s.frame;
        s.time += kFrame;
    }
    EXPECT_TRUE(player.stuck());
    EXPECT_NEAR(s.time, 30, 0.1);
    EXPECT_NE(player.stuckReport().find("ui Banner ["), std::string::npos) << player.stuckReport();
    EXPECT_NE(player.stuckReport().find("\"Loading\""), std::string::npos);
    EXPECT_TRUE(events.empty());
}

// A slow fight is no stuck game: while the other side's volleys fly or a
// power read-out changes, the player waits; 30 s after the fight stood still
// it is stuck. A spent arrow lying about is no play.
TEST(DemoPlayerTest, TheOtherSidesPlayKeepsASlowFightFromBeingStuck) {
    struct Row {
        const char* name;
        bool arrowFlies;     // an enemy arrow moves for the first 45 s
        bool powerChanges;   // the player's power read-out drops each second for 45 s
        float stuckAt;       // game seconds
    };
    const Row rows[] = {
        {"nothing moves", false, false, 30},
        {"an arrow flies", true, false, 75},
        {"the power drops", false, true, 75},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DemoPlayer player;
        Screen s = Base();
        std::vector<InputEvent> events;
        for (int i = 0; i < 90 * 60 && !player.stuck(); ++i) {
            const bool playing = s.time < 45;
            const float flown = playing && row.arrowFlies ? s.time : 45;
            s.sprites = {Sprite("Arrow", "EnemyArrows", "EnemyBastion", {900 - 10 * flown, 700})};
            const int power = 200 - (row.powerChanges ? static_cast<int>(std::min(s.time, 45.0f)) : 0);
            s.elements = {Element("Player", std::to_string(power), {290, 1620, 200, 80}, false, "Power")};
            player.Observe(s);
            player.Step(s, events);
            ++s.frame;
            s.time += kFrame;
        }
        EXPECT_TRUE(player.stuck());
        EXPECT_NEAR(s.time, row.stuckAt, 1.1);
        EXPECT_NE(player.stuckReport().find("no turn, no volley and no input"), std::string::npos);
    }
}

// A slingshot on the screen, as the game's is set up: the drag from the press
// sets a launch force (full pull from 248 px on) that eases toward it, and the
// arc's dots follow the force under gravity.
struct Slingshot {
    Vector2 ball{200, 700};
    float pxPerUnit = 25;
    Vector2 anchor{};
    Vector2 pointer{};
    bool held = false;
    Vector2 eased{};
    Vector2 fired{};
    bool shot = false;

    [[nodiscard]] Vector2 Target() const {
        const Vector2 v = anchor - pointer;
        const float len = std::sqrt(v.x * v.x + v.y * v.y);
        if (len < 1e-4f) return {};
        const float pull = std::min(1.0f, len / 1242 * 100 / 20);
        return {std::abs(v.x / len) * 0.9f * 20 * pull, v.y / len * 0.45f * 40 * pull};
    }
    void Feed(const InputEvent& e) {
        if (e.kind == Kind::Down) {
            held = true;
            anchor = pointer = e.position;
            eased = {};
        } else if (e.kind == Kind::Move) {
            pointer = e.position;
        } else {
            held = false;
            fired = eased;
            shot = true;
        }
    }
    void Frame() {
        if (held) eased = eased + (Target() - eased) * std::min(1.0f, 5 * kFrame);
    }
    [[nodiscard]] Vector2 At(Vector2 force, float t) const {
        return {ball.x + force.x * t * pxPerUnit, ball.y + (force.y * t - 0.5f * 9.81f * t * t) * pxPerUnit};
    }
    // Where a throw with `force` comes down through the height `y`.
    [[nodiscard]] float LandsAt(Vector2 force, float y) const {
        const float g = 9.81f, dy = (y - ball.y) / pxPerUnit;
        const float t = (force.y + std::sqrt(force.y * force.y - 2 * g * dy)) / g;
        return At(force, t).x;
    }
    void Draw(Screen& s) const {
        s.sprites.erase(std::remove_if(s.sprites.begin(), s.sprites.end(),
                                       [](const ScreenSprite& x) { return x.name == "Dot"; }),
                        s.sprites.end());
        if (!held) return;
        for (int i = 0; i < 10; ++i) s.sprites.push_back(Sprite("Dot", "Dots", "PlayerBastion", At(eased, 0.1f * (i + 1))));
    }
};

// Plays against the slingshot until the player lets go; answers its input.
std::vector<InputEvent> Shoot(DemoPlayer& player, Screen& s, Slingshot& sling) {
    std::vector<InputEvent> all, events;
    for (int frame = 0; frame < 2400 && !sling.shot; ++frame) {
        events.clear();
        player.Observe(s);
        player.Step(s, events);
        for (const auto& e : events) sling.Feed(e);
        all.insert(all.end(), events.begin(), events.end());
        sling.Frame();
        sling.Draw(s);
        ++s.frame;
        s.time += kFrame;
    }
    return all;
}

ScreenSprite Fallen(ScreenSprite s) {
    s.color = {0.5f, 0.5f, 0.5f, 1};
    return s;
}

TEST(DemoPlayerTest, AimsTheArcThroughTheEnemyBeforeLettingGo) {
    const ScreenSprite rider = Sprite("Model", "Archer NoNation 1 (Clone)", "Carpet Holder", {900, 720});
    std::vector<ScreenSprite> fallenRow;
    for (int i = 0; i < 4; ++i)
        fallenRow.push_back(Fallen(Sprite("Model", "Archer " + std::to_string(i + 1), "EnemyBastion", {600.0f + 50 * i, 700})));
    struct Case {
        const char* name;
        std::vector<ScreenSprite> enemy;
        Vector2 target;
    };
    std::vector<Case> cases = {
        {"far: a flat throw", {Sprite("Model", "Archer 1", "EnemyBastion", {800, 700})}, {800, 700}},
        {"higher up", {Sprite("Model", "Archer 1", "EnemyBastion", {950, 760})}, {950, 760}},
        {"near: only a steep throw comes down short enough", {Sprite("Model", "Archer 1", "EnemyBastion", {600, 650})}, {600, 650}},
        // The row fallen (greyed where it fell), the carpet's rider standing
        // beyond it under the carpet, not the bastion.
        {"the carpet's rider beyond the fallen row", fallenRow, rider.position},
        // No archer stands: the giant does, beside an axe stuck in the bastion.
        {"the giant after the archers", fallenRow, {850, 690}},
    };
    cases[3].enemy.push_back(rider);
    cases[3].enemy.push_back(Sprite("Flying Carpet", "Carpet Holder", "Carpet Holder", {900, 700}));
    cases[4].enemy.push_back(Sprite("Model", "Stone Giant", "EnemyBastion", {850, 690}));
    cases[4].enemy.push_back(Sprite("Model", "Projectile Thrown Axe (Clone)", "EnemyBastion", {560, 640}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoPlayer player;
        StartTheFight(player);

        Slingshot sling;
        Screen s = Base();
        s.time = 1;
        s.sprites = {Sprite("Model", "Archer 1", "PlayerBastion", sling.ball)};
        s.sprites.insert(s.sprites.end(), c.enemy.begin(), c.enemy.end());
        Shoot(player, s, sling);
        ASSERT_TRUE(sling.shot);
        EXPECT_EQ(player.level().volleys, 1);
        // Full pull: the volley flies together.
        EXPECT_NEAR(std::sqrt(sling.fired.x * sling.fired.x + sling.fired.y * sling.fired.y), 18, 0.2);
        // It comes down through the target's height within a few percent of the distance.
        EXPECT_NEAR(sling.LandsAt(sling.fired, c.target.y), c.target.x, 0.07 * (c.target.x - sling.ball.x));
    }
}

// The angle of the pull a turn's drag makes (the pull goes down and back from the press).
float DragAngle(const std::vector<InputEvent>& events) {
    for (std::size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].kind == Kind::Down && events[i + 1].kind == Kind::Move) {
            const Vector2 d = events[i].position - events[i + 1].position;
            return std::atan2(d.y, d.x) * 180 / 3.14159265f;
        }
    return -1;
}

// With the enemy out of sight while aiming, the player learns from where its
// volley came down beside the enemy, as the view that follows the volley shows
// it, and throws shorter or longer next.
TEST(DemoPlayerTest, WhereTheVolleyCameDownBesideTheEnemySetsTheNextThrow) {
    // Screen positions t seconds into a two-second flight: the view follows
    // the volley, so the enemy's gap to it closes by 300 px a second.
    struct Case {
        const char* name;
        const char* projectile;
        float enemySeenFor;  // seconds of the flight the enemy shows
        float enemyY;        // its height at the start
        float enemyFalls;    // px a second it goes down the screen
        float volleyFalls;   // px a second the volley goes down the screen
        bool straggler;      // after a second one projectile flies on alone
        bool longer;         // the next throw goes longer
    };
    const Case cases[] = {
        // An army of axe throwers: its volley is axes, not arrows.
        {"axes past the enemy in sight", "Projectile Thrown Axe (Clone)", 2, 500, 200, 0, false, false},
        // A high throw: the view rises with the volley and leaves the enemy
        // behind while it still stands ahead of the volley.
        {"arrows past the enemy out of sight", "Projectile Arrow (Clone)", 1, 500, 200, 0, false, false},
        // The enemy on a tower: the volley comes down through its height
        // short of it; one arrow flies on past it before it comes down.
        {"under the enemy on its tower, a straggler beyond", "Projectile Arrow (Clone)", 2, 740, 0, 200, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoPlayer player;
        StartTheFight(player);

        Screen aim = Base();
        aim.time = 1;
        aim.elements = {Element("Angle", "35\xC2\xB0", {100, 1500, 100, 50}, false),
                        Element("Force", "100%", {250, 1500, 100, 50}, false)};
        std::vector<InputEvent> first = Play(player, aim, 3, 200);
        ASSERT_EQ(first.size(), 3u);
        ASSERT_EQ(first[2].kind, Kind::Up);
        ASSERT_EQ(player.level().volleys, 1);

        Screen flight = Base();
        flight.frame = first[2].frame + 1;
        flight.time = aim.time + static_cast<float>(flight.frame - aim.frame) * kFrame;
        std::vector<InputEvent> events;
        for (int i = 0; i < 120; ++i) {
            const float t = static_cast<float>(i) * kFrame;
            const float y = 900 - c.volleyFalls * t;
            flight.sprites.clear();
            if (c.straggler && t >= 1)
                flight.sprites.push_back(Sprite(c.projectile, "ShootHolder", "ShootHolder", {560 + 100 * (t - 1), y}));
            else
                for (int k = 0; k < 3; ++k)
                    flight.sprites.push_back(Sprite(c.projectile, "ShootHolder", "ShootHolder", {520.0f + 20 * k, y}));
            if (t < c.enemySeenFor)
                flight.sprites.push_back(
                    Sprite("Model", "Archer 1", "EnemyBastion", {940 - 300 * t, c.enemyY - c.enemyFalls * t}));
            player.Observe(flight);
            player.Step(flight, events);
            ++flight.frame;
            flight.time += kFrame;
        }
        // Down: the next turn's read-out.
        aim.frame = flight.frame;
        aim.time = flight.time;
        const auto next = Play(player, aim, 2, 600);
        events.insert(events.end(), next.begin(), next.end());
        const float before = DragAngle(first), after = DragAngle(events);
        ASSERT_GT(before, 0);
        ASSERT_GT(after, 0);
        if (c.longer)
            EXPECT_GT(after, before + 1);
        else
            EXPECT_LT(after, before - 1);
    }
}

// A near field (where even the flattest throw flies over) takes a steep
// throw; the next level's field starts the search from the flat one again.
TEST(DemoPlayerTest, TheNextLevelAimsFlatAgainAfterALevelThatTookASteepThrow) {
    DemoPlayer player;
    Screen merge = Base();
    merge.elements = {CoinCounter("0"), StartButton()};
    Play(player, merge, 2);
    Slingshot nearSling;
    Screen s = Base();
    s.time = 1;
    s.sprites = {Sprite("Model", "Archer 1", "PlayerBastion", nearSling.ball),
                 Sprite("Model", "Archer 1", "EnemyBastion", {600, 650})};
    Shoot(player, s, nearSling);
    ASSERT_TRUE(nearSling.shot);
    ASSERT_GT(std::atan2(nearSling.fired.y, nearSling.fired.x) * 180 / 3.14159265f, 45);

    Screen won = Base();
    won.frame = s.frame + 60;
    won.time = s.time + 1;
    won.elements = {Element("NextButton", "", {440, 600, 200, 80}, true, "WinScreen")};
    ASSERT_EQ(Play(player, won, 2).size(), 2u);  // next
    merge.frame = won.frame + 300;
    merge.time = won.time + 5;
    ASSERT_EQ(Play(player, merge, 2).size(), 2u);  // start

    Slingshot farSling;
    Screen far = Base();
    far.frame = merge.frame + 300;
    far.time = merge.time + 5;
    far.sprites = {Sprite("Model", "Archer 1", "PlayerBastion", farSling.ball),
                   Sprite("Model", "Archer 1", "EnemyBastion", {800, 700})};
    const auto farShot = Shoot(player, far, farSling);
    ASSERT_TRUE(farSling.shot);
    EXPECT_LE(DragAngle(farShot), 45);
    EXPECT_LE(std::atan2(farSling.fired.y, farSling.fired.x) * 180 / 3.14159265f, 45);
}

TEST(DemoPlayerTest, ALevelBeginsOnceItsScreenIsFilled) {
    // A level scene loaded at the end of a frame is seen once before its
    // objects start: empty level label, placeholder coins. A restart on a
    // save with 120 coins must still report them as the level's start.
    Screen unfilled = Base();
    unfilled.elements = {Element("LevelText", "", {440, 1700, 200, 60}, false), CoinCounter("0"), StartButton()};
    Screen filled = unfilled;
    filled.elements[0].text = "Level 2";
    filled.elements[1].text = "120";
    filled.frame = 1;
    filled.time = kFrame;
    DemoPlayer player;
    player.Observe(unfilled);
    player.Observe(filled);
    EXPECT_EQ(player.level().level, 2);
    EXPECT_EQ(player.level().coinsBefore, 120);
    EXPECT_EQ(player.level().result, demo::LevelReport::Result::Unfinished);
}

// The match is entered from the lobby: the level the lobby opened, not yet played, is no line of its own, and a
// bonus left for the lobby reports the balance its last screens showed (the match shows none).
TEST(DemoPlayerTest, TheArenaMatchFromTheLobbyReportsOnlyWhatWasPlayed) {
    Screen lobby = Base();
    lobby.scene = "LobbyTab";
    lobby.elements = {Element("LevelText", "Level 15", {440, 1700, 200, 60}, false), CoinCounter("4189"), StartButton()};
    Screen arena = Base();
    arena.scene = demo::ArenaRules::kScene;
    arena.frame = 2;
    std::vector<demo::LevelReport> lines;
    DemoPlayer player;
    player.onLevel = [&](const demo::LevelReport& r) { lines.push_back(r); };
    player.Observe(lobby);
    player.Observe(arena);
    EXPECT_TRUE(lines.empty()) << "a level opened but not played";

    Screen bonus = Base();
    bonus.scene = "BonusLevel2";
    bonus.elements = {CoinCounter("5539")};
    Screen paid = bonus;
    paid.elements = {CoinCounter("6659")};
    paid.frame = 3;
    player.Observe(bonus);
    player.Observe(paid);
    lobby.elements[1].text = "6659";
    player.Observe(lobby);
    player.Observe(arena);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().result, demo::LevelReport::Result::Bonus);
    EXPECT_EQ(lines.back().coinsBefore, 5539);
    EXPECT_EQ(lines.back().coinsAfter, 6659);
}

TEST(ScreenTextTest, NumbersAndWords) {
    struct Row {
        const char* text;
        bool found;
        long value;
    };
    const Row rows[] = {{"LEVEL 3", true, 3},  {"1.2K", true, 1200}, {"1,150<sprite>", true, 1150},
                        {"250", true, 250},    {"", false, 0},       {"no number", false, 0},
                        {"3.4M", true, 3400000}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        long v = -1;
        EXPECT_EQ(demo::ReadNumber(r.text, v), r.found);
        if (r.found) {
            EXPECT_EQ(v, r.value);
        }
    }
    EXPECT_TRUE(demo::ContainsWord("StartButton", "start"));
    EXPECT_FALSE(demo::ContainsWord("Sta", "start"));
}

}  // namespace
