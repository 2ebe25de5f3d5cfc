/*
 * Does calendar arithmetic, formatting and parsing on one count of ticks since midnight on 1
 * January of year 1, with a kind carried beside it. Getters split the count anew on each call,
 * FromParts builds it from calendar fields, and the Add methods saturate at both ends of the
 * range. Formatting and parsing both send the format through ExpandStandard and Tokenize, so they
 * share one pattern language. Building from parts clamps bad values, while parsing rejects them
 * and writes its result only on success.
 */
#include "platform/text/date_time.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/text/culture.h"

namespace platform {

namespace {

// Entry m - 1 holds the days before month m and entry m the days up to its end, which is why there
// are 13 entries. The last one is the length of the year.
constexpr std::array<int, 13> kDaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// The low 62 bits of the packed form hold the ticks and the two bits above them the kind. ToBinary
// and FromBinary must agree on this split, since saved values depend on it.
constexpr int64_t kTicksMask = 0x3FFFFFFFFFFFFFFF;
constexpr uint64_t kLocalFlag = 0x8000000000000000ull;
constexpr int kKindShift = 62;

// Counts the days of all finished years, with a leap day for every fourth year except centuries
// not divisible by 400. For 2001 that is 2000 * 365 + 500 - 20 + 5 = 730485. The year must be at
// least 1.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Parts {
    int year, month, day, dayOfYear;
};

// Peels off whole 400-year, 100-year, 4-year and 1-year blocks from the zero-based day number;
// what is left in n is the zero-based day of the year.
Parts SplitDate(int64_t ticks) {
    int64_t n = ticks / TimeSpan::kTicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year block has n = 146096, and 146096 / 36524 is 4. That day still
    // belongs to the fourth century, index 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // The same happens on the last day of a leap year: 1460 / 365 is 4, but the day belongs to the
    // fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    Parts p{};
    p.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    p.dayOfYear = static_cast<int>(n) + 1;
    // The fourth year of a block is leap unless the block closes a century that does not close the
    // 400 years. 1900 has y4 = 24 and y100 = 2, so it is not leap; 2000 has y100 = 3 and is.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so n / 32 + 1 never lies past the right month and the loop
    // only has to move forward. Day 59 starts at month 2; in a common year 59 >= 59 moves it to 1
    // March, in a leap year it stays and gives 29 February.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m]) ++m;
    p.month = m;
    p.day = static_cast<int>(n) - days[m - 1] + 1;
    return p;
}

int64_t ClampTicks(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::kMaxTicks); }

// Rounds to whole milliseconds, half away from zero: a date moved by a
// fractional amount lands on the same tick count on every run, so saved timers
// (timed chests, quests) read back equal.
int64_t ScaledTicks(double value, double msPerUnit) {
    const double ms = value * msPerUnit;
    // Adding a half and cutting towards zero on each side turns 1.5 into 2 and -1.5 into -2.
    const double rounded = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
    const double ticks = rounded * TimeSpan::kTicksPerMillisecond;
    // Converting a double that does not fit in int64_t is undefined, so the value is limited
    // first. The limit lies beyond the whole date range, so AddTicks still saturates.
    return static_cast<int64_t>(std::clamp(ticks, -4.0e18, 4.0e18));
}

// ---- format tokens ---------------------------------------------------------

enum class TokKind { Field, Literal, DateSep, TimeSep };
// field and count belong to Field tokens and text to Literal ones. Separator tokens carry nothing,
// because their text comes from the culture when the token is used.
struct Token {
    TokKind kind;
    char field = 0;
    int count = 0;
    std::string text;
};

bool IsField(char c) { return std::string_view("dfFghHKmMstyz").find(c) != std::string_view::npos; }

