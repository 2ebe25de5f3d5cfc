#pragma once

#include "level_ui/tutorials/map_open_tutor.h"

namespace Arena {
class Arena_DataController;
}

namespace Tutorials {

// Announces the arena once, at thirteen completed levels. The mark lives in
// the arena record, read again before each use: another controller of the
// record may have saved it meanwhile.
class ArenaOpenTutor : public MapOpenTutor {
public:
    static constexpr int kOpenedLevel = 13;

    int OpenedLevel() override;
    // Without an arena record there is nowhere to keep the mark: it counts as seen.
    bool IsTutorShowed() override;
    void SaveTutorial() override;
    bool IsTabOpened() override;

private:
    [[nodiscard]] static Arena::Arena_DataController* Record();
};

}  // namespace Tutorials
