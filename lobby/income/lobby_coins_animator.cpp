#include "lobby/income/lobby_coins_animator.h"

#include <algorithm>

#include "lobby/income/lobby_coins_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace Lobby {

void Lobby_CoinsAnimator::Init(Lobby_CoinsManager& manager) {
    manager_ = &manager;
    manager.OnChangeMoney.Add(this, &Lobby_CoinsAnimator::UpdateVisual);
    manager.OnAddMoney.Add(this, &Lobby_CoinsAnimator::FlyCoin);
    for (auto& coin : coins)
        if (coin) coin->gameObject().SetActive(false);
    UpdateVisual();
}

void Lobby_CoinsAnimator::UpdateVisual() {
    Lobby_CoinsManager* m = manager_.get();
    if (!m) return;
    const float fill = m->FullCoinsPercent();
    if (platform::Transform* p = pile.get()) {
        p->gameObject().SetActive(m->CalculatedCoins() > 0);
        // A small pile shows from the first coin; a full one fills the chest's top.
        const float height = 0.25f + 0.75f * fill;
        pileTween_.Kill();
        pileTween_ = platform::Tween::Scale(*p, platform::Vector3{1, height, 1}, 0.3f).SetLink(gameObject());
    }
    if (warning) warning->SetActive(m->IsFull());
}

void Lobby_CoinsAnimator::FlyCoin(const platform::Transform* from) {
    if (coins.empty() || !from || !chest) return;
    platform::Transform* coin = coins[nextCoin_ % coins.size()].get();
    ++nextCoin_;
    if (!coin) return;
    coin->gameObject().SetActive(true);
    coin->SetPosition(from->position());
    const platform::Ref<platform::GameObject> shown(&coin->gameObject());
    (void)platform::Tween::Move(*coin, chest->position(), flightTime)
        .SetLink(coin->gameObject())
        .OnComplete([shown] {
            if (shown) shown->SetActive(false);
        });
}

}  // namespace Lobby
