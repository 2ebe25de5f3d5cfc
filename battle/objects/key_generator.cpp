#include "battle/objects/key_generator.h"

#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "level_ui/level_end/ui_key_counter.h"
#include "platform/core/static_reset.h"
#include "platform/physics/rigidbody.h"

namespace Keldrath_Game {

KELDRATH_STATIC_RESET(KeyGenerator) { KeyGenerator::Instance = nullptr; }

void BaloonKey::Execute() {
    if (executed) return;
    executed = true;
    if (auto* counter = UI::UIKeyCounter::Instance.get()) counter->AddKey();
    gameObject().SetActive(false);
}

void Baloon::Awake() {
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get()) level->haveBaloon = true;
}

void Baloon::Init() {
    if (burst) return;
    burst = true;
    auto* rb = gameObject().GetComponentInParent<platform::Rigidbody>(true);
    if (rb) {
        rb->SetIsKinematic(false);
        rb->SetUseGravity(true);
    }
}

}  // namespace Keldrath_Game
