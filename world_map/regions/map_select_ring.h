#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/math/vector3.h"

// The ring that marks the current point; it sinks at the old point and rises at the new.
class mapSelectRing final : public platform::Component {
public:
    void SetRingPosition(const platform::Vector3& position);
    platform::Routine MoveRing(platform::Vector3 from, platform::Vector3 to, float time);
    void MoveRingBetweenPoints(const platform::Vector3& from, const platform::Vector3& to, float time);
    // Where the ring stands `elapsed` seconds into a move of `time` seconds.
    [[nodiscard]] static platform::Vector3 RingAt(const platform::Vector3& from, const platform::Vector3& to, float time,
                                                  float elapsed);

private:
    platform::RoutineHandle moving_;
};
