/*
 * Presents rewards full-screen, with a sequence type per kind of record. Setup runs while the
 * request is being built and stores the record or fills the widgets; the coroutine runs later,
 * once the object is shown, and reads what Setup stored. The plain kinds go through
 * FlashAndConfirm: a flash, then a wait for the confirm button, with a dissolve at the end if one
 * is set. The comic and chest sequences run their own course and finish when callbacks from
 * buttons, the scene loader or the chosen desire set the flags they wait on.
 */
#include "ui/menu/rewards/reward_sequences.h"

#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/analytics/events/app_events.h"
#include "commerce/monetisation/analytics/events/meta_events.h"
#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/sheet_animation.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "kit/vfx/material_effects.h"
#include "meta/comics/comic_data.h"
#include "meta/hero/book_data.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/localisation/localized_text.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/user_data/data_saver.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/rewards/chest_selection_views.h"
#include "ui/menu/shop/products.h"

namespace dravelund {
namespace {

// Width over height gives the fitter's ratio, so a 200 by 100 sprite sets 2. The height check
// avoids a division by zero; without a fitter or a sprite the ratio stays as it was, and the image
// is still set.
void ShowSprite(Image& image, AspectRatioFitter* fitter, AssetRef<Sprite> sprite) {
    if (fitter && sprite && sprite->Bounds().Height > 0)
        fitter->SetAspectRatio(sprite->Bounds().Width / sprite->Bounds().Height);
    image.SetSprite(sprite);
}

// A figure's idle clip, played on the image from its first frame.
void PlayIdle(ImageSheetAnimator& image, const AssetRef<CharacterAnimations>& animations) {
    // A figure without animations or without an idle clip leaves the image as it was.
    if (!animations || !animations->IdleAnimation()) return;
    const SheetAnimation& idle = animations->IdleAnimation()->Animation();
    if (!idle.Frames.empty()) image.SetSprite(idle.Frames.front());
    image.Play(animations->IdleAnimation());
}

} // namespace

// Dissolve and sound may be left out; Flash and WaitForConfirm test for them before use.
void FlashedRewardSequence::Describe(Fields& fields) {
    fields("flash", _flash).Required();
    fields("startScale", _startScale).Positive();
    fields("scaleDownDuration", _scaleDownDuration).Positive();
    fields("confirmButton", _confirmButton);
    fields("dissolve", _dissolve);
    fields("flashSound", _flashSound);
}

Routine FlashedRewardSequence::Flash() const {
    if (_flashSound) AudioManager::PlayAudioClip(_flashSound);
    if (_dissolve) _dissolve->Restore();
    co_await PlayRewardFlash(_flash, _startScale, _scaleDownDuration);
}

Routine FlashedRewardSequence::WaitForConfirm() const {
    _confirmButton->GetObject().SetActive(true);
    bool confirmed = false;
    // The click only sets a flag; the steps after it run when WaitUntil sees the flag, not inside
    // the button's event.
    const Subscription listening = _confirmButton->OnClick.Subscribe(this, [&confirmed] { confirmed = true; });
    co_await WaitUntil([&confirmed] { return confirmed; });
    // The handler refers to the local flag, so it has to go before the routine ends and takes the
    // flag with it.
    _confirmButton->OnClick.Unsubscribe(listening);
    if (_dissolve) {
        // The button is gone at once, so that the burn is not pressed twice.
        _confirmButton->GetObject().SetActive(false);
        co_await _dissolve->Dissolve();
    }
}

Routine FlashedRewardSequence::FlashAndConfirm() const {
    // Out of reach until it can be heard, so that no press is lost to the flash.
    _confirmButton->GetObject().SetActive(false);
    co_await Flash();
    co_await WaitForConfirm();
}

void CurrencyRewardSequence::Describe(Fields& fields) {
    // The base call binds the shared flash, button and dissolve fields, as in the other sequences.
    // The icon map is not required, since a currency without an icon is dealt with when the
    // sequence plays.
    FlashedRewardSequence::Describe(fields);
    fields("currencyImage", _currencyImage).Required();
    fields("currencyImageFitter", _currencyImageFitter);
    fields("amountLabel", _amountLabel).Required();
    fields("currencyIcons", _currencyIcons);
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void CurrencyRewardSequence::Setup(const CurrencyReward& reward) {
    _currency = reward.Currency;
    _amountLabel->SetText(_currencyToStringSo->GenerateString(reward.Currency, reward.Value));
}

Routine CurrencyRewardSequence::RewardSequenceCoroutine() {
    // Find gives null for a currency without an entry. That is logged and the picture cleared, but
    // the sequence still plays, so the player sees the amount and the queue moves on.
    if (const AssetRef<Sprite>* icon = _currencyIcons.Find(_currency))
        ShowSprite(*_currencyImage, _currencyImageFitter.Get(), *icon);
    else {
        Log::Error("Unsupported currency {0}", EnumName(_currency));
        _currencyImage->SetSprite(nullptr);
    }
    co_await FlashAndConfirm();
}

void UnlockedHeroRewardSequence::Describe(Fields& fields) {
    FlashedRewardSequence::Describe(fields);
    fields("heroImage", _heroImage).Required();
    fields("heroName", _heroName).Required();
}

void UnlockedHeroRewardSequence::Setup(const UnlockedHeroReward& reward) {
    _hero = reward.Hero;
    _heroName->SetText(_hero->CharacterName());
}

Routine UnlockedHeroRewardSequence::RewardSequenceCoroutine() {
    // The clip starts here and not in Setup, because the object stays inactive until the queue
    // shows it.
    PlayIdle(*_heroImage, _hero->Animations());
    co_await FlashAndConfirm();
}

void UnlockSkinRewardSequence::Describe(Fields& fields) {
    FlashedRewardSequence::Describe(fields);
    fields("heroImage", _heroImage).Required();
    fields("skinName", _skinName).Required();
}

void UnlockSkinRewardSequence::Setup(const UnlockSkinReward& reward) {
    _skin = reward.SkinData;
    _skinName->SetLocalizationKey(_skin->SkinNameLocalizationKey());
}

Routine UnlockSkinRewardSequence::RewardSequenceCoroutine() {
    PlayIdle(*_heroImage, _skin->Animations());
    co_await FlashAndConfirm();
}

void BookRewardSequence::Describe(Fields& fields) {
    FlashedRewardSequence::Describe(fields);
    fields("icon", _icon).Required();
    fields("name", _name).Required();
}

void BookRewardSequence::Setup(const BookReward& reward) {
    _book = reward.Book;
    // Named as the shop names it, in the player's language.
    _name->SetLocalizationKey(_book->NameKey);
    // A book without a key shows its own BookName() instead; this follows the key so that the
    // plain name is what remains.
    if (!_book->NameKey) _name->SetValue(_book->BookName());
}

Routine BookRewardSequence::RewardSequenceCoroutine() {
    _icon->SetSprite(_book->Sprite());
    co_await FlashAndConfirm();
}

void IapProductRewardSequence::Describe(Fields& fields) {
    FlashedRewardSequence::Describe(fields);
    fields("productIcon", _productIcon).Required();
    fields("productName", _productName).Required();
    fields("productDescription", _productDescription).Required();
}

void IapProductRewardSequence::Setup(const IapProductData& product) {
    // Everything goes to the widgets at once, so nothing of the product is stored for the
    // coroutine.
    _productIcon->SetSprite(product.ProductIcon());
    _productName->SetText(product.Title());
    _productDescription->SetText(product.Description());
}

void ProductRewardSequence::Describe(Fields& fields) {
    FlashedRewardSequence::Describe(fields);
    fields("productIcon", _productIcon).Required();
    fields("productName", _productName).Required();
    fields("countPanel", _countPanel).Required();
    fields("countLabel", _countLabel).Required();
}

void ProductRewardSequence::Setup(const PurchaseProductReward& reward) {
    _productIcon->SetSprite(reward.Product->ProductIcon());
    _productName->SetText(reward.Product->Title());
    // The number shows only for more than one: a Count of 1 hides the panel, a Count of 3 shows it
    // with 3.
    _countPanel->SetActive(reward.Count > 1);
    _countLabel->SetText(std::to_string(reward.Count));
}

void GameModeOpenedRewardSequence::Describe(Fields& fields) {
    FlashedRewardSequence::Describe(fields);
    fields("storyModeNameKey", _storyModeNameKey).Required();
    fields("carnageModeNameKey", _carnageModeNameKey).Required();
    fields("storyModeIcon", _storyModeIcon).Required();
    fields("carnageModeIcon", _carnageModeIcon).Required();
    fields("modeIcon", _modeIcon).Required();
    fields("modeName", _modeName).Required();
}

void GameModeOpenedRewardSequence::Setup(const GameModeOpenedReward& reward) {
    // The template carries the names and icons of both modes, and one pair is picked here; Descent
    // takes the carnage pair.
    switch (reward.GameModeEnum) {
    case GameModeEnum::Descent:
        _modeName->SetLocalizationKey(_carnageModeNameKey);
        _modeIcon->SetSprite(_carnageModeIcon);
        return;
    case GameModeEnum::Story:
        _modeName->SetLocalizationKey(_storyModeNameKey);
        _modeIcon->SetSprite(_storyModeIcon);
        return;
    // Setup runs while the request is being built, so this error reaches the requester before
    // anything is shown.
    default: throw Error(Format("gameModeEnum is out of range: {0}", static_cast<int>(reward.GameModeEnum)));
    }
}

void ComicRewardSequence::Describe(Fields& fields) {
    FlashedRewardSequence::Describe(fields);
    fields("showConfirmButtonDelay", _showConfirmButtonDelay).AtLeast(0);
    fields("showConfirmButtonDuration", _showConfirmButtonDuration).Positive();
    fields("firstPartDescriptionKey", _firstPartDescriptionKey).Required();
    fields("secondPartDescriptionKey", _secondPartDescriptionKey).Required();
    fields("allComicDescriptionKey", _allComicDescriptionKey).Required();
    fields("showComicButton", _showComicButton).Required();
    fields("comicIcon", _comicIcon).Required();
    fields("comicIconFitter", _comicIconFitter);
    fields("comicName", _comicName).Required();
    fields("description", _description).Required();
    fields("comicIcons", _comicIcons);
}

void ComicRewardSequence::Setup(const ComicReward& reward, Ref<Canvas> rootCanvas, MainMenuStateMachine& stateMachine,
                                Ref<MainMenuAudioController> audioController) {
    // Checked first, as the name, the picture and the analytics events all read the comic. The
    // canvas and the audio controller may be empty; they are tested where used.
    if (!reward.ComicData) throw Error("A comic reward needs its comic");
    _comic = reward.ComicData;
    _stateMachine = &stateMachine;
    _rootCanvas = std::move(rootCanvas);
    _audioController = std::move(audioController);
    _comicName->SetLocalizationKey(_comic->ComicNameKey());
    switch (reward.Description) {
    case ComicPartRewardEnum::AllComic: _description->SetLocalizationKey(_allComicDescriptionKey); break;
    case ComicPartRewardEnum::SecondComicPart: _description->SetLocalizationKey(_secondPartDescriptionKey); break;
    case ComicPartRewardEnum::FirstComicPart: _description->SetLocalizationKey(_firstPartDescriptionKey); break;
    }
    ConfirmButton().GetTransform().SetLocalScale(Vec3(0));
    ConfirmButton().GetObject().SetActive(false);
}

Routine ComicRewardSequence::RewardSequenceCoroutine() {
    const AssetRef<Sprite>* icon = _comicIcons.Find(_comic);
    if (!icon) throw Error("No picture for the comic {0}", _comic->ComicNameKey().GetKey());
    ShowSprite(*_comicIcon, _comicIconFitter.Get(), *icon);
    _showComicButton->GetObject().SetActive(true);
    _showComicButton->SetInteractable(true);
    ConfirmButton().GetTransform().SetLocalScale(Vec3(0));
    ConfirmButton().GetObject().SetActive(false);
    co_await Flash();
    // Runs beside this routine instead of being awaited, so the comic can be opened while the
    // confirm button is still on its delay.
    StartRoutine(RevealConfirm());
    _done = false;
    Owner listening;
    ConfirmButton().OnClick.Subscribe(&listening, [this] { Confirm(); });
    _showComicButton->OnClick.Subscribe(&listening, [this] { ShowComic(); });
    // A comic that starts a run is loaded in Single mode, and its end is not followed here.
    // Otherwise it is loaded on top of the menu, so its loading hides the menu and its unloading
    // finishes the sequence.
    if (DataSaver::ComicData().ShowType != ShowComicType::ShowFirstPartAndStartGame) {
        SceneLoader& loader = SceneLoader::GetInstance();
        loader.OnSceneLoadedEvent.Subscribe(&listening, [this] { OnComicLoaded(); });
        loader.OnSceneUnloadedEvent.Subscribe(&listening, [this] { OnComicUnloaded(); });
    }
    co_await WaitUntil([this] { return _done; });
}

Routine ComicRewardSequence::RevealConfirm() const {
    // The button is switched on only after the delay and then grows to full size: with a delay of
    // 2 and a duration of 0.5 it is complete 2.5 seconds after the flash.
    co_await WaitForSeconds(_showConfirmButtonDelay);
    ConfirmButton().GetObject().SetActive(true);
    co_await TweenExtensions::Scale(&ConfirmButton().GetTransform(), Vec3(0), Vec3(1), _showConfirmButtonDuration);
}

void ComicRewardSequence::Confirm() {
    _done = true;
    // Passing over the comic must still lead into the game when the comic would have started it;
    // otherwise the sequence just ends and the menu stays.
    if (DataSaver::ComicData().ShowType == ShowComicType::ShowFirstPartAndStartGame)
        _stateMachine->Enter<LoadGameState>();
    if (const Ref<IAnalyticsService> analytics = AnalyticsService::Instance())
        analytics->SendEvent(ComicRewardSkippedEvent(_comic->ComicName()));
}

void ComicRewardSequence::ShowComic() const {
    SceneLoader& loader = SceneLoader::GetInstance();
    loader.GetView().SetArtMode();
    // Single when a run follows, Additive when the player comes back to the menu. _done is left
    // alone here; in the additive case OnComicUnloaded sets it.
    const bool startsRun = DataSaver::ComicData().ShowType == ShowComicType::ShowFirstPartAndStartGame;
    loader.LoadSceneAsync(_comic->ComicSceneLoadingData(), startsRun ? LoadSceneMode::Single : LoadSceneMode::Additive);
    if (const Ref<IAnalyticsService> analytics = AnalyticsService::Instance())
        analytics->SendEvent(ComicRewardShowEvent(_comic->ComicName()));
}

void ComicRewardSequence::OnComicLoaded() const {
    // Keeps the menu from drawing and playing music during the comic; OnComicUnloaded reverses
    // both.
    if (_rootCanvas) _rootCanvas->SetEnabled(false);
    if (_audioController) _audioController->PauseMusic();
}

void ComicRewardSequence::OnComicUnloaded() {
    // Coming back from the comic counts as confirmation, so no press on the confirm button is
    // needed.
    _done = true;
    if (_rootCanvas) _rootCanvas->SetEnabled(true);
    if (_audioController) _audioController->ResumeMusic();
}

void UnlockedChestRewardSequence::Describe(Fields& fields) {
    FlashedRewardSequence::Describe(fields);
    fields("showPopupDelay", _showPopupDelay).AtLeast(0);
    fields("chestImage", _chestImage).Required();
    fields("chestName", _chestName).Required();
    fields("chestSelectionScreen", _chestSelectionScreen).Required();
    fields("powerDesireRoot", _powerDesireRoot).Required();
    fields("powerDesireTemplate", _powerDesireTemplate).Required();
    // The scenarios and the sound are optional: StartRun reports a missing scenario, and
    // SelectDesire skips a missing sound.
    fields("lustScenario", _lustScenario);
    fields("greedScenario", _greedScenario);
    fields("immortalScenario", _immortalScenario);
    fields("desireSound", _desireSound);
}

void UnlockedChestRewardSequence::Inject(Container& services) {
    services.Inject(_instantiator);
}

void UnlockedChestRewardSequence::Setup(IGameStartupService& startup, const UnlockChestReward& reward,
                                        MainMenuStateMachine& stateMachine) {
    // The startup service and the state machine are kept by address until a desire is chosen, so
    // they have to outlive the sequence.
    _startup = &startup;
    _chest = reward.Chest;
    _stateMachine = &stateMachine;
    _chestName->SetText(_chest->Name());
}

Routine UnlockedChestRewardSequence::RewardSequenceCoroutine() {
    _chestImage->SetSprite(_chest->PreviewSprite());
    _chestImage->Play(_chest->OpenAnimation());
    _chestSelectionScreen->Setup(_chest->Desires());
    // _selected says that a desire was chosen, _desireExecuted that it has been carried out. Both
    // are reset before the subscription, whose handler can set them.
    _selected = false;
    _desireExecuted = false;
    _chestSelectionScreen->OnSelectChestDesireEvent.Subscribe(
        this, [this](const ChestDesireData& desire) { SelectDesire(desire); });
    co_await Flash();
    co_await WaitForSeconds(_showPopupDelay);
    _chestSelectionScreen->Open();
    co_await WaitUntil([this] { return _selected; });
    _chestSelectionScreen->OnSelectChestDesireEvent.Unsubscribe(this);
    // Power ends this wait when its view reports that it is done, and a missing scenario ends it
    // at once. Starting a run does not set the flag, as the state machine leads on from there.
    co_await WaitUntil([this] { return _desireExecuted; });
    _chestSelectionScreen->Dispose();
    if (const Ref<IAnalyticsService> analytics = AnalyticsService::Instance())
        analytics->SendEvent(ChestRewardReceivedAnalyticsEvent());
}

void UnlockedChestRewardSequence::SelectDesire(const ChestDesireData& desire) {
    if (_desireSound) AudioManager::PlayAudioClip(_desireSound);
    // The desire is told by its address, not its contents, so the selection has to hand back the
    // very objects it was set up with; a copy would match no branch. Choosing the wealth desire,
    // for example, starts _greedScenario.
    if (&desire == &_chest->LoveDesireData())
        StartRun(_lustScenario);
    else if (&desire == &_chest->PowerDesireData()) {
        // Power is the one desire played inside the menu: its view is created under its own root
        // and reports its end by an event, while the other three start a run.
        const Ref<PowerDesireView> power = _instantiator->Instantiate(_powerDesireTemplate, &*_powerDesireRoot);
        power->GetObject().SetActive(true);
        power->OnShowedDesireEvent.Subscribe(this, [this] { _desireExecuted = true; });
    } else if (&desire == &_chest->ImmortalityDesireData())
        StartRun(_immortalScenario);
    else if (&desire == &_chest->WealthDesireData())
        StartRun(_greedScenario);
    _selected = true;
}

void UnlockedChestRewardSequence::StartRun(const AssetRef<RunScenario>& scenario) {
    // Without a scenario no game is loaded, so the desire is marked as carried out; otherwise the
    // sequence would go on waiting and the queue would keep the overlay lock.
    if (!scenario) {
        Log::Error("The chest has no run for this desire");
        _desireExecuted = true;
        return;
    }
    // Set before the state change, so that the scenario is in place when LoadGameState is entered.
    _startup->SetRunScenario(scenario);
    _stateMachine->Enter<LoadGameState>();
}

} // namespace dravelund
