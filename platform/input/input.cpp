/*
 * Turns injected pointer, touch and key events into per-frame state that the queries read. Button,
 * key and finger events wait in a queue of their own, so they stay out of the queries until
 * BeginFrame applies them. BeginFrame runs the script, steps buttons and keys, steps touches, and
 * last merges mouse button 0 with the primary touch into one pointer. The merge has to come last
 * because it reads what the earlier steps produced. Queries consume nothing, so asking twice
 * within a frame gives the same answer.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace platform {

namespace {
bool Ended(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
bool SamePosition(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// Consumes queued values until one differs from held and leaves the rest for later frames. With
// held false and a queue of true, true, false, the first step reports down; the second skips the
// repeated true and reports up. A step that finds no change clears both edge flags and keeps held.
void Input::Button::Step() {
    down = up = false;
    while (!pending.empty()) {
        const bool v = pending.front();
        pending.pop_front();
        if (v == held) continue;
        held = v;
        (v ? down : up) = true;
        break;
    }
}

// ---- injection -------------------------------------------------------------

void Input::SetPointerDown(bool down, int button) {
    if (button < 0 || button >= kMouseButtons) return;
    mouse_[button].pending.push_back(down);
}

void Input::Tap(Vector2 position) {
    SetPointer(position);
    PressPointer();
    ReleasePointer();
}

// Creates the finger on first use. Its id is listed in fingerOrder_ only once even when touches
// queue up, because a duplicate would step the same finger twice in one frame.
void Input::BeginTouch(int fingerId, Vector2 position) {
    Finger& f = fingers_[fingerId];
    if (std::find(fingerOrder_.begin(), fingerOrder_.end(), fingerId) == fingerOrder_.end())
        fingerOrder_.push_back(fingerId);
    f.pending.push_back({TouchEvent::Begin, position});
}

void Input::MoveTouch(int fingerId, Vector2 position) {
    const auto it = fingers_.find(fingerId);
    if (it != fingers_.end()) it->second.pending.push_back({TouchEvent::Move, position});
}

void Input::EndTouch(int fingerId, Vector2 position) {
    const auto it = fingers_.find(fingerId);
    if (it != fingers_.end()) it->second.pending.push_back({TouchEvent::End, position});
}

void Input::EndTouch(int fingerId) {
    const auto it = fingers_.find(fingerId);
    if (it == fingers_.end()) return;
    Finger& f = it->second;
    // Without a given position the finger lifts where the queue will have taken it, not where it
    // is now: with a move to (50, 80) still pending, the end is recorded at (50, 80).
    const Vector2 last = f.pending.empty() ? f.touch.position : f.pending.back().position;
    f.pending.push_back({TouchEvent::End, last});
}

void Input::CancelTouch(int fingerId) {
    const auto it = fingers_.find(fingerId);
    if (it == fingers_.end()) return;
    Finger& f = it->second;
    const Vector2 last = f.pending.empty() ? f.touch.position : f.pending.back().position;
    f.pending.push_back({TouchEvent::Cancel, last});
}

void Input::PressKey(KeyCode key) {
    // Mouse key codes share the queues of the mouse buttons, so PressKey(Mouse1) and
    // PressPointer(1) are the same event. The subtraction relies on these codes being consecutive.
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
        SetPointerDown(true, static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
        return;
    }
    keys_[key].pending.push_back(true);
}

void Input::ReleaseKey(KeyCode key) {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
        SetPointerDown(false, static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
        return;
    }
    keys_[key].pending.push_back(false);
}

void Input::Reset() {
    for (Button& b : mouse_) b = Button{};
    keys_.clear();
    fingers_.clear();
    fingerOrder_.clear();
    touches_.clear();
    pointerDelta_ = pendingScroll_ = scrollDelta_ = Vector2{};
    // Both frame positions restart at the injected pointer, so the next delta does not measure
    // from a touch that was just forgotten.
    pointerLastFrame_ = pointerThisFrame_ = pointer_;
    primaryWasHeld_ = primaryHeld_ = primaryDown_ = primaryUp_ = false;
}

// ---- frame step ------------------------------------------------------------

void Input::StepTouches() {
    // The step reorders fingerOrder_ as it goes.
    stepOrder_.assign(fingerOrder_.begin(), fingerOrder_.end());
    for (int id : stepOrder_) {
        Finger& f = fingers_[id];
        // An ended touch stays visible for one whole frame and is retired here, on the following
        // step. If a new Begin is already queued, the same pass goes on to start the next touch.
        if (f.live && Ended(f.touch.phase)) f.live = false;
        if (!f.live) {
            // Moves or ends of a finger that is not down mean nothing.
            auto begin = std::find_if(f.pending.begin(), f.pending.end(),
                                      [](const PendingTouch& e) { return e.event == TouchEvent::Begin; });
            f.pending.erase(f.pending.begin(), begin);
            if (f.pending.empty()) continue;
            const Vector2 p = f.pending.front().position;
            f.pending.erase(f.pending.begin());
            f.live = true;
            f.touch = Touch{id, p, p, Vector2{}, 1, TouchPhase::Began};
            // Order follows the moment each finger went down.
            fingerOrder_.erase(std::find(fingerOrder_.begin(), fingerOrder_.end(), id));
            fingerOrder_.push_back(id);
            continue;
        }
        const Vector2 old = f.touch.position;
        bool moved = false;
        // Folds all moves up to the first End or Cancel into one change, so a fast drag does not
        // lag behind by one frame per event. A Begin for a finger that is already down is
        // discarded.
        while (!f.pending.empty() &&
               (f.pending.front().event == TouchEvent::Move || f.pending.front().event == TouchEvent::Begin)) {
            if (f.pending.front().event == TouchEvent::Move) {
                f.touch.position = f.pending.front().position;
                moved = true;
            }
            f.pending.erase(f.pending.begin());
        }
        if (moved) {
            // If anything moved, a queued End or Cancel waits for the next frame. From (0, 0), the
            // queue Move (5, 0), Move (9, 0), End gives Moved with delta (9, 0), then Ended with
            // delta zero. Moves that return to the starting point count as Stationary.
            f.touch.phase = SamePosition(old, f.touch.position) ? TouchPhase::Stationary : TouchPhase::Moved;
        } else if (!f.pending.empty()) {
            const PendingTouch e = f.pending.front();
            f.pending.erase(f.pending.begin());
            f.touch.position = e.position;
            f.touch.phase = e.event == TouchEvent::End ? TouchPhase::Ended : TouchPhase::Canceled;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
        f.touch.deltaPosition = f.touch.position - old;
    }

    touches_.clear();
    keptOrder_.clear();
    // Rebuilds the visible touches in press order and forgets fingers that are neither down nor
    // waiting, which is why later moves for such an id are ignored until another BeginTouch.
    for (int id : fingerOrder_) {
        Finger& f = fingers_[id];
        if (f.live) touches_.push_back(f.touch);
        if (f.live || !f.pending.empty()) keptOrder_.push_back(id);
        else fingers_.erase(id);
    }
    fingerOrder_.swap(keptOrder_);
}

// Prefers the oldest finger still down, so lifting one of two fingers hands the pointer to the
// other without a release. An ended touch is returned only when no other remains, which keeps its
// final position readable; with no touches the result is null.
const Touch* Input::PrimaryTouch() const {
    for (const Touch& t : touches_)
        if (!Ended(t.phase)) return &t;
    return touches_.empty() ? nullptr : &touches_.front();
}

void Input::BeginFrame() {
    // The script runs before any stepping, so what it injects can take effect in this very frame.
    if (script_) script_(*this, scriptFrame_++);
    ++frame_;
    for (Button& b : mouse_) b.Step();
    for (auto& [key, b] : keys_) b.Step();
    StepTouches();

    const Touch* touch = PrimaryTouch();
    // An ended or canceled touch no longer counts as held, so primaryUp_ is set in the same frame
    // that shows the Ended phase, provided mouse button 0 is not held too.
    const bool touchHeld = touch && !Ended(touch->phase);
    primaryWasHeld_ = primaryHeld_;
    primaryHeld_ = mouse_[0].held || touchHeld;
    primaryDown_ = primaryHeld_ && !primaryWasHeld_;
    primaryUp_ = !primaryHeld_ && primaryWasHeld_;

    const Vector2 now = touch ? touch->position : pointer_;
    // The first frame has no earlier position to compare with, so its delta is zero instead of the
    // distance from the origin.
    pointerDelta_ = started_ ? now - pointerLastFrame_ : Vector2{};
    pointerThisFrame_ = pointerLastFrame_ = now;
    started_ = true;
    scrollDelta_ = pendingScroll_;
    pendingScroll_ = Vector2{};
}

// ---- queries ---------------------------------------------------------------

bool Input::GetMouseButton(int button) const {
    // Button 0 reads the merged flags, not mouse_[0], so that a touch also registers as a press.
    // Other buttons outside the range read false.
    if (button == 0) return primaryHeld_;
    return button > 0 && button < kMouseButtons && mouse_[button].held;
}

bool Input::GetMouseButtonDown(int button) const {
    if (button == 0) return primaryDown_;
    return button > 0 && button < kMouseButtons && mouse_[button].down;
}

bool Input::GetMouseButtonUp(int button) const {
    if (button == 0) return primaryUp_;
    return button > 0 && button < kMouseButtons && mouse_[button].up;
}

Vector3 Input::mousePosition() const { return Vector3(pointerThisFrame_.x, pointerThisFrame_.y, 0.0f); }

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches_[static_cast<std::size_t>(index)];
}

const Input::Button* Input::FindKey(KeyCode key) const {
    const auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second;
}

bool Input::GetKey(KeyCode key) const {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6)
        return GetMouseButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    const Button* b = FindKey(key);
    return b && b->held;
}

bool Input::GetKeyDown(KeyCode key) const {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6)
        return GetMouseButtonDown(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    const Button* b = FindKey(key);
    return b && b->down;
}

bool Input::GetKeyUp(KeyCode key) const {
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6)
        return GetMouseButtonUp(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0));
    const Button* b = FindKey(key);
    return b && b->up;
}

bool Input::anyKey() const {
    for (int i = 0; i < kMouseButtons; ++i)
        if (GetMouseButton(i)) return true;
    return std::any_of(keys_.begin(), keys_.end(), [](const auto& kv) { return kv.second.held; });
}

bool Input::anyKeyDown() const {
    for (int i = 0; i < kMouseButtons; ++i)
        if (GetMouseButtonDown(i)) return true;
    return std::any_of(keys_.begin(), keys_.end(), [](const auto& kv) { return kv.second.down; });
}

float Input::GetAxis(std::string_view name) const {
    // Two keys for one direction count once, and opposite directions cancel: D with RightArrow
    // gives 1, D with A gives 0.
    auto held = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
    if (name == "Mouse X") return pointerDelta_.x * kMouseAxisScale;
    if (name == "Mouse Y") return pointerDelta_.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return scrollDelta_.y * kMouseAxisScale;
    if (name == "Horizontal") return held(KeyCode::RightArrow, KeyCode::D) - held(KeyCode::LeftArrow, KeyCode::A);
    if (name == "Vertical") return held(KeyCode::UpArrow, KeyCode::W) - held(KeyCode::DownArrow, KeyCode::S);
    return 0.0f;
}

}  // namespace platform
