/*
 * Passes set-up and rider parts on to the carpet's animation component and plays out its end:
 * Death switches the animation off, lets the bodies fall and tints the materials grey, then waits
 * for a player turn to hide the object. The level and the listener id are kept so that OnDestroy
 * can unsubscribe.
 */
#include "battle/units/arab_carpet.h"

#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game::Gameplay {

void ArabCarpet::Init() {
    if (auto* a = animations.get()) a->Init();
}

void ArabCarpet::AddPart(const Dragon::DragonAnimations::ItemsParts& itemsParts) {
    if (auto* a = animations.get()) a->AddPart(itemsParts);
}

void ArabCarpet::Death() {
    if (auto* a = animations.get()) {
        // The animation is stopped before the bodies turn non-kinematic, so that it does not keep
        // driving parts that physics now moves.
        a->StopAllCoroutines();
        a->SetEnabled(false);
    }
    for (const auto& rb : ragdoll)
        if (rb) rb->SetIsKinematic(false);
    if (platform::Renderer* r = meshRenderer.get()) {
        const platform::Ref<platform::Renderer> ref(r);
        for (std::size_t i = 0; i < r->materials().size(); ++i) {
            const auto material = r->materials()[i];
            if (!material) continue;
            platform::Tween::Color([material] { return material->color(); },
                                   [material](platform::Color c) { material->SetColor(c); },
                                   {0.5f, 0.5f, 0.5f, 1}, 0.5f)
                .SetLink(r->gameObject());
        }
    }
    // level_ doubles as the subscribed flag: a second Death adds no second listener, whose id
    // would overwrite the first.
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get(); level && !level_) {
        level_ = level;
        turnListener_ = level->OnPlayerTurn.Add(this, &ArabCarpet::HideRagdoll);
    }
}

void ArabCarpet::HideRagdoll() { gameObject().SetActive(false); }

void ArabCarpet::OnDestroy() {
    if (auto* level = level_.get()) level->OnPlayerTurn.Remove(turnListener_);
    level_ = nullptr;
}

}  // namespace Keldrath_Game::Gameplay
