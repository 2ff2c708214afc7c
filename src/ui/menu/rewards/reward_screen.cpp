/*
 * Carries a reward request from the service to the menu and plays it. RewardService makes the
 * screen on demand and raises the request on the shared view model, where RewardScreenMobileView
 * listens and passes it to RewardRequestQueue. The queue has the screen build a hidden template
 * copy per record, waits for the menu's overlay lock, then plays the copies in order and destroys
 * them. The screen must be injected before Awake makes the queue, and subscribed through
 * Initialize before a request is raised.
 */
#include "ui/menu/rewards/reward_screen.h"

#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/rewards/reward_sequences.h"

namespace dravelund {

// Scale and alpha fall together with the progress p: with a startScale of 4 the flash is at scale
// 2 and alpha 0.5 halfway, and at zero for both when p reaches 1.
Routine PlayRewardFlash(Ref<Image> flash, float startScale, float duration) {
    flash->SetAlpha(1);
    co_await TweenExtensions::Progress(duration, [flash, startScale](float p) {
        flash->GetTransform().SetLocalScale(Vec3((1 - p) * startScale));
        flash->SetAlpha(1 - p);
    });
}

RewardRequestQueue::RewardRequestQueue(MainMenuContext& context, ICurrencyChangeNotificationService& currencyChanges,
                                       RewardSequenceBuilder builder)
    : _context(context), _currencyChanges(currencyChanges), _builder(std::move(builder)) {}

void RewardRequestQueue::ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) {
    Present({reward}, onComplete);
}

void RewardRequestQueue::ShowRewards(const std::vector<BaseReward>& rewards) {
    Present(rewards, nullptr);
}

void RewardRequestQueue::Present(const std::vector<BaseReward>& rewards, std::function<void()> onComplete) {
    // Everything is built before anything waits, so that a kind without a sequence fails its requester at once.
    auto request = std::make_shared<Request>();
    // The callback arrives by value and is stored in the request, because it is called long after
    // the requester's call has returned.
    request->OnComplete = std::move(onComplete);
    for (const BaseReward& reward : rewards) {
        Ref<BaseRewardSequence> sequence = _builder(reward);
        sequence->SetShown(false);
        request->Sequences.push_back(std::move(sequence));
        // Currency is noted a second time beside its sequence, for the announcement at the end of
        // Play. A request of currency, hero, currency gives three sequences and two entries here.
        if (const auto* currency = std::get_if<CurrencyReward>(&reward)) request->Currency.push_back(*currency);
    }
    StartRoutine(Play(std::move(request)));
}

Routine RewardRequestQueue::Play(std::shared_ptr<Request> request) {
    // The requester's call returns before anything shows: the lock is first looked at in the next frame. It is one
    // flag, and whichever waiting request sees it free first takes it in the same step.
    co_await NextFrame();
    co_await WaitWhile([this] { return _context.OverlayNotificationLock().Value(); });
    _context.EnableNotificationLock();
    // The lock is held across the whole request, so the records of a batch are not mixed with
    // those of another request. An empty list takes and returns the lock without showing anything.
    for (const Ref<BaseRewardSequence>& sequence : request->Sequences) {
        sequence->SetShown(true);
        co_await sequence->RewardSequenceCoroutine();
        sequence->SetShown(false);
        // A finished sequence is never shown again.
        sequence->GetObject().Destroy();
    }
    // The callback runs while the lock is still held: a reward it requests through this queue gets
    // its own Play, which waits for the next frame and then for the lock. Currency is announced
    // only after the release.
    if (request->OnComplete) request->OnComplete();
    _context.DisableNotificationLock();
    for (const CurrencyReward& currency : request->Currency)
        _currencyChanges.ScheduleCurrencyReward(currency.Currency, static_cast<int>(currency.Value));
}

void RewardScreenMobileView::Describe(Fields& fields) {
    fields("unlockedHeroRewardSequence", _unlockedHeroRewardSequence).Required();
    fields("unlockedChestRewardSequence", _unlockedChestRewardSequence).Required();
    fields("unlockSkinRewardSequence", _unlockSkinRewardSequence).Required();
    fields("currencyRewardSequence", _currencyRewardSequence).Required();
    fields("comicRewardSequence", _comicRewardSequence).Required();
    fields("iapProductRewardSequence", _iapProductRewardSequence).Required();
    fields("gameModeOpenedRewardSequence", _gameModeOpenedRewardSequence).Required();
    fields("productRewardSequence", _productRewardSequence).Required();
    fields("bookRewardSequence", _bookRewardSequence).Required();
    fields("eyeOfTrueSightRewardSequence", _eyeOfTrueSightRewardSequence).Required();
}

void RewardScreenMobileView::Inject(Container& services) {
    services.Inject(_mainMenuContext, _currencyChanges, _instantiator);
    // The audio controller is optional: if none can be resolved, _audioController stays empty, and
    // ComicRewardSequence tests for that before it pauses or resumes music.
    if (services.CanResolve<MainMenuAudioController>()) services.Inject(_audioController);
}

void RewardScreenMobileView::Awake() {
    // The templates are children of the screen, and never shown themselves.
    for (BaseRewardSequence* sequence : std::initializer_list<BaseRewardSequence*>{
             _unlockedHeroRewardSequence.Get(), _unlockedChestRewardSequence.Get(), _unlockSkinRewardSequence.Get(),
             _currencyRewardSequence.Get(), _comicRewardSequence.Get(), _iapProductRewardSequence.Get(),
             _gameModeOpenedRewardSequence.Get(), _productRewardSequence.Get(), _bookRewardSequence.Get(),
             _eyeOfTrueSightRewardSequence.Get()})
        sequence->GetObject().SetActive(false);
    // Dereferences the injected context and currency service, so Inject must have run by now. The
    // builder may capture this because the screen owns the queue.
    _queue = std::make_unique<RewardRequestQueue>(*_mainMenuContext, *_currencyChanges,
                                                  [this](const BaseReward& reward) { return Build(reward); });
}

