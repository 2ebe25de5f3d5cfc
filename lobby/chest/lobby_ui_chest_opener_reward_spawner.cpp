/*
 * Lays out and animates the cards of a chest reveal, along with the hint, fader, caption and close
 * button around them. Redraw reuses a fixed set of card objects: it hides them all, then fills as
 * many as there are rewards and places to rest. Each card pops up in the centre, pauses, and moves
 * to its rest point through a chain of delayed callbacks. Those callbacks outlive the call, so
 * they hold Refs and test them before use.
 */
#include "lobby/chest/lobby_ui_chest_opener_reward_spawner.h"

#include "lobby/chest/lobby_ui_chest_opener_item.h"
#include "lobby/heroes/hero_data.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/image_fade.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Lobby {

namespace {

void SetAlpha(platform::Image& image, float alpha) {
    platform::Color c = image.color;
    c.a = alpha;
    image.color = c;
}

// Tweens the anchored position; target and link tie the motion to the rect's transform and object,
// so killing tweens on that transform stops it too.
platform::TweenHandle MoveAnchored(platform::RectTransform& rect, platform::Vector2 to, float duration) {
    const platform::Ref<platform::RectTransform> ref(&rect);
    return platform::Tween::To([ref] { return ref ? ref->anchoredPosition() : platform::Vector2{}; },
                               [ref](platform::Vector2 v) {
                                   if (ref) ref->SetAnchoredPosition(v);
                               },
                               to, duration)
        .SetTarget(&rect.transform())
        .SetLink(rect.gameObject());
}

}  // namespace

int Lobby_UIChestOpenerRewardSpawner::Redraw(const ProgressionReward& chest) {
    gameObject().SetActive(true);
    for (auto& item : items)
        if (item) item->gameObject().SetActive(false);
    if (platform::Image* b = background.get()) {
        // An earlier fade would otherwise go on changing the alpha that is reset to 0 here.
        platform::Tween::Kill(b);
        SetAlpha(*b, 0);
        (void)platform::FadeImage(*b, 0.5f, 0.2f);
    }
    const std::vector<ProgressionReward>& cards = chest.ChestRewards();
    // A negative repeat count is taken as 0. Three cards with a count of 2 make 6, so the first 6
    // rest points are switched on and the others off.
    const int count = static_cast<int>(cards.size()) * std::max(0, chest.count);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i]) points[i]->gameObject().SetActive(static_cast<int>(i) < count);
    // The shorter list sets the limit; rewards beyond it get no card.
    const int slots = static_cast<int>(std::min(items.size(), points.size()));
    int index = 0;
    for (int repeat = 0; repeat < chest.count; ++repeat) {
        for (const ProgressionReward& card : cards) {
            // Leaves just the inner loop. Further repeats stop at once too, since index no longer
            // grows.
            if (index >= slots) break;
            Lobby_UIChestOpenerItem* item = items[static_cast<std::size_t>(index)].get();
            platform::RectTransform* rest = points[static_cast<std::size_t>(index)].get();
            if (item) {
                item->gameObject().SetActive(true);
                platform::Transform& t = item->transform();
                // Stops a pop or settle left from the previous reveal before the scale is set to
                // zero.
                platform::Tween::Kill(&t);
                t.SetLocalScale(platform::Vector3::Zero());
                platform::RectTransform* rect = item->ItemRect();
                if (rect) rect->SetAnchoredPosition({0, 0});
                const platform::Ref<platform::RectTransform> rectRef(rect);
                const platform::Ref<platform::RectTransform> restRef(rest);
                const platform::Ref<platform::GameObject> holder(&item->gameObject());
                // The card's index is its delay in seconds. Index 2 starts at 2.0, reaches double
                // size at 2.25, rests until 2.75 and has settled at normal size by 3.0, if game
                // time runs at normal speed.
                platform::Tween::Scale(t, platform::Vector3::One() * 2.0f, kCardPop)
                    .SetDelay(static_cast<float>(index))
                    .SetTarget(&t)
                    .SetLink(item->gameObject())
                    .OnComplete([holder, rectRef, restRef] {
                        if (!holder) return;
                        platform::DelayOptions real;
                        // The pause is measured in real time, so a changed game speed does not
                        // stretch it; the link ties it to the card's object.
                        real.realTime = true;
                        real.link = holder;
                        holder->world().Delay(kCardRest, [holder, rectRef, restRef] {
                            if (!holder) return;
                            if (rectRef && restRef) (void)MoveAnchored(*rectRef, restRef->anchoredPosition(), kCardPop);
                            platform::Tween::Scale(holder->transform(), platform::Vector3::One(), kCardPop)
                                .SetTarget(&holder->transform())
                                .SetLink(*holder);
                        }, real);
                    });
                item->Init(card);
            }
            // Counts even when the item reference is empty, so items and points stay paired by
            // index.
            ++index;
        }
    }
    // Five placed cards still use the upper position, y 188; from the sixth the button moves down
    // to y 30.
    if (platform::GameObject* close = closeButton.get())
        if (auto* rect = close->GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition(index <= kFewCards ? kCloseFewCards : kCloseManyCards);
    return index;
}

