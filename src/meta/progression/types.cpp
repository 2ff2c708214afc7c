#include "meta/progression/types.h"

#include "meta/progression/diseases/decease_configuration.h"

namespace dravelund {

void RegisterMetaProgressionTypes() {
    Types::Add<DeceaseConfiguration>();
}

} // namespace dravelund
