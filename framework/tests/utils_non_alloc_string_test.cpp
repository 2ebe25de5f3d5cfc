/*
 * Checks a string builder whose instances are pooled and whose finished texts are cached. A chain
 * takes a builder from instance(), adds parts with +, and ends when the builder is disposed,
 * converted to a string or appended to another builder, which returns it to the pool. The cache
 * tells texts apart by their parts, so some tests compare addresses or entry counts as well as
 * characters. Pool and cache are static, so the exact pool counts rely on no earlier test leaving
 * extra builders behind.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "framework/utils/non_alloc_string.h"
#include "platform/tests/world_fixture.h"

namespace {

using Keldrath_Game::UI::NonAllocString;

class NonAllocStringTest : public platform::testing::WorldTest {};

TEST_F(NonAllocStringTest, HashesFollowTheWorkedExample) {
    NonAllocString& b = NonAllocString::instance() + 7;
    // The expected hash of an integer part is value * 33 ^ 2345: 7 * 33 = 231, and 231 ^ 2345 =
    // 2510.
    EXPECT_EQ(NonAllocString::AnyValue(7).GetHashCode(), 2510);
    // Parts fold in order as hash * 33 ^ part hash, starting from 123: 4059 ^ 2510 = 1557, then
    // 51381 ^ 2081 = 49300.
    EXPECT_EQ(b.ArrayHash(), 1557);
    b + 8;
    EXPECT_EQ(NonAllocString::AnyValue(8).GetHashCode(), 2081);
    EXPECT_EQ(b.ArrayHash(), 49300);
    EXPECT_EQ(b.Dispose(), "78");
    EXPECT_EQ(NonAllocString::instance().ArrayHash(), 123);
}

TEST_F(NonAllocStringTest, RecurringTextComesFromTheCache) {
    const std::string& first = NonAllocString::instance() + "Lvl " + 5;
    const std::string& second = NonAllocString::instance() + "Lvl " + 5;
    EXPECT_EQ(first, "Lvl 5");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(NonAllocString::PoolSize(), 1u);

    // Same text from different parts: two entries.
    const std::size_t before = NonAllocString::CacheSize();
    const std::string& number = NonAllocString::instance() + 5;
    const std::string& text = NonAllocString::instance() + "5";
    EXPECT_EQ(number, "5");
    EXPECT_EQ(text, "5");
    EXPECT_EQ(NonAllocString::CacheSize(), before + 2);
}

TEST_F(NonAllocStringTest, PartsFormatAsText) {
    struct Case {
        std::string expected;
        std::string got;
    };
    const Case cases[] = {
        {"2.5 fps", NonAllocString::instance() + 2.5f + " fps"},
        {"-3", NonAllocString::instance() + -3},
        {"ab", NonAllocString::instance() + "a" + std::optional<std::string>() + nullptr + "b"},
        {"True x", NonAllocString::instance() + true + ' ' + 'x'},
        {"10000000000", NonAllocString::instance() + 10000000000LL},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST_F(NonAllocStringTest, EqualHashesDoNotShareText) {
    // An integer piece whose hash equals that of the float 1.5.
    const auto floatHash = NonAllocString::AnyValue(1.5f).GetHashCode();
    // 33 * 33 = 1089 leaves 1 mod 64, so the starting value has 6 correct bits; each round doubles
    // them, and three rounds already pass 32.
    std::uint32_t inverse = 33;  // 33^-1 mod 2^32 by Newton iteration
    for (int i = 0; i < 5; ++i) inverse *= 2u - 33u * inverse;
    const auto value =
        static_cast<std::int32_t>((static_cast<std::uint32_t>(floatHash) ^ 2345u) * inverse);
    ASSERT_EQ(NonAllocString::AnyValue(value).GetHashCode(), floatHash);

    const std::string& f = NonAllocString::instance() + 1.5f;
    const std::string& i = NonAllocString::instance() + static_cast<int>(value);
    EXPECT_EQ(f, "1.5");
    EXPECT_EQ(i, std::to_string(value));
    // The float's text must still be found at its old address after the colliding integer was
    // stored.
    EXPECT_EQ(&(NonAllocString::instance() + 1.5f).Dispose(), &f);
}

// 0.0f == -0.0f is true, so a cache that compared floats with == would return "0" for both.
TEST_F(NonAllocStringTest, FloatZeroSignsStayApart) {
    const std::string& plus = NonAllocString::instance() + 0.0f;
    const std::string& minus = NonAllocString::instance() + -0.0f;
    EXPECT_EQ(plus, "0");
    EXPECT_EQ(minus, "-0");
}

TEST_F(NonAllocStringTest, NestedBuilderIsFinishedAndPooled) {
    NonAllocString& outer = NonAllocString::instance();
    NonAllocString& inner = NonAllocString::instance() + 3 + "/" + 10;
    EXPECT_EQ(NonAllocString::PoolSize(), 0u);
    NonAllocString& open = outer + "(" + inner;
    EXPECT_EQ(NonAllocString::PoolSize(), 1u);  // inner is back
    const std::string& text = open + ")";
    EXPECT_EQ(text, "(3/10)");
    EXPECT_EQ(NonAllocString::PoolSize(), 2u);
}

// A builder pooled twice would be handed to two chains at once, which the last check rules out.
TEST_F(NonAllocStringTest, FinishingTwiceNeverPoolsTwice) {
    NonAllocString& empty = NonAllocString::instance();
    (void)empty.Dispose();
    (void)empty.Dispose();
    EXPECT_EQ(NonAllocString::PoolSize(), 1u);

    NonAllocString& reused = NonAllocString::instance();
    EXPECT_EQ(&reused, &empty);
    EXPECT_EQ(reused.partCount(), 0u);
    EXPECT_EQ(reused.generatedString(), nullptr);
    NonAllocString& fresh = NonAllocString::instance();
    EXPECT_NE(&fresh, &reused);
}

}  // namespace
