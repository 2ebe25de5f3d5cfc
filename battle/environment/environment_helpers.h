#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vector3.h"
#include "platform/render/depth_buffer_enabler.h"

namespace platform {
class GameObject;
class Material;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace platform

namespace Template::Managers {
class LevelManager;
}

namespace Keldrath_Game {

// The environment's ground and prop objects, for the weapons that move them.
class EnviromentObjects : public platform::Component {
public:
    static inline platform::Ref<EnviromentObjects> Instance;

    std::vector<platform::Ref<platform::Transform>> grounds;
    std::vector<platform::Ref<platform::Transform>> props;

    [[nodiscard]] const std::vector<platform::Ref<platform::Transform>>& Objects() const noexcept { return props; }

    void Awake() override { Instance = this; }
};

}  // namespace Keldrath_Game

// Gives groups of tree renderers their own render queue so the trees draw in
// a fixed back-to-front order; groups of one queue share one material.
class TreesDepthSorter : public platform::Component {
public:
    struct Group {
        // Shared by every group of every sorter while the app runs.
        static std::map<int, std::shared_ptr<platform::Material>>& materials();
        std::vector<platform::Ref<platform::Renderer>> renderers;
        int queueOffset = 0;
    };

    int startRenderQueue = 3000;
    std::shared_ptr<platform::Material> baseMaterial;
    std::vector<Group> depthGroups;

    void Awake() override;
};

// Keeps the camera's depth texture off in levels without water.
class DepthBufferController : public platform::Component, public platform::DepthBufferPermission {
public:
    platform::Ref<platform::DepthBufferEnabler> depthBuffer;
    platform::Ref<Template::Managers::LevelManager> level;

    [[nodiscard]] bool IsCanEnable() override;
    Template::Managers::LevelManager* GetLevel();
};

// Scales every box collider under its object (its own included).
class SetColliderScale : public platform::Component {
public:
    float _scale = 1;
    void SetScale();
};

// Switches an object on and off.
class Switch : public platform::Component {
public:
    platform::Ref<platform::GameObject> obj;
    void SwitchState();
};

// A door that breaks off, rolls until it rests and sinks away.
class Door : public platform::Component {
public:
    platform::Ref<platform::Rigidbody> rb;
    float force = 10;
    void Break();
    void SetKinematic(bool b);

private:
    platform::Routine BreakRoutine();
};

namespace Keldrath_Game::Env {

// Slides a door open to its open position.
class DoorOpen : public platform::Component {
public:
    platform::Vector3 lastPos{};
    float time = 1;
    void OpenDoor();
};

}  // namespace Keldrath_Game::Env

// Opens a gate by stretching it along its depth.
class DoorScale : public platform::Component {
public:
    int size = 30;
    void Open();
};
