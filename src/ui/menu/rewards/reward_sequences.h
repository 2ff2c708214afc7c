#pragma once

#include "core/utils/serialized_dictionary.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/wallet/currency.h"
#include "ui/menu/rewards/reward_screen.h"

// One sequence for each kind of reward record. Each opens with the flash collapsing onto the reward's picture; the
// plain kinds then wait for the confirm button, and burn their picture away when it is pressed.
namespace dravelund {

namespace engine {
class AspectRatioFitter;
class Button;
class Canvas;
class Image;
class Label;
class Sprite;
} // namespace engine
class AudioClipData;
class ChestRewardSelectionScreenView;
class CurrencyToStringSo;
class DissolveEffect;
class IGameStartupService;
class IInstantiator;
class ImageSheetAnimator;
class LocalizedText;
class MainMenuAudioController;
class MainMenuStateMachine;
class PowerDesireView;
class RunScenario;
class ChestDesireData;

// The flash, and the confirm button of the kinds that have one.
class FlashedRewardSequence : public BaseRewardSequence {
public:
    void Describe(Fields& fields) override;

protected:
    FlashedRewardSequence(float startScale, float duration) : _startScale(startScale), _scaleDownDuration(duration) {}

    Routine Flash() const;
    // Then burns the picture away, when the sequence has one to burn.
    Routine WaitForConfirm() const;
    // The flash, then the confirmation: what every plain kind plays once its picture is set.
    Routine FlashAndConfirm() const;
    Button& ConfirmButton() const { return *_confirmButton; }

private:
    Ref<Image> _flash;
    float _startScale;
    float _scaleDownDuration;
    Ref<Button> _confirmButton;
    Ref<DissolveEffect> _dissolve;
    AssetRef<AudioClipData> _flashSound;
};

class CurrencyRewardSequence : public FlashedRewardSequence {
public:
    CurrencyRewardSequence() : FlashedRewardSequence(30, 1.5f) {}
    void Describe(Fields& fields) override;
    void Setup(const CurrencyReward& reward);
    Routine RewardSequenceCoroutine() override;

private:
    Ref<Image> _currencyImage;
    Ref<AspectRatioFitter> _currencyImageFitter;
    Ref<Label> _amountLabel;
    SerializedDictionary<CurrencyEnum, AssetRef<Sprite>> _currencyIcons;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    CurrencyEnum _currency = CurrencyEnum::Gold;
};

class UnlockedHeroRewardSequence : public FlashedRewardSequence {
public:
    UnlockedHeroRewardSequence() : FlashedRewardSequence(0, 0) {}
    void Describe(Fields& fields) override;
    void Setup(const UnlockedHeroReward& reward);
    Routine RewardSequenceCoroutine() override;

private:
    Ref<ImageSheetAnimator> _heroImage;
    Ref<Label> _heroName;
    AssetRef<HeroData> _hero;
};

class UnlockSkinRewardSequence : public FlashedRewardSequence {
public:
    UnlockSkinRewardSequence() : FlashedRewardSequence(0, 0) {}
    void Describe(Fields& fields) override;
    void Setup(const UnlockSkinReward& reward);
    Routine RewardSequenceCoroutine() override;

private:
    Ref<ImageSheetAnimator> _heroImage;
    Ref<LocalizedText> _skinName;
    AssetRef<SkinData> _skin;
};

class BookRewardSequence : public FlashedRewardSequence {
public:
    BookRewardSequence() : FlashedRewardSequence(0, 0) {}
    void Describe(Fields& fields) override;
    void Setup(const BookReward& reward);
    Routine RewardSequenceCoroutine() override;

private:
    Ref<Image> _icon;
    Ref<LocalizedText> _name;
    AssetRef<BookSo> _book;
};

class IapProductRewardSequence : public FlashedRewardSequence {
public:
    IapProductRewardSequence() : FlashedRewardSequence(30, 1.5f) {}
    void Describe(Fields& fields) override;
    void Setup(const IapProductData& product);
    Routine RewardSequenceCoroutine() override { return FlashAndConfirm(); }

private:
    Ref<Image> _productIcon;
    Ref<Label> _productName, _productDescription;
};

class ProductRewardSequence : public FlashedRewardSequence {
public:
    ProductRewardSequence() : FlashedRewardSequence(30, 1.5f) {}
    void Describe(Fields& fields) override;
    void Setup(const PurchaseProductReward& reward);
    Routine RewardSequenceCoroutine() override { return FlashAndConfirm(); }

private:
    Ref<Image> _productIcon;
    Ref<Label> _productName;
    Ref<GameObject> _countPanel;
    Ref<Label> _countLabel;
};

class EyeOfTrueSightRewardSequence : public FlashedRewardSequence {
public:
    EyeOfTrueSightRewardSequence() : FlashedRewardSequence(30, 1.5f) {}
    Routine RewardSequenceCoroutine() override { return FlashAndConfirm(); }
};

class GameModeOpenedRewardSequence : public FlashedRewardSequence {
public:
    GameModeOpenedRewardSequence() : FlashedRewardSequence(0, 0) {}
    void Describe(Fields& fields) override;
    // Only the story and the descent open so; any other mode throws.
    void Setup(const GameModeOpenedReward& reward);
    Routine RewardSequenceCoroutine() override { return FlashAndConfirm(); }

private:
    LocalizationKey _storyModeNameKey, _carnageModeNameKey;
    AssetRef<Sprite> _storyModeIcon, _carnageModeIcon;
    Ref<Image> _modeIcon;
    Ref<LocalizedText> _modeName;
};

// A part of a hero's story. Its confirm button grows in only a while after the flash.
class ComicRewardSequence : public FlashedRewardSequence {
public:
    ComicRewardSequence() : FlashedRewardSequence(30, 1.5f) {}
    void Describe(Fields& fields) override;
    void Setup(const ComicReward& reward, Ref<Canvas> rootCanvas, MainMenuStateMachine& stateMachine,
               Ref<MainMenuAudioController> audioController);
    Routine RewardSequenceCoroutine() override;

private:
    Routine RevealConfirm() const;
    void Confirm();
    void ShowComic() const;
    // While the comic lies over the menu, the menu neither shows nor plays.
    void OnComicLoaded() const;
    void OnComicUnloaded();

