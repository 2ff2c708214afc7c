#pragma once

#include "engine/ui/canvas.h"
#include "ui/menu/main_menu_context.h"
#include "ui/screens/view_factory.h"

namespace dravelund {

// Its views go under the menu's root canvas. A menu screen's factory adds only GetViewPrefab.
template <class T>
class BaseMainMenuViewFactory : public BaseViewFactory<T> {
public:
    BaseMainMenuViewFactory(IInstantiator& instantiator, MainMenuContext& mainMenuContext)
        : BaseViewFactory<T>(instantiator), _mainMenuContext(mainMenuContext) {}

protected:
    Transform* GetParentTransform() const override { return &_mainMenuContext.RootCanvas().GetTransform(); }

    MainMenuContext& _mainMenuContext;
};

} // namespace dravelund
