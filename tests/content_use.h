#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dravelund {

// Finds what is authored and never used. Everything authored has a name: an entry's address, a drawing's
// (art/icons/common/coin), a sound's, a tune's, a shader's and a text's key. The code's string literals and the
// roots are used; so is whatever a used thing names, in its YAML or its SVG's `href` and `like`. A literal that
// builds names, "shaders/{0}.glsl" or one joined with `+`, names each thing that it fits with a number, or a word
// that the code or used content writes, in each blank.
struct ContentUse {
    std::filesystem::path Content;
    std::vector<std::filesystem::path> Code; // Folders of .cpp and .h files.
    std::vector<std::string> Roots;          // Names used by what the code cannot name.

    // "text/en/menu.yaml: menu.play", one for each thing that nothing uses, in order.
    std::vector<std::string> FindUnused() const;
};

} // namespace dravelund
