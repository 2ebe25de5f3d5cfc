/*
 * Chains one running 64-bit value through the objects the world visits and then the save text, so
 * the visiting order counts as much as the values. SaveText supplies the text for StateHash, and
 * HashText turns the result into a string that can be compared or pinned. Nothing is kept between
 * calls.
 */
#include "demo/state_hash.h"

#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/physics/rigidbody.h"

namespace demo {

namespace {

constexpr std::uint64_t kOffset = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

// FNV-1a over the bytes; floats are hashed by their bits, so the hash pins
// the results exactly, as a replay must reproduce them.
std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // An empty range returns h unchanged, so an empty name or save adds nothing.
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * kPrime;
    return h;
}

template <class T>
std::uint64_t MixValue(std::uint64_t h, const T& value) {
    // Takes the raw bytes of the value, so T must have no padding; 0.0f and -0.0f hash
    // differently.
    return Mix(h, &value, sizeof value);
}

}  // namespace

std::uint64_t StateHash(platform::World& world, std::string_view save) {
    std::uint64_t h = kOffset;
    world.ForEachObject([&](platform::GameObject& object) {
        h = Mix(h, object.name.data(), object.name.size());
        h = MixValue(h, object.activeInHierarchy());
        const auto p = object.transform().position();
        const auto q = object.transform().rotation();
        h = MixValue(h, p.x), h = MixValue(h, p.y), h = MixValue(h, p.z);
        h = MixValue(h, q.x), h = MixValue(h, q.y), h = MixValue(h, q.z), h = MixValue(h, q.w);
        // An object without a body adds nothing here; reordering these values changes every pinned
        // hash.
        for (auto* body : object.GetComponents<platform::Rigidbody>()) {
            const auto bp = body->position();
            const auto v = body->velocity();
            const auto w = body->angularVelocity();
            for (float f : {bp.x, bp.y, bp.z, v.x, v.y, v.z, w.x, w.y, w.z}) h = MixValue(h, f);
        }
    });
    return Mix(h, save.data(), save.size());
}

std::string SaveText(platform::World& world) {
    return world.files().ReadText(world.files().DataPath() + "/Save.json").value_or("");
}

std::string HashText(std::uint64_t hash) {
    char text[17];
    // Sixteen digits and the terminator fill the buffer; 255 becomes "00000000000000ff".
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace demo
