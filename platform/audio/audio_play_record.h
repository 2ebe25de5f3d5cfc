#pragma once

#include <string>

namespace platform {

// One entry of the audio system's play log: what would have sounded, and how.
struct AudioPlayRecord {
    enum class Kind { Play, OneShot, UnPause };

    Kind kind = Kind::Play;
    int frame = 0;
    float time = 0;      // the world's unscaled time
    std::string source;  // name of the source's scene object
    std::string clip;
    float volume = 1;  // the source's volume (times the scale of a one-shot)
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    std::string group;  // output mixer group, empty for none
};

}  // namespace platform
