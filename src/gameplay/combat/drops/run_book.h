#pragma once

#include "engine/content/asset.h"

namespace dravelund {

// A book that a drop carries and the hero keeps to the end of the run. What reading one gives is the meta-game's
// (`BookSo`); the run only carries it.
class RunBook : public Asset {
protected:
    RunBook() = default;
};

} // namespace dravelund
