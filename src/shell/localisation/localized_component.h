#pragma once

#include "engine/scene/component.h"

namespace dravelund {

// Shows something in the active language: as soon as there is one, and again after every change, even while disabled.
// A subclass with an Awake or OnEnable of its own must call these too.
class LocalizedComponent : public Component {
public:
    virtual void UpdateValue() = 0;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine Subscribe();

    bool _isSubscribed = false;
};

} // namespace dravelund
