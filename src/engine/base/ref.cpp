/*
 * Builds the error for a dead reference, dropping the star from the pointer type's name.
 */
#include "engine/base/ref.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace dravelund::engine {

void ThrowMissing(const std::type_info& type) {
    throw Error("The {0} is missing or has been destroyed", Replace(TypeName(type), "*", ""));
}

} // namespace dravelund::engine
