#include "content/arena/arena_layers.h"

#include "arena/match/arena_arrow.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"

namespace content {

namespace {

// Which layers the duel's arrows meet: each side's arrows pass through their own fighter and
// meet the other and the ground; ended arrows meet nothing.
void SetDuelRules() {
    using platform::LayerMask;
    using platform::Physics;
    const int player = LayerMask::NameToLayer("Player");
    const int enemy = LayerMask::NameToLayer("Enemie");
    const int playerArrows = LayerMask::NameToLayer("ArrowsPlayer");
    const int enemyArrows = LayerMask::NameToLayer("ArrowsEnemy");
    const int ground = LayerMask::NameToLayer("Default");
    Physics::IgnoreLayerCollision(playerArrows, player);
    Physics::IgnoreLayerCollision(enemyArrows, enemy);
    Physics::IgnoreLayerCollision(playerArrows, enemy, false);
    Physics::IgnoreLayerCollision(enemyArrows, player, false);
    Physics::IgnoreLayerCollision(playerArrows, ground, false);
    Physics::IgnoreLayerCollision(enemyArrows, ground, false);
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(Arena::ArenaArrow::kEndedLayer, layer);
}

}  // namespace

void ArenaLayers::Apply() {
    using platform::Physics;
    for (int i = 0; i < 32; ++i) {
        std::uint32_t row = 0;
        for (int j = 0; j < 32; ++j)
            if (!Physics::GetIgnoreLayerCollision(i, j)) row |= 1u << j;
        kept_[static_cast<std::size_t>(i)] = row;
    }
    keeping_ = true;
    SetDuelRules();
}

void ArenaLayers::OnDestroy() {
    if (!keeping_) return;
    keeping_ = false;
    using platform::Physics;
    // Only the pairs the duel changed: each change drops the physics' cached pairs.
    for (int i = 0; i < 32; ++i)
        for (int j = i; j < 32; ++j) {
            const bool meet = (kept_[static_cast<std::size_t>(i)] >> j) & 1u;
            if (Physics::GetIgnoreLayerCollision(i, j) == meet) Physics::IgnoreLayerCollision(i, j, !meet);
        }
}

}  // namespace content
