#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace UI::Shop {

// The pre-rendered frames of an offer's video, in the additive scene the
// preview loads ("OfferVideoFrames"); the preview finds them through Instance.
class VideoFramesHolder : public platform::Component {
public:
    static inline platform::Ref<VideoFramesHolder> Instance;

    // Texture ids, in playing order.
    std::vector<std::string> frames;

    [[nodiscard]] std::vector<std::string>& Frames() noexcept { return frames; }

    void Awake() override { Instance = this; }
    void OnDestroy() override;
};

}  // namespace UI::Shop
