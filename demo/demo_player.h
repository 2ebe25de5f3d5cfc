#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "demo/arena_rules.h"
#include "demo/bonus_rules.h"
#include "demo/chest_reveal_rules.h"
#include "demo/hero_offer_rules.h"
#include "demo/launch_offer_rules.h"
#include "demo/hero_rules.h"
#include "demo/lobby_world_rules.h"
#include "demo/missions_rules.h"
#include "demo/nation_rules.h"
#include "demo/quests_rules.h"
#include "demo/time_chests_rules.h"
#include "demo/track_rules.h"
#include "demo/upgrade_tutorial_rules.h"
#include "demo/boss_rules.h"
#include "demo/input_event.h"
#include "demo/map_rules.h"
#include "demo/lobby_rules.h"
#include "demo/screen.h"
#include "demo/shop_rules.h"
#include "demo/skins_rules.h"

namespace demo {

// What the player saw and did in one level.
struct LevelReport {
    // A bonus level is played between two levels: counted, never won or lost.
    enum class Result { Won, Lost, Unfinished, Bonus };

    long level = 0;  // as the level label reads; 0 when none shows
    Result result = Result::Unfinished;
    int turns = 0;
    int volleys = 0;
    int bought = 0;
    int merged = 0;
    int army = 0;  // the player's archers on the screen when it pressed start
    long coinsBefore = 0;
    long coinsAfter = 0;
    float startTime = 0;  // game seconds at the level's first screen
    float endTime = 0;    // game seconds at its end screen
    // A bonus level: its scene, its mode, what its final screen counted as
    // collected (-1: nothing shown) and the "+N" it paid.
    std::string scene;
    std::string bonus;
    long collected = -1;
    std::string reward;
};

[[nodiscard]] const char* ResultName(LevelReport::Result result);

// Plays the game as a person would: each frame it looks at the screen and
// answers with taps and drags on it. It never reads game state, so whatever
// it does, a player could do with a finger.
//
// Its play, first rule that applies wins: accept the consent window; tap away
// a new-feature window that asks for a tap; do what a tutorial hand points
// to (along the way a dragging hand shows); on an end screen take the reward and go on (or
// restart after a loss), tapping each chest of the key-chest room once; in
// the merge phase, once the view stands still, merge equal archers by dragging
// one onto the other, buy while the price shows it can pay, then start; in the
// fight, on its turn, drag to aim until the dotted arc meets the enemy and
// let go, correcting by where its last volley came down. In the lobby its
// own rules apply: the shop visit (shop_rules.h), then lobby_rules.h.
class DemoPlayer {
public:
    struct Options {
        // Game seconds without a turn, a volley (the other side's too) or an
        // input the game took before the player gives up.
        float stuckSeconds = 30;
        int pointer = 0;
        // When set, each decision of the fight is written here, one line each.
        std::FILE* trace = nullptr;
        // Once the arena is open, a match after every K-th won level (0: never).
        int arenaEvery = 3;
        // Boss volleys aimed away from the bosses (a fight played to its loss).
        bool bossAimAway = false;
    };

    DemoPlayer() : DemoPlayer(Options{}) {}
    explicit DemoPlayer(Options options);

    // Looks at this frame's screen; appends what to inject before the next frame.
    // With `fresh` false the screen is an older one (only its frame and time
    // are current): a gesture under way goes on, no new rule is chosen.
    void Step(const Screen& screen, std::vector<InputEvent>& out, bool fresh = true);
    // Whether the next Step needs a freshly read screen: reading costs time,
    // so between looks the player only carries on with what it is doing.
    [[nodiscard]] bool WantsToLook(int frame, float time) const;
    // Follows the levels on the screen: which level shows, when it ends. Kept
    // apart from Step so that a replay, where the input comes from elsewhere,
    // reports the same levels at the same frames.
    void Observe(const Screen& screen) { SeeLevel(screen); }
    // The runner names the scene of the level in progress (the player itself
    // sees only the screen): the last one named before its end, so a level
    // reached through the world map is named after the level, not the scene
    // the map showed over.
    void NameScene(const std::string& scene) {
        if (levelOpen_ && level_.result == LevelReport::Result::Unfinished) level_.scene = scene;
    }
    // Closes the level in progress (the run is ending); reports it when it had begun.
    void Finish(const Screen& screen);

