/*
 * Pins how values become text and, for dates and spans, how text becomes values again. Numbers go
 * through format patterns, lengths of time through clock text, vectors through the test printer,
 * and floats through the conversion to int. Most checks are rows of input and expected result, so
 * a further rule usually needs only another row. The date tests run inside the application
 * fixture, because the local offset they rely on comes from its clock.
 */
#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

enum class Rarity { Legendary = 10, Common = 100 };

TEST(Format, DrawsNumbersInEachStyle) {
    // Rounding starts from the short decimal form: 1.005f is stored slightly below 1.005 and still
    // gives 01.01. What rounds to zero loses its sign, and takes the third section of a pattern
    // that has one, as 0.2f does.
    const std::vector<std::tuple<const char*, FormatArg, const char*>> cases{
        {"{0}", 0.1f, "0.1"},
        {"{0}", 3.f, "3"},
        {"{0,5}|{0,-4}|", 42, "   42|42  |"},
        {"{0:00.00}", 1.005f, "01.01"},
        {"{0:0.#}", 2.04f, "2"},
        {"{0:0.#}", 9.96f, "10"},
        {"{0:0.#}", -0.01f, "0"},
        {"{0: 0.0}", 2.25f, " 2.3"},
        {"{0:+#;-#;0}", 15.f, "+15"},
        {"{0:+#;-#;0}", -3, "-3"},
        {"{0:+#;-#;0}", 0.2f, "0"},
        {"{0:0%}", 0.155f, "16%"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:D2}", 7, "07"},
        {"{0:F1}", 1e-9, "0.0"},
        {"{0:0}", 1e20, "100000000000000000000"},
        {"{{{0}}}", "a", "{a}"},
        {"{}", Rarity::Common, "Common"},
        {"{0:0.0}", NAN, "NaN"},
        {"{0:mm\\:ss}", TimeSpan::FromSeconds(277), "04:37"}};
    for (const auto& [pattern, value, expected] : cases)
        EXPECT_EQ(Format(pattern, value), expected) << pattern;

    for (const char* malformed : {"{1}", "{0", "{x}", "{0,x}"})
        EXPECT_THROW(Format(malformed, 1), Error) << malformed;
}

TEST(Format, ReadsLengthsOfTimeAsAClock) {
    using enum ClockParts;
    EXPECT_EQ(ClockText(425, MinutesAndSeconds), "07:05");
    EXPECT_EQ(ClockText(3725, MinutesAndSeconds), "62:05");
    EXPECT_EQ(ClockText(3725, HoursMinutesAndSeconds), "01:02:05");
    EXPECT_EQ(ClockText(90'000, HoursMinutesAndSeconds), "25:00:00");
    EXPECT_EQ(ClockText(-3, MinutesAndSeconds), "00:00");
    // 93,784 seconds are one day and 7,384 seconds; the day is dropped, while the plain 90,000
    // seconds above keep counting to 25 hours.
    EXPECT_EQ(ClockText(TimeSpan::FromSeconds(93'784)), "02:03:04") << "a span reads within its day";
    EXPECT_EQ(ClockText(TimeSpan::FromSeconds(-1)), "00:00:00");
}

TEST(Printing, ShowsAVectorAsItsComponents) {
    EXPECT_EQ(testing::PrintToString(Vec2{1.5f, -2.f}), "(1.5, -2)");
    EXPECT_EQ(testing::PrintToString(glm::ivec3{1, 2, 3}), "(1, 2, 3)");
}

TEST(Math, FloatsBecomeIntegersWithoutOverflow) {
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(ToInt(3e9f), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
}

using Dates = AppTest;

TEST_F(Dates, SurviveTheirText) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:58.12Z", "2027-01-04T11:00:00.0000001+01:00"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    // Midnight at -05:00 is 05:00 UTC, written at the test's local offset of one hour.
    EXPECT_EQ(DateTime::Parse("2027-01-04T00:00:00-05:00").value().ToString(), "2027-01-04T06:00:00+01:00");
    for (const char* text : {"2023-02-29T00:00:00", "2023-01-01T24:00:00", "0000-01-01", "", "2023-01-01T00:00:00Zx"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;

    for (const char* text : {"00:00:00", "-3.04:05:06.5000000"})
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    // A span far beyond the calendar stops at the earliest date instead of wrapping round.
    EXPECT_EQ(DateTime() - TimeSpan::FromDays(1e30), DateTime());
    EXPECT_EQ(DateTime::Now() - DateTime::UtcNow(), TestClock->UtcOffset());
}

} // namespace
} // namespace dravelund
