#include "platform/physics/layer_mask.h"

#include <array>

namespace platform {

namespace {

// The project's layers. 0..5 are the engine's built-ins; the game's start at 6.
// The boss scenes address some by number (20, 22..25) and the flight code
// moves a rested projectile to 8, so those slots are fixed.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kNames = {
    "Default",           // 0
    "TransparentFX",     // 1
    "Ignore Raycast",    // 2
    "",                  // 3
    "Water",             // 4
    "UI",                // 5
    "Player",            // 6
    "Enemie",            // 7
    "Arrow",             // 8: rested projectiles
    "ArrowsPlayer",      // 9
    "ArrowsEnemy",       // 10
    "AllArrows",         // 11
    "Ground",            // 12
    "Ragdoll",           // 13
    "Destroys",          // 14
    "EnemyUpperFloors",  // 15
    "LobbyView",         // 16
    "SkinView",          // 17
    "Shield",            // 18: the shield weapon's dome, met only by enemy projectiles
    "bossDragonBall",    // 19: what the arena page's camera draws, the dressed fighter
    "CHAR",              // 20
    "",                  // 21
    "Parts",             // 22: building parts scanned by the tornado rays
    "RAGDOLL",           // 23
    "ARROW",             // 24
    "GROUND",            // 25
    "NoArrows",          // 26: what the crowd's aiming ray passes through (fallen clothing)
    "mapObjects",        // 27: the world map's rewards and hero, tapped
    "MapRegions",        // 28: the world map's region lands, touched to choose one
    "",
    "MapGround",         // 30: the world map's ground under a drag; the map's drag tests for 30
    "",
};

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return kNames[static_cast<std::size_t>(layer)];
}

}  // namespace platform
