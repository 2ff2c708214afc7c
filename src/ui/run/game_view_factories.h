/*
 * Decides which template a screen's view is made from and where in the scene it goes. Both choices
 * are template arguments of GameViewFactory: Prefab is the registry method to call, and Place
 * gives the parent and the order among siblings. The aliases at the end fix them for each screen,
 * and RegisterGameViewFactories puts those into the container.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "ui/run/game_context.h"
#include "ui/run/game_prefab_registry.h"

namespace dravelund {

// Its views go under the game scene's root canvas.
template <class T>
class BaseGameViewFactory : public BaseViewFactory<T> {
public:
    BaseGameViewFactory(IInstantiator& instantiator, GameContext& gameContext)
        : BaseViewFactory<T>(instantiator), _gameContext(gameContext) {}

protected:
    // Asked for at each call and not stored, so the root canvas need not exist yet when the
    // factory is built.
    Transform* GetParentTransform() const override { return &_gameContext.RootCanvas().GetTransform(); }

    // Held by reference, so the context has to outlive the factory.
    GameContext& _gameContext;
};

// BackOfRootCanvas has the same parent as RootCanvas and differs only in its order among the
// siblings; TopOfScene means no parent.
enum class ViewPlace { RootCanvas, BackOfRootCanvas, UiRoot, TopOfScene };

// The factory of a screen whose template is in the registry.
template <class T, ViewTemplate<T> (IGamePrefabRegistry::*Prefab)() const, ViewPlace Place = ViewPlace::RootCanvas>
class GameViewFactory : public BaseGameViewFactory<T> {
public:
    using Interface = IViewFactory<T>;

    GameViewFactory(IInstantiator& instantiator, IGamePrefabRegistry& registry, GameContext& gameContext)
        : BaseGameViewFactory<T>(instantiator, gameContext), _registry(registry) {}

private:
    ViewTemplate<T> GetViewPrefab() const override { return (_registry.*Prefab)(); }

    // Only TopOfScene and UiRoot need a case of their own; the other two places fall through to
    // the root canvas of the base class.
    Transform* GetParentTransform() const override {
        if (Place == ViewPlace::TopOfScene) return nullptr;
        // The base class depends on T, so its member has to be reached through this.
        if (Place == ViewPlace::UiRoot) return &this->_gameContext.UiRoot().GetTransform();
        return BaseGameViewFactory<T>::GetParentTransform();
    }

    void Arrange(GameObject& view) const override {
        // First among its siblings, the view lies behind the others on the canvas, as the HUD
        // does.
        if (Place == ViewPlace::BackOfRootCanvas) view.SetAsFirstSibling();
    }

    IGamePrefabRegistry& _registry;
};

using GameEndViewFactory =
    GameViewFactory<GameEndViewModel, &IGamePrefabRegistry::GameEndViewPrefab, ViewPlace::TopOfScene>;
using GameResultScreenViewFactory =
    GameViewFactory<GameResultScreenViewModel, &IGamePrefabRegistry::GameResultScreenViewPrefab, ViewPlace::UiRoot>;
using CardPanelViewFactory = GameViewFactory<CardPanelViewModel, &IGamePrefabRegistry::CardPanelViewPrefab>;
using LevelUpScreenViewFactory = GameViewFactory<LevelUpScreenViewModel, &IGamePrefabRegistry::LevelUpScreenViewPrefab>;
using HudViewFactory = GameViewFactory<HudViewModel, &IGamePrefabRegistry::HudViewPrefab, ViewPlace::BackOfRootCanvas>;
using PauseViewFactory = GameViewFactory<PauseViewModel, &IGamePrefabRegistry::PauseViewPrefab>;
using DropChestRewardViewFactory = GameViewFactory<DropChestRewardViewModel, &IGamePrefabRegistry::DropChestRewardView>;
using StageCompletionMapViewFactory =
    GameViewFactory<StageCompletionMapViewModel, &IGamePrefabRegistry::StageCompletionMapView, ViewPlace::UiRoot>;
using HeartViewFactory = GameViewFactory<HeartViewModel, &IGamePrefabRegistry::HeartView>;

// Each as the IViewFactory of its view model. They need an IInstantiator, an IGamePrefabRegistry and a GameContext.
void RegisterGameViewFactories(ContainerBuilder& builder);

} // namespace dravelund
