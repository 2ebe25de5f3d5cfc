// A recorded run given to --replay: any text is refused with a reason or
// read, and what is read writes text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "demo/recording.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto recording = demo::Recording::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!recording) {
        if (error.empty()) fuzz::Finding();
        return 0;
    }
    const std::string text = recording->ToText();
    const auto again = demo::Recording::Parse(text, error);
    if (!again || again->ToText() != text) fuzz::Finding();
    return 0;
}
