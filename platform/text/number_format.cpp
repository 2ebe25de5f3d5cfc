/*
 * Turns numbers into text using a culture's separators and sign, driven by standard specifiers
 * such as "N2", custom patterns such as "#,##0.0;(0)" and composite strings such as "{0,8:F1}".
 * FormatComposite parses the placeholders and hands the chosen argument to FormatArg::Format,
 * which settles strings and unformatted booleans itself and sends the rest to FormatNumber. There
 * the value becomes a Decimal, so later scaling and rounding work on decimal digits, not on binary
 * floating point. Fixed, General and Custom take that Decimal by value, round their copy and only
 * then lay out the text. No state is kept between calls.
 */
#include "platform/text/number_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// A decimal number: value = 0.digits * 10^scale, digits without leading or
// trailing zeros ("" is zero).
struct Decimal {
    // Can stay set after rounding has reduced the value to zero, so code that writes a sign also
    // checks zero().
    bool negative = false;
    std::string digits;
    // Position of the decimal point relative to the start of `digits`: 12.5 is "125" with scale 2,
    // 0.05 is "5" with scale -1.
    int scale = 0;
    bool special = false;  // NaN / infinity, text in `digits`

    // Reliable only after Trim, since untrimmed "000" would not count as zero.
    [[nodiscard]] bool zero() const { return digits.empty(); }

    // Restores the invariant after digits change. Dropping trailing zeros leaves the value alone,
    // but each leading zero dropped lowers the scale by one: "0050" with scale 4 becomes "5" with
    // scale 2, still 50. Zero gets scale 0 so that IntegerDigits doesn't pad it.
    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        std::size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        scale -= static_cast<int>(lead);
        if (digits.empty()) scale = 0;
    }

    // Keeps `decimals` digits after the point; midpoints away from zero.
    void RoundToDecimals(int decimals) { RoundAt(scale + decimals); }
    void RoundToSignificant(int count) { RoundAt(count); }

    // Keeps the first `pos` digits, counted from the start of `digits` and not from the point.
    // Only the first dropped digit decides the direction.
    void RoundAt(int pos) {
        if (digits.empty()) return;
        // The cut lies left of a zero that precedes the first digit, so the value is under a tenth
        // of the last kept unit: 0.004 to one decimal has pos -1 and becomes zero.
        if (pos < 0) {
            digits.clear();
            scale = 0;
            return;
        }
        if (pos >= static_cast<int>(digits.size())) return;
        const bool up = digits[static_cast<std::size_t>(pos)] >= '5';
        digits.resize(static_cast<std::size_t>(pos));
        if (up) {
            // Carries through trailing nines. 9.96 to one decimal keeps "99", turns it into "00",
            // gains a leading '1' and scale 2, and is trimmed to "1", which is 10. With pos 0
            // nothing is kept and the inserted '1' is the whole result, so 0.5 rounds to 1.
            int i = pos - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++scale;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        Trim();
    }

    // Digits of the integer part ("" when below 1).
    [[nodiscard]] std::string IntegerDigits() const {
        if (scale <= 0) return "";
        std::string s = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(scale)));
        // Puts back zeros that Trim removed: 1200 is held as "12" with scale 4 and needs two more.
        // The substr above takes at most `scale` characters, so the subtraction can't wrap.
        s.append(static_cast<std::size_t>(scale) - s.size(), '0');
        return s;
    }
    // Digits after the point, without trailing zeros.
    [[nodiscard]] std::string FractionDigits() const {
        std::string s;
        // A negative scale stands for zeros between the point and the first digit: 0.05 has scale
        // -1 and yields "05".
        if (scale < 0) s.append(static_cast<std::size_t>(-scale), '0');
        if (static_cast<int>(digits.size()) > std::max(scale, 0))
            s += digits.substr(static_cast<std::size_t>(std::max(scale, 0)));
        return s;
    }
};

