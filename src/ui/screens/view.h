#pragma once

#include "engine/scene/component.h"

// Every screen is three pieces: a view model, a view, and a factory (view_factory.h) that brings the two together.
namespace dravelund {

// A screen's state and logic: a service that knows nothing of the scene. It shows its state as Observable values,
// asks things of the view through events, and has a method for each thing that the player can do.
class IViewModel {
public:
    virtual ~IViewModel() = default;
};

template <class T>
class IView {
public:
    virtual ~IView() = default;
    virtual void SetViewModel(T& viewModel) = 0;
};

// The component at the top of a screen's template. It draws the view model T and passes on the player's touches.
template <class T>
class BaseView : public Component, public IView<T> {
public:
    // Called once, after Awake and OnEnable. An override calls this one, and then subscribes to the view model.
    void SetViewModel(T& viewModel) override { _viewModel = &viewModel; }

protected:
    bool HasViewModel() const { return _viewModel != nullptr; }
    // Throws until it has been set.
    T& ViewModel() const {
        if (!_viewModel) ThrowMissing(typeid(T*));
        return *_viewModel;
    }

private:
    T* _viewModel = nullptr; // Its scope lasts as long as the view's scene.
};

} // namespace dravelund
