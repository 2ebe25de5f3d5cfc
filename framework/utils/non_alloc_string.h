#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrath_Game::UI {

// Builds a text from parts without making a new string each time the same text
// recurs: builders wait in a pool and finished texts are cached by a hash of
// their parts. Usual call, one expression:
//   const std::string& s = NonAllocString::instance() + "Lvl " + level;
// Converting to text finishes the builder and returns it to the pool; keep the
// text, drop the builder. Cached texts live until the next world starts.
class NonAllocString {
  public:
    // Runtime kind of a part's value.
    enum class ValueKind : std::uint8_t {
        None,  // no value (an absent text)
        Text,
        Integer,  // signed 32-bit
        Float,
        Builder,  // a nested builder, already finished into text
        Double,
        Int64,
        UInt64,
        Bool,
        Char,
    };

    // One part. Text and other objects keep their text form in `obj`; integers
    // and floats are stored unconverted and formatted only on a cache miss.
    struct AnyValue {
        ValueKind type = ValueKind::None;
        bool hasObj = false;
        std::string obj;
        std::int32_t integer = 0;
        float float2 = 0;

        AnyValue() = default;
        AnyValue(std::int32_t value) : type(ValueKind::Integer), integer(value) {}
        AnyValue(float value) : type(ValueKind::Float), float2(value) {}
        explicit operator std::int32_t() const noexcept { return integer; }
        explicit operator float() const noexcept { return float2; }

        [[nodiscard]] std::int32_t GetHashCode() const noexcept;
        // Same kind and same value; floats compare by bit pattern so 0 and -0,
        // which print differently, stay apart.
        [[nodiscard]] bool SameAs(const AnyValue& other) const noexcept;
    };

    NonAllocString(const NonAllocString&) = delete;
    NonAllocString& operator=(const NonAllocString&) = delete;
    ~NonAllocString();

    // An idle builder from the pool (a new one when the pool is empty), with no
    // parts and no finished text.
    [[nodiscard]] static NonAllocString& instance();

    NonAllocString& operator+(std::string_view value);
    NonAllocString& operator+(const std::string& value) { return *this + std::string_view(value); }
    NonAllocString& operator+(const char* value);
    NonAllocString& operator+(const std::optional<std::string>& value);
    NonAllocString& operator+(std::nullptr_t);
    NonAllocString& operator+(int value);
    NonAllocString& operator+(float value);
    NonAllocString& operator+(double value);
    NonAllocString& operator+(long value);
    NonAllocString& operator+(long long value);
    NonAllocString& operator+(unsigned value);
    NonAllocString& operator+(unsigned long value);
    NonAllocString& operator+(unsigned long long value);
    NonAllocString& operator+(bool value);
    NonAllocString& operator+(char value);
    // Finishes `nested` first; its text becomes the part.
    NonAllocString& operator+(NonAllocString& nested);

    // Finishes the builder (returns it to the pool) and gives the text, which
    // stays valid until the next world starts.
    const std::string& Dispose();
    const std::string& ToString() { return Dispose(); }
    operator const std::string&() { return Dispose(); }

    // The text of the current parts, built fresh.
    [[nodiscard]] std::string GetString() const;
    [[nodiscard]] std::int32_t ArrayHash() const noexcept;
    [[nodiscard]] static std::int32_t CombineHash(std::int32_t a, std::int32_t b) noexcept;

    [[nodiscard]] const std::vector<AnyValue>& anyValues() const noexcept { return anyValues_; }
    [[nodiscard]] std::size_t partCount() const noexcept { return count_; }
    [[nodiscard]] const std::string* generatedString() const noexcept { return generatedString_; }

    // Observers for tests and the developer panel.
    [[nodiscard]] static std::size_t PoolSize() noexcept;
    [[nodiscard]] static std::size_t CacheSize() noexcept;

  private:
    NonAllocString() = default;
    AnyValue& NextPart();
    NonAllocString& AddText(ValueKind kind, std::string_view text);

    // Slots are reused between uses so their strings keep their capacity;
    // only the first count_ are parts.
    std::vector<AnyValue> anyValues_;
    std::size_t count_ = 0;
    const std::string* generatedString_ = nullptr;
    bool idle_ = false;

    friend struct NonAllocStringState;
};

}  // namespace Keldrath_Game::UI
