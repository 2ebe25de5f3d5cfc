#pragma once

#include <functional>

namespace platform {
class Canvas;
class GameObject;
class Transform;
}  // namespace platform

namespace Keldrath_Game {

// What the fight's cut-scenes ask of the subsystems built on it: the level
// controls they hide, the camera's look-at, the hero offer after an intro and
// the bomb button's tutorial after the bomb demo. Each is filled by the
// subsystem that owns the part (reset with every new world); a cut-scene works
// without any of them.
struct CutsceneLinks {
    // The own canvas of the first ability button below the level canvas,
    // inactive ones included; none when there is no button.
    static inline std::function<platform::Canvas*(platform::Transform& levelCanvas)> abilityButtonCanvas;
    // The ability button row (the button's parent object); none without a button.
    static inline std::function<platform::GameObject*(platform::Transform& levelCanvas)> abilityButtonRow;
    // The object of the first currency-counter widget below the level canvas.
    static inline std::function<platform::GameObject*(platform::Transform& levelCanvas)> currencyCounters;
    // The main camera's smooth look-at: pointed at `target` and enabled, or
    // disabled for a null target.
    static inline std::function<void(platform::Transform* target)> smoothLookAt;
    // The hero offer after a hard level's intro; false when it is declined.
    static inline std::function<bool(int heroId)> tryToOpenHero;
    // The bomb button's tutorial of the bomb level.
    static inline std::function<void()> bombTutorStart;
};

}  // namespace Keldrath_Game