    // Called once per level, when the next level's first screen shows (or at Finish).
    std::function<void(const LevelReport&)> onLevel;
    // Called once a purchase has gone through: what was bought and its price as shown.
    std::function<void(const std::string& label, const std::string& price)> onPurchase;
    // Called once per conquest on the world map, with its travel line.
    std::function<void(const std::string&)> onMap;
    // An arena match's line, once its scene is gone.
    std::function<void(const std::string&)> onArena;
    // What the shop visit bought or took, one line each.
    std::function<void(const std::string&)> onShop;
    // A visit of the arena page: its line.
    std::function<void(const std::string&)> onArenaPage;
    // A line per deed of the heroes page ("heroes: chose Torus").
    std::function<void(const std::string&)> onHeroes;
    // A line per deed of the skins tab ("skins: built 125 bricks").
    std::function<void(const std::string&)> onSkins;

    [[nodiscard]] bool stuck() const noexcept { return stuck_; }
    // What the screen held when the player got stuck.
    [[nodiscard]] const std::string& stuckReport() const noexcept { return stuckReport_; }
    // The rule that acted last ("buy", "merge", "start", "aim", "next", ...).
    [[nodiscard]] const std::string& lastRule() const noexcept { return lastRule_; }
    [[nodiscard]] const LevelReport& level() const noexcept { return level_; }

private:
    enum class Phase { Unknown, Merge, Fight, End };
    using Planned = GestureStep;
    struct Aim {
        bool active = false;
        bool seen = false;      // the arc (or the read-out) showed: this is our turn
        int frames = 0;         // since the press
        float since = 0;        // game time of the press
        int settled = 0;        // frames the arc has kept still
        int adjustments = 0;
        platform::Vector2 anchor{};
        float length = 0;       // pixels of drag
        std::vector<platform::Vector2> lastDots;
        std::set<std::string> oldArcs;  // parents of arcs showing before the press
        std::string arc;                // parent of the arc this drag draws
    };
    struct Flight {
        bool watching = false;
        float since = 0;
        int still = 0;
        int movedFrames = 0;    // frames the view moved since the release
        std::vector<platform::Vector2> view;  // the sprites' positions in the frame before
        long enemyPower = -1;  // the enemy's power read-out when it let go
        bool sawEnemy = false;  // the enemy came into sight while the camera followed
        // Where the enemy stood from the volley (screen x, enemy less volley)
        // when first and last seen beside it, and when.
        float enemyFirstX = 0, enemyFirstAt = 0;
        float enemyLastX = 0, enemyLastAt = 0;
        float lastAt = 0;  // the last frame that showed the volley in the air
        // The gap where the volley came down through the enemy's height.
        bool crossed = false;
        float crossX = 0;
        bool besideBefore = false;  // the frame before showed both
        float dyBefore = 0, xBefore = 0;
        platform::Vector2 last{};
    };

    bool Act(const Screen& screen, std::vector<InputEvent>& out);
    bool FollowDragHand(const Screen& screen);
    bool RunPlan(const Screen& screen, std::vector<InputEvent>& out);
    void Tap(platform::Vector2 at, const char* rule);
    void Drag(platform::Vector2 from, platform::Vector2 to, const char* rule);
    void Emit(InputEvent::Kind kind, platform::Vector2 at, const Screen& screen, std::vector<InputEvent>& out);
    void Applied(const Screen& screen, const char* rule);
    // Whether the fight moved on by itself since the last look: a projectile
    // flew, a power read-out changed.
    bool SeesPlay(const Screen& screen);

    void SeeLevel(const Screen& screen);
    // A bonus scene in front: its report opens, the level before it closes.
    void SeeBonus(const Screen& screen);
    bool BonusAct(const Screen& screen);
    bool EndScreenRules(const Screen& screen);
    bool MergeRules(const Screen& screen);
    bool StorageRules(const Screen& screen, const ScreenElement& close);
    bool FightRules(const Screen& screen, std::vector<InputEvent>& out);
    bool ArenaAct(const Screen& screen);
    void SeeArena(const Screen& screen);
    bool StepAim(const Screen& screen, std::vector<InputEvent>& out);
    void WatchFlight(const Screen& screen);

