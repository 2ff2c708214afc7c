#pragma once

#include "engine/base/owner.h"
#include "engine/base/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "meta/rewards/reward_records.h"
#include "meta/rewards/reward_service.h"
#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/screens/view.h"
#include "ui/screens/view_factory.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravelund {

class ICurrencyChangeNotificationService;
class IGameStartupService;
class MainMenuStateMachine;
class IInstantiator;
class MainMenuContext;
namespace engine {
class Image;
}

struct RewardViewModel : IViewModel {
    RewardViewModel(IGameStartupService& startup, dravelund::MainMenuContext& context,
                    dravelund::MainMenuStateMachine& stateMachine)
        : GameStartupService(startup), MainMenuContext(context), MainMenuStateMachine(stateMachine) {}

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) const {
        OnRewardRequestedEvent.Raise(reward, onComplete);
    }
    void ShowRewards(const std::vector<BaseReward>& rewards) const { OnRewardsRequestedEvent.Raise(rewards); }

    Event<const BaseReward&, const std::function<void()>&> OnRewardRequestedEvent;
    Event<const std::vector<BaseReward>&> OnRewardsRequestedEvent;
    IGameStartupService& GameStartupService;
    dravelund::MainMenuContext& MainMenuContext;
    dravelund::MainMenuStateMachine& MainMenuStateMachine;
};

// Makes the reward screen on Initialize, or at the first request if that comes sooner.
class RewardService : public IRewardService {
public:
    RewardService(RewardViewModel& viewModel, IViewFactory<RewardViewModel>& screens)
        : _viewModel(viewModel), _screens(screens) {}
    RewardService(const RewardService&) = delete;
    ~RewardService() override { Dispose(); }

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) override;
    void ShowRewards(const std::vector<BaseReward>& rewards) override;
    void Initialize() override;
    void Dispose() override;

private:
    RewardViewModel& _viewModel;
    IViewFactory<RewardViewModel>& _screens;
    Ref<BaseView<RewardViewModel>> _screen;
    bool _initialized = false;
};

// The flash that every reward sequence opens with: full and `startScale` times as large, it shrinks and fades onto
// the reward over `duration` seconds, and ends invisible and of no size.
Routine PlayRewardFlash(Ref<Image> flash, float startScale, float duration);

// One full-screen presentation of one reward record. It is built hidden, when the request arrives, and shown when
// the request's turn comes. Its kinds are in reward_sequences.h.
class BaseRewardSequence : public Component {
public:
    virtual void SetShown(bool shown) { GetObject().SetActive(shown); }
    // Ends when the sequence is done, normally on the player's confirmation. Runs only while it is shown.
    virtual Routine RewardSequenceCoroutine() = 0;
};

// Builds the sequence of a record's kind, set up and hidden. Throws for a kind without one.
using RewardSequenceBuilder = std::function<Ref<BaseRewardSequence>(const BaseReward&)>;

// Plays the reward requests under the menu's overlay lock, one request at a time and each record in turn, and only
// then announces their currency to the currency bar.
class RewardRequestQueue : public Owner {
public:
    RewardRequestQueue(MainMenuContext& context, ICurrencyChangeNotificationService& currencyChanges,
                       RewardSequenceBuilder builder);

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete);
    void ShowRewards(const std::vector<BaseReward>& rewards);

private:
    struct Request {
        std::vector<Ref<BaseRewardSequence>> Sequences;
        std::vector<CurrencyReward> Currency;
        std::function<void()> OnComplete;
    };

    void Present(const std::vector<BaseReward>& rewards, std::function<void()> onComplete);
    Routine Play(std::shared_ptr<Request> request);

    MainMenuContext& _context;
    ICurrencyChangeNotificationService& _currencyChanges;
    RewardSequenceBuilder _builder;
};

class ComicRewardSequence;
class CurrencyRewardSequence;
class BookRewardSequence;
class EyeOfTrueSightRewardSequence;
class GameModeOpenedRewardSequence;
class IapProductRewardSequence;
class MainMenuAudioController;
class ProductRewardSequence;
class UnlockedChestRewardSequence;
class UnlockedHeroRewardSequence;
class UnlockSkinRewardSequence;

// The full-screen layer of the menu on which rewards are presented: it holds one sequence template per kind of
// record, and copies, sets up and plays one for each record of a request.
class RewardScreenMobileView : public BaseView<RewardViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize() override;
    void Dispose() override;

    void ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) const;
    void ShowRewards(const std::vector<BaseReward>& rewards) const;

private:
    void Awake() override;
    Ref<BaseRewardSequence> Build(const BaseReward& reward) const;
    template <class Sequence>
    Ref<Sequence> Copy(const Ref<Sequence>& sequence) const;

    Ref<UnlockedHeroRewardSequence> _unlockedHeroRewardSequence;
    Ref<UnlockedChestRewardSequence> _unlockedChestRewardSequence;
    Ref<UnlockSkinRewardSequence> _unlockSkinRewardSequence;
    Ref<CurrencyRewardSequence> _currencyRewardSequence;
    Ref<ComicRewardSequence> _comicRewardSequence;
    Ref<IapProductRewardSequence> _iapProductRewardSequence;
    Ref<GameModeOpenedRewardSequence> _gameModeOpenedRewardSequence;
    Ref<ProductRewardSequence> _productRewardSequence;
    Ref<BookRewardSequence> _bookRewardSequence;
    Ref<EyeOfTrueSightRewardSequence> _eyeOfTrueSightRewardSequence;
    Ref<MainMenuContext> _mainMenuContext;
    Ref<MainMenuAudioController> _audioController;
    Ref<ICurrencyChangeNotificationService> _currencyChanges;
    Ref<IInstantiator> _instantiator;
    std::unique_ptr<RewardRequestQueue> _queue;
};

// Where the reward screen's template is.
class IRewardConfig {
public:
    virtual ~IRewardConfig() = default;
    virtual ViewTemplate<RewardViewModel> RewardScreenTemplate() const = 0;
};

class RewardConfig : public Asset, public IRewardConfig {
public:
    void Describe(Fields& fields) override;
    ViewTemplate<RewardViewModel> RewardScreenTemplate() const override { return _rewardScreen; }

private:
    ViewTemplate<RewardViewModel> _rewardScreen;
};

// Copies the reward screen under the menu's root canvas.
class RewardScreenViewFactory : public BaseMainMenuViewFactory<RewardViewModel> {
public:
    using Interface = IViewFactory<RewardViewModel>;

    RewardScreenViewFactory(IInstantiator& instantiator, MainMenuContext& context, IRewardConfig& config)
        : BaseMainMenuViewFactory<RewardViewModel>(instantiator, context), _config(config) {}

private:
    ViewTemplate<RewardViewModel> GetViewPrefab() const override { return _config.RewardScreenTemplate(); }

    IRewardConfig& _config;
};

} // namespace dravelund
