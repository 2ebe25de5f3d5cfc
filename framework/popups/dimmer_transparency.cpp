/*
 * Follows the game stage by setting or tweening the colour of one material: cleared in the lobby,
 * faded in at StartWait, faded out at Game. StartObject prepares the material, subscribes and
 * applies the current stage; OnDestroy removes the subscription.
 */
#include "framework/popups/dimmer_transparency.h"

#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

void DimmerTransparency::StartObject() {
    material = material ? material->Instance() : std::make_shared<platform::Material>();
    if (fon)
        if (auto* renderer = fon->GetComponent<platform::Renderer>()) renderer->SetSharedMaterial(material);
    // Read before OnChange runs, since that may clear the colour and the fade-in would then have
    // no target.
    targetColor = material->color();
    platform::Ref<DimmerTransparency> self(this);
    stageListener_ = Template::Managers::GameManager::OnChangeGameState.Add([self](Template::Managers::GameStage s) {
        if (self) self->OnChange(s);
    });
    // The listener hears only later changes, so the stage already in force is applied here.
    OnChange(Template::Managers::GameManager::GameStage);
}

void DimmerTransparency::OnDestroy() { Template::Managers::GameManager::OnChangeGameState.Remove(stageListener_); }

void DimmerTransparency::OnChange(Template::Managers::GameStage stage) {
    using Template::Managers::GameStage;
    if (!material) return;
    platform::Material* m = material.get();
    const platform::Color clear(0, 0, 0, 0);
    // The tween callbacks hold the material weakly, so a running tween does not keep it alive.
    std::weak_ptr<platform::Material> weak = material;
    auto getter = [weak] {
        auto locked = weak.lock();
        return locked ? locked->color() : platform::Color{};
    };
    auto setter = [weak](platform::Color c) {
        if (auto locked = weak.lock()) locked->SetColor(c);
    };
    switch (stage) {
        case GameStage::Lobby:
            platform::Tween::Kill(m);
            m->SetColor(clear);
            break;
        case GameStage::Game: {
            platform::Tween::Kill(m);
            platform::Ref<DimmerTransparency> self(this);
            platform::Tween::Color(getter, setter, clear, 0.1f).SetTarget(m).OnComplete([self, weak] {
                if (!self) return;
                // The stored colour returns to the material in the same callback that deactivates
                // fon.
                if (auto locked = weak.lock()) locked->SetColor(self->targetColor);
                if (self->fon) self->fon->SetActive(false);
            });
            break;
        }
        case GameStage::StartWait:
            platform::Tween::Kill(m);
            // Starts from clear whatever an interrupted tween left, then takes 0.5 seconds to
            // reach targetColor.
            m->SetColor(clear);
            platform::Tween::Color(getter, setter, targetColor, 0.5f).SetTarget(m);
            break;
        case GameStage::EndWait:
            break;
    }
}
