/*
 * Moves pointer events between the platform's input and a one-line JSON form. Apply plays an event
 * into the input, while ToJsonLine writes it and ParseEvent reads it back. ParseEvent spells out
 * the kind words itself, so they must stay the same as those in KindName.
 */
#include "demo/input_event.h"

#include "platform/input/input.h"
#include "platform/json/json.h"

namespace demo {

void Apply(platform::Input& input, const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Down: input.BeginTouch(event.pointer, event.position); break;
        case InputEvent::Kind::Move: input.MoveTouch(event.pointer, event.position); break;
        case InputEvent::Kind::Up: input.EndTouch(event.pointer, event.position); break;
    }
}

const char* KindName(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::Down: return "down";
        case InputEvent::Kind::Move: return "move";
        case InputEvent::Kind::Up: return "up";
    }
    // Reached only by a value outside the enum; ParseEvent would refuse a line carrying this word.
    return "?";
}

std::string ToJsonLine(const InputEvent& event) {
    platform::Json j;
    j["frame"] = event.frame;
    j["kind"] = KindName(event.kind);
    j["pointer"] = event.pointer;
    j["x"] = platform::FloatToJsonDouble(event.position.x);
    j["y"] = platform::FloatToJsonDouble(event.position.y);
    return platform::DumpJson(j);
}

std::optional<InputEvent> ParseEvent(const std::string& line, std::string& error) {
    std::string why;
    const auto j = platform::ParseJson(line, &why);
    if (!j) {
        error = "not JSON: " + why;
        return std::nullopt;
    }
    if (!j->is_object()) {
        error = "not an event object";
        return std::nullopt;
    }
    // Takes whole numbers from 0 to 1'000'000'000. The value is read as long long and checked
    // before it is narrowed, so 3000000000 is refused instead of wrapping in an int.
    auto integer = [&](const char* key, int& out) {
        const auto it = j->find(key);
        if (it == j->end() || !it->is_number_integer()) return false;
        const auto v = it->get<long long>();
        if (v < 0 || v > 1'000'000'000) return false;
        out = static_cast<int>(v);
        return true;
    };
    // Beyond the float range a position is refused, not converted.
    auto number = [&](const char* key, float& out) {
        return j->contains(key) && platform::ReadMember(*j, key, out);
    };
    // Fields are checked in turn and the first bad one gives the reason; on success `error` is
    // left untouched.
    InputEvent e;
    if (!integer("frame", e.frame)) {
        error = "missing or bad \"frame\"";
        return std::nullopt;
    }
    if (!integer("pointer", e.pointer)) {
        error = "missing or bad \"pointer\"";
        return std::nullopt;
    }
    if (!number("x", e.position.x) || !number("y", e.position.y)) {
        error = "missing or bad position";
        return std::nullopt;
    }
    // A missing or non-string kind becomes an empty word and ends in the unknown-kind error below.
    const auto kind = j->find("kind");
    const std::string k = kind != j->end() && kind->is_string() ? kind->get<std::string>() : std::string();
    if (k == "down") e.kind = InputEvent::Kind::Down;
    else if (k == "move") e.kind = InputEvent::Kind::Move;
    else if (k == "up") e.kind = InputEvent::Kind::Up;
    else {
        error = "unknown \"kind\" '" + k + "'";
        return std::nullopt;
    }
    return e;
}

}  // namespace demo
