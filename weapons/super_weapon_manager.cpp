/*
 * Keeps which super weapons are opened, fires the equipped one and works out which is unlocked
 * next. StartObject splits the catalogue into openedWeapons and notOpenedWeapons from the saved id
 * list; AddWeapons then moves ids from the second to the first, and the queue methods read what
 * remains. A shot goes through SpawnAbility, which asks CanSpawn, creates the effect at the
 * player's bastion and then empties the charge. The saves and the level may be absent, so the
 * helpers answer null or 0 and their callers test for it.
 */
#include "weapons/super_weapon_manager.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/json/json.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/battle_hooks.h"
#include "battle/units/arrowman.h"
#include "framework/config/game_data_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/log/print.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_reset.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/skill_weapon.h"

namespace Keldrath_Game::SuperWeapons {

KELDRATH_STATIC_RESET(SuperWeaponManager) {
    SuperWeaponManager::Instance = nullptr;
    SuperWeaponManager::MagicUsed.Reset();
}

namespace {

using Template::Managers::GameManager;
using Template::Scriptable::AbstractSavesDataObject;

AbstractSavesDataObject* Saves() {
    auto& data = GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

int SavedInt(Prefs key) {
    auto* saves = Saves();
    return saves ? saves->GetInt(key) : 0;
}

std::string Trimmed(std::string text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // a plain char can hold.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // The reverse search stops at the last character to keep, and base() points just behind it: "
    // [13] " becomes "[13]", while blank text has already been emptied by the erase above.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

Gameplay::Bastion* PlayerBastion() { return GameManager::CurrentLevel ? Gameplay::Bastion::PlayerSide() : nullptr; }

Gameplay::BastionMans* EnemyMans() {
    Gameplay::Bastion* enemy = GameManager::CurrentLevel ? Gameplay::Bastion::EnemySide() : nullptr;
    return enemy ? enemy->GetMans() : nullptr;
}

// The effect template of a weapon; null when the weapon names none or its
// template is not registered (yet).
const platform::ObjectTemplate* Template(const std::string& name) {
    if (name.empty()) return nullptr;
    return platform::World::Current().templates().Find(name);
}

}  // namespace

int SuperWeaponManager::SuperBombID() const noexcept { return superBomb ? superBomb->id : kBombId; }

std::vector<int> SuperWeaponManager::ParseIds(const std::string& text, bool* ok) {
    std::vector<int> ids;
    if (ok) *ok = false;
    const auto parsed = platform::ParseJson(text);
    if (!parsed || !parsed->is_array()) return ids;
    for (const auto& v : *parsed) {
        // One element that is no integer voids the whole list: [13, 2] gives both ids, [13, "a"]
        // gives none and leaves ok false. An empty array is valid and sets ok to true.
        if (!v.is_number_integer()) return {};
        ids.push_back(v.get<int>());
    }
    if (ok) *ok = true;
    return ids;
}

void SuperWeaponManager::Awake() {
    Instance = this;
    // The callback holds a Ref instead of a raw this and tests it, so a call after this manager is
    // gone answers false.
    platform::Ref<SuperWeaponManager> self(this);
    demoCheck_ = Gameplay::BattleHooks::AddDemoCheck([self] { return self && self->IsDemo(); });
}

void SuperWeaponManager::OnDestroy() {
    Gameplay::BattleHooks::RemoveDemoCheck(demoCheck_);
    if (auto* mans = enemyMans_.get(); mans && findListener_) mans->OnFindMans.Remove(findListener_);
}

void SuperWeaponManager::StartObject() {
    if (started_) return;
    started_ = true;
    Instance = this;
    notOpenedWeapons.clear();

    auto* saves = Saves();
    const std::string text = Trimmed(saves ? saves->GetString(Prefs::OpenedWeapons) : std::string());
    std::vector<int> saved;
    if (text.empty()) {
        AddBomb();
        // Written even if AddBomb opened nothing: the text is then [] and no longer empty, and the
        // next start reaches the other branch, which tries the bomb again.
        Save();
    } else {
        // Only this manager writes the list; text that is not an id array
        // counts as nothing opened and is rewritten at the next opening.
        saved = ParseIds(text);
        if (saved.empty()) AddBomb();
    }
    // Ids are taken up in catalogue order, and saved ids without an asset drop out. Saved [7, 13]
    // with visible weapons 13, 5, 7 gives opened 13, 7 and not opened 5. HaveSkill covers the
    // bomb, which AddBomb may have just opened while saved is empty.
    for (const auto& weapon : weaponsList) {
        if (!weapon) continue;
        if (Contains(saved, weapon->id))
            AddWeapons(weapon->id, false);
        else if (!weapon->hided && !HaveSkill(weapon->id) && !Contains(notOpenedWeapons, weapon->id))
            notOpenedWeapons.push_back(weapon->id);
    }

    if (auto* mans = EnemyMans()) {
        enemyMans_ = mans;
        platform::Ref<SuperWeaponManager> self(this);
        findListener_ = mans->OnFindMans.Add([self] {
            if (self) self->CalculateNearedMan();
        });
    }
}

SuperWeaponManager::Weapon* SuperWeaponManager::GetCurrentWeapon() const {
    const int id = SavedInt(Prefs::CurrentSuperWeapon);
    for (const auto& weapon : weaponsList)
        if (weapon && weapon->id == id) return weapon.get();
    return nullptr;
}

bool SuperWeaponManager::HaveSkill(int id) const { return Contains(openedWeapons, id); }

bool SuperWeaponManager::CanSpawn() const {
    Weapon* weapon = GetCurrentWeapon();
    const platform::ObjectTemplate* effect = weapon ? Template(weapon->effectPrefab) : nullptr;
    if (!effect) return false;
    SkillWeapon* skill = effect->GetComponent<SkillWeapon>();
    return skill && skill->CanSpawn();
}

void SuperWeaponManager::SpawnAbility() {
    // Refreshed before any refusal, so NearX is current when the effect is created.
    CalculateNearedMan();
    auto* adder = Bomb::BombAdder::Instance.get();
    if (!adder || adder->GetTime() < 1 || !CanSpawn()) return;
    Weapon* weapon = GetCurrentWeapon();
    adder->SetUsed(true);
    Gameplay::Bastion* player = PlayerBastion();
    const platform::Vector3 at = player ? player->transform().position() : platform::Vector3{};
    // The template pointer can be followed because CanSpawn has just found the same name for the
    // same weapon.
    world().Instantiate(*Template(weapon->effectPrefab), at, platform::Quaternion::Identity());
    if (auto* saves = Saves()) saves->AddToPref(Prefs::BombUseCount, 1);
    adder->RemoveBullet();
    ++usesCount;
    MagicUsed.Raise();
}

void SuperWeaponManager::PrepareAbility() {
    Weapon* weapon = GetCurrentWeapon();
    const platform::ObjectTemplate* preview = weapon ? Template(weapon->prepareEffectPrefab) : nullptr;
    if (!preview) return;
    Gameplay::Bastion* player = PlayerBastion();
    const platform::Vector3 at = player ? player->transform().position() : platform::Vector3{};
    world().Instantiate(*preview, at, platform::Quaternion::Identity());
}

void SuperWeaponManager::CalculateNearedMan() {
    Gameplay::BastionMans* mans = EnemyMans();
    if (!mans) return;
    bool found = false;
    float nearest = 0;
    for (const auto& man : mans->Arrowmans) {
        if (!man || man->IsDead()) continue;
        const float x = man->transform().position().x;
        if (!found || x < nearest) nearest = x;
        found = true;
    }
    // With nobody alive the last value stays. Living men at x 42 and 35.5 and a dead one at 30
    // give 35.5.
    if (found) nearedX = nearest;
}

void SuperWeaponManager::AddWeapons(int id, bool save) {
    // An id already opened ends here, without a duplicate and without a save.
    if (HaveSkill(id)) return;
    openedWeapons.push_back(id);
    std::erase(notOpenedWeapons, id);
    if (save) Save();
}

void SuperWeaponManager::AddBomb() {
    auto* scene = world().scenes().GetActiveScene();
    const bool bombLevel = scene && scene->name() == "Level Bomb";
    if (SavedInt(Prefs::CompletedLevels) <= 4 && !bombLevel) return;
    AddWeapons(kBombId, true);
    Weapon* current = GetCurrentWeapon();
    // A choice that has an asset and is opened is kept; otherwise the bomb is equipped.
    if (!current || !HaveSkill(current->id))
        if (auto* saves = Saves()) saves->SetPref(Prefs::CurrentSuperWeapon, kBombId);
}

void SuperWeaponManager::Save() {
    auto* saves = Saves();
    if (!saves) return;
    saves->SetPref(Prefs::OpenedWeapons, nlohmann::json(openedWeapons).dump());
    (void)saves->Save();
}

int SuperWeaponManager::NotUsedWeaponID() const {
    if (notOpenedWeapons.empty()) return -1;
    // Range must exclude its upper bound: 3 ids need an index from 0 to 2.
    return notOpenedWeapons[static_cast<std::size_t>(
        world().random().Range(0, static_cast<int>(notOpenedWeapons.size())))];
}

std::vector<int> SuperWeaponManager::GetWeaponsWithSkipped() const {
    auto* saves = Saves();
    const std::string text = Trimmed(saves ? saves->GetString(Prefs::MagicSkipped) : std::string());
    if (text.empty()) return notOpenedWeapons;
    std::vector<int> queue = notOpenedWeapons;
    // Skips are replayed in saved order. From [2, 5, 7], skipping 2 gives [5, 2, 7]; skipping 5
    // after that gives [2, 5, 7] again. Ids no longer in the queue are passed over.
    for (int id : ParseIds(text)) {
        auto it = std::find(queue.begin(), queue.end(), id);
        if (it == queue.end()) continue;
        queue.erase(it);
        // end() - 1 needs an element, so a sole id goes straight back.
        if (queue.empty())
            queue.push_back(id);
        else
            queue.insert(queue.end() - 1, id);
    }
    return queue;
}

int SuperWeaponManager::CheckWeaponProgressValidity(int currentWeapon) {
    const std::vector<int> queue = GetWeaponsWithSkipped();
    // Progress toward an opened weapon is void, so it restarts at 0 and the first closed id takes
    // its place; -1 means there is nothing left to unlock.
    if (HaveSkill(currentWeapon)) {
        if (auto* saves = Saves()) saves->SetPref(Prefs::MagicProgress, 0);
        for (int id : queue)
            if (!HaveSkill(id)) return id;
    }
    if (openedWeapons.size() == weaponsList.size() || queue.empty()) return -1;
    return queue.front();
}

void SuperWeaponManager::SetWeaponToProgress(int id) {
    auto* saves = Saves();
    if (!saves) return;
    // The progress belongs to the id stored beside it, so a new candidate starts from 0.
    saves->SetPref(Prefs::MagicProgress, 0);
    saves->SetPref(Prefs::MagicCurrentOpen, id);
}

}  // namespace Keldrath_Game::SuperWeapons
