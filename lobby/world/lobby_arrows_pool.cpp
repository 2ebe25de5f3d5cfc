/*
 * Keeps a ring of reusable arrows and runs two kinds of timed motion: flights and target shakes.
 * An arrow goes from GetArrow to Fly, which fills a slot in flights_; Update moves it each frame,
 * and Land frees the slot, sticks the arrow in its target, starts a shake and may send a coin.
 * Init has to find the template first, since without it there are no arrows and no slots. Targets,
 * arrows and the coins manager are held by Ref and looked up again at each use, as they may go
 * while an arrow flies.
 */
#include "lobby/world/lobby_arrows_pool.h"

#include <algorithm>
#include <cmath>

#include "lobby/income/lobby_coins_manager.h"
#include "lobby/world/lobby_hidden_figures.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"

namespace Lobby {

// Runs once: a later call returns while arrows_ has entries. If the template is not found nothing
// is filled, so a later call can still succeed.
void Lobby_ArrowsPool::Init() {
    if (!arrows_.empty()) return;
    const platform::ObjectTemplate* tmpl = arrow.empty() ? nullptr : world().templates().Find(arrow);
    if (!tmpl) return;
    arrows_.reserve(kSize);
    flights_.resize(kSize);
    punches_.resize(kSize);
    for (int i = 0; i < kSize; ++i) {
        // Made awake and put away: handing one out later only shows it.
        platform::GameObject& a = world().Instantiate(*tmpl, &transform());
        a.SetActive(false);
        arrows_.emplace_back(&a);
        hidden_.Add(&a);
    }
}

// Searches the ring at most once round, so it ends with null when every arrow is gone. An empty
// pool skips the loop and so the modulo by zero.
platform::GameObject* Lobby_ArrowsPool::GetArrow() {
    // A destroyed arrow (gone with a target) is skipped: the pool shrinks.
    for (std::size_t tries = 0; tries < arrows_.size(); ++tries) {
        platform::GameObject* head = arrows_[next_].get();
        // Moves on before the null check, so a dead entry is passed over. With 50 entries, 49 goes
        // to (49 + 1) % 50 = 0.
        next_ = (next_ + 1) % arrows_.size();
        if (!head) continue;
        // Still flying: it leaves its flight for the new hand.
        for (Flight& f : flights_)
            if (f.active && f.arrow.get() == head) f.active = false;
        // The arrow still has its last parent, which may be a target; the caller moves it to the
        // hand.
        head->SetActive(true);
        return head;
    }
    return nullptr;
}

// The flight starts from the arrow's world position at this call, so the caller places it first.
void Lobby_ArrowsPool::Fly(platform::GameObject& a, platform::Vector3 point, float seconds,
                           platform::Transform* target, Lobby_CoinsManager* coins) {
    // A slot already flying this arrow is taken again, so two slots don't pull one arrow to
    // different points.
    auto slot = std::find_if(flights_.begin(), flights_.end(), [&](const Flight& f) { return f.active && f.arrow.get() == &a; });
    if (slot == flights_.end())
        slot = std::find_if(flights_.begin(), flights_.end(), [](const Flight& f) { return !f.active; });
    if (slot == flights_.end()) return;
    *slot = Flight{&a, target, coins, a.transform().position(), point, seconds, 0, true};
    // With no time to travel it lands within this call, not at the next Update.
    if (seconds <= 0) Land(*slot);
}

// Only inactive arrows make the trip there and back; those flying or stuck in a target keep their
// parent. To make room for the whole pool, call it while every arrow is put away.
void Lobby_ArrowsPool::MakeRoomIn(platform::Transform& parent) {
    for (const auto& a : arrows_)
        if (a && !a->activeSelf()) a->transform().SetParent(&parent, false);
    for (const auto& a : arrows_)
        if (a && !a->activeSelf()) a->transform().SetParent(&transform(), false);
}

int Lobby_ArrowsPool::Flying() const {
    return static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return f.active; }));
}

// The slot is freed first, whatever is missing below. If the target has gone, the arrow stays at
// the end point until it is handed out again.
void Lobby_ArrowsPool::Land(Flight& f) {
    f.active = false;
    platform::GameObject* a = f.arrow.get();
    platform::Transform* target = f.target.get();
    if (!a) return;
    a->transform().SetPosition(f.to);
    if (!target) return;
    // It stays stuck in the target until the pool hands it out again.
    a->transform().SetParent(target, true);
    Shake(*target);
    if (Lobby_CoinsManager* coins = f.coins.get(); coins && coins->IsChanged()) coins->AddMoney(target);
}

// One punch per target: a second would store the swollen scale as its rest size and leave the
// target at it.
void Lobby_ArrowsPool::Shake(platform::Transform& target) {
    Punch* free = nullptr;
    for (Punch& p : punches_) {
        if (p.active && p.target.get() == &target) {
            // A hit while it still shakes starts the shake again from its rest size.
            p.elapsed = 0;
            return;
        }
        // The first free slot is only noted, as the target's own punch may sit further on.
        if (!p.active && !free) free = &p;
    }
    if (!free) return;
    *free = Punch{&target, target.localScale(), 0, true};
}

void Lobby_ArrowsPool::Update() {
    if (!hidden_.Done()) hidden_.Step();
    const float dt = world().time().deltaTime;
    for (Flight& f : flights_) {
        if (!f.active) continue;
        if (!f.arrow) {
            f.active = false;
            continue;
        }
        f.elapsed += dt;
        // Checked before the move, so the fraction below stays under 1: 0.05 s into a 0.2 s flight
        // is a quarter of the way.
        if (f.elapsed >= f.seconds) {
            Land(f);
            continue;
        }
        f.arrow->transform().SetPosition(platform::Vector3::Lerp(f.from, f.to, f.elapsed / f.seconds));
    }
    for (Punch& p : punches_) {
        if (!p.active) continue;
        platform::Transform* t = p.target.get();
        if (!t) {
            p.active = false;
            continue;
        }
        p.elapsed += dt;
        if (p.elapsed >= kPunchTime) {
            // The stored size is put back exactly, so repeated shakes add no drift.
            t->SetLocalScale(p.rest);
            p.active = false;
            continue;
        }
        // A swing in x and y that dies out over the shake.
        const float k = p.elapsed / kPunchTime;
        // The sine makes two full turns while (1 - k) fades it. At k = 0.125 the sine is 1, so the
        // swing is 0.15 * 0.875, about 0.13.
        const float swing = kPunchScale * std::sin(k * platform::Mathf::PI * 4) * (1 - k);
        t->SetLocalScale(p.rest + platform::Vector3{swing, swing, 0});
    }
}

}  // namespace Lobby