// Starts with the scale equal to the digit count, which places the point after the last digit.
// Trim then reduces 1200 to "12" with scale 4, and 0 to the empty zero form.
Decimal FromInteger(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

Decimal FromFloating(double v, int precision) {
    Decimal d;
    if (std::isnan(v)) {
        d.special = true;
        d.digits = "NaN";
        return d;
    }
    d.negative = std::signbit(v);
    if (std::isinf(v)) {
        d.special = true;
        d.digits = "Infinity";
        return d;
    }
    if (v == 0) {
        // Negative zero loses its sign here.
        d.negative = false;
        return d;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    // buf: d.ddddde[+-]xx
    std::string s(buf);
    const std::size_t e = s.find('e');
    // Collecting only digit characters skips the point, whatever character the C locale uses for
    // it.
    for (std::size_t i = 0; i < e; ++i)
        if (std::isdigit(static_cast<unsigned char>(s[i]))) d.digits += s[i];
    // printf puts one digit before the point while Decimal puts none, hence the extra one: 0.05
    // prints with exponent -02 and gets scale -1.
    d.scale = std::atoi(s.c_str() + e + 1) + 1;
    d.Trim();
    return d;
}

// Writes a separator wherever the number of digits still to come is a nonzero multiple of three,
// so "1234567" is split after the 1 and after the 4.
std::string Group(const std::string& intDigits, const std::string& sep) {
    std::string out;
    const std::size_t n = intDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += intDigits[i];
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += sep;
    }
    return out;
}

// Rounds before choosing the sign, so -0.004 with two decimals gives "0.00" without a minus.
std::string Fixed(Decimal d, int decimals, bool grouped, const Culture& c) {
    d.RoundToDecimals(decimals);
    std::string integer = d.IntegerDigits();
    if (integer.empty()) integer = "0";
    std::string out = d.negative && !d.zero() ? c.negativeSign : "";
    out += grouped ? Group(integer, c.groupSeparator) : integer;
    if (decimals > 0) {
        std::string frac = d.FractionDigits();
        // Only ever lengthens: after rounding, the fraction has at most `decimals` digits.
        frac.resize(static_cast<std::size_t>(decimals), '0');
        out += c.decimalSeparator + frac;
    }
    return out;
}

// Rounds first because a carry can change the exponent and with it the notation: 999.96 at
// precision 3 becomes 1000, exponent 3 is no longer below 3, and the result is "1E+03". Expects a
// precision of at least 1.
std::string General(Decimal d, int precision, const Culture& c) {
    d.RoundToSignificant(precision);
    if (d.zero()) return "0";
    std::string out = d.negative ? c.negativeSign : "";
    const int exponent = d.scale - 1;
    // Plain notation covers exponents from -4 to precision - 1, so 0.0001 is written out while
    // 0.00001 becomes "1E-05".
    if (exponent > -5 && exponent < precision) {
        std::string integer = d.IntegerDigits();
        out += integer.empty() ? "0" : integer;
        const std::string frac = d.FractionDigits();
        if (!frac.empty()) out += c.decimalSeparator + frac;
        return out;
    }
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += c.decimalSeparator + d.digits.substr(1);
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + buf;
}

// ---- custom patterns -------------------------------------------------------

std::vector<std::string> SplitSections(std::string_view f) {
    std::vector<std::string> sections(1);
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char ch = f[i];
        if (ch == '\\' && i + 1 < f.size()) {
            sections.back() += f.substr(i, 2);
            ++i;
        } else if (ch == '\'' || ch == '"') {
            const std::size_t end = f.find(ch, i + 1);
            const std::size_t stop = end == std::string_view::npos ? f.size() : end + 1;
            sections.back() += f.substr(i, stop - i);
            i = stop - 1;
        } else if (ch == ';') {
            sections.emplace_back();
        } else {
            sections.back() += ch;
        }
    }
    return sections;
}

// One piece of a parsed pattern: a digit placeholder, the decimal point, or text to copy.
struct Item {
    enum Kind { Digit, Point, Literal } kind;
    char placeholder = 0;  // '0' or '#'
    std::string text;
};

