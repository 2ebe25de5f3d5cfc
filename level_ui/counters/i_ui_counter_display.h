#pragma once

#include <functional>
#include <memory>

#include "framework/flow/init_object.h"
#include "framework/save/prefs.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

namespace platform {
class Canvas;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace Template::Scriptable {
class AbstractSavesDataObject;
}

namespace UI {

// One currency counter of the level's top bar: its label, the target of the
// reward fly-outs, its canvas and its "+" button into the lobby shop.
class IUICounterDisplay : public InitObject {
public:
    // Authored.
    platform::Ref<platform::RectTransform> center;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Text> counterT;
    platform::Ref<platform::GameObject> buyButton;

    platform::Event<> OnUpdateText;

    [[nodiscard]] platform::RectTransform* Center() const noexcept { return center.get(); }
    [[nodiscard]] platform::Canvas* Canvas() const noexcept { return canvas.get(); }
    [[nodiscard]] platform::Text* CounterT() const noexcept { return counterT.get(); }
    // The pulsing transform: the counter's parent; none (logged) without one.
    [[nodiscard]] platform::Transform* CounterObject() const;
    [[nodiscard]] const platform::Vector3& StartSize() const noexcept { return startSize; }

    virtual void UpdateText() = 0;
    [[nodiscard]] virtual int GetCoins() const = 0;
    // The shop tab the "+" opens.
    [[nodiscard]] virtual int ShopPlacement() const = 0;
    void ActivateAddButton(bool state);
    // Another writer (a reward count-up) changed the label: the next amount is written again.
    void LabelWrittenElsewhere() noexcept { hasShown_ = false; }
    // Opens the lobby shop on this counter's tab; nothing outside the lobby.
    void BuyMoreButton();
    // The lobby's shop opened on a tab (filled by the lobby; reset with every world).
    static inline std::function<void(int placement)> OpenShop;

    void Awake() override;
    void OnDestroy() override;

protected:
    // Follows every change of `key` in the save store.
    void WatchKey(Prefs key);
    // Shows `amount` through the game-wide format; unchanged amounts keep their text.
    void ShowAmount(int amount);

    platform::Vector3 startSize{1, 1, 1};

private:
    void StopWatching();

    Prefs watched_ = Prefs::Level;
    std::shared_ptr<Template::Scriptable::AbstractSavesDataObject> store_;
    platform::ListenerId storeListener_ = 0;
    int shown_ = 0;
    bool hasShown_ = false;
};

}  // namespace UI
