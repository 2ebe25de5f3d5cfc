#pragma once

#include "battle/bastion/enemy_options.h"

namespace Keldrath_Game::Gameplay {

// The enemy bastion's own ranges with its hit chance and the forced misses
// that open a level.
struct EnemyGlobalOptions : EnemyOptions {
    // Percent, in [0, 100].
    int hitChange = 50;
    // Forced misses left; counts on below zero once they are spent.
    int missingCount = 0;

    [[nodiscard]] EnemyGlobalOptions Clone() const { return *this; }

    template <class V>
    void Visit(V& v) {
        EnemyOptions::Visit(v);
        v("hitChange", hitChange);
        v("missingCount", missingCount);
    }
};

}  // namespace Keldrath_Game::Gameplay
