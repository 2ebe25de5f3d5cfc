/*
 * Checks dates, time spans and number formatting as plain values, with no world or frames. Most
 * checks are tables of an input, a format and the exact text expected, so a new case is usually
 * one more row. Dates are also taken through their binary and text forms and back. The US culture
 * is the usual one, and the German one shows which separators and orders depend on culture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/text/culture.h"
#include "platform/text/date_time.h"
#include "platform/text/number_format.h"
#include "platform/text/time_span.h"

namespace platform {
namespace {

TEST(DateTimeTest, CalendarPartsAndArithmetic) {
    const DateTime d = DateTime::FromParts(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 3);
    EXPECT_EQ(d.Day(), 5);
    EXPECT_EQ(d.Hour(), 14);
    EXPECT_EQ(d.Minute(), 7);
    EXPECT_EQ(d.Second(), 9);
    EXPECT_EQ(d.Millisecond(), 123);
    EXPECT_EQ(d.GetDayOfWeek(), DayOfWeek::Tuesday);
    // 2024 is a leap year: 31 days of January, 29 of February and 5 of March make 65.
    EXPECT_EQ(d.DayOfYear(), 65);
    EXPECT_EQ(d.Date(), DateTime::FromParts(2024, 3, 5));
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
    // Ticks count 100-nanosecond steps from the start of year 1: 738885 days of 864000000000 ticks
    // each.
    EXPECT_EQ(DateTime::FromParts(2024, 1, 1).Ticks(), 638396640000000000);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);

    EXPECT_EQ(DateTime::FromParts(2023, 12, 31, 23, 59, 59).AddSeconds(1), DateTime::FromParts(2024, 1, 1));
    // January 31 has no counterpart in February, so the day is cut back to the last one of the
    // month instead of running into March. The next check does the same for a leap day.
    EXPECT_EQ(DateTime::FromParts(2024, 1, 31).AddMonths(1), DateTime::FromParts(2024, 2, 29));
    EXPECT_EQ(DateTime::FromParts(2024, 2, 29).AddYears(1), DateTime::FromParts(2025, 2, 28));
    EXPECT_EQ(DateTime::FromParts(2024, 3, 1).AddDays(-1).Day(), 29);
    EXPECT_EQ((DateTime::FromParts(2024, 3, 2) - DateTime::FromParts(2024, 3, 1)).TotalHours(), 24.0);
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());  // clamps
    EXPECT_EQ(DateTime::FromParts(2023, 2, 31).Day(), 28);             // clamps
    EXPECT_EQ(d.AddMilliseconds(0.4), d);  // whole milliseconds, as the runtime
}

TEST(DateTimeTest, BinaryRoundTripKeepsTicksAndKind) {
    const int64_t ticks = DateTime::FromParts(2024, 1, 1).Ticks();
    const DateTime utc(ticks, DateTimeKind::Utc);
    // The kind is packed into the top two bits above the ticks. For UTC that is bit 62:
    // 638396640000000000 + 4611686018427387904 = 5250082658427387904, the text checked at the end.
    EXPECT_EQ(utc.ToBinary(), ticks | (int64_t{1} << 62));
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Unspecified).ToBinary(), ticks);
    EXPECT_LT(DateTime(ticks, DateTimeKind::Local).ToBinary(), 0);  // local flag in bit 63
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        // Zero, an uneven value and the largest one show that the kind bits never mix with the
        // ticks at either end of the range.
        for (int64_t t : {int64_t{0}, ticks + 1234567, DateTime::kMaxTicks}) {
            const DateTime back = DateTime::FromBinary(DateTime(t, kind).ToBinary());
            EXPECT_EQ(back.Ticks(), t);
            EXPECT_EQ(back.Kind(), kind);
        }
    }
    // The saved text form: decimal digits of the packed value.
    EXPECT_EQ(std::to_string(utc.ToBinary()), "5250082658427387904");
}

TEST(DateTimeTest, FormatTable) {
    const DateTime pm = DateTime::FromParts(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc);
    const DateTime midnight = DateTime::FromParts(2023, 12, 31, 0, 0, 0, 0, DateTimeKind::Unspecified);
    struct Case {
        DateTime value;
        const char* format;
        const Culture* culture;
        const char* expected;
    };
    const Culture* en = &Culture::EnUS();
    const Culture* de = &Culture::DeDE();
    // A single letter picks a standard pattern, while longer texts are read piece by piece. "f"
    // keeps trailing zeros and "F" drops them: .1230 becomes .123, and at midnight the point goes
    // as well. "u" gives the same text whatever the culture, and quotes or a backslash make
    // letters literal.
    const Case cases[] = {
        {pm, "MM.dd.yyyy hh:mm:ss", en, "03.05.2024 02:07:09"},
        {pm, "yyyy-MM-dd HH:mm:ss", en, "2024-03-05 14:07:09"},
        {pm, "dd", en, "05"},
        {pm, "tt", en, "PM"},
        {pm, "h:mm t", en, "2:07 P"},
        {pm, "G", en, "3/5/2024 2:07:09 PM"},
        {pm, "d", en, "3/5/2024"},
        {pm, "o", en, "2024-03-05T14:07:09.1230000Z"},
        {pm, "s", en, "2024-03-05T14:07:09"},
        {pm, "u", de, "2024-03-05 14:07:09Z"},
        {pm, "HH:mm:ss.fff", en, "14:07:09.123"},
        {pm, "ss.FFFF", en, "09.123"},
        {pm, "dddd, MMMM d, yy", en, "Tuesday, March 5, 24"},
        {pm, "'Day' d\\!", en, "Day 5!"},
        {pm, "G", de, "05.03.2024 14:07:09"},
        {pm, "dd/MM", de, "05.03"},  // '/' is the culture's date separator
        {midnight, "G", en, "12/31/2023 12:00:00 AM"},
        {midnight, "o", en, "2023-12-31T00:00:00.0000000"},
        {midnight, "HH:mm:ss.FFF", en, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.ToString(c.format, *c.culture), c.expected) << c.format << " " << c.culture->name;
    EXPECT_EQ(pm.ToString(), "3/5/2024 2:07:09 PM");
}

TEST(DateTimeTest, ParseTable) {
    struct Case {
        const char* text;
        const Culture* culture;
        bool ok;
        DateTime expected;
        // The kind has its own column because comparing two dates looks at the ticks alone and
        // would not notice a wrong kind.
        DateTimeKind kind;
    };
    const Culture* en = &Culture::EnUS();
    const Culture* de = &Culture::DeDE();
    const DateTime t = DateTime::FromParts(2024, 3, 5, 14, 7, 9);
    const DateTimeKind U = DateTimeKind::Unspecified;
    // The culture decides the order of day and month: 03.05.2024 is March 5 in the US culture, as
    // 05.03.2024 is in the German one. An offset is converted to UTC, so 16:07:09+02:00 becomes
    // 14:07:09. Impossible dates, hour 13 with PM and trailing text are refused, not adjusted.
    const Case cases[] = {
        {"3/5/2024 2:07:09 PM", en, true, t, U},
        {"03/05/2024 02:07:09 pm", en, true, t, U},
        {"12/31/2023 12:00:00 AM", en, true, DateTime::FromParts(2023, 12, 31), U},
        {"12/31/2023 12:30:00 PM", en, true, DateTime::FromParts(2023, 12, 31, 12, 30), U},
        {"2024-03-05 14:07:09", en, true, t, U},
        {"2024-03-05T14:07:09.1230000Z", en, true, t.AddMilliseconds(123), DateTimeKind::Utc},
        {"2024-03-05T16:07:09+02:00", en, true, t, DateTimeKind::Utc},
        {"03.05.2024 14:07:09", en, true, t, U},
        {"05.03.2024 14:07:09", de, true, t, U},
        {"3/5/2024", en, true, t.Date(), U},
        {" 3/5/2024 2:07:09 PM ", en, true, t, U},
        {"2/30/2024 1:00:00 AM", en, false, {}, U},
        {"13/1/2024 1:00:00 AM", en, false, {}, U},
        {"3/5/2024 13:07:09 PM", en, false, {}, U},
        {"3/5/2024 2:07:09 PM extra", en, false, {}, U},
        {"", en, false, {}, U},
        {"NULL", en, false, {}, U},
    };
    for (const Case& c : cases) {
        // Starts from a date that no row expects, so a parse that reports success without writing
        // a result is caught.
        DateTime got = DateTime::FromParts(1999, 9, 9);
        EXPECT_EQ(DateTime::TryParse(c.text, *c.culture, got), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(got, c.expected) << c.text << " -> " << got.ToString("o");
        EXPECT_EQ(got.Kind(), c.kind) << c.text;
    }
    // Every written form reads back to the same instant.
    const DateTime odd = DateTime::FromParts(2031, 7, 9, 0, 5, 59, 0, DateTimeKind::Utc).AddTicks(42);
    for (const Culture* culture : {en, de}) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryParse(odd.ToString("G", *culture), *culture, back));
        // "G" stops at whole seconds, so the 42 extra ticks are lost. "o" writes seven decimals,
        // one per tick digit, and gets them back exactly.
        EXPECT_EQ(back, odd.AddTicks(-42));
    }
    DateTime back;
    ASSERT_TRUE(DateTime::TryParse(odd.ToString("o"), back));
    EXPECT_EQ(back, odd);
    ASSERT_TRUE(DateTime::TryParseExact("2024|03|05", "yyyy|MM|dd", back));
    EXPECT_EQ(back, t.Date());
}

TEST(TimeSpanTest, ComponentsAndText) {
    // Four arguments start with days and three start with hours. The total here is 86400 + 7200 +
    // 180 + 4 = 93784 seconds.
    const TimeSpan s(1, 2, 3, 4);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 93784.0);
    EXPECT_EQ(TimeSpan::FromHours(1.5), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(2).Ticks(), 2 * TimeSpan::kTicksPerMinute);
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    // Days and the fraction are written only when they are not zero, and a fraction always takes
    // seven digits.
    const std::pair<TimeSpan, const char*> texts[] = {
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(2, 3, 4, 5), "2.03:04:05"},
        {TimeSpan(0, 0, -30), "-00:00:30"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(), "00:00:00"},
    };
    for (const auto& [span, text] : texts) EXPECT_EQ(span.ToString(), text);
}

TEST(NumberFormatTest, Table) {
    struct Case {
        // The argument remembers its numeric type, which matters for "G": a float shows up to 7
        // significant digits and a double up to 15.
        FormatArg value;
        const char* format;
        const char* expected;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Each comma after the last
    // digit place divides by 1000: 12345678 with two of them becomes 12.345678 and prints as 12M.
    // A percent sign multiplies by 100, so 0.256 becomes 26%. Semicolons separate the patterns for
    // positive, negative and zero. "D2" pads the digits without counting the minus sign.
    const Case cases[] = {
        {1234567, "#,0", "1,234,567"},
        {1234567.89, "#,##0", "1,234,568"},
        {0, "#,0", "0"},
        {-1234, "#,0", "-1,234"},
        {999.5, "#,0", "1,000"},
        {1.0, "0.##", "1"},
        {0.125, "0.##", "0.13"},
        {1.005, "0.##", "1.01"},  // 15 significant digits first, then away from zero
        {1.5, "0.##k", "1.5k"},
        {2.25, "0.#M", "2.3M"},
        {2.0, "0.#M", "2M"},
        {2.0, "0.0", "2.0"},
        {-0.04, "0.0", "0.0"},  // no negative zero
        {5, "00", "05"},
        {7, "000", "007"},
        {1234, "000", "1234"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {12345678, "0,,M", "12M"},
        {0.256, "0%", "26%"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {3, "'#'0", "#3"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {2.25, "F1", "2.3"},
        {2.35, "F1", "2.4"},
        {0.05, "F1", "0.1"},
        {1, "F2", "1.00"},
        {1234.5, "F2", "1234.50"},
        {9.999, "F2", "10.00"},
        {1234567.5, "N0", "1,234,568"},
        {1234.567, "N2", "1,234.57"},
        {-0.001, "N2", "0.00"},
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {255, "X2", "FF"},
        {0.1f, "G", "0.1"},
        {1.0f / 3, "G", "0.3333333"},
        {1.0 / 3, "G", "0.333333333333333"},
        {1e20, "G", "1E+20"},
        {0.00001, "G", "1E-05"},
        {-7, "G", "-7"},
        {0.25f, "F1", "0.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;

    const Culture& de = Culture::DeDE();
    // The comma and point in a pattern are placeholders, not literal text, so the German culture
    // swaps them in the output while the pattern stays the same.
    EXPECT_EQ(FormatNumber(1234.5, "#,0.00", de), "1.234,50");
    EXPECT_EQ(FormatNumber(2.25, "F1", de), "2,3");
    EXPECT_EQ(FormatNumber(1234567, "N0", de), "1.234.567");
    EXPECT_EQ(FormatNumber(1.5, "0.##k", de), "1,5k");
}

TEST(NumberFormatTest, CompositeTable) {
    EXPECT_EQ(FormatString("{0} {1}", 3, "x"), "3 x");
    EXPECT_EQ(FormatString("{0:00}", 7), "07");
    EXPECT_EQ(FormatString("{0:F1}", 2.25), "2.3");
    EXPECT_EQ(FormatString("{1:#,0}", "a", 1234567), "1,234,567");
    EXPECT_EQ(FormatString("{{0}} {0}", 1), "{0} 1");
    EXPECT_EQ(FormatString("}}{{"), "}{");
    // The number after the comma is a minimum width: positive aligns right and negative aligns
    // left, so 42 gets three spaces before or after it.
    EXPECT_EQ(FormatString("{0,5}|{0,-5}|", 42), "   42|42   |");
    EXPECT_EQ(FormatString("{0}", 1.5f), "1.5");
    EXPECT_EQ(FormatString("{0}", 0.1), "0.1");
    EXPECT_EQ(FormatString("{0}", true), "True");
    EXPECT_EQ(FormatString("{0}", std::string("text")), "text");
    // This percent sign stands outside the braces, so it is plain text and the value is not
    // multiplied by 100.
    EXPECT_EQ(FormatString("{0:0.##}%", 12.5), "12.5%");
    EXPECT_EQ(FormatString("{0}:{1:00}", 5, 3), "5:03");
    EXPECT_EQ(FormatString("{2} {x} {0", 1), "{2} {x} {0");  // malformed items stay as written
    EXPECT_EQ(FormatStringIn(Culture::DeDE(), "{0:F2}", 0.5), "0,50");
    // The culture also applies without a format, which gives the decimal comma here.
    EXPECT_EQ(DefaultText(2.5f, Culture::DeDE()), "2,5");
}

}  // namespace
}  // namespace platform
