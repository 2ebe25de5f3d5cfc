/*
 * Clears the shared holder reference on a static reset, or when the registered holder itself is
 * destroyed.
 */
#include "shop/preview/video_frames_holder.h"

#include "platform/core/static_reset.h"

KELDRATH_STATIC_RESET(VideoFramesHolder) { UI::Shop::VideoFramesHolder::Instance = nullptr; }

namespace UI::Shop {

void VideoFramesHolder::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace UI::Shop
