/*
 * Brings fallen player units back, using a record of the army taken earlier. ReviveDataCollector
 * rebuilds that record whenever the player's group reports its units, and Reviver::Start asks it
 * for the dead, strongest first. Each chosen unit either gets up where it lies or is replaced by a
 * new one on its old cell. The collector must therefore have taken a snapshot before a Reviver
 * starts; otherwise only the notice is shown.
 */
#include "weapons/effects/reviver.h"

#include <algorithm>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/merge/merger.h"
#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "battle/units/hero_config.h"
#include "framework/audio/audio_manager.h"
#include "framework/config/game_data_object.h"
#include "framework/config/unit_template.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

namespace {

using Gameplay::Arrowman;

bool IsHero(const Arrowman& man) { return man.GetComponent<HeroConfig>() != nullptr; }

// Where the torso bone is now; a unit without bones is measured by its
// first ragdoll body, else by its own position.
platform::Vector3 TorsoPosition(const Arrowman& man) {
    if (auto* bones = man.GetComponent<BonesData>())
        if (platform::Transform* torso = bones->Plevis()) return torso->position();
    // Only the first ragdoll part is tried. If it has no body, the unit's own position is used.
    if (RagdollHelper* ragdoll = man.GetRagdollHelper(); ragdoll && !ragdoll->parts.empty())
        if (platform::Rigidbody* body = ragdoll->parts.front().Rigidbody()) return body->transform().position();
    return man.transform().position();
}

int LevelOf(const Arrowman& man) {
    // The value -1 marks a hero and sends SpawnNewPlayer down its hero branch. A unit without data
    // counts as level 0.
    if (IsHero(man)) return -1;
    const Gameplay::ArrowmanData* data = man.GetData();
    return data ? data->level : 0;
}

}  // namespace

void ReviveDataCollector::Start() {
    Gameplay::BastionMans* mans = Effects::PlayerMans();
    if (!mans) return;
    source_ = mans;
    // The source is kept so that OnDestroy unsubscribes from the same group, whatever PlayerMans
    // returns by then.
    findListener_ = mans->OnFindMans.Add(this, &ReviveDataCollector::TakeSnapshot);
}

void ReviveDataCollector::OnDestroy() {
    if (auto* mans = source_.get()) mans->OnFindMans.Remove(findListener_);
    source_ = nullptr;
    findListener_ = 0;
}

void ReviveDataCollector::TakeSnapshot() {
    // The list is rebuilt from nothing, so pointers handed out earlier by GetDead are no longer
    // valid after this.
    units.clear();
    if (Gameplay::BastionMans* mans = Effects::PlayerMans())
        for (const auto& ref : mans->Arrowmans) {
            Arrowman* man = ref.get();
            if (!man) continue;
            Unit unit;
            unit.level = LevelOf(*man);
            if (const Gameplay::ArrowmanData* data = man->GetData()) {
                unit.nation = data->nation;
                unit.pos = data->pos;
            }
            unit.man = man;
            // The torso position at snapshot time is the reference that Reviver later measures the
            // body's drift against.
            unit.plevisPos = TorsoPosition(*man);
            units.push_back(unit);
        }
    // Published after the list is filled, so readers that come through Instance find a complete
    // snapshot. With no player group the list is empty and CanSpawn answers false.
    Instance = this;
}

// Returns pointers into units, valid until the next snapshot. Records whose unit no longer exists
// are left out, which is why the sort may dereference man.
std::vector<ReviveDataCollector::Unit*> ReviveDataCollector::GetDead() {
    std::vector<Unit*> dead;
    for (Unit& unit : units)
        if (Arrowman* man = unit.man.get(); man && man->IsDead()) dead.push_back(&unit);
    std::stable_sort(dead.begin(), dead.end(),
                     [](const Unit* a, const Unit* b) { return LevelOf(*a->man) < LevelOf(*b->man); });
    // Gives the highest level first and heroes last, with equal levels in reverse snapshot order.
    // For A at level 2, B at 3, C at 2 and a hero H, the sort yields H, A, C, B and the reversal
    // B, C, A, H.
    std::reverse(dead.begin(), dead.end());
    return dead;
}

bool Reviver::CanSpawn() {
    ReviveDataCollector* collector = ReviveDataCollector::Instance.get();
    return collector && !collector->GetDead().empty();
}

