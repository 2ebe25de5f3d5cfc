/*
 * Checks how typed values become JSON text and come back. A record names its members once in
 * Visit, and both ToJson and FromJson go through that function with their own visitor. Reading
 * starts from a record that already holds values and replaces just the members whose JSON fits, so
 * many tests write the record again and compare texts to see what changed. The later tests cover
 * the limits: nesting depth and numbers outside a type's range.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

enum class Nation { Viking = 0, Roman = 1, Samurai = 2 };

struct Unit {
    int level = 1;
    Nation nation = Nation::Viking;
    // V is the writing or the reading visitor, so members are passed by reference and one list
    // serves both directions. The enum travels as its number.
    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("nation", nation);
    }
};

// Mixes scalars, containers, an optional and a nested record. The order of calls in Visit, not of
// the declarations, decides the order in the text.
struct Board {
    std::string name = "board";
    bool locked = false;
    int64_t stamp = 0;
    float speed = 1.5f;
    double ratio = 0.25;
    std::vector<Unit> units;
    std::map<std::string, int> counters;
    std::optional<int> best;
    Unit leader;
    std::vector<std::vector<int>> grid;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("locked", locked);
        v("stamp", stamp);
        v("speed", speed);
        v("ratio", ratio);
        v("units", units);
        v("counters", counters);
        v("best", best);
        v("leader", leader);
        v("grid", grid);
    }
};

TEST(JsonTest, WritesMembersInVisitOrderAndRoundTrips) {
    Board b;
    b.name = "Main \"board\"";
    b.locked = true;
    b.stamp = 5250082658427387904;
    b.speed = 0.1f;
    b.ratio = 1.0 / 3;
    b.units = {{3, Nation::Samurai}, {1, Nation::Roman}};
    // Inserted as z then a but written as a then z, because std::map iterates in key order.
    b.counters = {{"z", 1}, {"a", 2}};
    b.best = 7;
    b.leader = {9, Nation::Roman};
    b.grid = {{1, 2}, {}};
    const std::string text = ToJson(b);
    // The float must appear as 0.1: widened to double first, it would print as
    // 0.10000000149011612.
    EXPECT_EQ(text,
              "{\"name\":\"Main \\\"board\\\"\",\"locked\":true,\"stamp\":5250082658427387904,\"speed\":0.1,"
              "\"ratio\":0.3333333333333333,\"units\":[{\"level\":3,\"nation\":2},{\"level\":1,\"nation\":1}],"
              "\"counters\":{\"a\":2,\"z\":1},\"best\":7,\"leader\":{\"level\":9,\"nation\":1},"
              "\"grid\":[[1,2],[]]}");
    Board back;
    ASSERT_TRUE(FromJson(text, back));
    EXPECT_EQ(ToJson(back), text);
    EXPECT_EQ(back.speed, 0.1f);
    EXPECT_EQ(back.ratio, 1.0 / 3);
    EXPECT_EQ(back.stamp, b.stamp);
    EXPECT_EQ(back.units[0].nation, Nation::Samurai);
}

TEST(JsonTest, FloatsRoundTripExactly) {
    // Includes the largest finite float, the smallest normal one, negative zero, and 16777217,
    // which a float cannot hold and which becomes 16777216 before the test starts.
    const float floats[] = {0.1f, 1.0f / 3, 3.4028235e38f, 1.17549435e-38f, -0.0f, 16777217.0f, 123456.789f};
    for (float f : floats) {
        Board b;
        b.speed = f;
        Board back;
        ASSERT_TRUE(FromJson(ToJson(b), back));
        // Negative zero compares equal to zero, so a lost sign would slip past the value check.
        EXPECT_EQ(std::signbit(back.speed), std::signbit(f));
        EXPECT_EQ(back.speed, f) << ToJson(b);
    }
    Board d;
    // The sum is 0.30000000000000004 as a double, which needs 17 digits to come back unchanged.
    d.ratio = 0.1 + 0.2;
    Board back;
    ASSERT_TRUE(FromJson(ToJson(d), back));
    EXPECT_EQ(back.ratio, d.ratio);
}

TEST(JsonTest, LenientReading) {
    struct Case {
        const char* text;
        const char* expectedAfter;  // the record written again
    };
    const std::string defaults = ToJson(Board{});
    // An element that does not fit still takes its place: in the second case the 7 inside units
    // becomes a Unit with level 1 and nation 0. A real with a fraction, such as 2.5, does not fit
    // an integer member.
    const Case cases[] = {
        // Missing members keep defaults, unknown ones are ignored.
        {R"({"locked":true,"extra":{"deep":[1]}})",
         R"({"name":"board","locked":true,"stamp":0,"speed":1.5,"ratio":0.25,"units":[],"counters":{},"best":null,"leader":{"level":1,"nation":0},"grid":[]})"},
        // Wrong types keep the default, per member and per element.
        {R"({"name":5,"locked":"yes","speed":"fast","units":[{"level":"x","nation":2},7],"leader":[],"best":"no"})",
         R"({"name":"board","locked":false,"stamp":0,"speed":1.5,"ratio":0.25,"units":[{"level":1,"nation":2},{"level":1,"nation":0}],"counters":{},"best":null,"leader":{"level":1,"nation":0},"grid":[]})"},
        // Whole reals read into integers, 0/1 into bools; ints read into floats.
        {R"({"stamp":3.0,"locked":1,"speed":2,"units":[{"level":2.5}]})",
         R"({"name":"board","locked":true,"stamp":3,"speed":2.0,"ratio":0.25,"units":[{"level":1,"nation":0}],"counters":{},"best":null,"leader":{"level":1,"nation":0},"grid":[]})"},
        // Out-of-range integers keep the default.
        {R"({"leader":{"level":9999999999}})", nullptr},
    };
    for (const Case& c : cases) {
        Board b;
        // Members that do not fit are not errors; the read as a whole still succeeds.
        ASSERT_TRUE(FromJson(c.text, b)) << c.text;
        EXPECT_EQ(ToJson(b), c.expectedAfter ? c.expectedAfter : defaults) << c.text;
    }
}

TEST(JsonTest, ParseFailureLeavesRecordUnchanged) {
    // The texts [1,2] and null are valid JSON but not objects, so they cannot fill a record and
    // fail like broken text.
    for (const char* bad : {"", "{", "{\"name\":}", "[1,2]", "null", "{\"a\":1} trailing"}) {
        Board b;
        b.name = "kept";
        const JsonStatus status = FromJson(bad, b);
        EXPECT_FALSE(status) << bad;
        EXPECT_FALSE(status.message.empty()) << bad;
        EXPECT_EQ(b.name, "kept");
    }
    std::string error;
    EXPECT_FALSE(ParseJson("{oops}", &error));
    EXPECT_NE(error.find("parse"), std::string::npos);
    const auto ok = ParseJson(R"({"b":1,"a":2})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(DumpJson(*ok), R"({"b":1,"a":2})");  // parsed order kept
}

TEST(JsonTest, PlainValuesAndInvalidText) {
    std::vector<int> list;
    ASSERT_TRUE(FromJson("[1,2,3]", list));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ToJson(std::map<std::string, float>{{"k", 0.5f}}), R"({"k":0.5})");
    // Invalid UTF-8 in a text is replaced rather than throwing.
    Board b;
    // The byte 0xFF cannot occur in valid UTF-8; the length 4 covers b, a, d and that byte.
    b.name = std::string("bad\xff", 4);
    EXPECT_NO_THROW((void)ToJson(b));
}

// Members start at 7, so a refused number shows up as an untouched 7.
struct Ranges {
    int i = 7;
    unsigned u = 7;
    int64_t wide = 7;
    float f = 7;
    template <class V>
    void Visit(V& v) {
        v("i", i);
        v("u", u);
        v("wide", wide);
        v("f", f);
    }
};

// A depth of 3 gives [[[]]] with the default brackets.
std::string Nested(int depth, const char* open = "[", const char* close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonTest, DeepNestingIsRefusedBeforeAnyValueIsBuilt) {
    std::string deepObject;
    for (int i = 0; i < 100000; ++i) deepObject += "{\"a\":";
    deepObject += "1" + std::string(100000, '}');
    // The limit itself is allowed. In the text case just one bracket is real nesting; the escaped
    // quote must not end the string, or the bracket after it would be counted.
    const struct {
        const char* name;
        std::string text;
        bool parses;
    } cases[] = {
        {"at the limit", Nested(kMaxJsonDepth), true},
        {"one past the limit", Nested(kMaxJsonDepth + 1), false},
        {"100 000 arrays", Nested(100000), false},
        {"100 000 objects", deepObject, false},
        {"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\\\"[\"]", true},
        {"an unclosed deep start", std::string(100000, '['), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto json = ParseJson(c.text, &error);
        EXPECT_EQ(json.has_value(), c.parses) << error;
        if (!c.parses) {
            EXPECT_FALSE(error.empty());
        }
        Board b;
        // The wrapping object adds a level, so the text at the limit goes past it here. For that
        // reason either result is accepted when the text parses alone, and just the refused texts
        // must fail again.
        EXPECT_FALSE(FromJson("{\"units\":" + c.text + "}", b) && !c.parses);
    }
}

TEST(JsonTest, RealsOutOfRangeAreWrongTypesNotConversions) {
    const struct {
        const char* text;
        Ranges expected;
    } cases[] = {
        {R"({"i":1e300,"u":-1e300,"wide":9.3e18,"f":1e300})", {}},
        {R"({"i":-3e9,"u":5e9,"wide":-9.3e18,"f":-1e39})", {}},
        {R"({"i":2147483647.0,"u":4294967295.0,"wide":-9223372036854775808.0,"f":3e38})",
         {2147483647, 4294967295u, std::numeric_limits<int64_t>::min(), 3e38f}},
        {R"({"i":-1.0,"u":-1.0,"wide":9223372036854775807.0,"f":0.5})", {-1, 7, 7, 0.5f}},
    };
    // Range has to be checked before converting, as an out-of-range real to integer conversion is
    // undefined in C++. The text 9223372036854775807.0 rounds to 2^63 as a double, one above the
    // int64_t maximum, so wide stays 7, while -2^63 is exact and fits. A negative real is refused
    // for the unsigned member.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Ranges r;
        ASSERT_TRUE(FromJson(c.text, r));
        EXPECT_EQ(r.i, c.expected.i);
        EXPECT_EQ(r.u, c.expected.u);
        EXPECT_EQ(r.wide, c.expected.wide);
        EXPECT_EQ(r.f, c.expected.f);
    }
    int member = 3;
    // False means the member is there but does not fit. A missing member returns true and leaves
    // the value alone, so true does not prove that something was read.
    EXPECT_FALSE(ReadMember(*ParseJson(R"({"n":1e19})"), "n", member));
    EXPECT_TRUE(ReadMember(*ParseJson(R"({"m":1})"), "n", member));
    EXPECT_EQ(member, 3);
}

}  // namespace
}  // namespace platform
