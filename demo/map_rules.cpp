#include "demo/map_rules.h"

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

}  // namespace

bool MapRules::Shows(const Screen& screen) {
    return screen.FindNamed("ChooseText") || Named(screen, "AttackButton") || Named(screen, "FightButton") ||
           screen.FindNamed("RegionName");
}

std::optional<MapRules::Tap> MapRules::Next(const Screen& screen, bool& busy) {
    busy = false;
    if (const ScreenElement* fight = Named(screen, "FightButton")) {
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
