#include <glm/glm.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

// Tests print the engine's vectors as their components, "(1.5, -2)", where they would otherwise show their bytes.
namespace glm {

template <length_t Length, typename Number, qualifier Precision>
void PrintTo(const vec<Length, Number, Precision>& vector, std::ostream* stream) {
    *stream << '(';
    for (length_t component = 0; component < Length; ++component)
        *stream << (component ? ", " : "") << +vector[component];
    *stream << ')';
}

} // namespace glm
