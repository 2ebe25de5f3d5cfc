#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace Template::Managers {

// The one hold on the battle input (aiming, firing, the boss fight's pause).
// Each owner locks and releases its own share; the input is held while any
// owner holds it. An owner that is destroyed while holding lets go with it,
// so a window that goes with its scene cannot keep the next level locked.
class BattleInputHold {
  public:
    // Locking twice by one owner is one share.
    static void Lock(const platform::Object& owner);
    static void Release(const platform::Object& owner);
    [[nodiscard]] static bool IsHeld();
    [[nodiscard]] static bool IsHeldBy(const platform::Object& owner);
    [[nodiscard]] static int Holders();
    // Every share goes (a new world starts free).
    static void Clear() noexcept;

    // Raised when the input becomes held (true) or free (false) through Lock or Release.
    static inline platform::Event<bool> OnChange;

  private:
    static void Prune();
    static inline std::vector<platform::Ref<const platform::Object>> owners_;
};

}  // namespace Template::Managers