// Works in two passes, because rounding and digit alignment need the placeholder counts of the
// whole section before any output. `withSign` is false when the section itself expresses the sign.
std::string Custom(Decimal d, std::string_view pattern, const Culture& c, bool withSign) {
    // Pass 1: items and layout.
    std::vector<Item> items;
    bool seenPoint = false, grouping = false, seenDigit = false;
    // A comma's meaning depends on what follows, so it waits in pendingCommas. Before another
    // integer placeholder it turns on grouping; before the point, most other text or the end it
    // divides by 1000. "#,##0,K" does both: 1234567 gives "1,235K".
    int scaleCommas = 0, pendingCommas = 0, percent = 0, permille = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if (ch == '0' || ch == '#') {
            if (pendingCommas > 0 && !seenPoint) grouping = true;
            pendingCommas = 0;
            seenDigit = true;
            items.push_back({Item::Digit, ch, {}});
        } else if (ch == '.' && !seenPoint) {
            seenPoint = true;
            scaleCommas += pendingCommas;
            pendingCommas = 0;
            items.push_back({Item::Point, 0, {}});
        } else if (ch == ',') {
            // Commas before the first placeholder or after the point have no effect.
            if (seenDigit && !seenPoint) ++pendingCommas;
        } else if (ch == '\\' && i + 1 < pattern.size()) {
            items.push_back({Item::Literal, 0, std::string(1, pattern[++i])});
        } else if (ch == '\'' || ch == '"') {
            const std::size_t end = pattern.find(ch, i + 1);
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            items.push_back({Item::Literal, 0, std::string(pattern.substr(i + 1, stop - i - 1))});
            i = stop;
        } else {
            if (ch == '%') ++percent;
            if (pattern.substr(i, 3) == "\u2030") {  // per mille sign
                ++permille;
                items.push_back({Item::Literal, 0, "\u2030"});
                // The sign takes three bytes in UTF-8; the loop's own increment covers the third.
                i += 2;
                continue;
            }
            items.push_back({Item::Literal, 0, std::string(1, ch)});
        }
        // Commas followed by something other than a placeholder scale the value.
        if (ch != ',' && ch != '0' && ch != '#' && ch != '.' && !seenPoint) {
            scaleCommas += pendingCommas;
            pendingCommas = 0;
        }
    }
    if (!seenPoint) scaleCommas += pendingCommas;

    // Minimum widths follow from where the '0's stand. In the integer part the count runs from the
    // first '0' to the point, so "0##" needs three digits; in the fraction it runs up to the last
    // '0', so "0.0#0#" needs three and allows four.
    int intPlaceholders = 0, minInt = 0, fracPlaceholders = 0, minFrac = 0;
    {
        bool point = false, zeroSeen = false;
        for (const Item& it : items) {
            if (it.kind == Item::Point) point = true;
            if (it.kind != Item::Digit) continue;
            if (!point) {
                ++intPlaceholders;
                if (it.placeholder == '0') zeroSeen = true;
                if (zeroSeen) ++minInt;
            } else {
                ++fracPlaceholders;
                if (it.placeholder == '0') minFrac = fracPlaceholders;
            }
        }
    }

    // Scaling must precede rounding, so that 0.256 with "0.0%" keeps its digits and gives "25.6%".
    // Zero is skipped because a positive scale would make IntegerDigits return padding zeros.
    if (!d.zero()) d.scale += 2 * percent + 3 * permille - 3 * scaleCommas;
    d.RoundToDecimals(fracPlaceholders);

    std::string integer = d.IntegerDigits();
    if (static_cast<int>(integer.size()) < minInt) integer.insert(0, minInt - integer.size(), '0');
    std::string frac = d.FractionDigits();
    if (static_cast<int>(frac.size()) < minFrac) frac.resize(static_cast<std::size_t>(minFrac), '0');

    std::string out = withSign && d.negative && !d.zero() ? c.negativeSign : "";
    int intSeen = 0, fracSeen = 0;
    bool point = false;
    const int len = static_cast<int>(integer.size());
    for (const Item& it : items) {
        switch (it.kind) {
            case Item::Literal: out += it.text; break;
            case Item::Point:
                point = true;
                // The separator depends on the digits left, so 3 with "0.##" prints as "3".
                if (!frac.empty()) out += c.decimalSeparator;
                break;
            case Item::Digit:
                if (!point) {
                    ++intSeen;
                    if (grouping) {
                        // With grouping, the whole integer is written at the first placeholder and
                        // the later integer placeholders add nothing.
                        if (intSeen == 1) out += Group(integer, c.groupSeparator);
                        break;
                    }
                    const int remaining = intPlaceholders - intSeen;  // placeholders to the right
                    // Digits align to the right of the placeholders, and any excess goes out at
                    // the first one. 12345 with "00-00" writes "1" early, then "23-45", giving
                    // "123-45".
                    if (intSeen == 1 && len > intPlaceholders) out += integer.substr(0, len - intPlaceholders);
                    const int idx = len - 1 - remaining;
                    // A negative index means a '#' with no digit to show; places required by '0'
                    // were already padded.
                    if (idx >= 0) out += integer[static_cast<std::size_t>(idx)];
                } else {
                    if (fracSeen < static_cast<int>(frac.size())) out += frac[static_cast<std::size_t>(fracSeen)];
                    ++fracSeen;
                }
                break;
        }
    }
    if (intPlaceholders == 0 && len > 0) {
        // No integer placeholders ("#.00" style without a leading '#'): digits go first.
        out.insert(withSign && d.negative && !d.zero() ? c.negativeSign.size() : 0, integer);
    }
    return out;
}

