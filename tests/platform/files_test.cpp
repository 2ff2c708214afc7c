#include "platform/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace dravelund::platform {
namespace {

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const TempFolder folder;
    EXPECT_EQ(ReadFile(folder / "save"), std::nullopt);
    WriteFileSafely(folder / "save", "old");

    std::filesystem::create_symlink("/dev/full", folder / "save.tmp");
    EXPECT_THROW(WriteFileSafely(folder / "save", "new"), std::system_error);
    EXPECT_EQ(ReadFile(folder / "save"), "old");

    WriteFileSafely(folder / "save", "new");
    EXPECT_EQ(ReadFile(folder / "save"), "new");
}

} // namespace
} // namespace dravelund::platform
