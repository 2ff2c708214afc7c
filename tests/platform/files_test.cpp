#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace dravelund::platform {
namespace {

namespace fs = std::filesystem;

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const TempFolder folder;
    EXPECT_EQ(ReadFile(folder / "save"), std::nullopt);
    WriteFileSafely(folder / "save", "old");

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
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "save.tmp")));
    }
    EXPECT_EQ(ReadFile(outside / "target"), "theirs");
    EXPECT_FALSE(fs::exists(outside / "nothing"));
}

} // namespace
} // namespace dravelund::platform