    Options options_;
    std::deque<Planned> plan_;
    bool down_ = false;
    float idleUntil_ = 0;
    int nextLook_ = 0;
    float lastApplied_ = 0;  // the last turn, volley or input taken
    std::vector<platform::Vector2> projectiles_, seenProjectiles_;
    std::string powerReadOuts_;
    bool started_ = false;
    bool stuck_ = false;
    std::string stuckReport_;
    std::string lastRule_;

    Phase phase_ = Phase::Unknown;
    LevelReport level_;
    bool levelOpen_ = false;
    // Merge drags that left the pair as it was, by archer and number of its like.
    std::map<std::string, int> failedMerges_;
    // The archers' screen positions at the last look of the merge phase.
    std::vector<platform::Vector2> lastArchers_;
    // The key-chest room's chests tapped so far, by screen position.
    std::set<std::pair<long, long>> triedChests_;
    std::string pendingMerge_;
    std::size_t pendingMergeCount_ = 0;
    // A purchase waiting to show where it went, with the archers before it.
    bool pendingBuy_ = false;
    std::size_t pendingBuyArchers_ = 0;
    // A stored archer tapped, with the items before the tap.
    bool pendingTake_ = false;
    std::size_t pendingTakeItems_ = 0;
    // The board had no cell for the last purchase or stored archer.
    bool boardFull_ = false;
    // The storage was looked into since the board last changed.
    bool storageTried_ = false;
    int storageItems_ = -1;  // stored archers last seen; -1 unknown
    int mergeAllTaps_ = 0;
    int extendTaps_ = 0;
    std::size_t lastCount_ = 0;
    float storageY_ = -1;
    Aim aim_;
    Flight flight_;
    BossRules boss_;
    MapRules map_;
    float nextProbe_ = 0;
    // The aim: always the full pull (a weak pull scatters the volley), the
    // throw's length set by the drag's angle. `aimU_` runs from the shortest
    // to the longest throw of a branch: flat (20 to 45 degrees) or, when even
    // the flattest goes long, steep (75 down to 45).
    float aimU_ = 0.6f;
    bool steep_ = false;
    // Settings known to fall short and to go long in this level (-1 and 2: none yet).
    float uShort_ = -1;
    float uLong_ = 2;
    [[nodiscard]] float AimAngle() const { return steep_ ? 75 - 30 * aimU_ : 20 + 25 * aimU_; }
    // Moves the aim after a throw that missed by `miss` (a share of the distance, > 0 long).
    void Correct(float miss, const Screen& screen, const char* why);
    bool abilityUsed_ = false;
    // A lesson's hand that shows a drag: where it appeared, where it was last
    // seen, for how many looks it stood there, when it was last seen.
    struct DragHand {
        bool visible = false;
        platform::Vector2 from{};
        platform::Vector2 last{};
        int still = 0;
        float seenAt = -1;
    };
    DragHand dragHand_;
    HeroOfferRules heroOffers_;
    LaunchOfferRules launchOffers_;
    ChestRevealRules chestReveal_;
    TimeChestsRules timeChests_;
    QuestsRules quests_;
    MissionsRules missions_;
    LobbyWorldRules lobbyWorld_;
    TrackRules battlePass_{TrackRules::kBattlePass};
    TrackRules gloryRoad_{TrackRules::kGloryRoad};
    LobbyRules lobby_;
    ShopRules shop_;
    HeroRules heroes_;
    NationRules nations_;
    SkinsRules skins_;
    UpgradeTutorialRules upgradeLesson_;
    float tutorialTapAt_ = -1;  // game seconds of the last tap a lesson's hand asked for
    // The bonus mode being played, and the number the last level's label showed.
    std::unique_ptr<BonusRules> bonus_;
    ArenaRules arena_;
    std::string bonusScene_;
    long lastLevel_ = 0;
    // The coin balance the last level or bonus screen showed (the match has none).
    long lastCoins_ = 0;
    bool haveLastCoins_ = false;
    int winsSinceArena_ = 0;
    // Reports the level, counting a win toward the next arena match.
    void Reported();
};

}  // namespace demo
