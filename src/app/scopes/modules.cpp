#include "app/scopes/modules.h"

namespace dravelund {

void RegisterGameTypes() {
    // One line for each module, lowest first.
}

} // namespace dravelund
