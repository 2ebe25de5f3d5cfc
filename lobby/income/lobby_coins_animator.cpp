#include "lobby/income/lobby_coins_animator.h"

#include <algorithm>

#include "lobby/income/lobby_coins_manager.h"
#include "lobby/world/lobby_hidden_figures.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace Lobby {

void Lobby_CoinsAnimator::Init(Lobby_CoinsManager& manager) {
    manager_ = &manager;
    manager.OnChangeMoney.Add(this, &Lobby_CoinsAnimator::UpdateVisual);
    manager.OnAddMoney.Add(this, &Lobby_CoinsAnimator::FlyCoin);
    for (auto& coin : coins)
        if (coin) {
            coin->gameObject().SetActive(false);
            hidden_.Add(&coin->gameObject());
        }
    flights_.assign(coins.size(), Flight{});
    // The lobby opens on the chest as it is: the pile shows the content at once.
    Show(false);
    if (pile) hidden_.Add(&pile->gameObject());
    hidden_.Add(warning.get());
}

void Lobby_CoinsAnimator::UpdateVisual() { Show(true); }

void Lobby_CoinsAnimator::Show(bool grow) {
    Lobby_CoinsManager* m = manager_.get();
    if (!m) return;
    const float fill = m->FullCoinsPercent();
    if (platform::Transform* p = pile.get()) {
        p->gameObject().SetActive(m->CalculatedCoins() > 0);
        // A small pile shows from the first coin; a full one fills the chest's top.
        pileFrom_ = p->localScale().y;
        pileTo_ = 0.25f + 0.75f * fill;
        pileElapsed_ = 0;
        pileMoving_ = grow;
        if (!grow) p->SetLocalScale({1, pileTo_, 1});
    }
    if (warning) warning->SetActive(m->IsFull());
}

void Lobby_CoinsAnimator::FlyCoin(const platform::Transform* from) {
    if (coins.empty() || !from || !chest || flights_.size() != coins.size()) return;
    const std::size_t i = nextCoin_ % coins.size();
    ++nextCoin_;
    platform::Transform* coin = coins[i].get();
    if (!coin) return;
    coin->gameObject().SetActive(true);
    coin->SetPosition(from->position());
    flights_[i] = Flight{from->position(), 0, true};
}

int Lobby_CoinsAnimator::Flying() const {
    return static_cast<int>(std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return f.active; }));
}

void Lobby_CoinsAnimator::Update() {
    // Hidden again at the second frame, the pile and the warning show as the chest says.
    if (!hidden_.Done() && hidden_.Step()) Show(false);
    const float dt = world().time().deltaTime;
    if (platform::Transform* p = pile.get(); p && pileMoving_) {
        pileElapsed_ += dt;
        const float k = std::min(1.0f, pileElapsed_ / kPileSeconds);
        p->SetLocalScale({1, pileFrom_ + (pileTo_ - pileFrom_) * k, 1});
        pileMoving_ = k < 1;
    }
    for (std::size_t i = 0; i < flights_.size() && i < coins.size(); ++i) {
        Flight& f = flights_[i];
        platform::Transform* coin = coins[i].get();
        if (!f.active) continue;
        if (!coin || !chest) {
            f.active = false;
            continue;
        }
        f.elapsed += dt;
        if (f.elapsed >= flightTime) {
            coin->SetPosition(chest->position());
            coin->gameObject().SetActive(false);
            f.active = false;
            continue;
        }
        // Toward where the chest is now: it may move while the coin flies.
        coin->SetPosition(platform::Vector3::Lerp(f.from, chest->position(), f.elapsed / flightTime));
    }
}

}  // namespace Lobby