void RewardScreenMobileView::Initialize() {
    // Both handlers are registered under this, the key by which Dispose takes them off again.
    ViewModel().OnRewardRequestedEvent.Subscribe(
        this,
        [this](const BaseReward& reward, const std::function<void()>& onComplete) { ShowReward(reward, onComplete); });
    ViewModel().OnRewardsRequestedEvent.Subscribe(
        this, [this](const std::vector<BaseReward>& rewards) { ShowRewards(rewards); });
}

void RewardScreenMobileView::Dispose() {
    ViewModel().OnRewardRequestedEvent.Unsubscribe(this);
    ViewModel().OnRewardsRequestedEvent.Unsubscribe(this);
}

void RewardScreenMobileView::ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) const {
    _queue->ShowReward(reward, onComplete);
}

void RewardScreenMobileView::ShowRewards(const std::vector<BaseReward>& rewards) const {
    _queue->ShowRewards(rewards);
}

template <class Sequence>
Ref<Sequence> RewardScreenMobileView::Copy(const Ref<Sequence>& sequence) const {
    // The copy becomes a child of the screen and keeps its concrete type, so that Build can call
    // the Setup that belongs to it.
    const Ref<Sequence> copy = _instantiator->Instantiate(sequence, &GetTransform());
    copy->GetObject().SetActive(false);
    return copy;
}

Ref<BaseRewardSequence> RewardScreenMobileView::Build(const BaseReward& reward) const {
    const RewardViewModel& model = ViewModel();
    // The branch is picked at compile time for each record type. The return type is spelled out
    // because the branches return different Ref types that convert to the base.
    return std::visit(
        [&]<class Record>(const Record& record) -> Ref<BaseRewardSequence> {
            if constexpr (std::is_same_v<Record, UnlockedHeroReward>) {
                auto sequence = Copy(_unlockedHeroRewardSequence);
                sequence->Setup(record);
                return sequence;
            } else if constexpr (std::is_same_v<Record, UnlockChestReward>) {
                auto sequence = Copy(_unlockedChestRewardSequence);
                sequence->Setup(model.GameStartupService, record, model.MainMenuStateMachine);
                return sequence;
            } else if constexpr (std::is_same_v<Record, UnlockSkinReward>) {
                auto sequence = Copy(_unlockSkinRewardSequence);
                sequence->Setup(record);
                return sequence;
            } else if constexpr (std::is_same_v<Record, CurrencyReward>) {
                auto sequence = Copy(_currencyRewardSequence);
                sequence->Setup(record);
                return sequence;
            } else if constexpr (std::is_same_v<Record, ComicReward>) {
                auto sequence = Copy(_comicRewardSequence);
                sequence->Setup(record, &_mainMenuContext->RootCanvas(), model.MainMenuStateMachine, _audioController);
                return sequence;
            } else if constexpr (std::is_same_v<Record, PurchaseIapProductReward>) {
                auto sequence = Copy(_iapProductRewardSequence);
                sequence->Setup(*record.ProductData);
                return sequence;
            } else if constexpr (std::is_same_v<Record, GameModeOpenedReward>) {
                auto sequence = Copy(_gameModeOpenedRewardSequence);
                sequence->Setup(record);
                return sequence;
            } else if constexpr (std::is_same_v<Record, PurchaseProductReward>) {
                auto sequence = Copy(_productRewardSequence);
                sequence->Setup(record);
                return sequence;
            } else if constexpr (std::is_same_v<Record, BookReward>) {
                auto sequence = Copy(_bookRewardSequence);
                sequence->Setup(record);
                return sequence;
            } else {
                // A record type added to BaseReward without a branch of its own stops the build
                // here. This last kind takes nothing from its record, so it has no Setup call.
                static_assert(std::is_same_v<Record, EyeOfTrueSightProductReward>);
                return Copy(_eyeOfTrueSightRewardSequence);
            }
        },
        reward);
}

void RewardConfig::Describe(Fields& fields) {
    fields("rewardScreen", _rewardScreen).Required();
}

void RewardService::Initialize() {
    // Later calls return at once, which lets ShowReward and ShowRewards call this every time. The
    // screen's own Initialize is reached by a cast because the factory returns the plain base
    // view.
    if (_initialized) return;
    _initialized = true;
    _screen = _screens.Create(_viewModel);
    if (auto* lifetime = dynamic_cast<IMenuViewLifetime*>(_screen.Get())) lifetime->Initialize();
}

void RewardService::Dispose() {
    // The screen unsubscribes before it is let go. With no screen made, or after an earlier
    // Dispose, the call does nothing, so the destructor can repeat it.
    if (auto* lifetime = _screen ? dynamic_cast<IMenuViewLifetime*>(_screen.Get()) : nullptr) lifetime->Dispose();
    _screen = {};
}

void RewardService::ShowReward(const BaseReward& reward, const std::function<void()>& onComplete) {
    // Has to precede the event: the screen subscribes during this call, and a request raised
    // before that would not reach it.
    Initialize();
    _viewModel.ShowReward(reward, onComplete);
}

void RewardService::ShowRewards(const std::vector<BaseReward>& rewards) {
    Initialize();
    _viewModel.ShowRewards(rewards);
}

} // namespace dravelund
