#include "content/templates/weapon_templates.h"

#include "battle/units/weapons_type.h"
#include "content/templates/battle_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "weapons/bomb/bomb_activator.h"

namespace content {

void RegisterWeaponTemplates(platform::World& world) {
    using Keldrath_Game::Gameplay::WeaponsType;
    world.templates().Register(kBombEffectTemplate, [](platform::GameObject& root) {
        root.AddComponent<SuperWeapons::BombActivator>()->bombType = kBombProjectileType;
    });
    world.templates().Register(kSuperBombEffectTemplate, [](platform::GameObject& root) {
        root.AddComponent<SuperWeapons::BombActivator>()->bombType = kSuperBombProjectileType;
    });
}

}  // namespace content
