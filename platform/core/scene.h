#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace platform {

class GameObject;
class Transform;
class World;

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    Scene(World& world, std::string name, int handle)
        : world_(world), name_(std::move(name)), handle_(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] int handle() const noexcept { return handle_; }
    [[nodiscard]] bool isLoaded() const noexcept { return loaded_; }
    [[nodiscard]] World& world() const noexcept { return world_; }
    [[nodiscard]] const std::vector<GameObject*>& GetRootGameObjects() const noexcept { return roots_; }
    [[nodiscard]] int rootCount() const noexcept { return static_cast<int>(roots_.size()); }
    // The roots held weakly: a pass over them whose callbacks may move or
    // destroy other roots (a component giving a child back to its old parent
    // as it goes) skips those it no longer finds.
    [[nodiscard]] std::vector<Ref<GameObject>> WeakRoots() const;

    // A new root object of this scene (or a child of `parent`).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

private:
    friend class SceneManager;
    friend class World;
    World& world_;
    std::string name_;
    int handle_;
    std::vector<GameObject*> roots_;
    bool loaded_ = false;
};

}  // namespace platform
