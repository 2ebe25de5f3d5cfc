/*
 * Joins text parts into strings, looking each finished list of parts up in a shared cache so that
 * a recurring list reuses its stored text. A builder comes from instance(), collects parts through
 * operator+, and ends in Dispose(), which hashes the parts, searches the matching bucket, formats
 * only when no entry matches, and puts the builder back in the pool. Pool, ownership and cache sit
 * together in one NonAllocStringState. Part slots outlive a use, so count_, not the vector's size,
 * marks which ones belong to the current text.
 */
#include "framework/utils/non_alloc_string.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "platform/core/static_reset.h"

namespace Keldrath_Game::UI {

namespace {

// A finished text with the exact parts that produced it; the parts are kept so that a lookup can
// confirm a hash match.
struct CacheEntry {
    std::vector<NonAllocString::AnyValue> parts;
    std::unique_ptr<std::string> text;  // boxed so references survive rehashing
};

// 32-bit FNV-1a: xor first, then multiply, with unsigned wraparound. Reading bytes as unsigned
// char keeps those above 127 from being sign-extended.
std::uint32_t TextHash(std::string_view text) noexcept {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// The multiplier is odd, so distinct kinds always get distinct values. This seeds the hash of text
// parts, so "5" added as text and 5 added as a 64-bit integer normally land in different buckets.
std::int32_t KindHash(NonAllocString::ValueKind kind) noexcept {
    return static_cast<std::int32_t>(0x5bd1e995u * (static_cast<std::uint32_t>(kind) + 1u));
}

// Equal hashes are allowed for values that SameAs tells apart: 0 and -0 both give 0 and are
// separated later by their bits. All NaN patterns share one hash.
std::int32_t FloatHash(float value) noexcept {
    if (value == 0.0f) return 0;
    if (std::isnan(value)) return 0x7fc00000;
    return std::bit_cast<std::int32_t>(value);
}

// The returned view points into the caller's buffer and is valid only as long as that is. to_chars
// writes no terminating null, so the length comes from the end pointer.
template <class T>
std::string_view FormatNumber(char (&buffer)[64], T value) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

}  // namespace

// Every pointer in m_instance refers to a builder held by owned, so taking one out of the pool
// does not transfer ownership.
struct NonAllocStringState {
    std::vector<std::unique_ptr<NonAllocString>> owned;  // every builder ever made
    std::vector<NonAllocString*> m_instance;             // the idle ones
    std::unordered_map<std::int32_t, std::vector<CacheEntry>> stringcache;

