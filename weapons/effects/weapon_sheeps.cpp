/*
 * Swaps enemy archers for sheep and swaps them back. Awake lets the first cast claim the shared
 * Instance; its Cast calls Init, which builds one entry per eligible archer, while a cast made
 * during its life only resets the turn count. An entry ends through its archer's death or through
 * Final, reached from the turn count or the end of the level; destroying the spell undoes what is
 * left. Disable can therefore be reached more than once and acts only while the sheep is shown.
 */
#include "weapons/effects/weapon_sheeps.h"

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/cutscene/giga_stone_man.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "weapons/effects/effect_targets.h"

namespace Keldrath_Game::SuperWeapons {

using Gameplay::Arrowman;
using Template::Managers::GameManager;

int WeaponSheeps::Speed() {
    static const int id = platform::Animator::StringToHash("Speed");
    return id;
}

// Prepares the swap without showing it. The renderers are collected first, or Active would hide
// the sheep's own as well; the health is saved before it drops to 1, and the sheep is left
// inactive.
WeaponSheeps::DataCollect::DataCollect(Arrowman& man, const platform::ObjectTemplate* sheepPrefab,
                                       WeaponSheeps& owner)
    : arrowman(&man), sheeps(&owner) {
    for (platform::Renderer* r : man.gameObject().GetComponentsInChildren<platform::Renderer>(true))
        renderers.emplace_back(r);
    Gameplay::ArrowmanData* data = man.GetData();
    startHealth = data ? data->health : 0;
    if (data) data->health = 1;
    if (!sheepPrefab) return;
    platform::World& world = man.world();
    platform::GameObject& obj = world.Instantiate(*sheepPrefab, &man.transform());
    obj.transform().SetLocalPosition({});
    sheep = &obj;
    if (man.GetComponent<GigaStoneMan>()) obj.transform().SetLocalScale({40, 40, 40});
    platform::Random& random = world.random();
    const float speed = random.Range(0.8f, 1.2f);
    // The upper end is excluded, so the state played is one of Idle 1 to Idle 5.
    const int idle = random.Range(1, 6);
    if (auto* animator = obj.GetComponentInChildren<platform::Animator>(true)) {
        animator->SetFloat(Speed(), speed);
        animator->Play("Idle " + std::to_string(idle));
    }
    if (auto* puff = obj.GetComponentInChildren<platform::ParticleSystem>(true)) {
        puff->transform().SetParent(nullptr, true);
        particles = puff;
    }
    platform::Transform& t = obj.transform();
    const platform::Vector3 own = t.position();
    Gameplay::Bastion* player = Effects::PlayerBastion();
    const float x = player ? player->transform().position().x : own.x;
    // The target differs from the sheep only in x, so it turns along that axis towards the
    // player's side: from (12, 0, 3) with the player at x -10 it looks at (-10, 0, 3). Then 90
    // degrees are taken off its pitch.
    t.LookAt({x, own.y, own.z});
    platform::Vector3 euler = t.localEulerAngles();
    euler.x -= 90;
    t.SetLocalEulerAngles(euler);
    obj.SetActive(false);
}

WeaponSheeps::DataCollect::~DataCollect() { StopListening(); }

void WeaponSheeps::DataCollect::Active() {
    Arrowman* man = arrowman.get();
    if (!man) return;
    man->AddEffect(Arrowman::Effects::Sheep);
    if (platform::GameObject* s = sheep.get()) s->SetActive(true);
    for (const auto& r : renderers)
        if (platform::Renderer* renderer = r.get()) renderer->SetEnabled(false);
    audioManager::PlayFxAudioStatic(audioManager::FxType::sheepTransform);
    if (Gameplay::ArrowmanData* data = man->GetData()) {
        data->health = 1;
        // Added once per entry, so a repeated call does not make one death run Disable twice.
        if (!listening_) data->OnDeath.Add(this, [this] { Disable(); });
        listening_ = true;
    }
}

void WeaponSheeps::DataCollect::Disable() {
    platform::GameObject* s = sheep.get();
    // Hiding the sheep below also marks the swap as undone, so later calls from Final or OnDestroy
    // return here and do not restore the health or play the puff again.
    if (!s || !s->activeSelf()) return;
    s->SetActive(false);
    for (const auto& r : renderers)
        if (platform::Renderer* renderer = r.get()) renderer->SetEnabled(true);
    if (playHitSound) audioManager::PlayFxAudioStatic(audioManager::FxType::sheepHit);
    if (platform::ParticleSystem* puff = particles.get()) puff->Play(true);
    if (Arrowman* man = arrowman.get()) {
        man->RemoveEffect(Arrowman::Effects::Sheep);
        if (Gameplay::ArrowmanData* data = man->GetData()) {
            data->health = startHealth;
            data->ResetAnimation();
        }
    }
    StopListening();
}

// Also run by the destructor, because Disable can return before reaching it; the death callback
// holds a raw pointer to this entry and must not outlive it.
void WeaponSheeps::DataCollect::StopListening() {
    if (!listening_) return;
    listening_ = false;
    if (Arrowman* man = arrowman.get())
        if (Gameplay::ArrowmanData* data = man->GetData()) data->OnDeath.RemoveOwner(this);
}

void WeaponSheeps::Awake() {
    datas.reserve(20);
    if (!Instance) Instance = this;
}

void WeaponSheeps::Start() {
    // The loop is shared, so a cast that finds it playing does not start a second one.
    if (!loopContainer) loopContainer = audioManager::PlayFxAudioLoopStatic(audioManager::FxType::sheepBeee);
    StartCoroutine(Cast());
}

platform::Routine WeaponSheeps::Cast() {
    StartDemo(Center(Effects::EnemyMans()), {});
    co_await platform::WaitSeconds(1);
    if (Instance.get() == this)
        Init();
    else if (WeaponSheeps* active = Instance.get())
        active->ResetTurns();
    co_await platform::WaitSeconds(1);
    // The active spell stays in the scene after its demo to count turns; Final destroys it.
    StopDemo();
}

void WeaponSheeps::Init() {
    if (inited_) return;
    inited_ = true;
    if (auto* level = GameManager::CurrentLevel.get()) {
        levelSource_ = level;
        level->OnPlayerTurn.Add(this, &WeaponSheeps::Check);
    }
    const platform::ObjectTemplate* prefab = world().templates().Find(sheepPrefab);
    if (Gameplay::BastionMans* mans = Effects::EnemyMans()) {
        const std::vector<platform::Ref<Arrowman>> list = mans->Arrowmans;
        for (const auto& ref : list) {
            Arrowman* man = ref.get();
            if (!man || !man->IsCanAddEffect(Arrowman::Effects::Sheep) || man->HaveEffect(Arrowman::Effects::Sheep))
                continue;
            datas.push_back(std::make_unique<DataCollect>(*man, prefab, *this));
            datas.back()->Active();
        }
    }
    if (auto* ui = Template::Managers::UIManager::Instance.get()) {
        endSource_ = ui;
        ui->OnEnd.Add(this, &WeaponSheeps::Final);
    }
}

void WeaponSheeps::Check() {
    if (!Effects::IsPlayersTurn()) return;
    ++turn;
    Gameplay::BastionMans* mans = Effects::EnemyMans();
    // With turnsCount 2, the first counted player turn leaves turn at 1 and the second ends the
    // spell. An empty enemy list ends it at the next counted turn.
    if (turn >= turnsCount || !mans || mans->Arrowmans.empty()) Final();
}

// Restarts the count and replays the puff for archers still living; nobody new is transformed.
void WeaponSheeps::ResetTurns() {
    turn = 0;
    for (const auto& entry : datas) {
        Arrowman* man = entry->arrowman.get();
        if (!man || man->IsDead()) continue;
        if (platform::ParticleSystem* puff = entry->particles.get()) {
            puff->Stop(true);
            puff->Play(true);
        }
    }
}

void WeaponSheeps::Final() {
    // Disable reads this flag, so it is cleared first; otherwise each sheep still shown would play
    // the hit sound.
    for (const auto& entry : datas) entry->playHitSound = false;
    for (const auto& entry : datas) entry->Disable();
    StopLoop();
    StopListening();
    world().Destroy(gameObject());
}

void WeaponSheeps::StopLoop() {
    // A stopped source goes back to the pool for other sounds: forget it.
    if (loopContainer) loopContainer.StopAudio();
    loopContainer = AudioLoopContainer();
}

void WeaponSheeps::StopListening() {
    if (auto* level = levelSource_.get()) level->OnPlayerTurn.RemoveOwner(this);
    if (auto* ui = endSource_.get()) ui->OnEnd.RemoveOwner(this);
    // Emptied so that the second call, from OnDestroy after Final, finds nothing to remove.
    levelSource_ = nullptr;
    endSource_ = nullptr;
}

void WeaponSheeps::OnDestroy() {
    // The bleating ends with the spell that plays it, also when the level is
    // left mid-spell.
    if (Instance.get() == this || !Instance) StopLoop();
    StopListening();
    // Must come before the entries are freed, or archers still transformed would keep their hidden
    // renderers and the health of 1.
    for (const auto& entry : datas) entry->Disable();
    datas.clear();
    SkillWeapon::OnDestroy();
}

}  // namespace Keldrath_Game::SuperWeapons
