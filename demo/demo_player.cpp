#include "demo/demo_player.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace demo {

namespace {

using platform::Vector2;

// Seconds the player lets the screen answer a tap before it looks again.
constexpr float kAfterGesture = 0.3f;
// Seconds a lesson may take to show its next step after a tap it asked for.
constexpr float kLessonGoesOn = 2.5f;
// Seconds between tries to aim while the other side plays.
constexpr float kProbeEvery = 0.5f;
// How long a probe holds its press before it lets go. A press early in our
// turn, while the view still swings back from the enemy, shows no arc yet,
// and letting go then fires the tap's volley at our own feet; through the
// enemy's turn the held press is ignored.
constexpr float kProbeHold = 1.5f;
constexpr int kMaxBuysPerLevel = 40;
constexpr int kMaxAimAdjustments = 14;
constexpr int kMaxAimFrames = 600;
// The longest drag, as a share of the screen's shorter side.
constexpr float kLongestDrag = 0.45f;

// The lobby's world has archers and arrows of its own: no part of any fight.
bool InLobbyWorld(const ScreenSprite& s) { return s.root.rfind("Lobby", 0) == 0; }
bool IsArrow(const ScreenSprite& s) {
    if (InLobbyWorld(s)) return false;
    auto arrow = [](std::string_view name) { return HasWord(name, "arrow") && !HasWord(name, "arrowman"); };
    return arrow(s.lowerName) || arrow(s.lowerParent);
}
bool IsArcher(const ScreenSprite& s) {
    return !InLobbyWorld(s) && (HasWord(s.lowerName, "archer") || HasWord(s.lowerParent, "archer"));
}
// Pieces of projectiles: in flight, or spent and lying about or stuck in a bastion.
bool IsProjectile(const ScreenSprite& s) {
    if (InLobbyWorld(s)) return false;
    return IsArrow(s) || HasWord(s.lowerName, "projectile") || HasWord(s.lowerParent, "projectile");
}
// The game greys a fallen unit's figure; it stays where it fell.
bool IsDown(const ScreenSprite& s) {
    const platform::Color c = s.color;
    return std::abs(c.r - c.g) < 0.02f && std::abs(c.g - c.b) < 0.02f && c.r > 0.3f && c.r < 0.7f;
}
// The enemy's side: what stands in its bastion, and archers outside either
// bastion (riders the enemy brings in on a carpet or the like).
bool OnEnemySide(const ScreenSprite& s) {
    return HasWord(s.lowerRoot, "enemy") || (IsArcher(s) && !HasWord(s.lowerRoot, "player"));
}

// Where the enemy stands on the screen: the mean position of its standing
// archers (of whatever else of its side stands when no archer shows).
bool EnemyCenter(const Screen& screen, Vector2& out) {
    for (const bool archersOnly : {true, false}) {
        Vector2 sum{};
        int n = 0;
        for (const auto& s : screen.sprites)
            if (OnEnemySide(s) && !IsProjectile(s) && !IsDown(s) && (!archersOnly || IsArcher(s))) {
                sum = sum + s.position;
                ++n;
            }
        if (n > 0) {
            out = sum / static_cast<float>(n);
            return true;
        }
    }
    return false;
}

// The coin counter: the highest label on the screen that speaks of coins.
bool ReadCoins(const Screen& screen, long& out) {
    const ScreenElement* best = nullptr;
    long value = 0;
    for (const auto& e : screen.elements) {
        if (!ContainsWord(e.name, "coin") && !ContainsWord(e.parent, "coin")) continue;
        long v = 0;
        if (e.interactable || !ReadNumber(e.text, v)) continue;
        if (!best || e.center().y > best->center().y) {
            best = &e;
            value = v;
        }
    }
    if (best) out = value;
    return best != nullptr;
}

// A level scene built at the end of the last frame shows its start button
// before its objects have started: the level label is still empty and the
// coin counter still shows its placeholder. Such a screen tells nothing yet.
bool NotFilledYet(const Screen& screen) {
    for (const auto& e : screen.elements)
        if (!e.interactable && ContainsWord(e.name, "level") && e.text.empty()) return true;
    return false;
}

// The level label reads "Level 3"; labels that only show a number (an
// archer's level on its cell) do not count.
long ReadLevel(const Screen& screen) {
    for (const auto& e : screen.elements) {
        long v = 0;
        if (!e.interactable && ContainsWord(e.text, "level") && ReadNumber(e.text, v)) return v;
    }
    return 0;
}

const ScreenElement* StartButton(const Screen& screen) {
    for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it)
        if (it->interactable && !ContainsWord(it->name, "restart") && !ContainsWord(it->text, "restart") &&
            (ContainsWord(it->name, "start") || ContainsWord(it->text, "start")))
            return &*it;
    return nullptr;
}

// The board extension's offer: its button under the holder named for it.
const ScreenElement* PitOffer(const Screen& screen) {
    for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it)
        if (it->interactable && (ContainsWord(it->name, "pit") || ContainsWord(it->parent, "pit"))) return &*it;
    return nullptr;
}

// A lesson's hand of that kind (aim, merge) on the screen.
bool HandShows(const Screen& screen, const char* kind) {
    for (const auto& e : screen.elements)
        if (ContainsWord(e.name, "hand") && ContainsWord(e.name, kind)) return true;
    return false;
}

const ScreenElement* WinNext(const Screen& screen) {
    for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it)
        if (it->interactable && ContainsWord(it->name, "next")) return &*it;
    return nullptr;
}

const ScreenElement* LoseRestart(const Screen& screen);

// An end screen's way on shows.
bool EndShows(const Screen& screen);

const ScreenElement* LoseRestart(const Screen& screen) {
    for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it)
        if (it->interactable && ContainsWord(it->name, "restart") &&
            (ContainsWord(it->parent, "lose") || ContainsWord(it->parent, "loose") || ContainsWord(it->parent, "death")))
            return &*it;
    return nullptr;
}

bool EndShows(const Screen& screen) { return WinNext(screen) || LoseRestart(screen); }

