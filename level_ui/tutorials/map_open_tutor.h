#pragma once

#include "level_ui/tutorials/tap_tutor.h"

namespace Tutorials {

// Announces the world map once, when the player has completed exactly six
// levels; the hand stays on the map tab until the tab is opened or the
// board's view is left.
class MapOpenTutor : public TapTutor {
public:
    static constexpr int kOpenedLevel = 6;

    virtual int OpenedLevel();
    virtual bool IsTutorShowed();
    // In memory: the mark reaches the file with the next save.
    virtual void SaveTutorial();
    virtual bool IsTabOpened();

    void OnInited() override;
    void StartObject() override;

private:
    platform::Routine Run();
};

}  // namespace Tutorials
