#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

// Per-frame input state. Nothing reads a device: tests and scripted play inject
// pointer, touch and key events, and BeginFrame (called once per frame by the
// world) turns them into this frame's held / down / up states and deltas.
//
// Each injected button or touch change takes effect in its own frame, so a
// press and a release injected between two frames still show one frame with
// "down" and the next with "up"; injected changes that repeat the current state
// are dropped.
//
// Mouse button 0 is the primary pointer: the injected mouse button 0 or the
// first touch (mouse emulation of touch screens). The pointer position is the
// first touch's position while a touch exists, else the injected pointer.
class Input {
public:
    using Script = std::function<void(Input&, int frame)>;

    static constexpr int kMouseButtons = 3;
    // "Mouse X"/"Mouse Y" report the pointer delta in pixels times this scale,
    // the common engines' default axis sensitivity.
    static constexpr float kMouseAxisScale = 0.1f;

    Input() = default;

    // ---- queries (this frame) ----
    [[nodiscard]] bool GetMouseButton(int button) const;
    [[nodiscard]] bool GetMouseButtonDown(int button) const;
    [[nodiscard]] bool GetMouseButtonUp(int button) const;
    // Pixels, origin bottom-left, z = 0.
    [[nodiscard]] Vector3 mousePosition() const;
    [[nodiscard]] Vector2 mouseScrollDelta() const noexcept { return scrollDelta_; }
    [[nodiscard]] int touchCount() const noexcept { return static_cast<int>(touches_.size()); }
    // Out-of-range indices give a default Touch.
    [[nodiscard]] Touch GetTouch(int index) const;
    [[nodiscard]] const std::vector<Touch>& touches() const noexcept { return touches_; }
    // "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical"
    // (arrow keys / WASD, -1..1, no smoothing); unknown names read 0.
    [[nodiscard]] float GetAxis(std::string_view name) const;
    [[nodiscard]] float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
    // Mouse0..Mouse6 key codes read the mouse buttons.
    [[nodiscard]] bool GetKey(KeyCode key) const;
    [[nodiscard]] bool GetKeyDown(KeyCode key) const;
    [[nodiscard]] bool GetKeyUp(KeyCode key) const;
    // Any key or mouse button held / pressed this frame (touches excluded).
    [[nodiscard]] bool anyKey() const;
    [[nodiscard]] bool anyKeyDown() const;
    [[nodiscard]] int screenWidth() const noexcept { return screenWidth_; }
    [[nodiscard]] int screenHeight() const noexcept { return screenHeight_; }
    void SetScreenSize(int width, int height) noexcept { screenWidth_ = width; screenHeight_ = height; }
    [[nodiscard]] float screenDpi() const noexcept { return dpi_; }
    void SetScreenDpi(float dpi) noexcept { dpi_ = dpi; }
    bool multiTouchEnabled = true;
    bool touchSupported = true;
    [[nodiscard]] int frame() const noexcept { return frame_; }

    // ---- injection (applied at the next BeginFrame) ----
    void SetPointer(Vector2 position) noexcept { pointer_ = position; }
    [[nodiscard]] Vector2 pointer() const noexcept { return pointer_; }
    void PressPointer(int button = 0) { SetPointerDown(true, button); }
    void ReleasePointer(int button = 0) { SetPointerDown(false, button); }
    void SetPointerDown(bool down, int button = 0);
    // Moves the pointer, presses and releases it: down next frame, up the one after.
    void Tap(Vector2 position);
    void Scroll(Vector2 delta) noexcept { pendingScroll_ = pendingScroll_ + delta; }
    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Called at the start of every BeginFrame with the frame index (0 for the
    // first BeginFrame after it was set); an empty function removes it.
    void SetScript(Script script) { script_ = std::move(script); scriptFrame_ = 0; }
    // Forgets every held button, touch and pending event.
    void Reset();

    // The world's input step.
    void BeginFrame();

private:
    struct Button {
        bool held = false, down = false, up = false;
        std::deque<bool> pending;
        void Step();
    };
    enum class TouchEvent { Begin, Move, End, Cancel };
    struct PendingTouch {
        TouchEvent event;
        Vector2 position;
    };
    struct Finger {
        Touch touch;
        // A vector, not a deque: a few events a frame, and a deque's blocks come and go as a drag streams.
        std::vector<PendingTouch> pending;
        bool live = false;  // between Began and Ended/Canceled (inclusive)
    };

    void StepTouches();
    [[nodiscard]] const Touch* PrimaryTouch() const;
    [[nodiscard]] const Button* FindKey(KeyCode key) const;

    Button mouse_[kMouseButtons];
    std::map<KeyCode, Button> keys_;
    std::map<int, Finger> fingers_;
    std::vector<int> fingerOrder_;  // finger ids in the order they went down
    std::vector<int> stepOrder_, keptOrder_;  // the touch step's lists, kept so a frame allocates nothing
    std::vector<Touch> touches_;
    Vector2 pointer_{};
    Vector2 pointerThisFrame_{};
    Vector2 pointerLastFrame_{};
    Vector2 pointerDelta_{};
    Vector2 pendingScroll_{};
    Vector2 scrollDelta_{};
    bool primaryWasHeld_ = false;
    bool primaryHeld_ = false;
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    bool started_ = false;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    float dpi_ = 420;
    int frame_ = 0;
    Script script_;
    int scriptFrame_ = 0;
};

}  // namespace platform