// Accepts one letter with up to two digits; a precision of -1 means none was given, which differs
// from an explicit 0. The letter isn't checked against the supported ones here.
bool StandardSpec(std::string_view f, char& letter, int& precision) {
    if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    precision = -1;
    if (f.size() > 1) {
        precision = 0;
        for (char ch : f.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
            precision = precision * 10 + (ch - '0');
        }
    }
    letter = f[0];
    return true;
}

}  // namespace

// Strings ignore the format. A boolean given a format is treated as a number through its integer
// value.
std::string FormatArg::Format(std::string_view format, const Culture& culture) const {
    if (type_ == Type::String) return std::string(string_);
    if (type_ == Type::Bool && format.empty()) return int_ ? "True" : "False";
    if (format.empty()) format = "G";
    return FormatNumber(*this, format, culture);
}

std::string FormatNumber(const FormatArg& value, std::string_view format, const Culture& c) {
    using T = FormatArg::Type;
    if (value.type() == T::String) return std::string(value.text());
    const bool integral = value.type() == T::Int || value.type() == T::UInt || value.type() == T::Bool;
    const bool isFloat = value.type() == T::Float;
    const int defaultPrecision = integral ? 0 : isFloat ? 7 : 15;
    Decimal d;
    if (value.type() == T::UInt) {
        d = FromInteger(value.uintValue(), false);
    } else if (integral) {
        const int64_t v = value.intValue();
        // Negating in unsigned arithmetic avoids signed overflow for the smallest int64_t, whose
        // magnitude 9223372036854775808 doesn't fit in int64_t.
        d = FromInteger(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), v < 0);
    } else {
        d = FromFloating(value.doubleValue(), defaultPrecision);
    }
    // Must come before any rounding or layout, since `digits` holds a word here. The format is
    // ignored, and only infinity can carry a sign.
    if (d.special) return d.digits == "NaN" ? "NaN" : (d.negative ? c.negativeSign : "") + d.digits;
    if (format.empty()) format = "G";

    char letter = 0;
    int precision = -1;
    if (StandardSpec(format, letter, precision)) {
        switch (letter) {
            case 'F': case 'f': return Fixed(d, precision < 0 ? 2 : precision, false, c);
            case 'N': case 'n': return Fixed(d, precision < 0 ? 2 : precision, true, c);
            case 'P': case 'p': {
                // Multiplies by 100 by moving the point: 0.256 with "P1" gives "25.6 %". Zero must
                // keep scale 0 or it would print as "00".
                if (!d.zero()) d.scale += 2;
                return Fixed(d, precision < 0 ? 2 : precision, true, c) + " %";
            }
            case 'G': case 'g': {
                // Integers without a precision print in full and don't switch to an exponent; "G3"
                // does go through General, so 12345 becomes "1.23E+04".
                if (integral && precision <= 0) return (d.negative && !d.zero() ? c.negativeSign : "") +
                                                       (d.zero() ? "0" : d.IntegerDigits());
                return General(d, precision <= 0 ? defaultPrecision : precision, c);
            }
            case 'D': case 'd': {
                // Integers only in the runtime; other values are rounded first.
                d.RoundToDecimals(0);
                std::string digits = d.zero() ? "0" : d.IntegerDigits();
                // The precision counts digits without the sign: -42 with "D5" gives "-00042".
                if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
                return (d.negative && !d.zero() ? c.negativeSign : "") + digits;
            }
            case 'X': case 'x': {
                if (!integral) break;
                // Negative values show their 64-bit two's complement, so -1 prints sixteen F
                // digits.
                const uint64_t bits = value.type() == T::UInt ? value.uintValue()
                                                              : static_cast<uint64_t>(value.intValue());
                char buf[32];
                std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
                std::string s(buf);
                if (precision > static_cast<int>(s.size())) s.insert(0, precision - s.size(), '0');
                return s;
            }
            // Letters without a case are then read as a custom pattern.
            default: break;
        }
    }

    const std::vector<std::string> sections = SplitSections(format);
    if (sections.size() == 1) return Custom(d, sections[0], c, true);
    // With a negative section the section supplies the sign; an empty section
    // falls back to the first. Zero is decided on the unrounded value.
    if (d.zero() && sections.size() >= 3 && !sections[2].empty()) return Custom(d, sections[2], c, false);
    if (d.negative && !sections[1].empty()) {
        // Clears the sign because the pattern expresses it: -5 with "0;(0)" gives "(5)". If the
        // second section is empty, the first is used with a minus sign.
        d.negative = false;
        return Custom(d, sections[1], c, false);
    }
    return Custom(d, sections[0], c, true);
}

