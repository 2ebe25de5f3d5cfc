#pragma once

namespace platform {

enum class TimelinePlayState { Paused, Playing };

}  // namespace platform
