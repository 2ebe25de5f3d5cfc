/*
 * Breaks a building apart in stages. Start hides the parts behind the whole mesh and subscribes to
 * the change of turn, which arms the building again. Demolish swaps the mesh for the parts, throws
 * the next layers, tells the listeners and disarms; the layer index advances only there, and the
 * building is broken once it reaches the layer count. GetRandomPart takes single parts out of the
 * same lists.
 */
#include "battle/objects/destroyable.h"

#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Keldrath_Game {

using Template::Managers::GameManager;

void Destroyable::Start() {
    if (auto* level = GameManager::CurrentLevel.get()) {
        // Kept so that OnDestroy removes the listener from the level it was added to, even if
        // another level is current by then.
        level_ = level;
        turnListener_ = level->OnChangeTurn.Add([this] { ResetBoom(); });
    }
    // Without a whole mesh the parts stay visible and the flag keeps its value, so OnRenderer has
    // nothing to swap when it is already on.
    if (platform::GameObject* whole = fullMesh.get()) {
        for (const auto& r : renderers)
            if (r) r->SetEnabled(false);
        whole->SetActive(true);
        isRendererOn = false;
    }
}

void Destroyable::OnDestroy() {
    if (auto* level = level_.get()) level->OnChangeTurn.Remove(turnListener_);
    level_ = nullptr;
}

void Destroyable::OnRenderer() {
    if (isRendererOn) return;
    for (const auto& r : renderers)
        if (r) r->SetEnabled(true);
    if (platform::GameObject* whole = fullMesh.get()) whole->SetActive(false);
    isRendererOn = true;
}

void Destroyable::DisableGO(platform::GameObject* object) {
    if (object) object->SetActive(false);
}

void Destroyable::DemolishStationar() { Demolish(transform().position(), 1); }

void Destroyable::Demolish(const platform::Vector3& explodePosition, int layersCount) {
    if (!canBoom || IsBroken()) return;
    // The parts must be shown before they are thrown, or the whole mesh would stay in place while
    // invisible parts flew off.
    OnRenderer();
    for (const auto& o : toDestroy)
        if (o) o->SetActive(false);
    debugPos = explodePosition + explosionOffcet;
    const int destroysLayer = platform::LayerMask::NameToLayer("Destroys");
    // Listeners raised below may destroy this object. The reference is tested after each raise,
    // before another member is touched.
    const platform::Ref<Destroyable> self(this);
    // With 3 layers, the next one being 1 and a count of 5, layers 1 and 2 break, the index
    // becomes 3, OnLastDestroyed is raised and the loop ends early.
    for (int k = 0; k < layersCount; ++k) {
        // A copy: a listener below may break the building again.
        const std::vector<platform::Ref<platform::Rigidbody>> parts = layers[static_cast<std::size_t>(layer)].rigidbodies;
        // The layer's parts are loosened and pushed together: one by one the
        // cost grew with the square of the parts.
        thrown_.clear();
        for (const auto& part : parts)
            if (platform::Rigidbody* rb = part.get()) {
                Throw(*rb, destroysLayer);
                // These raw pointers are used only up to the push below, before the listeners get
                // a chance to destroy a part.
                thrown_.push_back(rb);
            }
        // Their new layer and place reach the physics while they are still
        // kinematic and touch nothing: once loose, every layer change would
        // rescan all the pairs they make with each other.
        platform::Physics::SyncTransforms();
        platform::Rigidbody::SetIsKinematic(thrown_, false);
        platform::Rigidbody::AddExplosionForce(thrown_, explosionForce, debugPos, kExplosionRadius, 0,
                                               platform::ForceMode::Force);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            OnDestroyLayer.Raise();
            if (!self) return;
        }
        ++layer;
        if (IsBroken()) {
            OnLastDestroyed.Raise();
            if (!self) return;
            break;
        }
    }
    // Reached even when the count was 0, so a completed call uses up the charge until ResetBoom.
    canBoom = false;
}

void Destroyable::Throw(platform::Rigidbody& part, int destroysLayer) {
    platform::GameObject& object = part.gameObject();
    if (changeLayer && destroysLayer >= 0) object.layer = destroysLayer;
    // The part keeps its world pose but no longer moves with the building or gets hidden with it.
    part.transform().SetParent(nullptr, true);
    // Thrown parts are cheap: one solver pass each, no shadows.
    part.SetSolverIterations(1);
    part.SetSolverVelocityIterations(1);
    if (auto* r = object.GetComponent<platform::Renderer>()) r->shadowCastingMode = platform::ShadowCastingMode::Off;
    // Gives about 1.7 to 5 seconds of shrinking; after the 5 second delay a part is gone 6.7 to 10
    // seconds after the throw.
    const float duration = world().random().Range(5.0f, 15.0f) / 3;
    const platform::Ref<platform::GameObject> ref(&object);
    platform::Tween::Scale(part.transform(), 0.001f, duration)
        .SetDelay(kShrinkDelay)
        .SetLink(object)
        .OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
}

platform::Rigidbody* Destroyable::GetRandomPart() {
    OnRenderer();
    if (layers.empty()) return nullptr;
    platform::Random& random = world().random();
    auto& list = layers[static_cast<std::size_t>(random.Range(0, static_cast<int>(layers.size())))].rigidbodies;
    if (list.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())));
    platform::Rigidbody* part = list[index].get();
    if (!part) return nullptr;
    // Taken off the list so that a later draw can't return the same part and Demolish no longer
    // throws it.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    part->transform().SetParent(nullptr, true);
    part->SetIsKinematic(false);
    return part;
}

void Destroyable::SetLayers(std::vector<DestroyableLayers> newLayers) {
    layers = std::move(newLayers);
    renderers.clear();
    // Parts without a MeshRenderer are not listed, so the swap with the whole mesh leaves them as
    // they are.
    for (const auto& l : layers)
        for (const auto& rb : l.rigidbodies)
            if (rb)
                if (auto* r = rb->gameObject().GetComponent<platform::MeshRenderer>()) renderers.emplace_back(r);
}

}  // namespace Keldrath_Game
