/*
 * Turns held fingers into build steps and keeps the window's texts, buttons and tweens in step
 * with them. BuildStart records a finger and starts BuildLoop, which gathers time each frame and,
 * through BuildAnimation, lays bricks once per cooldown until the fingers lift, the bricks run out
 * or the tower is finished. BuildEnd then resets the looks, saves and may move to the battle tab.
 * They share touches and isBuild; the loop ends when it finds isBuild false. The tower view's
 * events bring the controls in line with the tower shown.
 */
#include "lobby/skins/skins_build.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/audio/audio_manager.h"
#include "framework/config/skin_object.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "lobby/skins/skin_view_disolver.h"
#include "lobby/skins/skin_view_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_particle_emitter.h"

namespace Keldrath_Game::UI::Skins {

namespace {
constexpr float kPressedScale = 0.7f;
constexpr float kPressTime = 0.2f;
constexpr float kHammersTime = 0.2f;
constexpr float kApplyDelay = 0.1f;
constexpr float kStartSoundGap = 1;
constexpr float kGlow = 0.8f;
constexpr float kCountScale = 1.35f;
constexpr float kPulseHigh = 1.6f;
constexpr float kPulseLow = 1.4f;
constexpr float kPulseTime = 0.2f;
constexpr int kSmoke = 10;
// The count reddens over the last tenth of the bricks the window began with.
constexpr float kLowShare = 0.1f;

void Show(platform::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}
platform::GameObject* ParentOf(platform::Component* c) {
    platform::Transform* parent = c ? c->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}
}  // namespace

// A linear map, held at both ends and cut to a whole number. With the default ranges 500 bricks
// give t = 0.5 and 1 + 49 * 0.5 = 25.5, so 25; 0 gives 1, and 1000 or more gives 50. An input
// range of zero width gives the minimum instead of dividing by zero.
int SkinsBuild::BuildRanges::GetBrickValue(int playerBricksCount) const {
    const float span = bricksRange.max - bricksRange.min;
    const float t = span == 0 ? 0 : std::clamp((static_cast<float>(playerBricksCount) - bricksRange.min) / span, 0.0f, 1.0f);
    return static_cast<int>(moveBricksRange.min + (moveBricksRange.max - moveBricksRange.min) * t);
}

BastionSkinsManager* SkinsBuild::Skins() const { return BastionSkinsManager::Instance.get(); }

void SkinsBuild::Awake() {
    UpdateText();
    if (const BastionSkinsManager* skins = Skins()) startBricksCount = skins->buildData.bricksCount;
    if (platform::UIParticleEmitter* emitter = particles.get())
        emitter->onAllArrived.Add(this, &SkinsBuild::ParticleFinish);
    Listen();
}

void SkinsBuild::OnDestroy() {
    if (SkinsView::SkinViewManager* view = View()) {
        view->OnChangeSkin.RemoveOwner(this);
        view->OnChangeState.RemoveOwner(this);
    }
    if (platform::UIParticleEmitter* emitter = particles.get()) emitter->onAllArrived.RemoveOwner(this);
}

// The view's scene loads in the background: until it is there the button
// builds nothing.
void SkinsBuild::Listen() {
    SkinsView::SkinViewManager* view = SkinsView::SkinViewManager::Instance.get();
    // Update calls this each frame, so it returns at once for a view already heard; otherwise the
    // handlers would be added again and again.
    if (!view || view == View()) return;
    if (SkinsView::SkinViewManager* old = View()) {
        old->OnChangeSkin.RemoveOwner(this);
        old->OnChangeState.RemoveOwner(this);
    }
    view_ = view;
    view->OnChangeSkin.Add(this, &SkinsBuild::OnChangeSkin);
    view->OnChangeState.Add(this, [this](bool on) {
        // The window hides under the fingers; the player is leaving the tab already.
        if (!on) LetGo();
    });
}

void SkinsBuild::LetGo() {
    if (touches.empty()) return;
    // With the list emptied first, BuildEnd finds no finger left whatever id the blank event
    // carries. Dropping backToBattle keeps this forced release from opening the battle tab.
    touches.clear();
    backToBattle = false;
    BuildEnd(platform::PointerEventData{});
}

void SkinsBuild::Update() {
    Listen();
    NotHaveBricksAnimation();
}

void SkinsBuild::UpdateText() {
    const BastionSkinsManager* skins = Skins();
    if (platform::Text* t = text.get()) t->SetText(std::to_string(skins ? skins->buildData.bricksCount : 0));
}

void SkinsBuild::UpdateBlocksText(const Scriptable::SkinObject& tower) {
    const BastionSkinsManager* skins = Skins();
    const int remaining = skins ? skins->buildData.GetRemaningBlocks(tower) : 0;
    if (platform::GameObject* holder = ParentOf(remaningBlocks.get())) holder->SetActive(remaining != 0);
    if (platform::Text* t = remaningBlocks.get()) t->SetText(remaining != 0 ? std::to_string(remaining) : std::string());
}

void SkinsBuild::ShowBuildControls(bool shown) {
    Show(button.get(), shown);
    Show(text.get(), shown);
    if (platform::GameObject* holder = ParentOf(remaningBlocks.get())) holder->SetActive(shown);
}

void SkinsBuild::OnChangeSkin() {
    // Starts from the building look, and the cases below take controls away. UpdateBlocksText must
    // come after this, as it hides the counter's holder again when no blocks remain.
    ShowBuildControls(true);
    Show(applySkinButton.get(), false);
    BastionSkinsManager* skins = Skins();
    if (!skins) return;
    const int target = skins->buildData.lastBuildSkin;
    const Scriptable::SkinObject* skin = skins->Skin(target);
    if (!skin || skins->IsOpened(target)) {
        ShowBuildControls(false);
        return;
    }
    UpdateText();
    UpdateBlocksText(*skin);
    // Only a tower with its bricks all laid: a target without a progress
    // entry has nothing built.
    if (skins->buildData.IsTowerFinished(target, *skin)) ActiveButtons();
}

void SkinsBuild::ActiveButtons() {
    const platform::Ref<SkinsBuild> self(this);
    (void)world().Delay(kApplyDelay, [self] {
        SkinsBuild* build = self.get();
        if (!build) return;
        const BastionSkinsManager* skins = build->Skins();
        const int target = skins ? skins->buildData.lastBuildSkin : -1;
        const Scriptable::SkinObject* skin = skins ? skins->Skin(target) : nullptr;
        // The target may have changed meanwhile (the ad opened it, a card
        // picked another): the controls follow the tower now shown.
        if (!skin || skins->IsOpened(target) || !skins->buildData.IsTowerFinished(target, *skin)) {
            // This cannot reschedule itself without end: OnChangeSkin calls ActiveButtons only for
            // an unopened, finished target, which this branch has just ruled out.
            build->OnChangeSkin();
            return;
        }
        build->ShowBuildControls(false);
        // The skin in use is on the bastion already (nothing left to build).
        Show(build->applySkinButton.get(), target != skins->CurrentSkin);
    }, {.link = &gameObject()});
}

void SkinsBuild::ApplySkin() {
    BastionSkinsManager* skins = Skins();
    if (!skins) return;
    const int target = skins->buildData.lastBuildSkin;
    const Scriptable::SkinObject* skin = skins->Skin(target);
    if (!skin || skins->IsOpened(target) || !skins->buildData.IsTowerFinished(target, *skin)) return;
    // The player's choice: written at once.
    skins->ChooseSkin(target);
    skins->CheckBuildSkin();
    ShowBuildControls(true);
    Show(applySkinButton.get(), false);
    if (SkinsView::SkinViewManager* view = View()) view->GenerateSkin();
}

void SkinsBuild::MoveToBattle() {
    if (!backToBattle) return;
    backToBattle = false;
    UIBottomPanel::OpenBattle();
}

void SkinsBuild::BackToBattle() {
    const BastionSkinsManager* skins = Skins();
    const UIBottomPanel* bar = UIBottomPanel::Instance.get();
    // Only noted here, while a finger may still be down; BuildEnd makes the move through
    // MoveToBattle. A tower finished with bricks to spare does not leave the tab.
    if (skins && skins->buildData.bricksCount <= 0 && bar && bar->PanelOpenSkins()) backToBattle = true;
}

void SkinsBuild::ParticleFinish() {
    if (SkinsView::SkinViewManager* view = View()) view->PulseSkin();
}

bool SkinsBuild::BuildLoopRuns() const { return loop_ && world().routines().IsRunning(loop_); }

void SkinsBuild::BuildStart(const platform::PointerEventData& pointer) {
    // Nothing to build on before the skins and their view are there.
    if (!Skins() || !View()) return;
    // Only the first finger starts a hold; later ones just join the list, and the hold lasts until
    // the last one lifts.
    if (touches.empty()) {
        isBuild = true;
        if (platform::RectTransform* b = button.get()) {
            platform::Tween::Kill(&b->transform());
            platform::Tween::Scale(b->transform(), kPressedScale, kPressTime).SetTarget(&b->transform());
        }
        // isBuild must be true before this, or BuildLoop leaves at its first check. After a
        // release and a new press within one frame the old loop still runs and simply carries on,
        // so bricks are not laid at double pace.
        if (!BuildLoopRuns()) loop_ = StartCoroutine(BuildLoop());
        scaleAnimation = false;
    }
    if (std::find(touches.begin(), touches.end(), pointer.pointerId) == touches.end())
        touches.push_back(pointer.pointerId);
}

void SkinsBuild::BuildEnd(const platform::PointerEventData& pointer) {
    std::erase(touches, pointer.pointerId);
    // Fingers still down keep the build going. The isBuild check ignores a lift whose press was
    // not taken, such as one made before the view was there.
    if (!touches.empty() || !isBuild) return;
    if (platform::Text* t = text.get()) {
        // A pulse may still be scaling this text; left alive, it would pull against the return to
        // size 1.
        platform::Tween::Kill(&t->transform());
        t->color = platform::Color::White();
        platform::Tween::Scale(t->transform(), 1.0f, kPressTime).SetTarget(&t->transform());
    }
    if (platform::Image* glow = textBackground.get()) {
        const platform::Ref<platform::Image> ref(glow);
        platform::Tween::Kill(glow);
        platform::Tween::Float(glow->alpha(), 0, kPressTime, [ref](float a) {
            if (ref) ref->SetAlpha(a);
        }).SetTarget(glow);
    }
    isBuild = false;
    scaleAnimation = true;
    if (platform::RectTransform* b = button.get()) {
        platform::Tween::Kill(&b->transform());
        platform::Tween::Scale(b->transform(), 1.0f, kPressTime).SetTarget(&b->transform());
    }
    // The steps wrote nothing while the view showed: the release saves them.
    if (BastionSkinsManager* skins = Skins()) skins->Save();
    MoveToBattle();
}

platform::Routine SkinsBuild::BuildLoop() {
    BastionSkinsManager* skins = Skins();
    SkinsView::SkinViewManager* view = View();
    if (!skins || !view || !isBuild) co_return;
    const int target = skins->buildData.lastBuildSkin;
    if (skins->IsOpened(target)) co_return;
    // Kept for the run: the list may not change under it.
    const std::shared_ptr<Scriptable::SkinObject> tower =
        target >= 0 && target < static_cast<int>(skins->skinsList.size()) ? skins->skinsList[static_cast<std::size_t>(target)]
                                                                           : nullptr;
    // Leaves before the hammers and the sound when there is nothing to lay. isBuild stays true, so
    // with no bricks NotHaveBricksAnimation still warns while the button is held.
    if (!tower || skins->buildData.bricksCount <= 0 || skins->buildData.IsTowerFinished(*tower)) co_return;
    const platform::Ref<BastionSkinsManager> skinsRef(skins);
    const platform::Ref<SkinsView::SkinViewManager> viewRef(view);
    if (SkinsView::SkinViewDisolver* d = view->Disolver()) d->SetHammers(true, kHammersTime);
    const float now = world().time().time;
    // Quick taps share one sound: after one at 5.0 s, a hold at 5.6 s is silent and leaves the
    // stored time alone, and one at 6.1 s sounds again.
    if (now - lastClickTime > kStartSoundGap) {
        (void)audioManager::PlayFxAudioStatic(audioManager::FxType::buildSkinStart);
        lastClickTime = now;
    }
    while (true) {
        co_await platform::NextFrame();
        if (!skinsRef || !viewRef) co_return;
        if (!isBuild) {
            if (SkinsView::SkinViewDisolver* d = viewRef->Disolver()) {
                d->EmitParticles(0);
                d->SetHammers(false, kHammersTime);
            }
            co_return;
        }
        UpdateBlocksText(*tower);
        // Time left over from the last hold counts: with 0.06 s kept and a cooldown of 0.1 s, the
        // next step is due after 0.04 s.
        time += world().time().deltaTime;
        if (skinsRef->buildData.bricksCount <= 0 || skinsRef->buildData.IsTowerFinished(*tower)) {
            StopBuildAndBackToBattle(*viewRef);
            co_return;
        }
        BuildAnimation(*skinsRef, *tower, *viewRef);
        platform::UIParticleEmitter* emitter = particles.get();
        const platform::Camera* lens = viewRef->Camera();
        const SkinsView::SkinViewDisolver* d = viewRef->Disolver();
        if (emitter && emitter->target && lens && d && d->Plane())
            emitter->target->transform().SetPosition(lens->WorldToScreenPoint(d->Plane()->position()));
    }
}

void SkinsBuild::BuildAnimation(BastionSkinsManager& manager, const Scriptable::SkinObject& tower,
                                SkinsView::SkinViewManager& view) {
    if (time >= cooldown) {
        // Zeroed, not reduced by the cooldown: a frame of 0.35 s gives one step and the rest is
        // dropped, so a stall brings no burst of steps.
        time = 0;
        const bool finished =
            manager.buildData.BuildTower(tower, [this](int bricks) { return buildRanges.GetBrickValue(bricks); });
        if (finished) FinishBuildProcess();
        TextAnimation(manager);
        if (platform::UIParticleEmitter* emitter = particles.get()) (void)emitter->Emit(1);
        if (SkinsView::SkinViewDisolver* d = view.Disolver()) d->EmitParticles(kSmoke);
    }
    UpdateText();
}

void SkinsBuild::StopBuildAndBackToBattle(SkinsView::SkinViewManager& view) {
    BackToBattle();
    if (SkinsView::SkinViewDisolver* d = view.Disolver()) {
        d->EmitParticles(0);
        d->SetHammers(false, kHammersTime);
        d->CameraShakeOnEnd();
    }
}

void SkinsBuild::FinishBuildProcess() {
    if (SkinsView::SkinViewManager* view = View()) view->FinishBuild();
    // The view is finished first; the apply button follows after kApplyDelay, once the target has
    // been checked again.
    ActiveButtons();
}

void SkinsBuild::TextAnimation(BastionSkinsManager& manager) {
    const int bricks = manager.buildData.bricksCount;
    platform::Text* t = text.get();
    // An empty hand is left to NotHaveBricksAnimation, which takes over the text's colour and
    // scale.
    if (bricks <= 0 || !t) return;
    const float low = static_cast<float>(startBricksCount) * kLowShare;
    // From 200 starting bricks low is 20: with 5 left the share is 0.25, so the glow gets 0.75 *
    // 0.8 = 0.6 and the text turns (1, 0.25, 0.25). A start of 0 makes low 0, which no positive
    // count meets, so there is no division by zero.
    if (low >= static_cast<float>(bricks)) {
        const float share = static_cast<float>(bricks) / low;
        const float c = std::clamp(share, 0.0f, 1.0f);
        if (platform::Image* glow = textBackground.get()) glow->SetAlpha((1 - share) * kGlow);
        t->color = {1, c, c, 1};
    } else {
        t->color = platform::Color::White();
    }
    // Each build step closes part of the gap to 1.35: a 0.02 s frame gives k = 0.04, taking the
    // scale from 1 to 1.014. The clamp keeps a long frame from overshooting.
    const float k = std::clamp(2 * world().time().deltaTime, 0.0f, 1.0f);
    const float s = t->transform().localScale().x;
    const float to = s + (kCountScale - s) * k;
    t->transform().SetLocalScale({to, to, to});
}

void SkinsBuild::NotHaveBricksAnimation() {
    const BastionSkinsManager* skins = Skins();
    if (touches.empty() || !isBuild || !skins || skins->buildData.bricksCount > 0) return;
    // While an empty hand holds the button, each frame covers the share k of the way left to full
    // red and full glow.
    const float k = std::clamp(2 * world().time().deltaTime, 0.0f, 1.0f);
    if (platform::Text* t = text.get()) {
        const platform::Color c = t->color;
        t->color = {c.r + (1 - c.r) * k, c.g * (1 - k), c.b * (1 - k), c.a + (1 - c.a) * k};
    }
    if (platform::Image* glow = textBackground.get()) glow->SetAlpha(glow->alpha() + (kGlow - glow->alpha()) * k);
    // True blocks a new pulse: it is set while one runs and after a release. Pulse clears it at
    // its end if the hold goes on, so pulses repeat, 0.2 s towards 1.6 and 0.2 s towards 1.4.
    if (!scaleAnimation) {
        scaleAnimation = true;
        StartCoroutine(Pulse());
    }
}

platform::Routine SkinsBuild::Pulse() {
    platform::Text* t = text.get();
    if (!t) co_return;
    const platform::Ref<platform::Text> ref(t);
    platform::Tween::Scale(t->transform(), kPulseHigh, kPulseTime).SetTarget(&t->transform());
    co_await platform::WaitSeconds(kPulseTime);
    // The text or the hold may have ended during the wait; scaling on after a release would undo
    // BuildEnd's return to size 1.
    if (ref && isBuild) {
        platform::Tween::Scale(ref->transform(), kPulseLow, kPulseTime).SetTarget(&ref->transform());
        co_await platform::WaitSeconds(kPulseTime);
    }
    // A release meanwhile turned the pulses off.
    if (isBuild) scaleAnimation = false;
}

}  // namespace Keldrath_Game::UI::Skins
