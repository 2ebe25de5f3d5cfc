#pragma once

#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Keldrath_Game {

// The merge lesson of "Level 2": a player who owns one level-1 archer is
// walked through buying a second one and merging the two. Its end (or its
// skip) sets the saved TutorEnd, which also ends the aiming lessons and the
// board's lesson rules. A player who could pay for no archer (coins, ticket
// or ad) skips it: the start button would never come back.
class MergeTutor : public InitObject {
public:
    static constexpr const char* kLessonScene = "Level 2";
    static constexpr float kMergeHandDelay = 0.5f;

    // Authored.
    platform::Ref<platform::GameObject> tutorBuy;
    platform::Ref<platform::GameObject> tutorMerge;
    platform::Ref<platform::GameObject> restartButton;
    platform::Ref<platform::Button> startGameB;
    platform::Ref<platform::Button> buyB;
    platform::Ref<platform::Button> storageB;

    [[nodiscard]] bool Running() const noexcept { return running_; }

    void StartObject() override;

private:
    platform::Routine Tutor();
    // Ends the lesson for good: the saved mark, the restart button back.
    void Finish();

    bool running_ = false;
};

}  // namespace Keldrath_Game
