/*
 * Checks an already opened file by its descriptor and reports each refusal as a system_error with
 * a fitting errno code.
 */
#include "platform/plain_file.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace dravelund::platform {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "no plain file";
}

} // namespace

void ExpectPlainFile(int descriptor, const std::filesystem::path& path, std::uintmax_t largest) {
    const auto fail = [&](int code, const std::string& what) {
        throw std::system_error(code, std::generic_category(), what);
    };
    struct stat status{};
    // Asks about the descriptor, so what the path has come to name since does not matter.
    if (fstat(descriptor, &status) != 0) fail(errno, "Cannot measure " + path.string());
    if (S_ISDIR(status.st_mode)) fail(EISDIR, "Cannot read " + path.string());
    if (!S_ISREG(status.st_mode)) fail(EINVAL, "Cannot use " + path.string() + ", which is " + KindOf(status.st_mode));
    // A file of exactly `largest` bytes passes.
    if (static_cast<std::uintmax_t>(status.st_size) > largest) fail(EFBIG, "Cannot read " + path.string());
}

} // namespace dravelund::platform
