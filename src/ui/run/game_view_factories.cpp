/*
 * Registers each listed factory under its own Interface, with one Register call per type, in the
 * order of the list.
 */
#include "ui/run/game_view_factories.h"

namespace dravelund {
namespace {

template <class... Factories>
void RegisterEach(ContainerBuilder& builder) {
    (builder.Register<typename Factories::Interface, Factories>(), ...);
}

} // namespace

void RegisterGameViewFactories(ContainerBuilder& builder) {
    // A new screen's factory has to be added here, or its IViewFactory stays unregistered.
    RegisterEach<GameEndViewFactory, GameResultScreenViewFactory, CardPanelViewFactory, LevelUpScreenViewFactory,
                 HudViewFactory, PauseViewFactory, DropChestRewardViewFactory, StageCompletionMapViewFactory,
                 HeartViewFactory>(builder);
}

} // namespace dravelund
