#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/culture.h"

namespace platform {

// One formattable value. Floats and doubles are kept apart because their
// default text differs: 7 and 15 significant digits, the precision each
// holds, so a float's text never shows digits it does not carry. Integers
// stay exact.
class FormatArg {
public:
    enum class Type { Int, UInt, Float, Double, Bool, String };

    template <std::signed_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T v) : type_(Type::Int), int_(static_cast<int64_t>(v)) {}  // NOLINT(google-explicit-constructor)
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T v) : type_(Type::UInt), uint_(static_cast<uint64_t>(v)) {}  // NOLINT(google-explicit-constructor)
    FormatArg(float v) : type_(Type::Float), double_(v) {}                   // NOLINT(google-explicit-constructor)
    FormatArg(double v) : type_(Type::Double), double_(v) {}                 // NOLINT(google-explicit-constructor)
    FormatArg(bool v) : type_(Type::Bool), int_(v ? 1 : 0) {}                // NOLINT(google-explicit-constructor)
    FormatArg(std::string_view v) : type_(Type::String), string_(v) {}       // NOLINT(google-explicit-constructor)
    FormatArg(const std::string& v) : type_(Type::String), string_(v) {}     // NOLINT(google-explicit-constructor)
    FormatArg(const char* v) : type_(Type::String), string_(v ? v : "") {}   // NOLINT(google-explicit-constructor)
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}  // NOLINT(google-explicit-constructor)

    // The text for a format string (the part after ':' in a composite item;
    // empty means the default text). Texts ignore the format.
    [[nodiscard]] std::string Format(std::string_view format, const Culture& culture) const;

    [[nodiscard]] Type type() const noexcept { return type_; }
    [[nodiscard]] int64_t intValue() const noexcept { return int_; }
    [[nodiscard]] uint64_t uintValue() const noexcept { return uint_; }
    [[nodiscard]] double doubleValue() const noexcept { return double_; }
    // Points into the caller's text: a FormatArg lives only for one call.
    [[nodiscard]] std::string_view text() const noexcept { return string_; }

private:
    Type type_;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    double double_ = 0;
    std::string_view string_;
};

// Formats a number with a numeric format string:
//  - standard: Fn (fixed, n decimals, default 2), Nn (grouped), Dn (integer,
//    at least n digits), Gn (general, n significant digits), Xn/xn (hex, ints),
//    Pn (percent, "n %");
//  - custom: '0' and '#' placeholders, '.', ',' (grouping between
//    placeholders, divide by 1000 right before the point or the end), '%',
//    ';' sections (positive;negative;zero), quoted or \escaped literals; every
//    other character is a literal ("0.##k" -> "1.5k").
// Midpoints round away from zero. Doubles are first reduced to 15 significant
// digits (floats to 7), like the common engine runtime, so 1.005 with "F2"
// gives "1.01". A value that rounds to zero never shows a minus sign.
[[nodiscard]] std::string FormatNumber(const FormatArg& value, std::string_view format,
                                       const Culture& culture = Culture::EnUS());

// The value's default text ("G" for numbers, "True"/"False", texts as is).
[[nodiscard]] inline std::string DefaultText(const FormatArg& value, const Culture& culture = Culture::EnUS()) {
    return value.Format("", culture);
}

// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" for
// braces. A missing argument or a malformed item leaves the item's text as is.
[[nodiscard]] std::string FormatComposite(std::string_view composite, std::initializer_list<FormatArg> args,
                                          const Culture& culture = Culture::EnUS());

template <class... Args>
[[nodiscard]] std::string FormatString(std::string_view composite, const Args&... args) {
    return FormatComposite(composite, {FormatArg(args)...});
}

template <class... Args>
[[nodiscard]] std::string FormatStringIn(const Culture& culture, std::string_view composite, const Args&... args) {
    return FormatComposite(composite, {FormatArg(args)...}, culture);
}

}  // namespace platform
