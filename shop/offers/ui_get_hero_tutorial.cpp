/*
 * Runs the overlay that lends a hero during the tutorial. The offers manager's event starts it:
 * the player's bastion is held, other tutorial elements are hidden, and the group and button
 * animate in. OpenHeroOffer undoes each of these steps and asks the manager for one try, which
 * puts the hero on the field. Tweens carry a target or a link to their object, so a later step can
 * kill them.
 */
#include "shop/offers/ui_get_hero_tutorial.h"

#include "battle/bastion/bastion.h"
#include "battle/heroes/hammer_unit_animations.h"
#include "battle/merge/merger.h"
#include "lobby/heroes/hero_data.h"
#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "shop/offers/ui_heroes_offers_manager.h"

namespace UI {

using Keldrath_Game::Gameplay::Bastion;

void UIGetHeroTutorial::Awake() {
    // Recorded before StartHeroesTutorial sets the scale to zero, since this is the size the
    // button grows back to.
    if (platform::Button* b = button.get()) buttonScale_ = b->transform().localScale();
    if (UIHeroesOffersManager* offers = heroesOffersManager.get()) {
        // Remembers which manager holds the listener, so OnDestroy removes it from that one even
        // if the public field has changed.
        subscribed_ = offers;
        tutorialListener_ = offers->OnStartHeroOfferTutorial.Add(this, &UIGetHeroTutorial::StartHeroesTutorial);
    }
}

void UIGetHeroTutorial::OnDestroy() {
    if (UIHeroesOffersManager* offers = subscribed_.get()) offers->OnStartHeroOfferTutorial.Remove(tutorialListener_);
    // The overlay may be destroyed while still showing; the bastion must not stay held by an
    // object that is gone.
    if (Bastion* player = Bastion::PlayerSide()) player->Release(this);
}

// Fades from the current alpha, not from a fixed start. The group is the tween's target, which is
// what lets Tween::Kill find it.
void UIGetHeroTutorial::FadeGroup(float to) {
    platform::CanvasGroup* g = group.get();
    if (!g) return;
    const platform::Ref<platform::CanvasGroup> ref(g);
    platform::Tween::To([ref] { return ref ? ref->alpha : 0.0f; },
                        [ref](float a) {
                            if (ref) ref->alpha = a;
                        },
                        to, kFadeTime)
        .SetTarget(g)
        .SetLink(g->gameObject());
}

void UIGetHeroTutorial::StartHeroesTutorial(Heroes::HeroData* heroData) {
    offering_ = true;
    if (Bastion* player = Bastion::PlayerSide()) player->Hold(this);
    if (platform::GameObject* o = overlay.get()) o->SetActive(true);
    if (platform::CanvasGroup* g = group.get()) {
        // A fade-out left from an earlier hand-out would otherwise fight the new fade-in over
        // alpha.
        platform::Tween::Kill(g);
        g->alpha = 0;
    }
    FadeGroup(1);
    if (platform::Button* b = button.get()) {
        platform::Transform& t = b->transform();
        // A shrink still running would keep shrinking the button and then hide the overlay just
        // shown.
        platform::Tween::Kill(&t);
        t.SetLocalScale(platform::Vector3::Zero());
        platform::Tween::Scale(t, buttonScale_, kFadeTime).SetLink(t.gameObject());
    }
    if (platform::Text* label = text.get(); label && heroData) label->SetText(heroData->heroName);
    if (platform::Animation* a = animation.get()) a->Play();
    if (platform::Canvas* c = shootTutorialCanvas.get()) c->SetEnabled(false);
    if (platform::GameObject* o = itemTypeObject.get()) o->SetActive(false);
}

void UIGetHeroTutorial::OpenHeroOffer() {
    // Presses on the button while it shrinks away lend nothing more.
    if (!offering_) return;
    offering_ = false;
    FadeGroup(0);
    if (platform::Button* b = button.get()) {
        platform::Transform& t = b->transform();
        platform::Tween::Kill(&t);
        platform::Tween::Scale(t, 0.0f, kFadeTime)
            .SetLink(t.gameObject())
            .OnComplete([ref = overlay] {
                // The overlay is switched off only after the 0.5 second shrink, so the animation
                // stays visible.
                if (platform::GameObject* o = ref.get()) o->SetActive(false);
            });
    }
    if (Bastion* player = Bastion::PlayerSide()) player->Release(this);
    // Must come before the merger is asked for the spawned hero, as this call is what lends it.
    if (UIHeroesOffersManager* offers = heroesOffersManager.get()) offers->AddOneTry();
    // The lent hero has just been placed beside the board: it lands at its
    // full size instead of growing in.
    if (auto* merger = Keldrath_Game::Merger::Instance.get())
        if (platform::Transform* hero = merger->GetSpawnedHeroTransform()) {
            // The growth tween has to go first, or its next step would overwrite the full scale
            // set below.
            platform::Tween::Kill(hero);
            hero->SetLocalScale(platform::Vector3::One());
            if (auto* landing = hero->gameObject().GetComponent<HammerUnitAnimations>()) landing->PlayFallAnim();
        }
    if (platform::Canvas* c = shootTutorialCanvas.get()) c->SetEnabled(true);
    if (platform::GameObject* o = itemTypeObject.get()) o->SetActive(true);
}

}  // namespace UI
