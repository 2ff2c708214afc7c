#pragma once

#include "engine/content/asset.h"

namespace dravelund {

// What happens during one stage on a map.
// TODO: its wave plans and its timed events.
class StageData : public Asset {};

} // namespace dravelund
