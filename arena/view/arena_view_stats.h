#pragma once

#include "arena/items/arena_fighter_stats.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Text;
}
namespace Arena {
class ArenaArrowmanBuilder;
}

namespace ArenaView {

// The builder's health and damage of the player's fighter as it is dressed.
class ArenaViewStats : public platform::Component {
public:
    platform::Ref<platform::Text> damage;
    platform::Ref<platform::Text> health;
    // The fighter's own values before its items; the match starts from the same.
    float baseHealth = 100;
    float baseDamage = 25;

    // The figure's stats when it is given, else the equipment's from the base values.
    void Init(Arena::Arena_DataController& record, Arena::ArenaArrowmanBuilder* figure = nullptr) {
        record_ = &record;
        figure_ = figure;
    }
    void Redraw();
    // Health and damage of the player's equipment.
    [[nodiscard]] Arena::ArenaFighterStats GetStartStats();

private:
    platform::Ref<Arena::Arena_DataController> record_;
    platform::Ref<Arena::ArenaArrowmanBuilder> figure_;
};

}  // namespace ArenaView
