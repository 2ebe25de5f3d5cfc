#pragma once

#include <vector>

#include "framework/config/e_unit_nation.h"
#include "level_ui/tutorials/tap_tutor.h"

namespace Tutorials {

// Announces each nation the board has opened that the board record has not
// introduced yet. The record is written before the window shows, so a
// window left unseen (a restart) is not shown again.
class UnitTutor : public TapTutor {
public:
    static constexpr float kIconFadeDelay = 0.8f;
    static constexpr float kIconFadeTime = 0.2f;
    static constexpr float kAfterTapTime = 1;
    static constexpr int kLastNation = 10;

    // Authored: shown when the window closes.
    std::vector<platform::Ref<platform::GameObject>> warning;
    bool isOpen = false;
    std::vector<EUnitNation> unopenedNations;

    void OnInited() override;
    void StartObject() override;

    // The window's caption for a nation: its region's name, or none when no region has it.
    [[nodiscard]] static std::string UnlockedCaption(EUnitNation nation);

private:
    platform::Routine WaitForRecord();
    platform::Routine Show(EUnitNation nation);
};

}  // namespace Tutorials
