/*
 * Checks that a file is replaced as a whole or not at all, that reading takes only plain files up
 * to a largest size, and that the user's data folder is found without a usable HOME. The writing
 * tests put obstacles at the temporary name beside the target, or limit the file size, and then
 * look at both the target and what is left around it. The last test changes the environment and
 * the user id of the whole process, so it has to put both back.
 */
#include "platform/files.h"
#include "support/bound_socket.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace dravelund::platform {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const TempFolder folder;
    // A missing file is an empty result, not an error.
    EXPECT_EQ(ReadFile(folder / "save"), std::nullopt);
    WriteFileSafely(folder / "save", "old");

    // Two bytes are too few for the three of "new". The optional lets the limit be lifted in the
    // middle of the test, to show that the same write then succeeds.
    std::optional<FileSizeLimit> full(std::in_place, 2);
    EXPECT_THROW(WriteFileSafely(folder / "save", "new"), std::system_error);
    EXPECT_EQ(ReadFile(folder / "save"), "old");
    EXPECT_FALSE(fs::exists(folder / "save.tmp"));

    full.reset();
    WriteFileSafely(folder / "save", "new");
    EXPECT_EQ(ReadFile(folder / "save"), "new");
}

TEST(Files, WhatStandsAtTheTemporaryFileIsReplacedAndNoLinkIsFollowed) {
    const TempFolder folder;
    const TempFolder outside;
    WriteFileSafely(outside / "target", "theirs");
    // Writing through the first link would overwrite the target, through the second it would
    // create a file outside the folder, and through /dev/full it would fail for want of space. The
    // last plant is a plain file that an earlier write left behind.
    const std::function<void(const fs::path&)> plants[] = {
        [&](const fs::path& at) { fs::create_symlink(outside / "target", at); },
        [&](const fs::path& at) { fs::create_symlink(outside / "nothing", at); },
        [&](const fs::path& at) { fs::create_symlink("/dev/full", at); },
        [&](const fs::path& at) { WriteFileSafely(at, "left by a crash"); },
    };
    for (const auto& plant : plants) {
        WriteFileSafely(folder / "save", "old");
        plant(folder / "save.tmp");
        WriteFileSafely(folder / "save", "new");
        EXPECT_EQ(ReadFile(folder / "save"), "new");
        EXPECT_FALSE(fs::is_symlink(folder / "save"));
        // symlink_status looks at the name itself. A plain exists would follow a link and report a
        // dangling one as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "save.tmp")));
    }
    EXPECT_EQ(ReadFile(outside / "target"), "theirs");
    EXPECT_FALSE(fs::exists(outside / "nothing"));
}

TEST(Files, WhatCannotBeRemovedFromTheTemporaryNameIsPassedBy) {
    const TempFolder folder;
    // The obstacles pile up: in the third round save.tmp is a folder with something in it and
    // save.tmp.1 is a folder as well, and the write still has to find a name.
    for (const char* inTheWay : {"save.tmp", "save.tmp/left", "save.tmp.1"}) {
        fs::create_directories(folder / inTheWay);
        WriteFileSafely(folder / "save", inTheWay);
        EXPECT_EQ(ReadFile(folder / "save"), inTheWay);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no particular order.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"save", "save.tmp", "save.tmp.1"})) << "no temporary file is left";
}

TEST(Files, OnlyAPlainFileIsReadAndOnlyUpToTheLargestSize) {
    const TempFolder folder;
    // An ordinary read would hang on two of these: opening a FIFO waits for a writer, and
    // /dev/zero never ends. The file that is too large is stretched to one byte over the limit,
    // without its bytes being written out.
    const std::pair<std::function<void(const fs::path&)>, std::string> refused[] = {
        {[](const fs::path& at) { fs::create_directory(at); }, "Is a directory"},
        {[](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "which is a FIFO"},
        {[](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, "which is a device"},
        {BindSocket, "No such device or address"}, // a socket cannot even be opened
        {[](const fs::path& at) { WriteFileSafely(at, ""), fs::resize_file(at, LargestReadFile + 1); },
         "File too large"},
    };
    for (int index = 0; const auto& [plant, reason] : refused) {
        const fs::path file = folder / std::to_string(index++);
        plant(file);
        try {
            ReadFile(file);
            ADD_FAILURE() << reason;
        } catch (const std::system_error& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
    // The limit itself is still allowed; only the byte beyond it, tried above, is refused.
    WriteFileSafely(folder / "largest", "");
    fs::resize_file(folder / "largest", LargestReadFile);
    EXPECT_EQ(ReadFile(folder / "largest").value().size(), LargestReadFile);
}

TEST(Files, AFileOfTheDataFolderIsNotReadThroughALink) {
    const TempFolder folder;
    WriteFileSafely(folder / "target", "theirs");
    fs::create_symlink(folder / "target", folder / "link");
    EXPECT_EQ(ReadFile(folder / "link"), "theirs");
    EXPECT_EQ(ReadFile(folder / "link", LinkInPlace::TakenAsNoFile), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "target", LinkInPlace::TakenAsNoFile), "theirs");
}

// Sets a variable of the environment, or unsets it, for as long as this lives.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // what getenv returned. If there was none, _old stays empty and the destructor unsets the
        // variable.
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    ~Variable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Files, WithoutHomeTheDataFolderComesFromTheUserDatabaseAndNeverFromTheWorkingDirectory) {
    const Variable noData("XDG_DATA_HOME", nullptr);
    // The cast gives the list a single element type, which a bare nullptr beside string literals
    // would not.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
        const Variable variable("HOME", home);
        const std::optional<fs::path> folder = UserDataFolder("game");
        ASSERT_TRUE(folder) << (home ? home : "unset");
        EXPECT_TRUE(folder->is_absolute() && folder->filename() == "game") << *folder;
    }
    if (getuid() != 0) GTEST_SKIP() << "only the administrator can become a user whom the database does not know";
    const Variable noHome("HOME", nullptr);
    // Only the real user id changes: -1 leaves the effective one as it is, which is what allows
    // the change back two lines on.
    ASSERT_EQ(setreuid(54'321, -1), 0);
    const std::optional<fs::path> folder = UserDataFolder("game");
    ASSERT_EQ(setreuid(0, -1), 0);
    EXPECT_EQ(folder, std::nullopt);
}

} // namespace
} // namespace dravelund::platform
