/*
 * Checks the log file as a player's disk would hold it: whole lines after a failed write, a second
 * file once the first grows large, and escapes for bytes that are not printable text. Each test
 * writes through Log and then reads the file back from the fixture's data folder.
 */
#include "engine/base/log.h"

#include "engine/base/strings.h"
#include "support/app_test.h"
#include "support/file_size_limit.h"

namespace dravelund {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class GameLog : public AppTest {
protected:
    std::filesystem::path File() const { return Data / "game.log"; }
    std::vector<std::string> Lines(const std::string& name = "game.log") const {
        const std::string text = platform::ReadFile(Data / name).value_or("");
        std::vector<std::string> lines;
        // The text ends in a line break, so splitting leaves an empty last entry; that is the ""
        // closing the expected lists.
        for (const std::string_view line : Split(text, '\n'))
            lines.emplace_back(line);
        return lines;
    }
};

TEST_F(GameLog, AfterAFullDiskTheLogGoesOnWithWholeLinesAndSaysWhatItLost) {
    Log::Info("before");
    {
        // Both lines written under the limit count as lost, and the one that partly fitted must
        // leave no fragment behind.
        const FileSizeLimit full(File(), 20);
        Log::Info("a line that finds room for only a part of itself");
        Log::Info("and one that finds none");
    }
    Log::Info("after");
    const auto line = [](const std::string& text) {
        return MatchesRegex(R"( *[0-9]+\.[0-9]{3} )" + text + R"( \(.*:[0-9]+\))");
    };
    EXPECT_THAT(Lines(), ElementsAre(line("Log: before"), line("Warning: Lines lost before this one: 2"),
                                     line("Log: after"), ""));
}

TEST_F(GameLog, ALargeLogMovesAsideAndStartsAnew) {
    const std::string big(64 << 10, 'x');
    for (int line = 0; line < 70; ++line)
        Log::Info("{0} {1}", line, big);
    EXPECT_THAT(Lines("game.log.old"), Contains(HasSubstr("Log: 0 x")));
    EXPECT_THAT(Lines(), AllOf(Contains(HasSubstr("Log: 69 x")), testing::Not(Contains(HasSubstr("Log: 0 x")))));
    EXPECT_LE(file_size(File()), 4u << 20);
}

TEST_F(GameLog, EveryByteThatIsNoPrintableTextIsEscapedWhateverTheLineQuotes) {
    // A byte of no character, a character cut short, a control, a line break and a mark that turns the writing.
    Log::Info("id \xff\xfe \xc3 \x1b[2J \xc2\x85 two\nlines \u202e r\u00e9sum\u00e9 \u4e2d");
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr(R"(Log: id \xff\xfe \xc3 \x1b[2J \xc2\x85 two\nlines \xe2\x80\xae )"
                                               "r\u00e9sum\u00e9 \u4e2d ("),
                                     ""));
}

} // namespace
} // namespace dravelund
