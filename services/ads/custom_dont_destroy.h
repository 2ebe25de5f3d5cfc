#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

namespace Analytics {

// Keeps a list of scene objects alive across scene loads.
class CustomDontDestroy : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> gameObjects;

    void Awake() override;
};

}  // namespace Analytics