    float _showConfirmButtonDelay = 1.5f;
    float _showConfirmButtonDuration = 0.5f;
    LocalizationKey _firstPartDescriptionKey, _secondPartDescriptionKey, _allComicDescriptionKey;
    Ref<Button> _showComicButton;
    Ref<Image> _comicIcon;
    Ref<AspectRatioFitter> _comicIconFitter;
    Ref<LocalizedText> _comicName;
    Ref<LocalizedText> _description;
    SerializedDictionary<AssetRef<comics::ComicData>, AssetRef<Sprite>> _comicIcons;
    AssetRef<comics::ComicData> _comic;
    MainMenuStateMachine* _stateMachine = nullptr;
    Ref<Canvas> _rootCanvas;
    Ref<MainMenuAudioController> _audioController;
    bool _done = false;
};

// A chest's four desires, of which the player takes one: three start a chest run, and power is played out here.
class UnlockedChestRewardSequence : public FlashedRewardSequence {
public:
    UnlockedChestRewardSequence() : FlashedRewardSequence(0, 0) {}
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Setup(IGameStartupService& startup, const UnlockChestReward& reward, MainMenuStateMachine& stateMachine);
    Routine RewardSequenceCoroutine() override;

private:
    void SelectDesire(const ChestDesireData& desire);
    void StartRun(const AssetRef<RunScenario>& scenario);

    float _showPopupDelay = 1;
    Ref<ImageSheetAnimator> _chestImage;
    Ref<Label> _chestName;
    Ref<ChestRewardSelectionScreenView> _chestSelectionScreen;
    Ref<Transform> _powerDesireRoot;
    Ref<PowerDesireView> _powerDesireTemplate;
    AssetRef<RunScenario> _lustScenario, _greedScenario, _immortalScenario;
    AssetRef<AudioClipData> _desireSound;
    Ref<IInstantiator> _instantiator;
    IGameStartupService* _startup = nullptr;
    AssetRef<ChestData> _chest;
    MainMenuStateMachine* _stateMachine = nullptr;
    bool _selected = false;
    bool _desireExecuted = false;
};

} // namespace dravelund
