#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/frame_guard.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace platform {

// Delivers a UI event to the components of an object that implement handler H.
class ExecuteEvents {
public:
    template <class H>
    [[nodiscard]] static bool CanHandle(const GameObject& target) {
        for (const auto& c : target.components())
            if (!c->IsPendingDestroy() && c->isActiveAndEnabled() && Component::As<H>(c.get())) return true;
        return false;
    }

    // Calls f(handler) for each enabled handler on `target`; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& f) {
        if (!target) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (!c->IsPendingDestroy() && c->isActiveAndEnabled() && Component::As<H>(c.get()))
                handlers.emplace_back(c.get());
        for (const Ref<Component>& ref : handlers)
            if (Component* c = ref.get(); c && c->isActiveAndEnabled())
                RunGuarded("A UI event handler", c, [&] { f(*Component::As<H>(c)); });
        return !handlers.empty();
    }

    // The first object from `root` up that handles H.
    template <class H>
    [[nodiscard]] static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    // Delivers to the first object from `root` up that handles H; returns it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, F&& f) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, f);
        return handler;
    }
};

}  // namespace platform
