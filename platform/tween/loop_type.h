#pragma once

namespace platform {

enum class LoopType {
    Restart,      // each loop starts over from the start value
    Yoyo,         // every other loop plays backward
    Incremental,  // each loop continues from where the last one ended
};

}  // namespace platform
