#pragma once

#include <memory>

#include "lobby/config/multipliers_data_object.h"
#include "lobby/data/progression_reward.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"

namespace Lobby {

class Lobby_LobbyDataSO;

// One step of a progression track of window type T: its reward (and the
// premium lane's), its bar segment and the point the marker sits on.
template <class T>
class Lobby_ProgressionItem : public platform::Component {
public:
    // Authored.
    std::shared_ptr<const Lobby_LobbyDataSO> lobbyData;
    platform::Ref<platform::RectTransform> itemRect, endPoint, bar;

    platform::Ref<T> window;
    ProgressionReward reward;
    ProgressionReward passReward;

    virtual void Init(const ProgressionReward& normal, T& owner) {
        reward = normal;
        window = &owner;
    }
    virtual void Init(const ProgressionReward& normal, const ProgressionReward& pass, T& owner,
                      const Template::Scriptable::MultipliersDataObject::Multiplier* /*multiplier*/) {
        Init(normal, owner);
        passReward = pass;
    }
    // The bar segment's fill, 0 .. 1.
    virtual void SetPercent(float p) {
        if (platform::RectTransform* b = bar.get()) {
            platform::Vector3 s = b->transform().localScale();
            s.y = p;
            b->transform().SetLocalScale(s);
        }
    }
    virtual void ActiveTakeButton(bool /*active*/) {}
    virtual void ActiveTakeButton(bool /*isTakedNormal*/, bool /*isTakedPass*/) {}
    virtual void TakeButton() {}

    [[nodiscard]] platform::RectTransform* ItemRect() const noexcept { return itemRect.get(); }
    [[nodiscard]] platform::RectTransform* EndPoint() const noexcept { return endPoint.get(); }
};

}  // namespace Lobby
