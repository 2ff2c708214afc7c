#pragma once

#include "engine/scene/component.h"

namespace dravelund {
namespace engine {
class Fields;
} // namespace engine
namespace TollwickSDK {
class Tollwick;
} // namespace TollwickSDK

// What the root scope holds for the start-up, which copies the publisher SDK's root object from this template once.
class ProjectContext {
public:
    void Describe(Fields& fields);

    const Template<TollwickSDK::Tollwick>& Tollwick() const { return _tollwick; }

private:
    Template<TollwickSDK::Tollwick> _tollwick;
};

} // namespace dravelund