// Expands {index[,alignment][:format]}. Doubled braces give one brace, and a lone '}' is kept.
// Malformed items and indexes beyond the arguments are copied to the output unchanged.
std::string FormatComposite(std::string_view s, std::initializer_list<FormatArg> args, const Culture& culture) {
    std::string out;
    out.reserve(s.size() + 16);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '}') {
            out += '}';
            if (i + 1 < s.size() && s[i + 1] == '}') ++i;
            continue;
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' ends the item, so a format can't contain one. Without any, the rest of the
        // string is copied as it stands.
        const std::size_t close = s.find('}', i);
        if (close == std::string_view::npos) {
            out += s.substr(i);
            break;
        }
        const std::string_view item = s.substr(i + 1, close - i - 1);
        std::size_t p = 0;
        std::size_t index = 0;
        bool ok = p < item.size() && std::isdigit(static_cast<unsigned char>(item[p]));
        while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p]))) index = index * 10 + (item[p++] - '0');
        int alignment = 0;
        if (ok && p < item.size() && item[p] == ',') {
            ++p;
            const bool left = p < item.size() && item[p] == '-';
            if (left) ++p;
            ok = p < item.size() && std::isdigit(static_cast<unsigned char>(item[p]));
            while (p < item.size() && std::isdigit(static_cast<unsigned char>(item[p]))) alignment = alignment * 10 + (item[p++] - '0');
            if (left) alignment = -alignment;
        }
        std::string_view fmt;
        if (ok && p < item.size()) {
            // Whatever follows the index and alignment must start with ':', so "{0 }" counts as
            // malformed.
            if (item[p] == ':') fmt = item.substr(p + 1);
            else ok = false;
        }
        if (!ok || index >= args.size()) {
            out += s.substr(i, close - i + 1);
            i = close;
            continue;
        }
        std::string text = (args.begin() + index)->Format(fmt, culture);
        // Width is a minimum in bytes and longer text isn't cut. Positive alignment pads on the
        // left, negative on the right: 2.5 with "{0,-6:F1}" gives "2.5" and three spaces.
        const auto width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            if (alignment > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

}  // namespace platform
