/*
 * On Awake, detaches each listed object that still exists from its parent and marks it to survive
 * scene loads, skipping empty references.
 */
#include "services/ads/custom_dont_destroy.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Analytics {

void CustomDontDestroy::Awake() {
    for (const auto& ref : gameObjects) {
        platform::GameObject* o = ref.get();
        if (!o) continue;
        o->transform().SetParent(nullptr);
        world().DontDestroyOnLoad(*o);
    }
}

}  // namespace Analytics