// Splits a custom pattern into runs of one field letter, separators and fixed text. "dd" becomes
// one field with count 2, and letters that are no field letters stay as text without quotes.
std::vector<Token> Tokenize(std::string_view f) {
    std::vector<Token> out;
    // Joins neighbouring text, so the space and the quoted word in "ss 'GMT'" become one literal.
    auto literal = [&](std::string_view s) {
        if (!out.empty() && out.back().kind == TokKind::Literal) out.back().text += s;
        else out.push_back({TokKind::Literal, 0, 0, std::string(s)});
    };
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (IsField(c)) {
            std::size_t j = i;
            while (j < f.size() && f[j] == c) ++j;
            out.push_back({TokKind::Field, c, static_cast<int>(j - i), {}});
            i = j;
        } else if (c == '\'' || c == '"') {
            std::size_t j = i + 1;
            std::string text;
            while (j < f.size() && f[j] != c) {
                // A backslash inside quotes keeps the next character as it is, even the closing
                // quote.
                if (f[j] == '\\' && j + 1 < f.size()) ++j;
                text += f[j++];
            }
            literal(text);
            // Steps over the closing quote. If it is missing, the rest of the format was taken as
            // text and i now lies past the end, which ends the loop.
            i = j + 1;
        } else if (c == '\\') {
            if (i + 1 < f.size()) literal(f.substr(i + 1, 1));
            i += 2;
        } else if (c == '%') {
            // A percent sign adds nothing itself, but it makes the format two characters long.
            // "%d" thus escapes ExpandStandard and means the day alone, where "d" means the short
            // date pattern.
            ++i;
        } else if (c == ':') {
            out.push_back({TokKind::TimeSep, 0, 0, {}});
            ++i;
        } else if (c == '/') {
            out.push_back({TokKind::DateSep, 0, 0, {}});
            ++i;
        } else {
            literal(f.substr(i, 1));
            ++i;
        }
    }
    return out;
}

// A one-letter format names a standard pattern; some of them are
// culture-independent and switch to the invariant culture.
std::string ExpandStandard(std::string_view format, const Culture& c, const Culture*& use) {
    // Set before any return, so the caller can rely on the pointer for custom formats as well.
    use = &c;
    if (format.size() != 1) return std::string(format);
    switch (format[0]) {
        case 'd': return c.shortDatePattern;
        case 'D': return c.longDatePattern;
        case 't': return c.shortTimePattern;
        case 'T': return c.longTimePattern;
        case 'f': return c.longDatePattern + " " + c.shortTimePattern;
        case 'F': return c.longDatePattern + " " + c.longTimePattern;
        case 'g': return c.shortDatePattern + " " + c.shortTimePattern;
        case 'G': return c.shortDatePattern + " " + c.longTimePattern;
        case 'M': case 'm': return "MMMM d";
        case 'Y': case 'y': return "MMMM yyyy";
        // The separators are quoted in the culture-independent patterns, so they come out the same
        // whatever culture was asked for.
        case 'o': case 'O': use = &Culture::Invariant(); return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's': use = &Culture::Invariant(); return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        // The Z is plain text here: it is written for any kind and does not set the kind when
        // read.
        case 'u': use = &Culture::Invariant(); return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'r': case 'R': use = &Culture::Invariant(); return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        // Any other single letter is used as a custom pattern, so "H" gives the hour.
        default: return std::string(format);
    }
}

