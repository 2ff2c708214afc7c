#pragma once

#include "engine/base/owner.h"

#include <functional>

namespace dravelund {

// What hides the field while the run changes under it, at a stage's portal. The interface draws it; the offers only
// wait until it is shut.
class FieldCover {
public:
    // Starts closing, and calls `shut` once the field is hidden, unless `listener` has ended by then.
    virtual void Close(const Owner& listener, std::function<void()> shut) const = 0;

protected:
    ~FieldCover() = default;
};

} // namespace dravelund
