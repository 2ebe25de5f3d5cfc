/*
 * Moves the cut-out plane towards the build share every frame and fits the smoke and hammers to
 * the tower's width there. The skin view manager drives it through two events: a new skin makes
 * the plane jump to its place, and a closing view fades the building sound. Between those events
 * Update eases towards the same GetPos, so laid bricks show as a smooth rise. Switching the
 * hammers also switches the sound and the camera's field of view.
 */
#include "lobby/skins/skin_view_disolver.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/hammer.h"
#include "lobby/skins/skin_view_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"

namespace SkinsView {

namespace {
constexpr float kFollow = 5;
constexpr float kHammersDelay = 1;
constexpr float kFovTime = 0.5f;
constexpr float kFadeIn = 0.5f;
constexpr float kFadeOut = 2;
// The plane of a finished tower stands above everything: all of it shows.
constexpr float kAllShown = 1000;
}  // namespace

void SkinViewDisolver::Awake() {
    mask = platform::LayerMask::GetMask("SkinView");
    Subscribe();
}

// The view may be made after this component.
void SkinViewDisolver::Start() {
    Subscribe();
    SetHammers(false, 0);
}

// Called from both Awake and Start; `heard_` makes the second call do nothing once the first has
// found a view, so no listener is added twice.
void SkinViewDisolver::Subscribe() {
    SkinViewManager* view = manager ? manager.get() : SkinViewManager::Instance.get();
    if (!view || heard_) return;
    manager = view;
    heard_ = view;
    view->OnChangeSkin.Add(this, [this] {
        // Jumps without easing, since the old height belonged to another tower.
        if (platform::Transform* p = plane.get()) p->SetPosition(GetPos());
    });
    view->OnChangeState.Add(this, [this](bool on) {
        if (!on) StopBubbleSound();
    });
}

void SkinViewDisolver::OnDestroy() {
    // Unhooks from the view that was subscribed to, which `heard_` keeps even if the public
    // `manager` has been pointed elsewhere. The listeners capture `this`, so they must not outlive
    // the component.
    if (SkinViewManager* view = heard_.get()) {
        view->OnChangeSkin.RemoveOwner(this);
        view->OnChangeState.RemoveOwner(this);
    }
    bubblesLoop.StopAudio();
}

platform::Vector3 SkinViewDisolver::GetPos() const {
    const SkinViewManager* view = manager.get();
    if (!view) return {};
    const platform::Transform* c = view->Center();
    const platform::Vector3 middle = c ? c->position() : view->Bounds().center;
    auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get();
    if (!skins) return {middle.x, kAllShown, middle.z};
    const int target = skins->buildData.lastBuildSkin;
    const auto* skin = skins->Skin(target);
    if (!skin || skins->buildData.IsTowerFinished(target, *skin)) return {middle.x, kAllShown, middle.z};
    const float percent = skins->GetBuildPercent(target);
    // With the tower's top at y = 10, a share of 0 gives -1, 0.5 gives 5 and 1 gives 11.
    return {middle.x, percent * (view->Bounds().max().y + 2) - 1, middle.z};
}

void SkinViewDisolver::Update() {
    const SkinViewManager* view = manager.get();
    platform::Transform* p = plane.get();
    if (!view || !p || !view->IsWindowActive()) return;
    // The part of the remaining way covered this frame: 0.02 s gives 0.1. The cap at 1 keeps a
    // frame longer than 0.2 s from overshooting the goal.
    const float step = std::min(1.0f, kFollow * world().time().deltaTime);
    const platform::Vector3 at = p->position();
    p->SetPosition(at + (GetPos() - at) * step);
    const platform::Vector3 from = p->position();
    float radius = 0;
    platform::ParticleSystem* smoke = smokeParticles.get();
    if (smoke) radius = smoke->shape.radius;
    platform::RaycastHit hit;
    // The ray starts 20 units to the right and points back at the plane's middle, so it meets the
    // tower's outer side. On a miss the smoke's last radius stays in use, or 0 without smoke.
    if (platform::Physics::Raycast(from + platform::Vector3::Right() * 20, -platform::Vector3::Right(), hit,
                                   platform::Mathf::Infinity, mask)) {
        // The tower's width at the plane.
        radius = 2 * (hit.point - from).Magnitude();
        if (smoke) smoke->shape.radius = radius;
    }
    for (const auto& ref : hammers) {
        platform::Transform* h = ref.get();
        if (!h) continue;
        const platform::Vector3 before = h->position();
        const platform::Transform* parent = h->parent();
        const platform::Vector3 origin = parent ? parent->position() : platform::Vector3{};
        // A hit 3 units out gives a radius of 6, and with the default distance of 5 the hammer
        // goes 11 units behind its own forward direction, measured from its parent.
        const platform::Vector3 goal = origin - h->forward() * (radius + hammerDistance);
        h->SetPosition(before + (goal - before) * step);
    }
}

void SkinViewDisolver::SetHammers(bool state, float time) {
    if (!state) {
        StopBubbleSound();
    } else if (!bubblesLoop) {
        bubblesLoop = audioManager::PlayFxAudioLoopStatic(audioManager::FxType::addBrickSkin);
        if (bubblesLoop) StartCoroutine(bubblesLoop.AudioFadeIn(kFadeIn));
    }
    for (const auto& ref : hammers) {
        platform::Transform* h = ref.get();
        if (!h) continue;
        // Ends a scaling still under way, so that quick on and off calls do not leave two tweens
        // pulling at one hammer. SetTarget below is what lets this find them.
        platform::Tween::Kill(h);
        platform::Tween::Scale(*h, state ? 1.0f : 0.0f, time).SetDelay(state ? kHammersDelay : 0).SetTarget(h);
        if (auto* hammer = h->gameObject().GetComponent<Hammer>()) {
            // From a drawn point of its cycle, so the hammers do not strike together.
            if (state) {
                hammer->Play(world().random().Value());
            } else {
                hammer->Stop();
            }
        }
    }
    const SkinViewManager* view = manager.get();
    if (platform::Camera* camera = view ? view->Camera() : nullptr) {
        const platform::Ref<platform::Camera> ref(camera);
        platform::Tween::Kill(camera);
        // The tween runs on after this call, so it holds a Ref and checks it in case the camera is
        // destroyed meanwhile.
        platform::Tween::Float(camera->fieldOfView, state ? fov.min : fov.max, kFovTime, [ref](float v) {
            if (ref) ref->fieldOfView = v;
        }).SetTarget(camera);
    }
}

void SkinViewDisolver::EmitParticles(int value) {
    if (platform::ParticleSystem* smoke = smokeParticles.get())
        smoke->emission.rateOverTime = smoke->shape.radius * static_cast<float>(value);
}

void SkinViewDisolver::StopBubbleSound() {
    if (!bubblesLoop) return;
    StartCoroutine(bubblesLoop.AudioFadeOut(kFadeOut));
    // The handle is emptied as soon as the fade starts, so a second stop does nothing and the next
    // SetHammers(true) starts a new loop.
    bubblesLoop = {};
}

void SkinViewDisolver::CameraShakeOnEnd() {
    if (fovPunch) StartCoroutine(Shake());
}

platform::Routine SkinViewDisolver::Shake() {
    float elapsed = 0;
    while (elapsed < 1) {
        // Looked up again every frame, because the camera or the view can go away while the
        // routine waits.
        const SkinViewManager* view = manager.get();
        platform::Camera* camera = view ? view->Camera() : nullptr;
        if (!camera || !fovPunch) co_return;
        camera->fieldOfView = fovPunch(elapsed);
        co_await platform::NextFrame();
        elapsed += world().time().deltaTime;
    }
}

}  // namespace SkinsView
