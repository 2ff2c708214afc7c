#pragma once

#include "cook/files.h"

#include <functional>

namespace dravelund::cook {

// Where a cook reads and writes, and what it remembers between runs.
struct Kitchen {
    Path Content;
    Path Cooked;
    Path Cache;
    Path Soundfont;
    std::string Version;

    // The cache file for `inputs`, which must spell out everything that `make` depends on. Made only when it is
    // missing. Any number of cooks may share one cache.
    Path Cached(std::string_view inputs, const std::function<std::string()>& make) const;

    // Runs `cook`, which returns the files it is responsible for, unless those files and the named content folders
    // are as they were after its last run. Files of the last run that it no longer returns are deleted.
    void IfChanged(const std::string& name, const std::vector<Path>& folders,
                   const std::function<std::vector<Path>()>& cook) const;

    std::string Digest(std::string_view inputs) const;
};

Path UserCacheFolder();

} // namespace dravelund::cook
