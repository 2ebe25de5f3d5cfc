#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class InputField;
class Transform;
}  // namespace platform
namespace Arena {
class Arena_DataController;
}

namespace ArenaView {

class ArenaViewAnalytics;

// The nickname window: the name typed into its field is saved when it keeps
// to the nickname rules; otherwise the field shakes and the window stays.
class ArenaViewEnterName : public platform::Component {
public:
    platform::Ref<platform::GameObject> window;
    platform::Ref<platform::InputField> inputField;

    void Init(Arena::Arena_DataController& record, ArenaViewAnalytics* analytics);
    // `callback` runs when the window hides.
    void Show(std::function<void()> callback);
    // The confirm button; false (nothing saved) for a name outside the rules.
    bool SaveName();
    void Hide();
    [[nodiscard]] bool IsShown() const;

private:
    platform::Ref<Arena::Arena_DataController> record_;
    platform::Ref<ArenaViewAnalytics> analytics_;
    std::function<void()> callback_;
};

}  // namespace ArenaView
