#pragma once

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include <sys/resource.h>

namespace dravelund {

// A disk that fills up: while this lives, no file of the process grows past the given size. A write that would is cut
// short there and the next one fails, as on a full disk, and room comes back when this ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_old);
        const rlimit limit{bytes, _old.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &limit) == 0) return;
        std::signal(SIGXFSZ, _oldHandler);
        throw std::runtime_error("Cannot limit the size of files");
    }
    // Room for this many more bytes in that file.
    FileSizeLimit(const std::filesystem::path& file, rlim_t room) : FileSizeLimit(file_size(file) + room) {}
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _old{};
    void (*_oldHandler)(int);
};

} // namespace dravelund
