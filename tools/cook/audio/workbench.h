#pragma once

#include "cook/files.h"

namespace dravelund::cook {

// A temporary folder in which outside programs work. It is removed with everything in it.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    ~Workbench();

    Path operator/(std::string_view name) const { return _folder / name; }

    // Runs a program in the folder, without a shell, and returns all that it printed. Throws that when it fails.
    std::string Run(std::vector<std::string> arguments) const;

private:
    Path _folder;
};

} // namespace dravelund::cook
