#pragma once

#include "engine/ui/fitters.h"

namespace dravelund {

// A ContentSizeFitter that gives its parent the same size.
class CustomContentSizeFitter : public ContentSizeFitter {
public:
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

private:
    bool _applyToParent = true;
};

} // namespace dravelund
