#pragma once

#include <optional>
#include <string>

#include "platform/math/vector2.h"

namespace platform {
class Input;
}

namespace demo {

// One pointer change made by the player. `frame` is the world's frame count
// when it was injected; the world applies it at the next frame's input step,
// so a replay that injects it at the same count repeats the run exactly.
struct InputEvent {
    enum class Kind { Down, Move, Up };

    int frame = 0;
    Kind kind = Kind::Down;
    int pointer = 0;  // the finger
    platform::Vector2 position{};

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

void Apply(platform::Input& input, const InputEvent& event);

[[nodiscard]] const char* KindName(InputEvent::Kind kind);
// {"frame":12,"kind":"down","pointer":0,"x":540,"y":700}
[[nodiscard]] std::string ToJsonLine(const InputEvent& event);
// nullopt and the reason in `error` when the line is not such an event.
[[nodiscard]] std::optional<InputEvent> ParseEvent(const std::string& line, std::string& error);

}  // namespace demo
