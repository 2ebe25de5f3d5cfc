/*
 * Hands out effect instances by template: CreateParticles asks ReuseObject for the one at its
 * ring's head, and CreateNewItem adds another when that one is still active. Initialize only warms
 * the rings up, since CreateParticles also makes the shared parent and a missing ring on demand.
 * Readiness is not recorded here but read from the object's own active flag, which a finished
 * effect clears.
 */
#include "boss/boss_gameplay_particles_pool_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"

void BossGameplay_ParticlesPoolSystem::Initialize(std::initializer_list<const FXAndWeight*> fxAndWeights) {
    if (!_poolParent) _poolParent = &world_.CreateObject("[ ParticlesPool ]").transform();
    for (const FXAndWeight* entry : fxAndWeights)
        if (entry && entry->_particleSystem) CreatePool(*entry->_particleSystem, entry->_createOnStart);
}

void BossGameplay_ParticlesPoolSystem::CreatePool(const platform::ObjectTemplate& particleTemplate, int poolSize) {
    // The first call for a template settles its starting count; later ones change nothing. A size
    // of zero or less still registers an empty ring, which gets its first instance on request.
    if (_poolDictionary.contains(&particleTemplate)) return;
    // Room for the ring's growth in a long volley, so that it does not move on the way.
    _poolDictionary[&particleTemplate].items.reserve(static_cast<std::size_t>(std::max(poolSize, 0)) * 2);
    platform::GameObject& prototype = particleTemplate.Prototype();
    for (int i = 0; i < poolSize; ++i) {
        ParticlesStruct& item =
            CreateNewItem(particleTemplate, prototype.transform().position(), prototype.transform().rotation());
        // Left active, a warmed-up instance would look busy to ReuseObject and the ring would grow
        // instead.
        if (auto* o = item._sceneObject.get()) o->SetActive(false);
    }
}

BossGameplay_ParticlesPoolSystem::ParticlesStruct& BossGameplay_ParticlesPoolSystem::CreateNewItem(
    const platform::ObjectTemplate& particleTemplate, platform::Vector3 position,
    std::optional<platform::Quaternion> rotation) {
    const platform::Quaternion turn = rotation ? *rotation : particleTemplate.Prototype().transform().rotation();
    platform::GameObject& instance = world_.Instantiate(particleTemplate, position, turn, _poolParent.get());
    // A finished effect switches its own object off: that is what makes it ready again.
    for (auto* ps : instance.GetComponentsInChildren<platform::ParticleSystem>(true))
        ps->main.stopAction = platform::ParticleSystemStopAction::Disable;
    Ring& ring = _poolDictionary[&particleTemplate];
    // Inserting at head shifts the oldest item up by one, and head then steps after it, so the new
    // item comes last in turn. With [B, A] and head 1, adding C gives [B, C, A] and head 2, an
    // order of A, B, C. For a first item, (0 + 1) % 1 keeps head at 0. The insert can move the
    // items, so references taken earlier from this ring must not be kept.
    const auto at = ring.items.insert(ring.items.begin() + static_cast<std::ptrdiff_t>(ring.head),
                                      {&instance, &instance.transform(), turn, instance.transform().localScale()});
    ring.head = (ring.head + 1) % ring.items.size();
    return *at;
}

BossGameplay_ParticlesPoolSystem::ParticlesStruct* BossGameplay_ParticlesPoolSystem::ReuseObject(
    const platform::ObjectTemplate& particleTemplate, platform::Vector3 position,
    std::optional<platform::Quaternion> rotation) {
    Ring& ring = _poolDictionary[&particleTemplate];
    // Only the head is tested: a finished instance behind a busy head waits its turn.
    if (!ring.items.empty() && ring.items[ring.head]._sceneObject && !ring.items[ring.head]._sceneObject->activeSelf()) {
        ParticlesStruct& item = ring.items[ring.head];
        ring.head = (ring.head + 1) % ring.items.size();
        item._sceneObject->SetActive(true);
        item._transform->SetPositionAndRotation(position, rotation ? *rotation : item._templateRotation);
        return &item;
    }
    return &CreateNewItem(particleTemplate, position, rotation);
}

platform::Transform* BossGameplay_ParticlesPoolSystem::CreateParticles(const platform::ObjectTemplate* particleTemplate,
                                                                       platform::Vector3 position,
                                                                       std::optional<platform::Quaternion> rotation) {
    if (!particleTemplate) return nullptr;
    if (!_poolParent) _poolParent = &world_.CreateObject("[ ParticlesPool ]").transform();
    if (!_poolDictionary.contains(particleTemplate)) CreatePool(*particleTemplate, 1);
    ParticlesStruct* item = ReuseObject(*particleTemplate, position, rotation);
    platform::Transform* t = item ? item->_transform.get() : nullptr;
    if (!t) return nullptr;
    // A caller attached it elsewhere (a boss-hit effect rides its projectile).
    if (t->parent() != _poolParent.get()) {
        t->SetParent(_poolParent.get());
        // The caller may have rescaled it, or the change of parent altered its local scale, so the
        // recorded one is put back.
        t->SetLocalScale(item->_templateScale);
    }
    return t;
}

std::size_t BossGameplay_ParticlesPoolSystem::CountOf(const platform::ObjectTemplate& particleTemplate) const {
    // Looked up with find, so that counting registers no empty ring.
    const auto it = _poolDictionary.find(&particleTemplate);
    return it == _poolDictionary.end() ? 0 : it->second.items.size();
}
