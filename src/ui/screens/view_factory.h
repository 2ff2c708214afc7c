#pragma once

#include "core/utils/instantiator.h"
#include "ui/screens/view.h"

namespace dravelund {

template <class T>
using ViewTemplate = Template<BaseView<T>>;

template <class T>
class IViewFactory {
public:
    virtual ~IViewFactory() = default;
    // A new view each time, bound to the view model.
    virtual Ref<BaseView<T>> Create(T& viewModel) = 0;
};

// A factory says which template, and where the copy goes. Both are asked anew for each view.
template <class T>
class BaseViewFactory : public IViewFactory<T> {
public:
    explicit BaseViewFactory(IInstantiator& instantiator) : _instantiator(instantiator) {}

    Ref<BaseView<T>> Create(T& viewModel) final {
        const ViewTemplate<T> prefab = GetViewPrefab();
        const Ref<BaseView<T>> view = _instantiator.Instantiate(prefab, GetParentTransform());
        Arrange(view->GetObject());
        view->SetViewModel(viewModel);
        return view;
    }

protected:
    // Null for the top of the scene.
    virtual Transform* GetParentTransform() const = 0;
    virtual ViewTemplate<T> GetViewPrefab() const = 0;
    // Before the view is bound. It starts as the last child, drawn over the others.
    virtual void Arrange(GameObject& /*view*/) const {}

private:
    IInstantiator& _instantiator;
};

} // namespace dravelund
