/*
 * Handles an electric hit on a unit: it checks the parts it needs, attaches a spark, pushes the
 * first ragdoll part upward and starts the flash coroutine. The coroutine asks FlashState for each
 * step's material and blocks other colour changes until it ends.
 */
#include "battle/heroes/electric_thunder_effect_spawner.h"

#include "battle/ragdoll/ragdoll_helper.h"
#include "battle/units/arrowman.h"
#include "framework/log/print.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

using Keldrath_Game::Gameplay::Arrowman;

ElectricThunderEffectSpawner::EMaterialsType ElectricThunderEffectSpawner::FlashState(int step) noexcept {
    // Black, white, own materials three times; the last two steps both own.
    if (step >= 8) return EMaterialsType::Normal;
    // The remainder is cast straight to the enum, so its values must stay 0, 1 and 2 in this
    // order: step 4 gives 1, White. Step 9 would give 0, Black, without the test above.
    return static_cast<EMaterialsType>(step % 3);
}

void ElectricThunderEffectSpawner::OnHitHuman(Arrowman* arrowman) {
    RagdollHelper* ragdoll = arrowman ? arrowman->GetRagdollHelper() : nullptr;
    // The flash needs a body part to spark on and the unit's colours to swap.
    if (!ragdoll || ragdoll->parts.empty() || !ragdoll->parts[0].rb || !arrowman->colorsData) {
        Print::LogError("Electric hit on a unit without ragdoll parts or colours");
        return;
    }
    platform::Rigidbody* part = ragdoll->parts[0].rb.get();
    // A missing template costs only the spark; the kick and the flash still follow.
    if (const platform::ObjectTemplate* tmpl = world().templates().Find(hitPrefab)) {
        platform::GameObject& spark = world().Instantiate(*tmpl, &part->transform());
        spark.SetActive(true);
    }
    part->AddForce(platform::Vector3::Up() * 10, platform::ForceMode::Impulse);
    StartCoroutine(Flash(arrowman));
}

// Takes a reference instead of a raw pointer because the unit may be destroyed between steps; the
// flash then ends early.
platform::Routine ElectricThunderEffectSpawner::Flash(platform::Ref<Arrowman> arrowman) {
    if (Arrowman* man = arrowman.get()) man->SetCanChangeColor(false);
    for (int step = 0; step < kFlashSteps; ++step) {
        Arrowman* man = arrowman.get();
        if (!man) co_return;
        switch (FlashState(step)) {
            case EMaterialsType::Black: man->SetColorsMaterial(blackUnlit); break;
            case EMaterialsType::White: man->SetColorsMaterial(whiteUnlit); break;
            case EMaterialsType::Normal: man->SetColorsMaterial(nullptr); break;
        }
        // Ten steps of 0.2 s make the 2 s flash, the last step included.
        co_await platform::WaitSeconds(kFlashStep);
    }
    if (Arrowman* man = arrowman.get()) {
        // The lock is lifted before ChangeColor, so that this call is made with colour changes
        // allowed again.
        man->SetCanChangeColor(true);
        man->ChangeColor(true);
    }
}
