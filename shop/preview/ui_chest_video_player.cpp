/*
 * Steps an image through a list of sprites once, in a routine started by Start and restarted by
 * DebugPlay.
 */
#include "shop/preview/ui_chest_video_player.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/image.h"

void UI_ChestVideoPlayer::Start() { play_ = StartCoroutine(Play()); }

void UI_ChestVideoPlayer::DebugPlay() {
    // Two routines running at once would both write the image and current_.
    if (play_) StopCoroutine(play_);
    play_ = StartCoroutine(Play());
}

void UI_ChestVideoPlayer::Show(int index) {
    current_ = index;
    if (_image && index < static_cast<int>(_sprites.size())) _image->sprite = _sprites[static_cast<std::size_t>(index)];
}

platform::Routine UI_ChestVideoPlayer::Play() {
    // Nothing to play, or no rate to play it at: the first sprite stays.
    if (_sprites.empty()) co_return;
    Show(0);
    if (!(_framesPerSecond > 0)) co_return;
    co_await platform::WaitSeconds(std::max(0.0f, _startDelay));
    const float step = 1.0f / _framesPerSecond;
    const int last = static_cast<int>(_sprites.size()) - 1;
    float accumulated = 0;
    int index = 0;
    while (index < last) {
        co_await platform::NextFrame();
        accumulated += world().time().deltaTime;
        // At 20 sprites a second a step is 0.05 s, so a 0.12 s frame advances two sprites and
        // carries 0.02 s over.
        while (accumulated >= step && index < last) {
            accumulated -= step;
            ++index;
        }
        Show(index);
    }
}
