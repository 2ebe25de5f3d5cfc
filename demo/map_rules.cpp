#include "demo/map_rules.h"

#include <algorithm>
#include <cmath>

namespace demo {

namespace {

// The map's own controls hang under its screens' holder: a boss level's
// start button is named "FightButton" too.
const ScreenElement* Named(const Screen& screen, std::string_view name) {
    for (const ScreenElement& e : screen.elements)
        if (e.name == name && e.parent == "MapScreens" && e.interactable) return &e;
    return nullptr;
}

// A control of the lobby's tab bar, in view.
const ScreenElement* Tab(const Screen& screen, std::string_view name) {
    for (const ScreenElement& e : screen.elements)
        if (e.name == name && e.parent == "Grid" && e.interactable && e.rect.yMax() > 0) return &e;
    return nullptr;
}

bool Near(platform::Vector2 a, platform::Vector2 b) { return std::abs(a.x - b.x) < 30 && std::abs(a.y - b.y) < 30; }

}  // namespace

std::optional<MapRules::Tap> MapRules::Visit(const Screen& screen, bool& busy) {
    // Long enough for the lesson's flight and the reward window, short enough
    // that a visit gone wrong does not hold the run.
    constexpr float kVisitLasts = 20;
    constexpr std::size_t kRewards = 3;
    // A tap's answer (the reward window, the lesson's end) shows within this.
    constexpr float kSettles = 1.5f;
    // A reward's window closes first, whatever the visit's step (it holds the tab bar).
    if (const ScreenElement* close = screen.FindNamed("RewardClose"); close && close->interactable) {
        busy = true;
        nextAt_ = screen.time + kSettles;
        return Tap{close->center(), "map reward close"};
    }
    if (visit_ == Visiting::Wanted) {
        const ScreenElement* play = screen.FindNamed("PlayButton");
        const ScreenElement* tab = Tab(screen, "MapTab");
        if (!play || !play->interactable || !tab) return std::nullopt;
        visit_ = Visiting::Open;
        visitAt_ = screen.time;
        nextAt_ = screen.time + kSettles;
        rewardsTapped_.clear();
        return Tap{tab->center(), "map tab"};
    }
    if (visit_ != Visiting::Open) return std::nullopt;
    busy = true;
    if (screen.time < nextAt_) return std::nullopt;  // the map, a window or a flight comes in
    if (screen.time - visitAt_ > kVisitLasts) {
        visit_ = Visiting::Done;
        if (const ScreenElement* battle = Tab(screen, "BattleTab")) return Tap{battle->center(), "map leave"};
        busy = false;
        return std::nullopt;
    }
    // The lesson's hand points at a coin, not at a control: the figure under it.
    if (const ScreenElement* hand = screen.FindNamed("MapHand")) {
        nextAt_ = screen.time + kSettles;
        return Tap{hand->center(), "map lesson"};
    }
    if (rewardsTapped_.size() < kRewards)
        for (const ScreenSprite& s : screen.sprites) {
            if (s.name != "MapCoin" && s.name != "MapChest") continue;
            bool tapped = false;
            for (const platform::Vector2& at : rewardsTapped_) tapped = tapped || Near(at, s.middle);
            if (tapped) continue;
            rewardsTapped_.push_back(s.middle);
            nextAt_ = screen.time + kSettles;
            return Tap{s.middle, "map reward"};
        }
    for (const ScreenSprite& s : screen.sprites)
        if (s.name == "MapHero" || s.parent == "MapHero") {
            visit_ = Visiting::Done;
            return Tap{s.middle, "map hero"};
        }
    // No map came: the tab did not take the press. A window over the lobby takes it (the new nation's
    // shade at a region's first lobby, closed by a tap once it has shown a while): the next look tries
    // again, a few times, then the lobby goes on.
    if (!std::any_of(screen.sprites.begin(), screen.sprites.end(), [](const ScreenSprite& s) { return s.root == "Map"; })) {
        visit_ = ++tabPresses_ < kTabPresses ? Visiting::Wanted : Visiting::Done;
        busy = false;
    }
    return std::nullopt;
}

bool MapRules::Shows(const Screen& screen) {
    return screen.FindNamed("ChooseText") || Named(screen, "AttackButton") || Named(screen, "FightButton") ||
           screen.FindNamed("RegionName");
}

std::optional<MapRules::Tap> MapRules::Next(const Screen& screen, bool& busy) {
    busy = false;
    if (auto tap = Visit(screen, busy)) return tap;
    if (busy) return std::nullopt;
    if (const ScreenElement* fight = Named(screen, "FightButton")) {
        // A new region: its map is visited at the next lobby.
        visit_ = Visiting::Wanted;
        tabPresses_ = 0;
        travel_ = ("map: " + (from_ > 0 ? "level " + std::to_string(from_) : std::string("the saved region")) + " -> " +
                     (target_.empty() ? "?" : target_) + ", " +
                     std::to_string(fights_) + (fights_ == 1 ? " fight" : " fights"));
        tried_.clear();
        fights_ = 0;
        attacked_ = false;
        target_.clear();
        return Tap{fight->center(), "map fight"};
    }
    if (const ScreenElement* attack = Named(screen, "AttackButton")) {
        if (const ScreenElement* name = screen.FindNamed("RegionName")) target_ = name->text;
        ++fights_;
        attacked_ = true;
        attackedAt_ = screen.time;
        return Tap{attack->center(), "map attack"};
    }
    if (screen.FindNamed("ChooseText")) {
        // The outlined regions once the view stands still, the ones not tried yet first.
        std::vector<platform::Vector2> view;
        const ScreenSprite* pick = nullptr;
        const ScreenSprite* any = nullptr;
        for (const ScreenSprite& s : screen.sprites) {
            if (!s.outlined) continue;
            view.push_back(s.middle);
            if (!any) any = &s;
            if (!pick && !tried_.count(s.name)) pick = &s;
        }
        bool still = view.size() == lastView_.size();
        for (std::size_t i = 0; still && i < view.size(); ++i)
            still = std::abs(view[i].x - lastView_[i].x) < 1 && std::abs(view[i].y - lastView_[i].y) < 1;
        lastView_ = view;
        if (!still || !any) {
            busy = true;
            return std::nullopt;
        }
        if (!pick) {
            // Every outlined region was tried: try them again.
            tried_.clear();
            pick = any;
        }
        tried_.insert(pick->name);
        lastView_.clear();
        return Tap{pick->middle, "map region"};
    }
    // The colouring, the walk and the fight play by themselves; a map that
    // shows nothing for long after an attack is no longer there.
    constexpr float kFightLasts = 25;
    if (attacked_ && screen.time - attackedAt_ > kFightLasts) attacked_ = false;
    busy = Shows(screen) || attacked_;
    return std::nullopt;
}

}  // namespace demo
