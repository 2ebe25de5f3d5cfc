#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/ref.h"

namespace platform {

class GameObject;
class World;

// A named recipe for an object tree with its components and authored values.
// Instances are built fresh by World::Instantiate; an inactive prototype built
// on demand answers questions about the template before any instance exists.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;
    ObjectTemplate(World& world, std::string name, Builder builder)
        : world_(world), name_(std::move(name)), builder_(std::move(builder)) {}

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] GameObject& Prototype() const;
    template <class T>
    [[nodiscard]] T* GetComponent() const;

    void Build(GameObject& root) const { builder_(root); }

private:
    World& world_;
    std::string name_;
    Builder builder_;
    mutable Ref<GameObject> prototype_;
};

// The world's templates by name.
class Templates {
public:
    explicit Templates(World& world) : world_(world) {}
    ObjectTemplate& Register(const std::string& name, ObjectTemplate::Builder builder);
    [[nodiscard]] ObjectTemplate* Find(const std::string& name) const;

private:
    World& world_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>> templates_;
};

}  // namespace platform

#include "platform/core/game_object.h"

template <class T>
T* platform::ObjectTemplate::GetComponent() const {
    return Prototype().GetComponent<T>();
}
