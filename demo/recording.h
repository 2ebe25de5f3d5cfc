#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "demo/input_event.h"

namespace demo {

// What decides a run besides its input: read back, it starts the same game.
struct RunHeader {
    std::uint32_t seed = 0;
    std::int64_t clockStart = 0;  // ticks of the clock's start, UTC
    double frameTime = 1.0 / 60;
    std::optional<std::string> save;  // the save file at the start; none for a new save
    // The local store's receipts at the start ("receipts.json"); none without.
    std::optional<std::string> receipts;
};

// A run's input as JSON lines: the header, one line per event, and an end
// line with the frame count, so a cut-off file is told from a short run.
struct Recording {
    RunHeader header;
    std::vector<InputEvent> events;
    int frames = 0;

    [[nodiscard]] std::string ToText() const;
    // nullopt and the reason (with the line number) in `error` when the text
    // is not a whole recording.
    [[nodiscard]] static std::optional<Recording> Parse(const std::string& text, std::string& error);
};

}  // namespace demo