// The dotted arcs: rows of at least three like sprites hanging under one
// object (a dot is a dot by its look, whatever it is called), in dot order.
std::map<std::string, std::vector<Vector2>> Arcs(const Screen& screen) {
    std::map<std::string, std::vector<Vector2>> arcs;
    std::map<std::string, std::string> names;
    for (const auto& s : screen.sprites) {
        // A lesson's guide arc and the last shot's arc stand still: they are
        // not the arc a drag moves. That one comes out of the player's side;
        // the pieces of projectiles, flying or stuck in a bastion, are no arc.
        if (s.parent.empty() || IsArcher(s) || IsArrow(s) || HasWord(s.lowerParent, "guide") ||
            HasWord(s.lowerParent, "last") || HasWord(s.lowerParent, "projectile") || !HasWord(s.lowerRoot, "player"))
            continue;
        auto [it, fresh] = names.emplace(s.parent, s.name);
        if (!fresh && it->second != s.name) it->second.clear();  // mixed: not a row of dots
        arcs[s.parent].push_back(s.position);
    }
    for (auto it = arcs.begin(); it != arcs.end();)
        it = it->second.size() < 3 || names[it->first].empty() ? arcs.erase(it) : std::next(it);
    return arcs;
}

// The enemy's army power as its counter shows it; -1 when none shows.
long EnemyPower(const Screen& screen);

// The fight's power read-outs of both sides, as they read (a volley that
// lands changes one).
std::string PowerReadOuts(const Screen& screen) {
    std::string out;
    for (const auto& e : screen.elements)
        if (ContainsWord(e.parent, "power") && !e.text.empty()) out += e.name + '=' + e.text + ';';
    return out;
}

long EnemyPower(const Screen& screen) {
    for (const auto& e : screen.elements) {
        long v = 0;
        if (ContainsWord(e.parent, "power") && ContainsWord(e.name, "enemy") && ReadNumber(e.text, v)) return v;
    }
    return -1;
}

bool ReadOutShows(const Screen& screen) {
    for (const auto& e : screen.elements)
        if (e.text.find("\xC2\xB0") != std::string::npos) return true;  // the degree sign of the angle read-out
    return false;
}

long ReadOutForce(const Screen& screen) {
    for (const auto& e : screen.elements) {
        long v = 0;
        if (e.text.find('%') != std::string::npos && ReadNumber(e.text, v)) return v;
    }
    return -1;
}

// Least squares over the dots, numbered k = 1..n: x = x0 + a k, y = y0 + b k - c k^2.
// The arc of a launch λ times as fast is x = x0 + λ a k, y = y0 + λ b k - c k^2.
struct ArcFit {
    double x0 = 0, a = 0, y0 = 0, b = 0, c = 0;
};

bool FitArc(const std::vector<Vector2>& dots, ArcFit& fit) {
    const int n = static_cast<int>(dots.size());
    if (n < 3) return false;
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, sx = 0, sxk = 0, sy = 0, syk = 0, syk2 = 0;
    for (int i = 0; i < n; ++i) {
        const double k = i + 1;
        s1 += k, s2 += k * k, s3 += k * k * k, s4 += k * k * k * k;
        sx += dots[i].x, sxk += dots[i].x * k;
        sy += dots[i].y, syk += dots[i].y * k, syk2 += dots[i].y * k * k;
    }
    const double det2 = n * s2 - s1 * s1;
    if (std::abs(det2) < 1e-9) return false;
    fit.a = (n * sxk - s1 * sx) / det2;
    fit.x0 = (sx - fit.a * s1) / n;
    // y = p0 + p1 k + p2 k^2 by Cramer's rule.
    const double m[3][3] = {{double(n), s1, s2}, {s1, s2, s3}, {s2, s3, s4}};
    const double r[3] = {sy, syk, syk2};
    auto det3 = [](const double q[3][3]) {
        return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
               q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double d = det3(m);
    if (std::abs(d) < 1e-9) return false;
    double p[3];
    for (int col = 0; col < 3; ++col) {
        double q[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) q[i][j] = j == col ? r[i] : m[i][j];
        p[col] = det3(q) / d;
    }
    fit.y0 = p[0], fit.b = p[1], fit.c = -p[2];
    return true;
}

// Where the fitted arc comes down through the height of `target`, as a share
// of the distance to it (> 0 long, < 0 short); -0.5 when it never gets there.
double PredictedMiss(const ArcFit& f, Vector2 target) {
    const double span = target.x - f.x0;
    if (std::abs(f.a) < 1e-6 || f.c <= 0 || std::abs(span) < 1) return 0;
    const double disc = f.b * f.b - 4 * f.c * (target.y - f.y0);
    if (disc < 0) return -0.5;
    const double k = (f.b + std::sqrt(disc)) / (2 * f.c);  // the descending crossing
    return (f.x0 + f.a * k - target.x) / span;
}

}  // namespace

const char* ResultName(LevelReport::Result result) {
    switch (result) {
        case LevelReport::Result::Won: return "won";
        case LevelReport::Result::Lost: return "lost";
        case LevelReport::Result::Unfinished: return "unfinished";
        case LevelReport::Result::Bonus: return "bonus";
    }
    return "?";
}

DemoPlayer::DemoPlayer(Options options) : options_(options), boss_(options.bossAimAway) {
    heroOffers_.onPurchase = [this](const std::string& label, const std::string& price) {
        if (onPurchase) onPurchase(label, price);
    };
    shop_.onLine = [this](const std::string& line) {
        if (onShop) onShop(line);
    };
    heroes_.onLine = [this](const std::string& line) {
        if (onHeroes) onHeroes(line);
    };
    nations_.onLine = heroes_.onLine;
    skins_.onLine = [this](const std::string& line) {
        if (onSkins) onSkins(line);
    };
    upgradeLesson_.onLine = heroes_.onLine;
}

void DemoPlayer::Emit(InputEvent::Kind kind, Vector2 at, const Screen& screen, std::vector<InputEvent>& out) {
    InputEvent e;
    e.frame = screen.frame;
    e.kind = kind;
    e.pointer = options_.pointer;
    e.position = at;
    out.push_back(e);
    down_ = kind != InputEvent::Kind::Up;
}

void DemoPlayer::Tap(Vector2 at, const char* rule) {
    plan_.push_back({0, InputEvent::Kind::Down, at});
    plan_.push_back({0, InputEvent::Kind::Up, at});
    lastRule_ = rule;
    if (options_.trace) std::fprintf(options_.trace, "[demo] tap: %s\n", rule);
}