void Reviver::Start() {
    ReviveDataCollector* collector = ReviveDataCollector::Instance.get();
    std::vector<ReviveDataCollector::Unit*> dead;
    if (collector) dead = collector->GetDead();
    // Covers both a missing collector and an army without dead. The object is destroyed after a
    // delay, so the notice has time to be seen.
    if (dead.empty()) {
        if (platform::GameObject* notice = canvas.get()) notice->SetActive(true);
        world().Destroy(gameObject(), 4);
        return;
    }
    audioManager::PlayFxAudioStatic(audioManager::FxType::revive);
    // Units that change while earlier ones are served are read through their handles.
    std::vector<platform::Ref<Arrowman>> served;
    for (ReviveDataCollector::Unit* unit : dead) served.emplace_back(unit->man);
    // Limits the work to the units there are: a reviveCount of 3 revives 3 of 5 dead, but 2 of 2.
    const int count = std::min(reviveCount, static_cast<int>(dead.size()));
    for (int i = 0; i < count; ++i) {
        ReviveDataCollector::Unit& unit = *dead[i];
        Arrowman* man = served[i].get();
        // A unit that has vanished still uses up its slot; the next one in the list does not take
        // its place.
        if (!man) continue;
        // Effects pair with units by index. With fewer effects than units, the later units return
        // without one.
        platform::ParticleSystem* effect =
            i < static_cast<int>(particles.size()) ? particles[i].get() : nullptr;
        const float away = platform::Vector3::Distance(TorsoPosition(*man), unit.plevisPos);
        // A body that has drifted exactly 2.5 from its snapshot position still gets up in place,
        // while one at 2.6 is replaced. Heroes are replaced at any distance.
        if (away <= 2.5f && !IsHero(*man))
            MovePlayer(unit, effect);
        else
            SpawnNewPlayer(unit, effect);
        if (effect) effect->Play(true);
    }
}

void Reviver::MovePlayer(ReviveDataCollector::Unit& deadUnit, platform::ParticleSystem* effect) {
    Arrowman* man = deadUnit.man.get();
    if (!man) return;
    // The ragdoll is switched off before the unit is revived, and the position below is read after
    // both.
    if (RagdollHelper* ragdoll = man->GetRagdollHelper()) ragdoll->SetRagdolled(false);
    man->Revive();
    if (!effect) return;
    const platform::Vector3 at = man->transform().position();
    // The effect starts above the torso's old x and z, at the unit's present height, then glides
    // to the unit.
    effect->transform().SetPosition({deadUnit.plevisPos.x, at.y, deadUnit.plevisPos.z});
    platform::Tween::Move(effect->transform(), at, 1).SetLink(effect->gameObject());
}

void Reviver::SpawnNewPlayer(ReviveDataCollector::Unit& deadUnit, platform::ParticleSystem* effect) {
    Merger* board = Merger::Instance.get();
    Gameplay::Bastion* player = Effects::PlayerBastion();
    Gameplay::BastionMans* mans = player ? player->GetMans() : nullptr;
    // The stored cell is converted by the merge board when there is one, and used as it is
    // otherwise.
    const platform::Vector2Int cell = board ? board->GetMultipliedPos(deadUnit.pos) : deadUnit.pos;
    Arrowman* fresh = nullptr;
    if (deadUnit.level == -1) {
        if (board) {
            board->SpawnSuperHeroes();
            fresh = board->SpawnedHero();
        }
    } else {
        // The game manager's data is preferred; the static lookup serves when that is not set.
        const auto data = Template::Managers::GameManager::GameData ? Template::Managers::GameManager::GameData
                                                                     : Template::Scriptable::GameDataObject::GetData();
        const UnitTemplate* unit = data ? data->GetUnit(deadUnit.level, deadUnit.nation, true) : nullptr;
        const platform::ObjectTemplate* tmpl = unit ? world().templates().Find(unit->prefab) : nullptr;
        platform::Transform* persons = player ? player->persons.get() : nullptr;
        if (tmpl && mans) {
            // The cell's y becomes the local z, so cell (2, 3) is placed at (2, 0, 3) under the
            // persons transform.
            const platform::Vector3 local{static_cast<float>(cell.x), 0, static_cast<float>(cell.y)};
            platform::GameObject& obj = world().Instantiate(*tmpl, persons);
            obj.transform().SetLocalPosition(local);
            obj.transform().SetLocalRotation(platform::Quaternion::Identity());
            fresh = obj.GetComponent<Arrowman>();
            // The new unit is entered in the player's list here, so code that walks Arrowmans
            // finds it.
            if (fresh) mans->Arrowmans.emplace_back(fresh);
            // Starts at zero size and grows to full scale over 0.5.
            obj.transform().SetLocalScale(platform::Vector3{});
            platform::Tween::Scale(obj.transform(), 1.0f, 0.5f).SetLink(obj);
        }
    }
    // No template, or a hero spawn that gave none: nobody comes back in this slot.
    if (!fresh) return;
    // Both branches meet here: the unit is initialised first, then recorded in the snapshot entry
    // in place of the dead one. The effect is placed last, and Start plays it on return.
    fresh->Init();
    deadUnit.SetMan(fresh);
    if (effect) effect->transform().SetPosition(fresh->transform().position());
}

}  // namespace Keldrath_Game::SuperWeapons
