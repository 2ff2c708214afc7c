/*
 * Names, for each screen of the run, the template its view is made from. GameViewFactory asks
 * through pointers to the methods of IGamePrefabRegistry, and the mobile or standalone registry
 * answers with the template that its Describe bound. A new screen needs a method in the interface,
 * its repeat in GamePrefabRegistry, a field, an override and a key in both registries, and a
 * factory that uses it.
 */
#pragma once

#include "ui/screens/view_factory.h"

namespace dravelund {

// The view models are only named as template arguments here, so declarations are enough and the
// header need not pull in the screens themselves.
class CardPanelViewModel;
class DropChestRewardViewModel;
class GameEndViewModel;
class GameResultScreenViewModel;
class HeartViewModel;
class HudViewModel;
class LevelUpScreenViewModel;
class PauseViewModel;
class StageCompletionMapViewModel;

// The templates of the run's screens.
class IGamePrefabRegistry {
public:
    // Lets a registry be destroyed through a pointer to the interface.
    virtual ~IGamePrefabRegistry() = default;

    // GameViewFactory takes these methods as template arguments, so each has to stay const, take
    // nothing and return the ViewTemplate of its own view model. A call through such a pointer is
    // still virtual and reaches the concrete registry.
    virtual ViewTemplate<GameEndViewModel> GameEndViewPrefab() const = 0;
    virtual ViewTemplate<GameResultScreenViewModel> GameResultScreenViewPrefab() const = 0;
    virtual ViewTemplate<CardPanelViewModel> CardPanelViewPrefab() const = 0;
    virtual ViewTemplate<LevelUpScreenViewModel> LevelUpScreenViewPrefab() const = 0;
    virtual ViewTemplate<HudViewModel> HudViewPrefab() const = 0;
    virtual ViewTemplate<PauseViewModel> PauseViewPrefab() const = 0;
    virtual ViewTemplate<DropChestRewardViewModel> DropChestRewardView() const = 0;
    virtual ViewTemplate<StageCompletionMapViewModel> StageCompletionMapView() const = 0;
    virtual ViewTemplate<HeartViewModel> HeartView() const = 0;
};

// Loading it fails when the top of a template lacks the view of that screen.
class GamePrefabRegistry : public Asset, public IGamePrefabRegistry {
public:
    // Declared again as pure, these leave the class abstract and let the compiler check each
    // signature against the interface; the templates themselves are held one level down.
    ViewTemplate<GameEndViewModel> GameEndViewPrefab() const override = 0;
    ViewTemplate<GameResultScreenViewModel> GameResultScreenViewPrefab() const override = 0;
    ViewTemplate<CardPanelViewModel> CardPanelViewPrefab() const override = 0;
    ViewTemplate<LevelUpScreenViewModel> LevelUpScreenViewPrefab() const override = 0;
    ViewTemplate<HudViewModel> HudViewPrefab() const override = 0;
    ViewTemplate<PauseViewModel> PauseViewPrefab() const override = 0;
    ViewTemplate<DropChestRewardViewModel> DropChestRewardView() const override = 0;
    ViewTemplate<HeartViewModel> HeartView() const override = 0;
    ViewTemplate<StageCompletionMapViewModel> StageCompletionMapView() const override = 0;
};

// The game scene's scope holds one of these two. They spell the stage map's key apart.
class GameMobilePrefabRegistry : public GamePrefabRegistry {
public:
    void Describe(Fields& fields) override;

    // Each getter returns its field just as Describe left it.
    ViewTemplate<GameEndViewModel> GameEndViewPrefab() const override { return _gameEndView; }
    ViewTemplate<GameResultScreenViewModel> GameResultScreenViewPrefab() const override { return _gameResultsScreen; }
    ViewTemplate<CardPanelViewModel> CardPanelViewPrefab() const override { return _cardPanelView; }
    ViewTemplate<LevelUpScreenViewModel> LevelUpScreenViewPrefab() const override { return _levelUpScreenViewPrefab; }
    ViewTemplate<HudViewModel> HudViewPrefab() const override { return _hudViewPrefab; }
    ViewTemplate<PauseViewModel> PauseViewPrefab() const override { return _pauseViewPrefab; }
    ViewTemplate<DropChestRewardViewModel> DropChestRewardView() const override { return _dropChestRewardViewPrefab; }
    ViewTemplate<HeartViewModel> HeartView() const override { return _heartViewPrefab; }
    // The field's name lacks the Map of the getter's, but callers see the same method on both
    // registries.
    ViewTemplate<StageCompletionMapViewModel> StageCompletionMapView() const override { return _stageCompletionView; }

private:
    // The standalone registry keeps a set of its own, so the two can hold different templates for
    // the same screen.
    ViewTemplate<GameEndViewModel> _gameEndView;
    ViewTemplate<GameResultScreenViewModel> _gameResultsScreen;
    ViewTemplate<CardPanelViewModel> _cardPanelView;
    ViewTemplate<LevelUpScreenViewModel> _levelUpScreenViewPrefab;
    ViewTemplate<HudViewModel> _hudViewPrefab;
    ViewTemplate<PauseViewModel> _pauseViewPrefab;
    ViewTemplate<DropChestRewardViewModel> _dropChestRewardViewPrefab;
    ViewTemplate<StageCompletionMapViewModel> _stageCompletionView;
    ViewTemplate<HeartViewModel> _heartViewPrefab;
};

// Covers the same screens as the mobile registry, from its own fields. The two share no storage,
// so a field or key added to one has to be repeated in the other.
class GameStandalonePrefabRegistry : public GamePrefabRegistry {
public:
    void Describe(Fields& fields) override;

    ViewTemplate<GameEndViewModel> GameEndViewPrefab() const override { return _gameEndView; }
    ViewTemplate<GameResultScreenViewModel> GameResultScreenViewPrefab() const override { return _gameResultsScreen; }
    ViewTemplate<CardPanelViewModel> CardPanelViewPrefab() const override { return _cardPanelView; }
    ViewTemplate<LevelUpScreenViewModel> LevelUpScreenViewPrefab() const override { return _levelUpScreenViewPrefab; }
    ViewTemplate<HudViewModel> HudViewPrefab() const override { return _hudViewPrefab; }
    ViewTemplate<PauseViewModel> PauseViewPrefab() const override { return _pauseViewPrefab; }
    ViewTemplate<DropChestRewardViewModel> DropChestRewardView() const override { return _dropChestRewardViewPrefab; }
    ViewTemplate<HeartViewModel> HeartView() const override { return _heartViewPrefab; }
    ViewTemplate<StageCompletionMapViewModel> StageCompletionMapView() const override {
        return _stageCompletionMapView;
    }

private:
    ViewTemplate<GameEndViewModel> _gameEndView;
    ViewTemplate<GameResultScreenViewModel> _gameResultsScreen;
    ViewTemplate<CardPanelViewModel> _cardPanelView;
    ViewTemplate<LevelUpScreenViewModel> _levelUpScreenViewPrefab;
    ViewTemplate<HudViewModel> _hudViewPrefab;
    ViewTemplate<PauseViewModel> _pauseViewPrefab;
    ViewTemplate<DropChestRewardViewModel> _dropChestRewardViewPrefab;
    ViewTemplate<StageCompletionMapViewModel> _stageCompletionMapView;
    ViewTemplate<HeartViewModel> _heartViewPrefab;
};

} // namespace dravelund