void DemoPlayer::Drag(Vector2 from, Vector2 to, const char* rule) {
    // Held still first: the board picks an archer up only after a moment.
    plan_.push_back({0, InputEvent::Kind::Down, from});
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        plan_.push_back({i == 1 ? 6 : 0, InputEvent::Kind::Move, from + (to - from) * t});
    }
    plan_.push_back({3, InputEvent::Kind::Up, to});
    lastRule_ = rule;
}

void DemoPlayer::Applied(const Screen& screen, const char* rule) {
    lastApplied_ = screen.time;
    lastRule_ = rule;
}

bool DemoPlayer::RunPlan(const Screen& screen, std::vector<InputEvent>& out) {
    if (plan_.empty()) return false;
    Planned& next = plan_.front();
    if (next.wait > 0) {
        --next.wait;
        return true;
    }
    Emit(next.kind, next.position, screen, out);
    plan_.pop_front();
    if (plan_.empty()) idleUntil_ = screen.time + kAfterGesture;
    lastApplied_ = screen.time;
    return true;
}

void DemoPlayer::Step(const Screen& screen, std::vector<InputEvent>& out, bool fresh) {
    if (stuck_) return;
    if (!started_) {
        started_ = true;
        lastApplied_ = screen.time;
    }
    if (fresh && flight_.watching) WatchFlight(screen);
    if (fresh && SeesPlay(screen)) lastApplied_ = std::max(lastApplied_, screen.time);
    if (RunPlan(screen, out)) return;
    if (fresh) {
        nextLook_ = screen.frame + 3;
        if (Act(screen, out)) return;
    }
    if (screen.time - lastApplied_ >= options_.stuckSeconds) {
        stuck_ = true;
        stuckReport_ = "no turn, no volley and no input taken for " +
                       std::to_string(static_cast<int>(options_.stuckSeconds)) +
                       " s of game time; the screen holds:\n" + screen.Describe();
    }
}

