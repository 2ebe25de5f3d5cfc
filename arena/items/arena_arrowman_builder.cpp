/*
 * Turns an equipment record into models on the fighter's bones and into health and damage totals.
 * Init takes off the old models, puts the stats back to their base, then handles the weapon, body
 * and helmet in turn: look the item up, spawn its model, add its bonuses. SetStatsBy gives the
 * numbers alone and spawns nothing. Spawned models and their slots sit in two parallel vectors
 * that have to grow and empty together.
 */
#include "arena/items/arena_arrowman_builder.h"

#include "arena/data/arena_data_object.h"
#include "arena/items/arena_data_holder.h"
#include "arena/items/arena_item_model.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Arena {

namespace {

// These defaults apply while no data holder is assigned; an assigned holder's values are taken as
// they are, even 0.
constexpr float kDefaultHealth = 100;
constexpr float kDefaultDamage = 25;

}  // namespace

float ArenaArrowmanBuilder::BaseHealth() const { return data ? data->Health() : kDefaultHealth; }
float ArenaArrowmanBuilder::BaseDamage() const { return data ? data->Damage() : kDefaultDamage; }

void ArenaArrowmanBuilder::ResetStats() { stats.ResetStats(BaseHealth(), BaseDamage()); }

void ArenaArrowmanBuilder::SetStatsBy(const ArenaPlayerData& equipment, const ArenaDataObject& config) {
    stats.SetStatsBy(equipment, config, BaseHealth(), BaseDamage());
}

void ArenaArrowmanBuilder::ClearItems() {
    for (const auto& model : spawnedItems_)
        if (model) platform::Destroy(&model->gameObject());
    // ModelOf reads a model's slot at the same index, so neither list may be cleared or filled
    // without the other.
    spawnedItems_.clear();
    spawnedSlots_.clear();
}

void ArenaArrowmanBuilder::Init(const ArenaDataObject& config, const ArenaPlayerData& equipment) {
    // The old models must go first, because ModelOf returns the earliest entry of a slot and would
    // keep finding the previous one. The stats are reset because the three spawn methods only add
    // to them.
    ClearItems();
    ResetStats();
    SpawnBow(config, equipment);
    SpawnBody(config, equipment);
    SpawnHelmet(config, equipment);
}

ArenaItemModel* ArenaArrowmanBuilder::ModelOf(ArenaItemObject::EItemType slot) const {
    for (std::size_t i = 0; i < spawnedItems_.size(); ++i)
        if (spawnedSlots_[i] == slot && spawnedItems_[i]) return spawnedItems_[i].get();
    return nullptr;
}

ArenaItemModel* ArenaArrowmanBuilder::Spawn(const ArenaItemObject& item, platform::Transform* bone) {
    const platform::ObjectTemplate* tmpl =
        item.modelTemplate.empty() ? nullptr : world().templates().Find(item.modelTemplate);
    if (!tmpl || !bone) {
        // Still counted in the stats: what it adds is the item's, not the model's.
        Print::LogWarning("ArenaArrowmanBuilder: no model " + item.modelTemplate + " for " + item.guid);
        return nullptr;
    }
    platform::GameObject& copy = world().Instantiate(*tmpl, bone->position(), bone->rotation(), bone);
    auto* model = copy.GetComponent<ArenaItemModel>();
    // A template without a model component gets the plain one, whose Init and Dispose do nothing,
    // so that every spawned object can be listed here and destroyed by ClearItems.
    if (!model) model = copy.AddComponent<ArenaItemModel>();
    spawnedItems_.emplace_back(model);
    spawnedSlots_.push_back(item.ItemType());
    return model;
}

void ArenaArrowmanBuilder::SpawnBow(const ArenaDataObject& config, const ArenaPlayerData& equipment) {
    // An empty or unknown weapon is the base bow, as in the power.
    auto weapon = config.GetItem(equipment.itemHandID);
    if (!weapon) weapon = baseBow ? baseBow : config.baseBow;
    if (!weapon) return;
    // Stays null without bones; Spawn then logs a warning and the weapon counts in the stats
    // alone.
    platform::Transform* bone = nullptr;
    if (BonesData* b = Bones()) {
        switch (weapon->AnimationType()) {
            case 1: bone = b->AxeHand(); break;
            case 2: bone = b->CrossbowHand(); break;
            default: bone = b->SpearHand(); break;
        }
    }
    Spawn(*weapon, bone);
    // Both types come from the item, so they are set whether or not a model could be spawned.
    weaponType = weapon->WeaponType();
    animationType = weapon->AnimationType();
    stats.AddBonuses(*weapon);
}

void ArenaArrowmanBuilder::SpawnBody(const ArenaDataObject& config, const ArenaPlayerData& equipment) {
    auto body = config.GetItem(equipment.itemBodyID);
    if (!body) return;
    // The body model alone gets an Init call. It must follow Spawn, which has placed the model on
    // the middle spine, because Init may move it to another bone or add parts on the arms.
    if (ArenaItemModel* model = Spawn(*body, Bones() ? Bones()->MidSpine() : nullptr)) model->Init(*this);
    stats.AddBonuses(*body);
}

void ArenaArrowmanBuilder::SpawnHelmet(const ArenaDataObject& config, const ArenaPlayerData& equipment) {
    auto helmet = config.GetItem(equipment.itemHelmetID);
    if (!helmet) return;
    Spawn(*helmet, Bones() ? Bones()->Head() : nullptr);
    stats.AddBonuses(*helmet);
}

}  // namespace Arena
