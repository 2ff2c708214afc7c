#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravelund::engine {

// What a reading of a shader's source can tell is wrong with it: that it is cut short (a comment or a bracket left
// open, or a last line that ends no statement), or, when it is to be `drawn`, that it defines no `vec4 Shade()`.
std::optional<std::string> ShaderFault(std::string_view source, bool drawn);

// Every shader in content/shaders, each that the engine itself names and each that a material in the content names.
// The first that is missing or damaged throws, naming its file and what is wrong; with a GL context each is compiled
// as well.
void CheckShaders();

} // namespace dravelund::engine
