#pragma once

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

// The merge board of a level scene. For now only what the battle start asks
// of it: the scene's board and its switch (a switched-off board ignores
// drags). Buying, dragging and merging come with the board itself.
class Merger : public InitObject {
public:
    static inline platform::Ref<Merger> Instance;

    // Ends the merge hint on the board; there is no hint before the merge
    // tutorial exists, so nothing is shown to hide yet.
    void HideTutorial() {}

    void Awake() override;
};

}  // namespace Keldrath_Game
