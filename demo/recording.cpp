/*
 * Turns a run into lines of JSON and back. ToText writes the header, the events in their stored
 * order and an end line with the totals; Parse reads them in that same order and stops at the
 * first thing that does not fit, so a caller gets a whole recording or none. What one writes the
 * other must accept, so a change to a field or its limits belongs in both.
 */
#include "demo/recording.h"

#include <cfloat>
#include <sstream>

#include "platform/json/json.h"
#include "platform/text/date_time.h"

namespace demo {

namespace {

// Written and compared as an exact match: changing it makes Parse refuse recordings that carry the
// old text.
constexpr const char* kFormat = "keldrath input";

}  // namespace

std::string Recording::ToText() const {
    platform::Json h;
    h["format"] = kFormat;
    h["seed"] = header.seed;
    h["clockStart"] = header.clockStart;
    h["frameTime"] = header.frameTime;
    // A run without a save writes null, which keeps it apart from an empty save text; Parse
    // requires the key. Receipts are left out instead when there are none.
    h["save"] = header.save ? platform::Json(*header.save) : platform::Json(nullptr);
    if (header.receipts) h["receipts"] = *header.receipts;
    std::string out = platform::DumpJson(h) + '\n';
    for (const InputEvent& e : events) out += ToJsonLine(e) + '\n';
    platform::Json end;
    end["end"] = frames;
    end["events"] = events.size();
    out += platform::DumpJson(end) + '\n';
    return out;
}

std::optional<Recording> Recording::Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Names the line read last; blank lines count too, so the number matches a text editor's.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    Recording r;
    if (!std::getline(in, line)) {
        error = "empty recording";
        return std::nullopt;
    }
    ++number;
    std::string why;
    const auto h = platform::ParseJson(line, &why);
    if (!h || !h->is_object()) return fail("not a recording header");
    const auto format = h->find("format");
    if (format == h->end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat)
        return fail("not a recording header");
    const auto seed = h->find("seed");
    const auto clock = h->find("clockStart");
    const auto frameTime = h->find("frameTime");
    const auto save = h->find("save");
    // The range is checked before the cast to 32 bits below, which would otherwise turn 4294967296
    // into seed 0.
    if (seed == h->end() || !seed->is_number_unsigned() || seed->get<std::uint64_t>() > 0xffffffffull)
        return fail("bad \"seed\"");
    // The limits of the --clock and --frame-time options: a frame below the
    // smallest normal float would not advance the game's clock.
    if (clock == h->end() || !clock->is_number_integer() || clock->get<std::int64_t>() < 0 ||
        clock->get<std::int64_t>() > platform::DateTime::kMaxTicks)
        return fail("bad \"clockStart\"");
    // The negated comparison also turns away NaN, which a plain "less than" would let through.
    if (frameTime == h->end() || !frameTime->is_number() ||
        !(frameTime->get<double>() >= static_cast<double>(FLT_MIN)) || frameTime->get<double>() > 1)
        return fail("bad \"frameTime\"");
    if (save == h->end() || !(save->is_null() || save->is_string())) return fail("bad \"save\"");
    r.header.seed = static_cast<std::uint32_t>(seed->get<std::uint64_t>());
    r.header.clockStart = clock->get<std::int64_t>();
    r.header.frameTime = frameTime->get<double>();
    if (save->is_string()) r.header.save = save->get<std::string>();
    // Recordings made before the store kept receipts have none.
    if (const auto receipts = h->find("receipts"); receipts != h->end()) {
        if (!receipts->is_string()) return fail("bad \"receipts\"");
        r.header.receipts = receipts->get<std::string>();
    }

    bool ended = false;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        // Blank lines may follow the end line, but not another event or a second end line.
        if (ended) return fail("text after the end line");
        // The quoted word anywhere in a line makes it the end line, so no event line may contain
        // it.
        if (line.find("\"end\"") != std::string::npos) {
            const auto end = platform::ParseJson(line, &why);
            int frames = 0;
            std::size_t count = 0;
            if (!end || !end->is_object() || !end->contains("end") || !end->contains("events") ||
                !platform::ReadMember(*end, "end", frames) || frames < 0 || !platform::ReadMember(*end, "events", count))
                return fail("bad end line");
            r.frames = frames;
            // Catches lines lost from the middle: an end line counting 5 events after only 4 were
            // read is refused.
            if (count != r.events.size()) return fail("event count does not match");
            ended = true;
            continue;
        }
        auto e = ParseEvent(line, why);
        if (!e) return fail(why);
        // Several events may share a frame; only a step back is refused.
        if (!r.events.empty() && e->frame < r.events.back().frame) return fail("events out of frame order");
        r.events.push_back(*e);
    }
    if (!ended) {
        error = "truncated: no end line after line " + std::to_string(number);
        return std::nullopt;
    }
    // With the events in frame order, the last one stands for all. With 100 frames, an event at
    // frame 100 passes and one at 101 does not.
    if (!r.events.empty() && r.events.back().frame > r.frames) {
        error = "an event lies after the last frame";
        return std::nullopt;
    }
    return r;
}

}  // namespace demo
