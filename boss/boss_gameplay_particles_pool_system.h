#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {
class GameObject;
class ObjectTemplate;
class Transform;
class World;
}  // namespace platform

// Every effect of the boss fight comes from this pool: a ring of instances per
// effect template, an instance reused once its effect has finished and
// switched its object off; a ring grows only while its oldest is still busy.
// Made once per boss scene; its objects go with it.
class BossGameplay_ParticlesPoolSystem {
public:
    struct ParticlesStruct {
        platform::Ref<platform::GameObject> _sceneObject;
        platform::Ref<platform::Transform> _transform;
        platform::Quaternion _templateRotation = platform::Quaternion::Identity();
        platform::Vector3 _templateScale = platform::Vector3::One();
    };
    // An authored entry: the effect template and how many instances to make at the start.
    struct FXAndWeight {
        const platform::ObjectTemplate* _particleSystem = nullptr;
        int _createOnStart = 1;
    };

    explicit BossGameplay_ParticlesPoolSystem(platform::World& world) : world_(world) {}

    void Initialize(std::initializer_list<const FXAndWeight*> fxAndWeights);
    // Plays one instance at the position, turned to the rotation or, without
    // one, to the instance's recorded rotation; gives back its transform.
    platform::Transform* CreateParticles(const platform::ObjectTemplate* particleTemplate, platform::Vector3 position,
                                         std::optional<platform::Quaternion> rotation = std::nullopt);
    void CreatePool(const platform::ObjectTemplate& particleTemplate, int poolSize);
    [[nodiscard]] platform::Transform* PoolParent() const noexcept { return _poolParent.get(); }
    // Instances of a template, ready or busy.
    [[nodiscard]] std::size_t CountOf(const platform::ObjectTemplate& particleTemplate) const;

private:
    ParticlesStruct& CreateNewItem(const platform::ObjectTemplate& particleTemplate, platform::Vector3 position,
                                   std::optional<platform::Quaternion> rotation);
    ParticlesStruct* ReuseObject(const platform::ObjectTemplate& particleTemplate, platform::Vector3 position,
                                 std::optional<platform::Quaternion> rotation);

    // Oldest-used first from `head`, round the end; a new instance goes in as the newest.
    struct Ring {
        std::vector<ParticlesStruct> items;
        std::size_t head = 0;
    };

    platform::World& world_;
    std::map<const platform::ObjectTemplate*, Ring> _poolDictionary;
    platform::Ref<platform::Transform> _poolParent;
};
