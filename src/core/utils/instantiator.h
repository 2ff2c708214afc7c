#pragma once

#include "engine/container/container.h"
#include "engine/scene/template.h"

namespace dravelund {

// Reaches the services of one scope, and makes copies of templates whose components are injected from it.
class IInstantiator {
public:
    virtual ~IInstantiator() = default;

    // Throws when neither the scope nor its parents register T.
    template <class T>
    T& Resolve() const {
        return Resolver().Resolve<T>();
    }

    // The copy keeps its local pose. Without a parent it goes to the top of the active scene.
    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, const Transform* parent = nullptr) const {
        return engine::Instantiate(original,
                                   {.Parent = parent ? &parent->GetObject() : nullptr, .Services = &Resolver()});
    }

    template <class T>
    Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation) const {
        return engine::Instantiate(original, {.Position = position, .Rotation = rotation, .Services = &Resolver()});
    }

protected:
    virtual Container& Resolver() const = 0;
};

class Instantiator final : public IInstantiator {
public:
    explicit Instantiator(Container& resolver);
    Instantiator(const Instantiator&) = delete;
    ~Instantiator() override;

    // For code that the container does not build: the youngest one whose scene is still there. Throws without one.
    static IInstantiator& Instance();

private:
    Container& Resolver() const override { return _resolver; }

    Container& _resolver;
};

} // namespace dravelund
