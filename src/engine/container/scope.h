#pragma once

#include "engine/container/container.h"
#include "engine/scene/component.h"

namespace dravelund::engine {

// The component at the top of a scene's file that says which services the scene has. Its container is built before
// anything in the scene wakes, and disposed before anything in it is destroyed.
class Scope : public Component {
public:
    std::shared_ptr<Container> Build(Container* parent) {
        ContainerBuilder builder;
        Configure(builder);
        return builder.Build(parent);
    }

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;
};

} // namespace dravelund::engine