// Pads with zeros after the sign and never shortens: 7 with two digits gives "07", 2024 with two
// digits stays "2024".
void AppendNumber(std::string& out, int64_t value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// ---- parsing ---------------------------------------------------------------

struct Cursor {
    // Only a view, so the parsed text must outlive the cursor. The position i never passes the
    // end, which the length checks below rely on when they subtract it.
    std::string_view s;
    std::size_t i = 0;
    [[nodiscard]] bool done() const { return i >= s.size(); }
    // Takes as many digits as it can up to maxN and leaves the rest for the next token. Digits
    // already read stay consumed when there are too few, so a failure has to end the parse.
    bool Digits(int minN, int maxN, int& value) {
        int n = 0;
        value = 0;
        while (n < maxN && i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        return n >= minN;
    }
    bool MatchNoCase(std::string_view word) {
        // An empty word never matches, so an empty designator cannot succeed without reading
        // anything. The length check also keeps the loop inside the text.
        if (word.empty() || s.size() - i < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(s[i + k])) != std::tolower(static_cast<unsigned char>(word[k])))
                return false;
        i += word.size();
        return true;
    }
    bool Literal(std::string_view lit) {
        for (char c : lit) {
            if (std::isspace(static_cast<unsigned char>(c))) {
                // A space in the pattern accepts one or more whitespace characters of any sort,
                // but not none. Other characters must match exactly, including their case.
                if (i >= s.size() || !std::isspace(static_cast<unsigned char>(s[i]))) return false;
                while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            } else {
                if (i >= s.size() || s[i] != c) return false;
                ++i;
            }
        }
        return true;
    }
    template <std::size_t N>
    int Name(const std::array<std::string, N>& names) {
        // Longest match first so "June" is not read as "Jun".
        int best = -1;
        std::size_t bestLen = 0;
        for (std::size_t k = 0; k < N; ++k) {
            const std::string& w = names[k];
            // Skips names that cannot beat the best match so far, so among equally long matches
            // the first one wins.
            if (w.size() <= bestLen || s.size() - i < w.size()) continue;
            std::size_t save = i;
            if (MatchNoCase(w)) {
                best = static_cast<int>(k);
                bestLen = w.size();
            }
            // A match moves the cursor, so it is put back to test each name from the same place.
            // Only the winner's length is added at the end; without a match the cursor stays put.
            i = save;
        }
        i += bestLen;
        return best;
    }
};

// Reads the text token by token and gives up at the first one that does not fit, leaving out
// untouched, so callers can try several formats in a row.
bool ParseWith(std::string_view text, std::string_view format, const Culture& culture, DateTime& out) {
    const Culture* c = &culture;
    const std::string pattern = ExpandStandard(format, culture, c);
    Cursor cur{text};
    // Fields the format does not name keep these values: "HH:mm" on "14:30" gives 14:30 on 1
    // January of year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    int pm = -1;  // -1 no designator, 0 am, 1 pm
    bool twelveHour = false;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetTicks = 0;
    bool hasOffset = false;

    // Serves both offset fields. K passes true and accepts a Z, an offset or nothing at all; z
    // passes false and insists on a signed offset.
    auto parseOffset = [&](bool allowZ) {
        if (allowZ && cur.Literal("Z")) {
            kind = DateTimeKind::Utc;
            return true;
        }
        if (cur.done() || (cur.s[cur.i] != '+' && cur.s[cur.i] != '-')) return !allowZ ? false : true;
        const int sign = cur.s[cur.i++] == '-' ? -1 : 1;
        int h = 0, m = 0;
        if (!cur.Digits(1, 2, h)) return false;
        // The minutes are optional, but a colon must be followed by exactly two digits. "+2",
        // "+02" and "+02:30" are all accepted.
        if (cur.Literal(":") && !cur.Digits(2, 2, m)) return false;
        offsetTicks = sign * (h * TimeSpan::kTicksPerHour + m * TimeSpan::kTicksPerMinute);
        hasOffset = true;
        return true;
    };

    for (const Token& t : Tokenize(pattern)) {
        bool ok = true;
        switch (t.kind) {
            case TokKind::Literal: ok = cur.Literal(t.text); break;
            case TokKind::DateSep: ok = cur.Literal(c->dateSeparator); break;
            case TokKind::TimeSep: ok = cur.Literal(c->timeSeparator); break;
            case TokKind::Field:
                switch (t.field) {
                    case 'd':
                        // One or two letters read the number. Longer fields read a weekday name,
                        // which only has to be a known one; the date comes from the other fields.
                        if (t.count <= 2) ok = cur.Digits(1, 2, day);
                        else ok = (t.count == 3 ? cur.Name(c->abbreviatedDayNames) : cur.Name(c->dayNames)) >= 0;
                        break;
                    case 'M':
                        if (t.count <= 2) {
                            ok = cur.Digits(1, 2, month);
                        } else {
                            const int m = t.count == 3 ? cur.Name(c->abbreviatedMonthNames) : cur.Name(c->monthNames);
                            ok = m >= 0;
                            month = m + 1;
                        }
                        break;
                    case 'y':
                        if (t.count <= 2) {
                            ok = cur.Digits(1, 2, year);
                            // Two-digit years up to 29 fall in the 2000s and the others in the
                            // 1900s: 29 gives 2029, 30 gives 1930.
                            year += year <= 29 ? 2000 : 1900;
                        } else {
                            // "yyyy" needs four digits, while "yyy" takes three or four.
                            ok = cur.Digits(t.count, std::max(4, t.count), year);
                        }
                        break;
                    case 'H': ok = cur.Digits(1, 2, hour); break;
                    case 'h': ok = cur.Digits(1, 2, hour); twelveHour = true; break;
                    case 'm': ok = cur.Digits(1, 2, minute); break;
                    case 's': ok = cur.Digits(1, 2, second); break;
                    case 'f':
                    case 'F': {
                        int n = 0;
                        int64_t v = 0;
                        while (n < t.count && !cur.done() && std::isdigit(static_cast<unsigned char>(cur.s[cur.i]))) {
                            v = v * 10 + (cur.s[cur.i++] - '0');
                            ++n;
                        }
                        // f demands every digit of its count; F takes those that are there, even
                        // none.
                        if (t.field == 'f' && n < t.count) ok = false;
                        // Scales the digits read to ticks, seven decimal places of a second. ".5"
                        // gives v = 5 after one digit and becomes 5000000.
                        for (int k = n; k < 7; ++k) v *= 10;
                        fraction = v;
                        break;
                    }
                    case 't':
                        // In a culture without designators the field reads nothing and pm stays
                        // -1.
                        if (c->amDesignator.empty() && c->pmDesignator.empty()) break;
                        if (t.count == 1) {
                            if (cur.MatchNoCase(c->amDesignator.substr(0, 1))) pm = 0;
                            else if (cur.MatchNoCase(c->pmDesignator.substr(0, 1))) pm = 1;
                            else ok = false;
                        } else {
                            if (cur.MatchNoCase(c->amDesignator)) pm = 0;
                            else if (cur.MatchNoCase(c->pmDesignator)) pm = 1;
                            else ok = false;
                        }
                        break;
                    case 'K': ok = parseOffset(true); break;
                    case 'z': ok = parseOffset(false); break;
                    default: ok = false;  // era 'g' is not read back
                }
        }
        if (!ok) return false;
    }
    // Text left over after the last token is a failure, so a date with a time does not pass for a
    // date alone.
    if (!cur.done()) return false;

    if (twelveHour && pm >= 0) {
        if (hour < 1 || hour > 12) return false;
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
        // 12 and 1 PM gives 13.
        hour = hour % 12 + (pm == 1 ? 12 : 0);
    } else if (pm == 1 && hour < 12) {
        // A 24-hour field combined with PM: 5 becomes 17, while 13 is left alone.
        hour += 12;
    }
    // Must come before FromParts, which would quietly turn 31 February into the last day of the
    // month. The month is checked before DaysInMonth for the same reason, as that clamps it too.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return false;
    // The fraction is added as ticks because FromParts goes no finer than milliseconds.
    int64_t ticks = DateTime::FromParts(year, month, day, hour, minute, second).Ticks() + fraction;
    if (hasOffset) {
        // The text gives local time ahead of UTC by the offset, so 14:00+02:00 becomes 12:00 UTC.
        ticks -= offsetTicks;
        kind = DateTimeKind::Utc;
    }
    // The offset can push a valid date out of range, such as midnight on the first day of year 1
    // at +01:00.
    if (ticks < 0 || ticks > DateTime::kMaxTicks) return false;
    out = DateTime(ticks, kind);
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

// ---- calendar --------------------------------------------------------------

bool DateTime::IsLeapYear(int year) noexcept { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) noexcept {
    // Keeps both table lookups in range for any month passed in.
    month = std::clamp(month, 1, 12);
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    // Clamps in this order because the last valid day depends on the corrected year and month: 31
    // February 2023 becomes the 28th.
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // Days of finished years, then of finished months, then of this month. 1 January 1970 gives
    // 719162 + 0 + 0.
    const int64_t dayNumber = DaysBeforeYear(year) + days[month - 1] + day - 1;
    const int64_t time = std::clamp(hour, 0, 23) * TimeSpan::kTicksPerHour +
                         std::clamp(minute, 0, 59) * TimeSpan::kTicksPerMinute +
                         std::clamp(second, 0, 59) * TimeSpan::kTicksPerSecond +
                         std::clamp(millisecond, 0, 999) * TimeSpan::kTicksPerMillisecond;
    return DateTime(dayNumber * TimeSpan::kTicksPerDay + time, kind);
}

// Goes through AddSeconds, so the result is rounded to milliseconds and limited to the date range.
DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(seconds);
}

// Takes the ticks as they are, whatever the kind; dates before 1970 give negative seconds.
double DateTime::ToUnixSeconds() const noexcept {
    return static_cast<double>(ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

// The calendar getters each repeat the whole split; code that needs several fields should call
// SplitDate once, as ToString does.
int DateTime::Year() const noexcept { return SplitDate(ticks_).year; }
int DateTime::Month() const noexcept { return SplitDate(ticks_).month; }
int DateTime::Day() const noexcept { return SplitDate(ticks_).day; }
int DateTime::DayOfYear() const noexcept { return SplitDate(ticks_).dayOfYear; }
int DateTime::Hour() const noexcept { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
int DateTime::Minute() const noexcept { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
int DateTime::Second() const noexcept { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
int DateTime::Millisecond() const noexcept { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
DayOfWeek DateTime::GetDayOfWeek() const noexcept {
    // Day 0 was a Monday and Sunday counts as 0, hence the shift by one. 1 January 1970 is day
    // 719162, and 719163 % 7 = 4 is Thursday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}
DateTime DateTime::Date() const noexcept { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const noexcept { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const noexcept {
    // Saturate instead of overflowing: both operands are far below 2^63 / 2
    // unless the caller passes an extreme span.
    if (ticks > kMaxTicks) return DateTime(kMaxTicks, kind_);
    if (ticks < -kMaxTicks) return DateTime(0, kind_);
    return DateTime(ClampTicks(ticks_ + ticks), kind_);
}
DateTime DateTime::Add(TimeSpan span) const noexcept { return AddTicks(span.Ticks()); }
// The unit methods differ only in the milliseconds per unit: AddHours(1.5) becomes 5400000 ms
// before it turns into ticks.
DateTime DateTime::AddMilliseconds(double ms) const noexcept { return AddTicks(ScaledTicks(ms, 1)); }
DateTime DateTime::AddSeconds(double s) const noexcept { return AddTicks(ScaledTicks(s, 1000)); }
DateTime DateTime::AddMinutes(double m) const noexcept { return AddTicks(ScaledTicks(m, 60'000)); }
DateTime DateTime::AddHours(double h) const noexcept { return AddTicks(ScaledTicks(h, 3'600'000)); }
DateTime DateTime::AddDays(double d) const noexcept { return AddTicks(ScaledTicks(d, 86'400'000)); }

DateTime DateTime::AddMonths(int months) const noexcept {
    const Parts p = SplitDate(ticks_);
    // Counts months from year 0, so January of year 1 is 12, the smallest total that is still a
    // date. 31 January 2024 plus one month gives 24289, which splits into year 2024 and month 2.
    const int64_t total = static_cast<int64_t>(p.year) * 12 + (p.month - 1) + months;
    if (total < 12) return DateTime(0, kind_);
    if (total >= 10000LL * 12) return DateTime(kMaxTicks, kind_);
    const int y = static_cast<int>(total / 12), m = static_cast<int>(total % 12) + 1;
    // A day the new month lacks becomes its last day, so 31 January 2024 moves to 29 February. Two
    // single steps therefore end on 29 March, one step of two months on 31 March.
    const int d = std::min(p.day, DaysInMonth(y, m));
    return DateTime(FromParts(y, m, d).Ticks() + ticks_ % TimeSpan::kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const noexcept {
    // Multiplies in 64 bits so that large year counts do not overflow. The limit of 120000 months
    // spans more than the whole range, so it changes no result that would be a valid date.
    return AddMonths(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(years) * 12, -120000, 120000)));
}

// ---- packed form -----------------------------------------------------------

int64_t DateTime::ToBinary() const noexcept {
    // Local is stored as the top bit alone and not through the number of the enum value.
    if (kind_ == DateTimeKind::Local) return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kLocalFlag);
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) |
                                (static_cast<uint64_t>(kind_) << kKindShift));
}

DateTime DateTime::FromBinary(int64_t data) noexcept {
    const auto bits = static_cast<uint64_t>(data);
    // Stored data may hold any bits, so the ticks are brought into range after the kind is masked
    // off.
    const int64_t ticks = ClampTicks(static_cast<int64_t>(bits & kTicksMask));
    // Tested first, so a set top bit means Local whatever the bit below it says. After this line
    // the shift can only give 0 or 1.
    if (bits & kLocalFlag) return DateTime(ticks, DateTimeKind::Local);
    return DateTime(ticks, static_cast<DateTimeKind>(bits >> kKindShift));
}

// ---- text ------------------------------------------------------------------

std::string DateTime::ToString(std::string_view format) const { return ToString(format, Culture::EnUS()); }

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    if (format.empty()) format = "G";
    const Culture* c = &culture;
    // c may now point to the invariant culture, so the code below uses c and not culture.
    const std::string pattern = ExpandStandard(format, culture, c);
    const Parts p = SplitDate(ticks_);
    const int hour = Hour();
    const int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond;
    std::string out;
    for (const Token& t : Tokenize(pattern)) {
        // Text and separators are finished here; continue moves on to the next token and skips the
        // field switch.
        switch (t.kind) {
            case TokKind::Literal: out += t.text; continue;
            case TokKind::DateSep: out += c->dateSeparator; continue;
            case TokKind::TimeSep: out += c->timeSeparator; continue;
            case TokKind::Field: break;
        }
        const int n = t.count;
        switch (t.field) {
            case 'd':
                if (n <= 2) AppendNumber(out, p.day, n);
                else out += (n == 3 ? c->abbreviatedDayNames : c->dayNames)[static_cast<int>(GetDayOfWeek())];
                break;
            case 'M':
                if (n <= 2) AppendNumber(out, p.month, n);
                else out += (n == 3 ? c->abbreviatedMonthNames : c->monthNames)[p.month - 1];
                break;
            case 'y':
                if (n <= 2) AppendNumber(out, p.year % 100, n);
                else AppendNumber(out, p.year, n);
                break;
            case 'H': AppendNumber(out, hour, std::min(n, 2)); break;
            // Midnight and noon both show as 12, and 13 shows as 1.
            case 'h': AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2)); break;
            case 'm': AppendNumber(out, Minute(), std::min(n, 2)); break;
            case 's': AppendNumber(out, Second(), std::min(n, 2)); break;
            case 'f':
            case 'F': {
                const int digits = std::min(n, 7);
                int64_t v = fraction;
                // Cuts digits off and does not round: 0.129 s is 1290000 ticks, and "ff" prints
                // 12.
                for (int k = digits; k < 7; ++k) v /= 10;
                std::string s;
                AppendNumber(s, v, digits);
                if (t.field == 'F') {
                    while (!s.empty() && s.back() == '0') s.pop_back();
                    // A dot right before an empty F field goes too.
                    if (s.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += s;
                break;
            }
            case 't': {
                // An empty designator is fine here, as substr(0, 1) of an empty string is empty.
                const std::string& d = hour < 12 ? c->amDesignator : c->pmDesignator;
                out += n == 1 ? d.substr(0, 1) : d;
                break;
            }
            case 'K':
                // An unspecified kind writes nothing, and K reads that back as unspecified.
                if (kind_ == DateTimeKind::Utc) out += 'Z';
                else if (kind_ == DateTimeKind::Local) out += "+00:00";
                break;
            case 'z':
                out += n == 1 ? "+0" : n == 2 ? "+00" : "+00:00";
                break;
            case 'g': out += "A.D."; break;
            default: break;
        }
    }
    return out;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& out) {
    // Month and day names are the en-US ones, unless the standard format switches to the invariant
    // culture.
    return ParseWith(Trim(text), format, Culture::EnUS(), out);
}

bool DateTime::TryParse(std::string_view text, DateTime& out) { return TryParse(text, Culture::EnUS(), out); }

bool DateTime::TryParse(std::string_view text, const Culture& culture, DateTime& out) {
    text = Trim(text);
    // Tried before the fixed forms, so the culture decides how an ambiguous date reads:
    // "03/04/2024" is 4 March in en-US, and "03.04.2024" is 3 April in de-DE.
    const std::string cultureForms[] = {
        culture.shortDatePattern + " " + culture.longTimePattern,
        culture.shortDatePattern + " " + culture.shortTimePattern,
        culture.shortDatePattern,
    };
    for (const std::string& f : cultureForms)
        if (ParseWith(text, f, culture, out)) return true;
    // Order matters where two forms fit. Outside a culture with dots, "03.04.2024 10:00:00" reads
    // as 4 March because the month-first form comes earlier; "25.04.2024 10:00:00" fails there, as
    // 25 is no month, and becomes 25 April. The forms without a fraction are needed because the
    // dot before the F field is required when reading.
    static constexpr std::string_view kFixedForms[] = {
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK",
        "yyyy'-'MM'-'dd'T'HH':'mm':'ssK",
        "yyyy'-'MM'-'dd' 'HH':'mm':'ss.FFFFFFFK",
        "yyyy'-'MM'-'dd' 'HH':'mm':'ssK",
        "yyyy'-'MM'-'dd'T'HH':'mmK",
        "yyyy'-'MM'-'dd",
        "M'/'d'/'yyyy h':'mm':'ss tt",
        "M'/'d'/'yyyy H':'mm':'ss",
        "M'/'d'/'yyyy",
        "MM'.'dd'.'yyyy HH':'mm':'ss",
        "dd'.'MM'.'yyyy HH':'mm':'ss",
    };
    // Separators are quoted in these forms, so the invariant culture only supplies AM and PM.
    for (std::string_view f : kFixedForms)
        if (ParseWith(text, f, Culture::Invariant(), out)) return true;
    return false;
}

}  // namespace platform
