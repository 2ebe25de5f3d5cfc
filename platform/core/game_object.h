/*
 * Ties a named node of the scene to the components it owns and to its Transform, through which the
 * searches reach children and parents. AddComponent builds a component, stamps it with its type
 * key, step mask and order, and only then passes it to Attach. Lookups skip components pending
 * destroy, so a component stops being found before it is freed. The templates that walk the
 * hierarchy are defined after the late include of transform.h, because they need Transform to be
 * complete.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class Scene;
class Transform;
class World;

// A scene object: a name, an active flag, a layer and tag, a transform and
// its components. Created through World::CreateObject or Scene::CreateObject.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    [[nodiscard]] World& world() const noexcept { return world_; }
    [[nodiscard]] Transform& transform() const noexcept { return *transform_; }
    [[nodiscard]] Scene* scene() const noexcept;

    void SetActive(bool active);
    [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    [[nodiscard]] bool CompareTag(std::string_view t) const noexcept { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Moving the unique_ptr into Attach does not move the component, so this pointer stays
        // good as the return value.
        T* raw = owned.get();
        raw->exactType_ = &detail::ExactType<T>::key;
        raw->steps_ = StepsOf<T>();
        // A T without kExecutionOrder, own or inherited, keeps the order Component gave it.
        if constexpr (requires { T::kExecutionOrder; }) SetOrder(*raw, T::kExecutionOrder);
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        // The first match in list order wins, and null means no live match.
        for (const auto& c : components_)
            if (auto* t = Component::As<T>(c.get()); t && !c->IsPendingDestroy()) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = Component::As<T>(c.get()); t && !c->IsPendingDestroy()) out.push_back(t);
        return out;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    // The unfiltered list: it can still hold components pending destroy, which GetComponent passes
    // over.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept {
        return components_;
    }

    // Calls the named operation on every component; true if one handled it.
    bool SendMessage(std::string_view message);

    // Visits this object and its descendants in hierarchy order.
    template <class F>
    void ForEachInHierarchy(F&& f, bool includeInactive = true);

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    static void SetOrder(Component& c, int order) { c.executionOrder_ = order; }
    // Which of the frame steps T declares itself (or takes from a type between it and Component).
    template <class T>
    static constexpr unsigned char StepsOf() {
        // A name T overloads cannot be told apart here: it counts as declared.
        using Plain = void (Component::*)();
        // A pointer to an inherited member has the type of the class that declares it. If T leaves
        // Update alone, &T::Update is a Component member pointer and the bit stays clear; if T
        // overrides it, the type names T and the bit is set. A T that overrides only LateUpdate
        // thus yields just kLateUpdate. A step that is private in T fails the test as well and
        // counts as declared.
        unsigned char steps = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; })
            steps |= Component::kUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; })
            steps |= Component::kLateUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; })
            steps |= Component::kFixedUpdate;
        return steps;
    }

    World& world_;
    // transform() returns a reference through this pointer, so it must be set before the first
    // call.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // kept on roots only
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set once the object joins the world
    bool prototype_ = false;          // part of a template's prototype
};

}  // namespace platform

#include "platform/core/transform.h"

namespace platform {

template <class F>
void GameObject::ForEachInHierarchy(F&& f, bool includeInactive) {
    // Here an inactive object cuts off its whole branch, while GetComponentInChildren passes over
    // the object but still looks below it.
    if (!includeInactive && !activeInHierarchy_) return;
    f(*this);
    // f is handed down as an lvalue and never forwarded, so one callable keeps its state over the
    // whole tree.
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i).gameObject().ForEachInHierarchy(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // The object itself is tried first, then each child's branch to its full depth before the next
    // child.
    if (includeInactive || activeInHierarchy_)
        if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* t = transform_->GetChild(i).gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    // The walk hands out mutable objects and so is not const; this callback only reads them.
    const_cast<GameObject*>(this)->ForEachInHierarchy(
        [&](GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    // Starts at this object, so its own component wins over an ancestor's. An inactive object is
    // skipped without ending the climb.
    for (const Transform* t = transform_; t; t = t->parent())
        if (includeInactive || t->gameObject().activeInHierarchy())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace platform