bool DemoPlayer::SeesPlay(const Screen& screen) {
    // The other side's turn plays without the player: projectiles that came,
    // went or moved since the fight last moved, or a power read-out that
    // changed, show the fight going on (a slow fight is no stuck game).
    seenProjectiles_.clear();
    for (const auto& s : screen.sprites)
        if (IsProjectile(s)) seenProjectiles_.push_back(s.position);
    std::sort(seenProjectiles_.begin(), seenProjectiles_.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    bool moved = seenProjectiles_.size() != projectiles_.size();
    for (std::size_t i = 0; !moved && i < projectiles_.size(); ++i)
        moved = std::abs(seenProjectiles_[i].x - projectiles_[i].x) + std::abs(seenProjectiles_[i].y - projectiles_[i].y) > 2;
    // Compared with where they stood when the fight last moved, so a slow
    // flight adds up over the looks.
    if (moved) projectiles_.swap(seenProjectiles_);
    std::string power = PowerReadOuts(screen);
    const bool changed = !power.empty() && !powerReadOuts_.empty() && power != powerReadOuts_;
    if (!power.empty()) powerReadOuts_ = std::move(power);
    return moved || changed;
}

bool DemoPlayer::WantsToLook(int frame, float time) const {
    if (!plan_.empty()) return false;
    if (aim_.active || flight_.watching || boss_.aiming() || skins_.holding()) return true;
    return time >= idleUntil_ && frame >= nextLook_;
}

bool DemoPlayer::Act(const Screen& screen, std::vector<InputEvent>& out) {
    if (aim_.active) return StepAim(screen, out);
    const auto bossRules = [&] {
        return boss_.Step(
            screen,
            [&](InputEvent::Kind kind, Vector2 at) {
                Emit(kind, at, screen, out);
                Applied(screen, "boss aim");
            },
            [&](Vector2 at) {
                Tap(at, "fight");
                Applied(screen, "fight");
            },
            [&] {
                ++level_.volleys;
                ++level_.turns;
            });
    };
    if (boss_.aiming()) return bossRules();
    const auto skinsRules = [&](const SkinsRules::TapFn& tap) {
        return skins_.Step(screen, tap, [&](InputEvent::Kind kind, Vector2 at, const char* rule) {
            Emit(kind, at, screen, out);
            Applied(screen, rule);
        });
    };
    // A finger on the build button: nothing else is pressed until it is lifted.
    if (skins_.holding()) return skinsRules([](Vector2, const char*) {});
    if (screen.time < idleUntil_) return true;
    if (screen.scene == ArenaRules::kScene) return ArenaAct(screen);
    if (IsBonusScene(screen.scene)) return BonusAct(screen);

    // A first start asks for consent.
    for (const char* word : {"accept", "agree"})
        if (const ScreenElement* e = screen.Find(word, true)) {
            Tap(e->center(), "consent");
            return true;
        }
    // A hero's offer window: bought once per round, else closed.
    const auto tap = [this, &screen](Vector2 at, const char* rule) {
        Tap(at, rule);
        Applied(screen, rule);
    };
    if (heroOffers_.Step(screen, tap)) return true;
    // A launch offer over the lobby: closed.
    if (launchOffers_.Step(screen, tap)) return true;
    // A chest reveal: opened, watched and closed.
    if (chestReveal_.Step(screen, tap)) return true;
    // The upgrade lesson, over every lobby rule while it shows: its hand leads.
    if (upgradeLesson_.Step(screen, tap)) return true;
    // The timed chests, when the lobby's button shows its badge.
    if (timeChests_.Step(screen, tap)) return true;
    // The battle pass and the glory road, when their buttons show their badges.
    if (battlePass_.Step(screen, tap)) return true;
    if (gloryRoad_.Step(screen, tap)) return true;
    // The quests, when their button shows.
    if (quests_.Step(screen, tap)) return true;
    // The daily missions, when their button shows its dot (and once to skip one).
    if (missions_.Step(screen, tap)) return true;
    // The income chest's figure in the lobby's world, when it shows coins.
    if (lobbyWorld_.Step(screen, tap)) return true;
    // A new-feature window covers the screen until a tap anywhere; its prompt says so.
    if (const ScreenElement* prompt = screen.Find("tap to continue")) {
        Tap(prompt->center(), "feature");
        Applied(screen, "feature");
        return true;
    }
    if (FollowDragHand(screen)) return true;
    // A boss fight's start and aim (its aim hint is no lesson's hand).
    // (The map's FIGHT is the map's own, not a boss fight's start.)
    if (phase_ == Phase::Fight && !EndShows(screen) && !MapRules::Shows(screen) && bossRules()) return true;
    // A tutorial hand points at what to press.
    for (const auto& e : screen.elements) {
        if (!ContainsWord(e.name, "hand") && !ContainsWord(e.name, "finger")) continue;
        if (const ScreenElement* target = screen.ControlAt(e.center())) {
            Tap(target->center(), "tutorial");
            tutorialTapAt_ = screen.time;
            return true;
        }
    }
    // After a tap a lesson asked for, watch what it shows next.
    if (tutorialTapAt_ >= 0 && screen.time - tutorialTapAt_ < kLessonGoesOn) return true;
    // The world map, over the level while a region is chosen.
    {
        bool busy = false;
        if (const auto tap = map_.Next(screen, busy)) {
            if (const std::string line = map_.TakeTravel(); !line.empty() && onMap) onMap(line);
            Tap(tap->at, tap->rule);
            Applied(screen, tap->rule);
            return true;
        }
        if (busy) return true;
    }
    // The lobby: only its own rules apply there.
    const auto lobbyTap = [this, &screen](Vector2 at, const char* rule) {
        Tap(at, rule);
        Applied(screen, rule);
        idleUntil_ = screen.time + LobbyRules::kPageSettles;
    };
    // The arena tab opens at thirteen completed levels: from the fourteenth level's label on.
    const bool arenaDue = options_.arenaEvery > 0 && winsSinceArena_ >= options_.arenaEvery &&
                          lastLevel_ >= LobbyRules::kArenaOpensAtLevel;
    const bool levelControls = StartButton(screen) || WinNext(screen) || LoseRestart(screen);
    // The shop tab, once a round, at the first lobby that shows it.
    const auto drag = [this, &screen](Vector2 from, Vector2 to, const char* rule) {
        Drag(from, to, rule);
        Applied(screen, rule);
    };
    if (shop_.Step(screen, !levelControls && screen.FindNamed("PlayButton"), tap, drag)) return true;
    // The skins tab: the build button held while bricks are in hand.
    if (!levelControls && skinsRules(lobbyTap)) return true;
    if (heroes_.Step(screen, !levelControls && screen.FindNamed("PlayButton"), levelControls, lobbyTap)) return true;
    if (nations_.Step(screen, !levelControls && screen.FindNamed("PlayButton"), levelControls, lobbyTap)) return true;
    const bool lobbyTook = lobby_.Step(screen, levelControls, arenaDue, lobbyTap);
    if (const std::string line = lobby_.TakeArenaLine(); !line.empty() && onArenaPage) onArenaPage(line);
    if (lobbyTook) return true;
    if (EndScreenRules(screen)) return true;
    if (MergeRules(screen)) return true;
    return FightRules(screen, out);
}

bool DemoPlayer::FollowDragHand(const Screen& screen) {
    // Seconds a person waits for the hand to come round again.
    constexpr float kComesBack = 2.5f;
    // A drag shorter than this is a hand that only points.
    constexpr float kShortest = 40;
    const ScreenElement* hand = nullptr;
    for (const auto& e : screen.elements)
        if (ContainsWord(e.name, "drag") && (ContainsWord(e.name, "finger") || ContainsWord(e.name, "hand"))) {
            hand = &e;
            break;
        }
    if (!hand) {
        dragHand_.visible = false;
        return dragHand_.seenAt >= 0 && screen.time - dragHand_.seenAt < kComesBack;
    }
    const Vector2 at = hand->center();
    if (!dragHand_.visible) {
        dragHand_.from = at;
        dragHand_.still = 0;
    } else if (std::abs(at.x - dragHand_.last.x) < 1 && std::abs(at.y - dragHand_.last.y) < 1) {
        ++dragHand_.still;
    } else {
        dragHand_.still = 0;
    }
    dragHand_.visible = true;
    dragHand_.last = at;
    dragHand_.seenAt = screen.time;
    const Vector2 way = at - dragHand_.from;
    if (dragHand_.still >= 2 && std::abs(way.x) + std::abs(way.y) > kShortest) {
        Drag(dragHand_.from, at, "lesson drag");
        Applied(screen, "lesson drag");
        dragHand_.visible = false;
    }
    return true;
}

bool DemoPlayer::BonusAct(const Screen& screen) {
    if (!bonus_) return false;
    std::deque<GestureStep> steps;
    std::string rule;
    if (!bonus_->Act(screen, steps, rule)) return false;
    for (const GestureStep& step : steps) plan_.push_back(step);
    lastRule_ = rule;
    return true;
}

void DemoPlayer::Reported() {
    if (level_.result == LevelReport::Result::Won) ++winsSinceArena_;
    if (onLevel) onLevel(level_);
}

bool DemoPlayer::ArenaAct(const Screen& screen) {
    std::deque<GestureStep> steps;
    std::string rule;
    if (!arena_.Act(screen, steps, rule)) return false;
    for (const GestureStep& step : steps) plan_.push_back(step);
    lastRule_ = rule;
    return true;
}

void DemoPlayer::SeeArena(const Screen& screen) {
    if (levelOpen_) {
        if (level_.result == LevelReport::Result::Unfinished && level_.volleys == 0) {
            // Opened in the lobby and left for the match before a shot: the level opens again afterwards.
            level_ = {};
        } else {
            // Only a won level leads into a match, whether or not its end was seen.
            if (level_.result == LevelReport::Result::Unfinished) {
                level_.result = LevelReport::Result::Won;
                level_.endTime = screen.time;
            }
            // The match shows no coin counter: the balance is the last one the level's screens showed.
            if (haveLastCoins_) level_.coinsAfter = lastCoins_;
            Reported();
        }
        levelOpen_ = false;
        phase_ = Phase::End;
    }
    winsSinceArena_ = 0;
    arena_.See(screen);
}

void DemoPlayer::SeeBonus(const Screen& screen) {
    if (bonusScene_ != screen.scene) {
        long coins = 0;
        const bool haveCoins = ReadCoins(screen, coins);
        // Only a won level leads to a bonus level, whether or not its end was seen.
        if (levelOpen_) {
            if (level_.result == LevelReport::Result::Unfinished) {
                level_.result = LevelReport::Result::Won;
                level_.endTime = screen.time;
            }
            if (haveCoins) level_.coinsAfter = coins;
            if (level_.bonus.empty()) lastLevel_ = std::max(lastLevel_, level_.level);
            Reported();
        }
        bonus_ = MakeBonusRules(screen.scene);
        bonusScene_ = screen.scene;
        level_ = {};
        // The bonus level takes the label the level plan skips for it.
        level_.level = lastLevel_ + 1;
        level_.scene = screen.scene;
        level_.bonus = bonus_ ? bonus_->Mode() : "unknown";
        level_.result = LevelReport::Result::Bonus;
        level_.coinsBefore = haveCoins ? coins : 0;
        level_.coinsAfter = level_.coinsBefore;
        level_.startTime = screen.time;
        levelOpen_ = true;
        phase_ = Phase::End;
    }
    if (bonus_) bonus_->Read(screen, level_);
    level_.endTime = screen.time;
}

void DemoPlayer::SeeLevel(const Screen& screen) {
    if (screen.scene == ArenaRules::kScene) {
        SeeArena(screen);
        return;
    }
    if (long coins = 0; ReadCoins(screen, coins)) {
        lastCoins_ = coins;
        haveLastCoins_ = true;
    }
    if (const std::string line = arena_.TakeLine(); !line.empty() && onArena) onArena(line);
    if (IsBonusScene(screen.scene)) {
        SeeBonus(screen);
        return;
    }
    if (!bonusScene_.empty()) {
        bonusScene_.clear();
        bonus_.reset();
    }
    if (NotFilledYet(screen)) return;
    const bool start = StartButton(screen) != nullptr;
    const ScreenElement* next = WinNext(screen);
    const ScreenElement* restart = LoseRestart(screen);
    // While an end screen and the start button show together (a restart on
    // its way), the level neither begins nor ends.
    // The start button back in the fight: the level ended without the end
    // screen being seen (it went by between two looks); the label tells how.
    // A replay shoots no volleys of its own, so there a new level number on
    // the label is what shows the fight is over.
    if (start && !next && !restart && phase_ == Phase::Fight && levelOpen_ &&
        (level_.volleys > 0 || ReadLevel(screen) > level_.level)) {
        level_.result = ReadLevel(screen) > level_.level ? LevelReport::Result::Won : LevelReport::Result::Lost;
        level_.endTime = screen.time;
        phase_ = Phase::End;
    }
    // The first level's lesson starts the battle by itself: there the aiming
    // hand is the first sign of the level.
    const bool selfStarted = !start && !next && !restart && phase_ != Phase::Fight && phase_ != Phase::Merge &&
                             HandShows(screen, "aim");
    if ((start && !next && !restart && (phase_ == Phase::Unknown || phase_ == Phase::End)) || selfStarted) {
        long coins = 0;
        const bool haveCoins = ReadCoins(screen, coins);
        if (levelOpen_ && level_.result != LevelReport::Result::Unfinished) {
            if (haveCoins) level_.coinsAfter = coins;
            Reported();
            levelOpen_ = false;
        }
        if (!levelOpen_) {
            level_ = {};
            level_.level = ReadLevel(screen);
            level_.coinsBefore = haveCoins ? coins : 0;
            level_.coinsAfter = level_.coinsBefore;
            level_.startTime = screen.time;
            levelOpen_ = true;
            failedMerges_.clear();
            boss_.Reset();
            lastArchers_.clear();
            pendingMerge_.clear();
            pendingBuy_ = pendingTake_ = boardFull_ = storageTried_ = false;
            storageItems_ = -1;
            mergeAllTaps_ = extendTaps_ = 0;
            lastCount_ = 0;
            uShort_ = -1;
            uLong_ = 2;
            // The steep throw served that level's field; the next starts
            // flat, at the flat angle as long as the steep one was.
            if (steep_) {
                steep_ = false;
                aimU_ = std::clamp((90 - (75 - 30 * aimU_) - 20) / 25, 0.0f, 1.0f);
            }
        }
        phase_ = selfStarted ? Phase::Fight : Phase::Merge;
    } else if ((next || restart) && !start && phase_ != Phase::End) {
        if (levelOpen_) {
            level_.result = next ? LevelReport::Result::Won : LevelReport::Result::Lost;
            level_.endTime = screen.time;
            if (next) map_.SetFrom(level_.level);
        }
        phase_ = Phase::End;
    } else if (phase_ == Phase::Merge && !start && !next && !restart) {
        phase_ = Phase::Fight;
    }
    if (levelOpen_ && level_.level == 0) level_.level = ReadLevel(screen);
    if (levelOpen_ && level_.bonus.empty()) lastLevel_ = std::max(lastLevel_, level_.level);
}

void DemoPlayer::Finish(const Screen& screen) {
    if (!levelOpen_) return;
    long coins = 0;
    if (ReadCoins(screen, coins)) level_.coinsAfter = coins;
    if (level_.endTime == 0) level_.endTime = screen.time;
    Reported();
    levelOpen_ = false;
}

bool DemoPlayer::EndScreenRules(const Screen& screen) {
    // Offers after the fight: take what is free and go on.
    for (const char* word : {"claim", "nothanks", "no thanks", "continue", "close"})
        if (const ScreenElement* e = screen.Find(word, true); e && !StartButton(screen)) {
            Tap(e->center(), "offer");
            Applied(screen, "offer");
            return true;
        }
    // The level's end is followed only every few frames; a screen tapped away
    // before that would go unseen, and a replay could not tell how it ended.
    if ((WinNext(screen) || LoseRestart(screen)) && phase_ != Phase::End) return true;
    // The key-chest room: each chest once, as a person remembers which they tried.
    if (!StartButton(screen)) {
        bool anyChest = false;
        for (const auto& s : screen.sprites) {
            if (!HasWord(s.lowerName, "keychest")) continue;
            anyChest = true;
            const auto at = std::make_pair(std::lround(s.position.x), std::lround(s.position.y));
            if (!triedChests_.insert(at).second) continue;
            Tap(s.position, "chest");
            Applied(screen, "chest");
            return true;
        }
        if (!anyChest) triedChests_.clear();
    }
    if (const ScreenElement* e = WinNext(screen)) {
        Tap(e->center(), "next");
        Applied(screen, "next");
        return true;
    }
    if (const ScreenElement* e = LoseRestart(screen)) {
        Tap(e->center(), "restart");
        Applied(screen, "restart");
        return true;
    }
    return false;
}

bool DemoPlayer::MergeRules(const Screen& screen) {
    const ScreenElement* start = StartButton(screen);
    // The merge lesson hides the start button until its two archers merge.
    const bool lesson = !start && HandShows(screen, "merge");
    if (!start && !lesson) return false;

    // The storage window, when open, covers the board: take what it offers,
    // then close it.
    if (const ScreenElement* close = screen.FindNamed("StorageClose"); close && close->interactable)
        return StorageRules(screen, *close);

    // The player's archers, each at the middle of its figure; like figures
    // are like archers.
    struct Seen {
        Vector2 at;
        float depth;
    };
    std::map<std::string, std::vector<Seen>> archers;
    for (const auto& s : screen.sprites)
        if (IsArcher(s) && !HasWord(s.lowerRoot, "enemy")) archers[s.parent + "/" + s.name].push_back({s.middle, s.depth});
    std::size_t count = 0;
    for (const auto& [key, figures] : archers) count += figures.size();
    const auto tryKey = [&](const std::string& key) { return key + "#" + std::to_string(archers[key].size()); };

    // The camera eases into the merge view: a drag from where an archer
    // stood a moment ago misses it. Act once the archers stand still.
    std::vector<Vector2> seen;
    for (const auto& [key, figures] : archers)
        for (const Seen& f : figures) seen.push_back(f.at);
    bool still = seen.size() == lastArchers_.size();
    for (std::size_t i = 0; still && i < seen.size(); ++i)
        still = std::abs(seen[i].x - lastArchers_[i].x) < 1 && std::abs(seen[i].y - lastArchers_[i].y) < 1;
    lastArchers_ = std::move(seen);
    if (!still) return true;

    // What the last gesture did: two archers became one, or a purchase
    // found no cell on the board (it went to the storage).
    if (!pendingMerge_.empty()) {
        const auto it = archers.find(pendingMerge_);
        const std::size_t now = it == archers.end() ? 0 : it->second.size();
        if (now < pendingMergeCount_) {
            ++level_.merged;
            boardFull_ = false;
        } else {
            ++failedMerges_[pendingMerge_ + "#" + std::to_string(pendingMergeCount_)];
        }
        pendingMerge_.clear();
    }
    if (pendingBuy_) {
        pendingBuy_ = false;
        if (count <= pendingBuyArchers_) {
            boardFull_ = true;
            if (storageItems_ >= 0) ++storageItems_;
        }
    }
    if (count != lastCount_) storageTried_ = false;  // the board changed: the storage may fit now
    lastCount_ = count;

    // Merge two equal archers first: a merge frees a cell for the next buy.
    // The figure in front is picked up (the one behind may hide under its
    // head) and dropped on the other. A pair that did not merge twice (the
    // board may be closed) is left be until its number changes.
    for (auto& [key, figures] : archers) {
        if (figures.size() < 2) continue;
        if (const auto f = failedMerges_.find(tryKey(key)); f != failedMerges_.end() && f->second >= 2) continue;
        std::stable_sort(figures.begin(), figures.end(), [](const Seen& x, const Seen& y) { return x.depth < y.depth; });
        Drag(figures[0].at, figures[1].at, "merge");
        Applied(screen, "merge");
        pendingMerge_ = key;
        pendingMergeCount_ = figures.size();
        return true;
    }
    // Archers kept in the storage come back while the board may have room.
    if (const ScreenElement* storage = screen.FindNamed("StorageButton");
        storage && storage->interactable && !storageTried_ && storageItems_ != 0 && (!boardFull_ || storageItems_ != 1)) {
        storageTried_ = true;
        Tap(storage->center(), "storage");
        Applied(screen, "storage");
        return true;
    }
    long coins = 0;
    const bool haveCoins = ReadCoins(screen, coins);
    // A larger board once it is full: for coins when it shows a price, else a
    // ticket or an ad pays (a second try only if the first ad paid nothing).
    if (const ScreenElement* pit = PitOffer(screen); pit && extendTaps_ < 2 && (boardFull_ || storageItems_ > 0)) {
        long price = 0;
        const bool priced = ReadNumber(pit->text, price);
        if (!priced || (haveCoins && price <= coins)) {
            ++extendTaps_;
            Tap(pit->center(), "extend");
            Applied(screen, "extend");
            boardFull_ = false;
            storageTried_ = false;
            return true;
        }
    }
    // Buy while the price shows that the coins pay for it and the board has
    // room: a purchase without a cell only fills the storage.
    if (level_.bought < kMaxBuysPerLevel && haveCoins && !boardFull_) {
        for (auto it = screen.elements.rbegin(); it != screen.elements.rend(); ++it) {
            long price = 0;
            if (!it->interactable || !ContainsWord(it->name, "buy") || ContainsWord(it->name, "pit")) continue;
            if (!ReadNumber(it->text, price) || price > coins) continue;
            Tap(it->center(), "buy");
            Applied(screen, "buy");
            ++level_.bought;
            pendingBuy_ = true;
            pendingBuyArchers_ = count;
            return true;
        }
    }
    if (!start) return false;
    level_.army = static_cast<int>(count);
    Tap(start->center(), "start");
    Applied(screen, "start");
    return true;
}

bool DemoPlayer::StorageRules(const Screen& screen, const ScreenElement& close) {
    // The stored archers: the window's items, each with its level badge.
    const ScreenElement* window = screen.FindNamed("StorageWindow");
    std::vector<const ScreenElement*> items;
    for (const auto& e : screen.elements)
        if (ContainsWord(e.name, "item") && !ContainsWord(e.name, "drag") && (!window || window->Contains(e.center())))
            items.push_back(&e);
    // The window slides in: wait until its items stand still.
    const float y = items.empty() ? (window ? window->rect.y : 0) : items.front()->rect.y;
    const bool moving = std::abs(y - storageY_) >= 1;
    storageY_ = y;
    if (moving) return true;
    if (pendingTake_) {
        pendingTake_ = false;
        if (items.size() >= pendingTakeItems_) boardFull_ = true;  // nowhere to put it
        else boardFull_ = false;
    }
    storageItems_ = static_cast<int>(items.size());
    // Equal stored archers merge at one tap once the window offers it.
    if (const ScreenElement* all = screen.FindNamed("MergeAll");
        all && all->interactable && mergeAllTaps_ < 2 && items.size() > 1) {
        ++mergeAllTaps_;
        Tap(all->center(), "merge all");
        Applied(screen, "merge all");
        return true;
    }
    // A tap on an item sets it on a free cell; the highest stands first.
    if (!items.empty() && !boardFull_) {
        pendingTake_ = true;
        pendingTakeItems_ = items.size();
        Tap(items.front()->center(), "unstore");
        Applied(screen, "unstore");
        return true;
    }
    Tap(close.center(), "close storage");
    Applied(screen, "close storage");
    lastArchers_.clear();
    return true;
}

bool DemoPlayer::FightRules(const Screen& screen, std::vector<InputEvent>& out) {
    if (phase_ != Phase::Fight) return false;
    if (!abilityUsed_)
        for (const auto& e : screen.elements)
            if (e.interactable && ContainsWord(e.name, "ability")) {
                abilityUsed_ = true;
                Tap(e.center(), "ability");
                Applied(screen, "ability");
                return true;
            }
    if (flight_.watching || screen.time < nextProbe_) return false;
    // Where the player ends its turn by hand, it does so once its volley is done.
    for (const auto& e : screen.elements)
        if (e.interactable && ContainsWord(e.name, "endturn")) {
            Tap(e.center(), "end turn");
            Applied(screen, "end turn");
            return true;
        }

    // Press somewhere free of controls and see whether an arc follows.
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const Vector2 candidates[] = {{w * 0.6f, h * 0.55f}, {w * 0.5f, h * 0.5f}, {w * 0.7f, h * 0.65f},
                                  {w * 0.6f, h * 0.4f}};
    const Vector2* anchor = nullptr;
    for (const Vector2& c : candidates)
        if (!screen.IsOverUI(c)) {
            anchor = &c;
            break;
        }
    if (!anchor) return false;
    aim_ = {};
    aim_.active = true;
    aim_.anchor = *anchor;
    aim_.since = screen.time;
    aim_.length = std::min(w, h) * kLongestDrag;
    for (const auto& [parent, dots] : Arcs(screen)) aim_.oldArcs.insert(parent);
    Emit(InputEvent::Kind::Down, aim_.anchor, screen, out);
    nextProbe_ = screen.time + kProbeEvery;
    return true;
}

bool DemoPlayer::StepAim(const Screen& screen, std::vector<InputEvent>& out) {
    ++aim_.frames;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Pulled back down and away from the enemy, at the aim's angle.
    auto pointerFor = [&](float length) {
        const float r = AimAngle() * 3.14159265f / 180;
        Vector2 p = aim_.anchor - Vector2{length * std::cos(r), length * std::sin(r)};
        p.x = std::clamp(p.x, 1.0f, w - 1);
        p.y = std::clamp(p.y, 1.0f, h - 1);
        return p;
    };
    auto release = [&](bool fired) {
        if (fired && options_.trace)
            std::fprintf(options_.trace, "[demo] %.2f fire: drag %.0f px at %.1f degrees, %d adjustments, %zu dots of %s\n",
                         static_cast<double>(screen.time), static_cast<double>(aim_.length),
                         static_cast<double>(AimAngle()), aim_.adjustments, aim_.lastDots.size(), aim_.arc.c_str());
        Emit(InputEvent::Kind::Up, fired ? pointerFor(aim_.length) : aim_.anchor, screen, out);
        aim_.active = false;
        idleUntil_ = screen.time + kAfterGesture;
        if (fired) {
            ++level_.volleys;
            flight_ = {};
            flight_.watching = true;
            flight_.since = screen.time;
            flight_.enemyPower = EnemyPower(screen);
            Applied(screen, "fire");
        }
    };

    std::vector<Vector2> dots;
    if (aim_.arc.empty())
        for (auto& [parent, arc] : Arcs(screen))
            if (!aim_.oldArcs.count(parent)) {
                aim_.arc = parent;
                break;
            }
    if (!aim_.arc.empty()) {
        auto arcs = Arcs(screen);
        dots = std::move(arcs[aim_.arc]);
    }
    if (!aim_.seen) {
        if (dots.empty() && !ReadOutShows(screen)) {
            // Pulled back at once: the arc of no pull stays at the launch
            // point, which the view in front of the archers may not show.
            if (aim_.frames == 1) Emit(InputEvent::Kind::Move, pointerFor(aim_.length), screen, out);
            if (screen.time - aim_.since >= kProbeHold) release(false);  // not our turn yet
            return true;
        }
        aim_.seen = true;
        ++level_.turns;
        abilityUsed_ = false;
        Applied(screen, "aim");
        Emit(InputEvent::Kind::Move, pointerFor(aim_.length), screen, out);
        return true;
    }
    lastApplied_ = screen.time;
    if (aim_.frames > kMaxAimFrames) {
        release(true);
        return true;
    }

    // Wait for the arc to come to rest: the force eases toward the drag. With
    // no arc to watch, a second's wait lets it settle.
    bool still = dots.size() == aim_.lastDots.size() && !dots.empty();
    for (std::size_t i = 0; still && i < dots.size(); ++i)
        still = std::abs(dots[i].x - aim_.lastDots[i].x) < 0.1f && std::abs(dots[i].y - aim_.lastDots[i].y) < 0.1f;
    aim_.lastDots = dots;
    aim_.settled = still || dots.empty() ? aim_.settled + 1 : 0;
    if (aim_.settled < (dots.empty() ? 60 : 3)) return true;

    // A pull short of full scatters the volley: drag further while the read-out says so.
    const float longest = std::min(w, h) * kLongestDrag;
    if (const long force = ReadOutForce(screen); force >= 0 && force < 100 && aim_.length < longest * 1.4f) {
        aim_.length *= 1.15f;
        aim_.settled = 0;
        Emit(InputEvent::Kind::Move, pointerFor(aim_.length), screen, out);
        return true;
    }
    Vector2 target{};
    ArcFit fit;
    if (aim_.adjustments >= kMaxAimAdjustments || !EnemyCenter(screen, target) || !FitArc(dots, fit)) {
        release(true);  // the enemy out of sight: the angle that served last
        return true;
    }
    const double miss = PredictedMiss(fit, target);
    if (std::abs(miss) < 0.02) {
        release(true);
        return true;
    }
    Correct(static_cast<float>(miss), screen, "the arc shows");
    ++aim_.adjustments;
    aim_.settled = 0;
    Emit(InputEvent::Kind::Move, pointerFor(aim_.length), screen, out);
    return true;
}

void DemoPlayer::WatchFlight(const Screen& screen) {
    // Projectiles in flight (arrows, axes, whatever the army throws) hang
    // apart from the spent ones lying about; the last frame that shows the
    // volley in the air beside the enemy tells whether it went long or short.
    auto done = [&] { flight_.watching = false; };
    const bool hit = flight_.enemyPower >= 0 && EnemyPower(screen) >= 0 && EnemyPower(screen) < flight_.enemyPower;
    if (hit) {
        if (options_.trace) std::fprintf(options_.trace, "[demo] %.2f hit\n", static_cast<double>(screen.time));
        return done();  // the angle served: keep it
    }
    Vector2 sum{};
    int flying = 0;
    for (const auto& s : screen.sprites)
        if (IsProjectile(s) && HasWord(s.lowerParent, "shoot")) {
            sum = sum + s.position;
            ++flying;
        }
    Vector2 enemy{};
    const bool enemySeen = EnemyCenter(screen, enemy);
    if (flying > 0) {
        flight_.movedFrames = 1;  // the volley is in the air
        flight_.last = sum / static_cast<float>(flying);
        flight_.lastAt = screen.time;
        if (enemySeen) {
            const float x = enemy.x - flight_.last.x;
            if (!flight_.sawEnemy) flight_.enemyFirstX = x, flight_.enemyFirstAt = screen.time;
            flight_.sawEnemy = true;
            flight_.enemyLastX = x;
            flight_.enemyLastAt = screen.time;
            // Where the volley comes down through the enemy's height: a
            // volley short of a tower's top passes under it, and the arrows
            // still in the air at the end are stragglers.
            const float dy = flight_.last.y - enemy.y;
            if (flight_.besideBefore && !flight_.crossed && flight_.dyBefore > 0 && dy <= 0) {
                flight_.crossed = true;
                flight_.crossX = flight_.xBefore + (x - flight_.xBefore) * flight_.dyBefore / (flight_.dyBefore - dy);
            }
            flight_.dyBefore = dy;
            flight_.xBefore = x;
        }
        flight_.besideBefore = enemySeen;
        if (screen.time - flight_.since < 8) return;
    }
    if (flight_.movedFrames == 0 && screen.time - flight_.since < 3) return;  // not launched yet
    if (flight_.movedFrames == 0) {
        if (options_.trace) std::fprintf(options_.trace, "[demo] %.2f lost sight of the volley\n", static_cast<double>(screen.time));
        return done();
    }
    // Down: the enemy last seen beside it tells long (it stood behind) or short.
    if (flight_.sawEnemy) {
        // The view follows the volley, so the enemy may leave it before the
        // volley comes down; the volley keeps its pace across the field, so
        // the gap closes as fast as it did while both showed.
        float gap = flight_.enemyLastX;
        if (const float seen = flight_.enemyLastAt - flight_.enemyFirstAt; seen > 0.2f)
            gap += (flight_.enemyLastX - flight_.enemyFirstX) / seen * (flight_.lastAt - flight_.enemyLastAt);
        if (flight_.crossed) gap = flight_.crossX;
        const float miss = std::clamp(-gap / (static_cast<float>(screen.width) * 0.5f), -0.75f, 0.75f);
        Correct(miss, screen, "came down beside the enemy");
    } else {
        Correct(-0.3f, screen, "fell short of the enemy");
    }
    done();
}

void DemoPlayer::Correct(float miss, const Screen& screen, const char* why) {
    // A search between the settings known to be short and long; a volley that
    // came down on the enemy's row (the arrows spread a little) is kept.
    if (std::abs(miss) < 0.02f) {
        if (options_.trace)
            std::fprintf(options_.trace, "[demo] %.2f %s: miss %.2f, kept %.1f degrees\n",
                         static_cast<double>(screen.time), why, static_cast<double>(miss),
                         static_cast<double>(AimAngle()));
        return;
    }
    // A result against what was known (the game varies a little): forget that bound.
    if (miss > 0 && aimU_ <= uShort_) uShort_ = -1;
    if (miss < 0 && aimU_ >= uLong_) uLong_ = 2;
    if (miss > 0) {
        if (aimU_ <= 0.001f && !steep_ && miss > 0.15f) {
            steep_ = true;  // even the flattest throw goes long: throw high instead
            aimU_ = 0.5f;
            uShort_ = -1;
            uLong_ = 2;
        } else {
            uLong_ = std::min(uLong_, aimU_);
        }
    } else {
        uShort_ = std::max(uShort_, aimU_);
    }
    const float step = std::clamp(std::abs(miss), 0.05f, 0.3f);
    float next = aimU_ + (miss > 0 ? -step : step);
    if (uShort_ >= 0 && uLong_ <= 1) next = (uShort_ + uLong_) / 2;
    else if (next >= uLong_) next = (aimU_ + uLong_) / 2;
    else if (next <= uShort_) next = (aimU_ + uShort_) / 2;
    aimU_ = std::clamp(next, 0.0f, 1.0f);
    if (uShort_ >= 0 && uLong_ <= 1 && uLong_ - uShort_ < 0.01f) {
        uShort_ = -1;  // the bracket closed without a hit: the game moved on, start over from here
        uLong_ = 2;
    }
    if (options_.trace)
        std::fprintf(options_.trace, "[demo] %.2f %s: miss %.2f, next %.1f degrees\n", static_cast<double>(screen.time),
                     why, static_cast<double>(miss), static_cast<double>(AimAngle()));
}

}  // namespace demo