    static NonAllocStringState& Get() {
        static NonAllocStringState state;
        return state;
    }
    // Builders are created here because the constructor is private and this struct is a friend;
    // std::make_unique could not call it.
    static NonAllocString* Make() { return new NonAllocString(); }
};

// Drops the raw pool pointers before the builders they refer to. Clearing the cache ends the life
// of every text reference handed out by Dispose(), so none may be kept across this point.
KELDRATH_STATIC_RESET(NonAllocString) {
    auto& s = NonAllocStringState::Get();
    s.m_instance.clear();
    s.owned.clear();
    s.stringcache.clear();
}

NonAllocString::~NonAllocString() = default;

// Only the count is reset; old slots stay in place for NextPart() to reuse. Clearing idle_ lets
// the next Dispose() return the builder to the pool. A builder that is never finished stays out of
// the pool until the reset, though owned still holds it.
NonAllocString& NonAllocString::instance() {
    auto& s = NonAllocStringState::Get();
    NonAllocString* builder = nullptr;
    if (s.m_instance.empty()) {
        s.owned.emplace_back(NonAllocStringState::Make());
        builder = s.owned.back().get();
    } else {
        builder = s.m_instance.back();
        s.m_instance.pop_back();
    }
    builder->idle_ = false;
    builder->count_ = 0;
    builder->generatedString_ = nullptr;
    return *builder;
}

// Wipes a reused slot completely, since it may still hold a value from an earlier text. Left as it
// is, the slot is a None part. The reference lasts only until the next call, which may grow the
// vector.
NonAllocString::AnyValue& NonAllocString::NextPart() {
    if (count_ == anyValues_.size()) anyValues_.emplace_back();
    AnyValue& part = anyValues_[count_++];
    part.type = ValueKind::None;
    part.hasObj = false;
    part.obj.clear();
    part.integer = 0;
    part.float2 = 0;
    return part;
}

NonAllocString& NonAllocString::AddText(ValueKind kind, std::string_view text) {
    AnyValue& part = NextPart();
    part.type = kind;
    part.hasObj = true;
    part.obj.assign(text);
    return *this;
}

NonAllocString& NonAllocString::operator+(std::string_view value) {
    return AddText(ValueKind::Text, value);
}

// Null has to be caught here, because building a string_view from a null pointer is undefined.
NonAllocString& NonAllocString::operator+(const char* value) {
    if (value == nullptr) return *this + nullptr;
    return AddText(ValueKind::Text, value);
}

NonAllocString& NonAllocString::operator+(const std::optional<std::string>& value) {
    if (!value) return *this + nullptr;
    return AddText(ValueKind::Text, *value);
}

// An absent value prints nothing but still counts as a part. It changes the hash (123 becomes 123
// * 33 = 4059) and gives the list its own cache entry.
NonAllocString& NonAllocString::operator+(std::nullptr_t) {
    NextPart();
    return *this;
}

NonAllocString& NonAllocString::operator+(int value) {
    NextPart() = AnyValue(static_cast<std::int32_t>(value));
    return *this;
}

NonAllocString& NonAllocString::operator+(float value) {
    NextPart() = AnyValue(value);
    return *this;
}

// Unlike int and float, this type is formatted at once, on cache hits too, and is then compared as
// text.
NonAllocString& NonAllocString::operator+(double value) {
    char buffer[64];
    return AddText(ValueKind::Double, FormatNumber(buffer, value));
}

NonAllocString& NonAllocString::operator+(long value) {
    char buffer[64];
    return AddText(ValueKind::Int64, FormatNumber(buffer, value));
}

NonAllocString& NonAllocString::operator+(long long value) {
    char buffer[64];
    return AddText(ValueKind::Int64, FormatNumber(buffer, value));
}

NonAllocString& NonAllocString::operator+(unsigned value) {
    char buffer[64];
    return AddText(ValueKind::UInt64, FormatNumber(buffer, value));
}

NonAllocString& NonAllocString::operator+(unsigned long value) {
    char buffer[64];
    return AddText(ValueKind::UInt64, FormatNumber(buffer, value));
}

NonAllocString& NonAllocString::operator+(unsigned long long value) {
    char buffer[64];
    return AddText(ValueKind::UInt64, FormatNumber(buffer, value));
}

NonAllocString& NonAllocString::operator+(bool value) {
    return AddText(ValueKind::Bool, value ? "True" : "False");
}

NonAllocString& NonAllocString::operator+(char value) {
    return AddText(ValueKind::Char, std::string_view(&value, 1));
}

// Finishing the nested builder empties it, so adding a builder to itself is ignored. The nested
// text is copied into the part.
NonAllocString& NonAllocString::operator+(NonAllocString& nested) {
    if (&nested == this) return *this;
    const std::string& text = nested.Dispose();
    return AddText(ValueKind::Builder, text);
}

// Works in unsigned arithmetic because signed overflow would be undefined. The order of the
// arguments matters, so the same parts in another order normally hash differently.
std::int32_t NonAllocString::CombineHash(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(a) * 33u) ^
                                     static_cast<std::uint32_t>(b));
}

