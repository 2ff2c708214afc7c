/*
 * Checks that an appended file stays a sequence of whole lines, whatever a failed write or a crash
 * leaves at its end, and that odd things at its path are refused or replaced. Each test appends
 * through AppendedFile and reads the file back from a temporary folder.
 */
#include "platform/appended_file.h"

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace dravelund::platform {
namespace {

TEST(AppendedFile, AWriteThatRunsOutOfRoomIsTakenBackAndTheNextOneFollowsTheLastWholeOne) {
    const TempFolder folder;
    AppendedFile file(folder / "log");
    file.AppendLine("first");
    {
        // The limit leaves room for 3 more bytes after the 6 of "first\n". "cut short" does not
        // fit and has to be taken back whole, while "x\n" needs only 2 and goes in.
        const FileSizeLimit full(folder / "log", 3);
        EXPECT_THROW(file.AppendLine("cut short"), std::system_error);
        EXPECT_EQ(ReadFile(folder / "log"), "first\n");
        file.AppendLine("x");
    }
    file.AppendLine("third");
    EXPECT_EQ(ReadFile(folder / "log"), "first\nx\nthird\n") << "what fits still fits";
}

TEST(AppendedFile, ALineCutShortByACrashIsNotGluedToTheNext) {
    const TempFolder folder;
    // A newline is put in front only where the last line lacks one: an empty file and one that
    // ends in a newline get none.
    for (const auto& [before, after] :
         {std::pair{"", "next\n"}, {"whole\n", "whole\nnext\n"}, {"{\"to", "{\"to\nnext\n"}}) {
        folder.Write("log", before);
        AppendedFile(folder / "log").AppendLine("next");
        EXPECT_EQ(ReadFile(folder / "log"), after);
    }
}

TEST(AppendedFile, WhatIsNoPlainFileIsNamedAndRefusedAndALinkIsReplacedUnfollowed) {
    const TempFolder folder;
    folder.Write("elsewhere", "kept");
    std::filesystem::create_symlink(folder / "elsewhere", folder / "link");
    std::filesystem::create_directory(folder / "folder");
    // Nobody reads this FIFO, and an ordinary open for writing would wait for a reader, so the
    // append has to refuse it rather than hang.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const char* name : {"missing/log", "folder", "fifo"}) {
        try {
            AppendedFile(folder / name).AppendLine("x");
            ADD_FAILURE() << name;
        } catch (const std::system_error& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
    AppendedFile(folder / "link").AppendLine("ours");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_EQ(ReadFile(folder / "link"), "ours\n");
    EXPECT_EQ(ReadFile(folder / "elsewhere"), "kept");
}

} // namespace
} // namespace dravelund::platform
