/*
 * Decides what must be made again by comparing digests. A single item is cached under the digest
 * of its inputs, while a whole cook leaves a stamp that covers its sources and its outputs and
 * lists the latter. Both digests begin with the version, so a new version makes everything afresh.
 */
#include "cook/kitchen.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace dravelund::cook {
namespace {

std::string Describe(const std::vector<Path>& files, const Path& base = {}) {
    std::string description;
    for (const Path& file : files) {
        struct stat status = {};
        // A failed stat leaves the zeros, so an output that has vanished changes the digest and
        // brings on a new cook.
        stat((base / file).c_str(), &status);
        description +=
            fmt::format("{} {} {} {}\n", file.string(), status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    }
    return description;
}

} // namespace

std::string Kitchen::Digest(std::string_view inputs) const {
    return fmt::format("{:016x}", std::hash<std::string>{}(Version + std::string(inputs)));
}

Path Kitchen::Cached(std::string_view inputs, const std::function<std::string()>& make) const {
    const Path file = Cache / Version.substr(0, 12) / Digest(inputs);
    if (!exists(file)) WriteFile(file, make());
    return file;
}

void Kitchen::IfChanged(const std::string& name, const std::vector<Path>& folders,
                        const std::function<std::vector<Path>()>& cook) const {
    std::string sources;
    for (const Path& folder : folders)
        sources += Describe(ListFiles(Content / folder));

    // A stamp is a digest followed by the files that were made.
    const Path stamp = Cooked / "stamps" / name;
    std::ifstream lines(stamp);
    std::string digest;
    std::getline(lines, digest);
    std::vector<Path> before;
    for (std::string line; std::getline(lines, line);)
        before.emplace_back(line);
    // Without a stamp the digest read is empty, which never equals the sixteen digits computed
    // here, so a first run cooks.
    if (digest == Digest(sources + Describe(before, Cooked))) return;

    const std::vector<Path> made = cook();
    for (const Path& file : before)
        if (std::ranges::find(made, file) == made.end()) remove(Cooked / file);
    // The sources are as described before the cook, so an edit made meanwhile shows up in the next
    // run. The stamp is written last: when the cook throws, the old one stays.
    std::string text = Digest(sources + Describe(made, Cooked)) + '\n';
    for (const Path& file : made)
        text += file.string() + '\n';
    WriteFile(stamp, text);
}

Path UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache && *cache) return Path(cache) / "dravelund-cook";
    return (home ? Path(home) / ".cache" : std::filesystem::temp_directory_path()) / "dravelund-cook";
}

} // namespace dravelund::cook