void Lobby_UIChestOpenerRewardSpawner::ResetUI() {
    if (archerText) archerText->gameObject().SetActive(false);
    if (fader) fader->gameObject().SetActive(false);
    DisplayTapToOpenChest(false);
    CloseButton(false);
}

void Lobby_UIChestOpenerRewardSpawner::DisplayTapToOpenChest(bool state) {
    platform::GameObject* hint = tapToOpenChest.get();
    if (!hint) return;
    platform::Transform& t = hint->transform();
    // The pulse loops without end, so it must be killed by hand. Killing leaves the scale wherever
    // it stood, which is why hiding sets it back to 1; the next pulse then swings between 1 and
    // 1.2.
    platform::Tween::Kill(&t);
    if (state)
        platform::Tween::Scale(t, 1.2f, 1.0f).SetLoops(-1, platform::LoopType::Yoyo).SetTarget(&t).SetLink(*hint);
    else
        t.SetLocalScale(platform::Vector3::One());
    hint->SetActive(state);
}

void Lobby_UIChestOpenerRewardSpawner::CloseButton(bool state) {
    if (closeButton) closeButton->SetActive(state);
}

// Fades to opaque and back, then switches the fader off. With 0.5 seconds each way takes 1 second,
// so the whole fade lasts 2, four times the argument.
void Lobby_UIChestOpenerRewardSpawner::Fade(float seconds) {
    platform::Image* f = fader.get();
    if (!f) return;
    // Each way takes twice the pause after which the reveal goes.
    const float half = seconds * 2.0f;
    platform::Tween::Kill(f);
    f->gameObject().SetActive(true);
    SetAlpha(*f, 0);
    const platform::Ref<platform::Image> ref(f);
    (void)platform::FadeImage(*f, 1.0f, half).OnComplete([ref, half] {
        // The way back starts from the completion of the way in, so the two never drive the alpha
        // together.
        if (!ref) return;
        (void)platform::FadeImage(*ref, 0.0f, half).OnComplete([ref] {
            if (ref) ref->gameObject().SetActive(false);
        });
    });
}

// The caption is fixed text that does not pass through localization; level 3 gives "Archer" and
// "Level 3" on two lines.
void Lobby_UIChestOpenerRewardSpawner::DisplayArcherText(int level) {
    if (!archerText) return;
    archerText->gameObject().SetActive(true);
    archerText->SetText("Archer\nLevel " + std::to_string(level));
}

void Lobby_UIChestOpenerRewardSpawner::DisplayArcherText(const Heroes::HeroData& hero) {
    if (!archerText) return;
    archerText->gameObject().SetActive(true);
    archerText->SetText(hero.heroName);
}

}  // namespace Lobby
