/*
 * Turns a bullet kind and weapon type into one table entry, from which the two getters take the
 * cooldown or the template. The const and mutable Find share one template, so both follow the same
 * fallback rules. The result points into the vectors, so it holds only until they are resized.
 */
#include "battle/projectiles/selected_bullet.h"

#include <string>

#include "framework/log/print.h"
#include "platform/core/static_reset.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(SelectedBullet) { SelectedBullet::Instance = nullptr; }

namespace {

// Authored data may name a kind or type the table lacks; the first entry
// stands in so a volley still fires.
template <class Table>
auto* Lookup(Table& bullets, int id, int type) {
    // The cast's operand is never evaluated, so naming element 0 of an empty table here reads
    // nothing.
    if (bullets.empty()) return static_cast<decltype(&bullets[0].bulletTypes[0])>(nullptr);
    if (id < 0 || static_cast<std::size_t>(id) >= bullets.size()) {
        Print::LogError("No bullet kind " + std::to_string(id) + ", using kind 0");
        id = 0;
    }
    auto& types = bullets[static_cast<std::size_t>(id)].bulletTypes;
    if (types.empty()) return static_cast<decltype(&types[0])>(nullptr);
    if (type < 0 || static_cast<std::size_t>(type) >= types.size()) {
        // Only a negative type is logged. With two types, -1 logs and 5 does not, yet both give
        // entry 0.
        if (type < 0) Print::LogError("No bullet type " + std::to_string(type) + ", using type 0");
        type = 0;
    }
    return &types[static_cast<std::size_t>(type)];
}

}  // namespace

const SelectedBullet::Bullet* SelectedBullet::Find(int id, int type) const { return Lookup(bullets, id, type); }
SelectedBullet::Bullet* SelectedBullet::Find(int id, int type) { return Lookup(bullets, id, type); }

float SelectedBullet::GetCooldown(int id, int type) const {
    const Bullet* b = Find(id, type);
    return b ? b->cooldown : 0;
}

const platform::ObjectTemplate* SelectedBullet::GetBullet(int id, int type) const {
    const Bullet* b = Find(id, type);
    return b ? b->arrow : nullptr;
}

}  // namespace Keldrath_Game