std::int32_t NonAllocString::AnyValue::GetHashCode() const noexcept {
    if (hasObj) return CombineHash(KindHash(type), static_cast<std::int32_t>(TextHash(obj)));
    if (type == ValueKind::Integer) return CombineHash(integer, 2345);
    if (type == ValueKind::Float) return CombineHash(FloatHash(float2), 4933);
    return 0;
}

bool NonAllocString::AnyValue::SameAs(const AnyValue& other) const noexcept {
    if (type != other.type || hasObj != other.hasObj) return false;
    if (hasObj) return obj == other.obj;
    if (type == ValueKind::Integer) return integer == other.integer;
    if (type == ValueKind::Float)
        return std::bit_cast<std::uint32_t>(float2) == std::bit_cast<std::uint32_t>(other.float2);
    return true;
}

// Starts from a fixed seed, so an empty list hashes to 123. For the single integer 5 the part
// gives (5 * 33) ^ 2345 = 2444, and the list gives 4059 ^ 2444 = 1623.
std::int32_t NonAllocString::ArrayHash() const noexcept {
    std::int32_t h = 123;
    for (std::size_t i = 0; i < count_; ++i) h = CombineHash(h, anyValues_[i].GetHashCode());
    return h;
}

std::string NonAllocString::GetString() const {
    std::string sb;
    char buffer[64];
    for (std::size_t i = 0; i < count_; ++i) {
        const AnyValue& part = anyValues_[i];
        if (part.hasObj) {
            sb += part.obj;
        } else if (part.type == ValueKind::Integer) {
            sb += FormatNumber(buffer, part.integer);
        } else if (part.type == ValueKind::Float) {
            // to_chars would spell these values "nan" and "inf", so they are written out by hand.
            if (std::isnan(part.float2)) {
                sb += "NaN";
            } else if (std::isinf(part.float2)) {
                sb += part.float2 > 0 ? "Infinity" : "-Infinity";
            } else {
                sb += FormatNumber(buffer, part.float2);
            }
        }
    }
    return sb;
}

const std::string& NonAllocString::Dispose() {
    static const std::string kEmpty;
    // A repeated call returns the text already made. An empty text goes through the lookup again,
    // now with no parts, and yields an empty text once more.
    if (generatedString_ && !generatedString_->empty()) return *generatedString_;
    auto& state = NonAllocStringState::Get();
    const std::int32_t h = ArrayHash();

    // The hash alone is not trusted: two part lists may share it.
    const std::string* text = nullptr;
    auto& bucket = state.stringcache[h];
    for (const CacheEntry& entry : bucket) {
        if (entry.parts.size() != count_) continue;
        bool same = true;
        for (std::size_t i = 0; i < count_ && same; ++i)
            same = entry.parts[i].SameAs(anyValues_[i]);
        if (same) {
            text = entry.text.get();
            break;
        }
    }
    if (!text) {
        CacheEntry entry;
        // Copies only the first count_ slots; those beyond are leftovers from longer texts.
        entry.parts.assign(anyValues_.begin(), anyValues_.begin() + static_cast<long>(count_));
        entry.text = std::make_unique<std::string>(GetString());
        // Taken before the entry is moved into the bucket. The move hands over the box, not the
        // string, so the address stays valid.
        text = entry.text.get();
        bucket.push_back(std::move(entry));
    }

    // A builder finished twice must not enter the pool twice, or two callers
    // would share it.
    if (!idle_) {
        idle_ = true;
        state.m_instance.push_back(this);
    }
    count_ = 0;
    generatedString_ = text;
    return text ? *text : kEmpty;
}

std::size_t NonAllocString::PoolSize() noexcept {
    return NonAllocStringState::Get().m_instance.size();
}

// Sums the bucket sizes, since lists with the same hash share one bucket.
std::size_t NonAllocString::CacheSize() noexcept {
    std::size_t n = 0;
    for (const auto& [hash, bucket] : NonAllocStringState::Get().stringcache) n += bucket.size();
    return n;
}

}  // namespace Keldrath_Game::UI
