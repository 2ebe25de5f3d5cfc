#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// A dynamically typed saved value: nothing, text, 32-bit integer, 32-bit float
// or boolean. Callers pass plain literals (`10`, `2.5f`, `true`, "text");
// a double literal is taken as a float, other integer types as a 32-bit
// integer (clamped), so no call is ambiguous.
class PrefValue {
public:
    using Storage = std::variant<std::monostate, std::string, std::int32_t, float, bool>;

    PrefValue() = default;
    PrefValue(std::string text) : value_(std::move(text)) {}
    PrefValue(std::string_view text) : value_(std::string(text)) {}
    // A null pointer is "no text", like an empty reference.
    PrefValue(const char* text) {
        if (text) value_ = std::string(text);
    }
    PrefValue(std::int32_t v) : value_(v) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, std::int32_t> && !std::same_as<T, char>)
    PrefValue(T v) : value_(ClampToInt(v)) {}
    PrefValue(float v) : value_(v) {}
    PrefValue(double v) : value_(static_cast<float>(v)) {}
    PrefValue(bool v) : value_(v) {}

    [[nodiscard]] bool IsNone() const noexcept { return std::holds_alternative<std::monostate>(value_); }
    [[nodiscard]] bool IsString() const noexcept { return std::holds_alternative<std::string>(value_); }
    [[nodiscard]] bool IsInt() const noexcept { return std::holds_alternative<std::int32_t>(value_); }
    [[nodiscard]] bool IsFloat() const noexcept { return std::holds_alternative<float>(value_); }
    [[nodiscard]] bool IsBool() const noexcept { return std::holds_alternative<bool>(value_); }

    // Lenient reads: the value when it has that type, else the type's default.
    [[nodiscard]] std::string AsString() const;
    [[nodiscard]] std::int32_t AsInt() const noexcept;
    [[nodiscard]] float AsFloat() const noexcept;
    [[nodiscard]] bool AsBool() const noexcept;

    // Text form used when a value is appended to or removed from text:
    // integers in decimal, floats in their shortest form, booleans as
    // "True"/"False", nothing as empty text.
    [[nodiscard]] std::string ToText() const;

    [[nodiscard]] const Storage& storage() const noexcept { return value_; }
    bool operator==(const PrefValue&) const = default;

private:
    template <std::integral T>
    static std::int32_t ClampToInt(T v) noexcept {
        if (std::cmp_greater(v, INT32_MAX)) return INT32_MAX;
        if (std::cmp_less(v, INT32_MIN)) return INT32_MIN;
        return static_cast<std::int32_t>(v);
    }

    Storage value_;
};

// Shortest text that reads back as the same float ("2.5", "0.1").
[[nodiscard]] std::string FloatToText(float value);
