/*
 * Checks how long or multi-line text is shortened for messages.
 */
#include "engine/base/strings.h"

#include <gtest/gtest.h>

namespace dravelund::engine {
namespace {

TEST(Excerpt, QuotesTheStartOnOneLineAndSaysHowMuchIsLeftOut) {
    // At 3 bytes the cut would split the é after ab, so that letter is left out whole; the total
    // still counts bytes.
    const struct {
        std::string Text;
        std::size_t Length;
        std::string Expected;
    } cases[] = {
        {"", 4, ""},
        {"abcd", 4, "abcd"},
        {"abcde", 4, "abcd... (5 bytes in all)"},
        {"a\nb\tc", 10, "a\\nb\\x09c"},
        {"ab\xC3\xA9z", 3, "ab... (5 bytes in all)"},
        {std::string(1 << 20, 'x'), 2, "xx... (1048576 bytes in all)"},
    };
    for (const auto& [text, length, expected] : cases)
        EXPECT_EQ(Excerpt(text, length), expected) << Excerpt(text);
}

} // namespace
} // namespace dravelund::engine
