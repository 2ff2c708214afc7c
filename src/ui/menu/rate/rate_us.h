#pragma once

#include "core/utils/factory.h"
#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "ui/menu/base_main_menu_view_factory.h"

namespace dravelund {

class CurrencyGameItemData;
class IAnalyticsService;
class IRewardService;
class IStorageService;
class IStoreReviewBackend;

// When the menu asks for a rating, and what a good one earns.
class RateUsConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    int ShowAfterGamesCount = 5;
    int ReshowHoursCount = 24;
    // Another showing is allowed while the showings so far are at most this many.
    int MaxImpressionsCount = 2;
    float DelayBeforeShowing = 1;
    // From this many stars the store's review sheet opens and the reward is paid.
    int MinCountSentStars = 4;
    AssetRef<CurrencyGameItemData> RewardCurrencyGameItemData;
    ViewTemplate<class RateUsViewModel> RateUsViewTemplate;
};

class RateUsViewModel : public IViewModel {
public:
    void Show() const { OnShowRequestedEvent.Raise(); }
    void Hide() const { OnHideRequestedEvent.Raise(); }
    void Rate(int starsCount) const { OnRatedEvent.Raise(starsCount); }
    void Close() const { OnCloseRequestedEvent.Raise(); }

    Event<> OnShowRequestedEvent, OnHideRequestedEvent, OnCloseRequestedEvent;
    Event<int> OnRatedEvent;
};

class RateUsViewFactory final : public BaseMainMenuViewFactory<RateUsViewModel> {
public:
    using Interface = IViewFactory<RateUsViewModel>;

    RateUsViewFactory(IInstantiator& instantiator, MainMenuContext& context, RateUsConfig& config)
        : BaseMainMenuViewFactory(instantiator, context), _config(config) {}

private:
    ViewTemplate<RateUsViewModel> GetViewPrefab() const override { return _config.RateUsViewTemplate; }

    RateUsConfig& _config;
};

// Runs the store's review sheet. A failure is logged with its code, and otherwise ignored.
class GoogleRateUsManager {
public:
    explicit GoogleRateUsManager(IStoreReviewBackend& store) : _store(store) {}

    Routine ShowGoogleRateUs();

private:
    IStoreReviewBackend& _store;
};

// The prompt to rate the game, after enough runs, a few times at most.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    virtual bool CanRate() const = 0;
    // Counts the showing, and shows the prompt once the other overlays are gone.
    virtual void Rate() = 0;
    virtual void Dispose() = 0;
};

class RateUsService final : public IRateUsService, public Owner {
public:
    RateUsService(RateUsConfig& config, IFactory<RateUsViewModel>& viewModels, IViewFactory<RateUsViewModel>& views,
                  IStorageService& storage, IAnalyticsService& analytics, IRewardService& rewards,
                  MainMenuContext& context, IStoreReviewBackend& store)
        : _config(config),
          _viewModels(viewModels),
          _views(views),
          _storage(storage),
          _analytics(analytics),
          _rewards(rewards),
          _context(context),
          _store(store) {}
    ~RateUsService() override { Dispose(); }

    bool CanRate() const override;
    void Rate() override;
    void Dispose() override;

private:
    Routine Showing();
    void RateHandler(int starsCount);
    void CloseHandler();

    RateUsConfig& _config;
    IFactory<RateUsViewModel>& _viewModels;
    IViewFactory<RateUsViewModel>& _views;
    IStorageService& _storage;
    IAnalyticsService& _analytics;
    IRewardService& _rewards;
    MainMenuContext& _context;
    GoogleRateUsManager _store;
    // Each showing's own, made as it starts.
    RateUsViewModel* _viewModel = nullptr;
    Ref<BaseView<RateUsViewModel>> _view;
    Owner _listening;
};

} // namespace dravelund
