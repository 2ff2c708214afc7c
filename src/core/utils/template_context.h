#pragma once

#include "engine/scene/component.h"

namespace dravelund {

// Holds the template that a factory makes its objects from.
template <class T>
class ITemplateContext {
public:
    virtual ~ITemplateContext() = default;
    virtual Template<T> GetTemplate() const = 0;
};

} // namespace dravelund
