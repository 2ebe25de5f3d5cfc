#pragma once

#include <vector>

#include "framework/flow/init_object.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Keldrath_Game::Gameplay {
class ArrowmanData;
}

namespace Keldrath_Game {

// The merge board of a level scene. What the battle start and the archers ask
// of it: the scene's board, its switch (a switched-off board ignores drags)
// and the list of archers standing on it, which every new archer joins at its
// creation. Buying, dragging and merging come with the board itself.
class Merger : public InitObject {
public:
    // A board cell: (x, z) in cell space.
    struct Cell {
        int x = 0;
        int y = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    static inline platform::Ref<Merger> Instance;

    // The archers standing on the board; a held archer is not in it.
    std::vector<platform::Ref<Gameplay::ArrowmanData>> unitPoses;
    // The pointer's (or a placed unit's) position in cell space.
    platform::Vector3 currentUnitPos{};

    // After every archer added by buying, granting or a tap on the storage.
    platform::Event<> OnByUnit;
    // After every completed drop of a held archer.
    platform::Event<> OnMerge;
    // The saved board was rebuilt (or LoadUnits was called).
    platform::Event<> OnLoadUnits;

    // Ends the merge hint on the board; there is no hint before the merge
    // tutorial exists, so nothing is shown to hide yet.
    void HideTutorial() {}

    // The cell of a unit standing on the board: its local position read in
    // cell space, each axis to the nearest integer (halves to even).
    Cell GetUnitPos(platform::Transform& unit);
    // Registers an archer standing on the board.
    void SetPos(Gameplay::ArrowmanData* pos);
    [[nodiscard]] Cell GetRoundedPos() const;
    void LoadUnits() { OnLoadUnits.Raise(); }

    void Awake() override;
};

}  // namespace Keldrath_Game
