#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "ui/menu/host/main_menu_states.h"

#include <functional>
#include <limits>

namespace dravelund {

class FeatureUnlockTemplateRegistry;
class FeatureUnlockView;
class IInstantiator;
class IStorageService;
class MainMenuContext;
class MaskedAreaView;
struct MainMenuMasksContext;
struct UserTutorialProgressionData;

// How long a highlight stays when only its control ends it.
inline constexpr float NoTimeLimit = std::numeric_limits<float>::max();

// The menu's parts that every guided unlock works with, made once for all of them.
struct MetaTutorialServices {
    MetaTutorialServices(MainMenuContext& context, MainMenuStateMachine& stateMachine, MainMenuMasksContext& masks,
                         FeatureUnlockTemplateRegistry& registry, IStorageService& storage,
                         MainMenuViewModel& mainMenuViewModel, IInstantiator& instantiator)
        : Context(context),
          StateMachine(stateMachine),
          Masks(masks),
          Registry(registry),
          Storage(storage),
          MainMenuViewModel(mainMenuViewModel),
          Instantiator(instantiator) {}

    MainMenuContext& Context;
    MainMenuStateMachine& StateMachine;
    MainMenuMasksContext& Masks;
    FeatureUnlockTemplateRegistry& Registry;
    IStorageService& Storage;
    dravelund::MainMenuViewModel& MainMenuViewModel;
    IInstantiator& Instantiator;
};

// What the guided unlocks of the menu share: waiting for a screen, the unlock card, and the highlights. The
// routines belong to the step, and end with the menu.
class BaseMetaTutorialStep : public Owner {
public:
    explicit BaseMetaTutorialStep(const MetaTutorialServices& services);

    template <std::derived_from<IState> T>
    bool IsIn() const {
        return dynamic_cast<T*>(_stateMachine.ActiveState()) != nullptr;
    }

protected:
    template <std::derived_from<IState> T>
    Routine WaitForState() {
        co_await WaitUntil([this] { return IsIn<T>(); });
    }

    // Waits for the other overlays, then for the player to close the card; with `holdLock`, the card holds the
    // overlay lock while it is up.
    Routine WaitForFeatureView(Template<FeatureUnlockView> card, bool holdLock = false);
    // The mask takes the overlay lock itself once it is free, and gives it back as it hides.
    Routine ShowMaskUntil(Ref<MaskedAreaView> mask, std::function<bool()> condition);
    template <std::derived_from<IState> T>
    Routine ShowMaskUntilEnterState(Ref<MaskedAreaView> mask) {
        co_await ShowMaskUntil(std::move(mask), [this] { return IsIn<T>(); });
    }
    // Until the mask's owner reports its control used, or for longer than the maximum.
    Routine ShowUntilTrigger(Ref<MaskedAreaView> mask, float maxDuration);
    // The menu stands upright from here until a run starts.
    static void LockPortrait();

    UserTutorialProgressionData& Progression() const;

    MainMenuContext& _context;
    MainMenuStateMachine& _stateMachine;
    MainMenuMasksContext& _masks;
    FeatureUnlockTemplateRegistry& _registry;
    IStorageService& _storage;
    MainMenuViewModel& _mainMenuViewModel;
    IInstantiator& _instantiator;
};

} // namespace dravelund
