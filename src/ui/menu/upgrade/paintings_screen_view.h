#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"
#include "shell/widgets/dissolve_shader_controller.h"

namespace dravelund {

class AudioClipData;
class HeroData;
class IGameStartupService;
class IHeroSkinsService;
class IHeroUpgradeService;
class MaskedAreaView;
class ImageSheetAnimator;
class IStorageService;
class MainMenuContext;
struct MainMenuMasksContext;
class PaintingUpgradeSale;
class StatUpgradeData;
class StatUpgradeLevelsProvider;

// A designer's ramp from one colour to another.
struct PaintingGradient {
    void Describe(Fields& fields);
    Color Evaluate(float p) const { return Lerp(From, To, Clamp01(p)); }

    Color From = Color::White, To = Color::White;
};

// A designer's curve: straight lines between its keys, [time, value], and level beyond the first and the last.
struct PaintingCurve {
    void Describe(Fields& fields);
    float Evaluate(float time) const;

    std::vector<Vec2> Keys;
};

// One painting of a hero: a sprite for each of its pieces.
struct PaintingData {
    void Describe(Fields& fields);
    const std::vector<AssetRef<Sprite>>& PaintSprites() const { return _paintSprites; }

private:
    std::vector<AssetRef<Sprite>> _paintSprites;
};

// One piece: the current painting's, which burns away, over the next painting's, which shines through.
class PaintingItemView : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceSetSprites(AssetRef<Sprite> first, AssetRef<Sprite> second) const;
    void ForceShowFirstPortrait() const;
    void ForceShowSecondPortrait() const;
    void SetShinyLocation(float x) const;
    void SetFadeOutProgress(float p) const;
    // Its sides that meet other pieces, where a burn leaves a rim rather than a cut; the others lie on the frame, which
    // takes that share of the piece's width and height and never burns.
    void SetInnerSides(bool left, bool bottom, bool right, bool top, Vec2 frame) const {
        _dissolve->SetRimSides(left, bottom, right, top);
        _dissolve->SetFrame(frame);
    }
    Routine ShowSecondPortrait();

private:
    Ref<engine::Image> _firstImage, _secondImage, _shine, _sparks;
    Ref<DissolveShaderController> _dissolve;
    AssetRef<AudioClipData> _fireAudio;
    float _fireAudioDelay = 0.1f;
    float _showSecondPortraitDuration = 0.75f;
    PaintingCurve _showSecondPortraitDissolveCurve{{{0, 0}, {1, 1}}};
    PaintingCurve _showFirstPortraitEdgeThicknessAnimationCurve{{{0, 0}, {0.5f, 0.12f}, {1, 0}}};
    // The next painting's tint as it shows through, which also fades a finished painting out, backwards.
    PaintingGradient _showSecondPortraitGradient{{1.6f, 1.2f, 0.7f, 1}, Color::White};
    PaintingGradient _showFirstPortraitGradient{Color::White, {0.55f, 0.3f, 0.25f, 1}};
    PaintingGradient _showFirstPortraitEdgesGradient{{1, 0.85f, 0.4f, 1}, {0.85f, 0.1f, 0.15f, 1}};
};

// A hero's paintings: its back until the first upgrade, then painting k with pieces of painting k + 1 over it.
class PaintingView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    const dravelund::HeroData& HeroData() const { return *_heroData; }
    RectTransform& Rect() const { return GetObject().GetComponent<RectTransform>().operator*(); }
    int PiecesCount() const { return static_cast<int>(_paintings.front().PaintSprites().size()); }
    int PaintingsCount() const { return static_cast<int>(_paintings.size()); }

    void ForceSetProgress(int upgradeNum);
    Routine Reveal(int upgradeNum);
    void SetPaintingSprites(int firstPaintingIdx) const;
    void ForceShowBack();
    void ForceHideBack() const { _back->SetActive(false); }
    void PlayCharacterPreviewAnimation() const;
    // Every piece at once.
    void ForceShowFirstPortrait();
    void ForceShowSecondPortrait();
    // Brings the piece in front of its neighbours, which its burn spreads over, and starts its reveal.
    void ShowSecondPortrait(int idx);
    void ShowSecondPortraitWithGodRay(int idx) { ShowSecondPortrait(idx); }

private:
    // The pieces are made when first needed, which may be before the painting has ever been shown.
    void EnsureItems();
    void OnEnable() override;
    Routine TurnOver();
    Routine Shine();
    void ShowRevealed(int revealed) const;

    std::vector<PaintingData> _paintings;
    AssetRef<dravelund::HeroData> _heroData;
    Ref<PaintingItemView> _itemTemplate;
    Ref<RectTransform> _itemsRoot;
    int _columns = 3;
    // The share of the painting's width and height that the frame painted round its edge takes.
    Vec2 _frame{0, 0};
    Ref<ImageSheetAnimator> _heroAnimator;
    Ref<GameObject> _back;
    float _minShinyDelay = 5, _maxShinyDelay = 15, _shinyDuration = 2, _unlockPaintingDuration = 1;
    // The painting's size while it turns over: half of it on the way out, half on the way back.
    PaintingCurve _unlockPaintingScaleCurve{{{0, 1}, {0.5f, 1.12f}, {1, 1}}};
    std::vector<Ref<PaintingItemView>> _items;
    Ref<IHeroSkinsService> _skins;
    bool _playPreviewOnEnable = false;
};

// The button that buys a soul upgrade for the hero on show.
class UpgradePaintingButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Enable() const { Look(true, true, _activeColor); }
    void Disable() const { Look(false, true, _deactiveColor); }
    void Deactivate() const { Look(false, false, _deactiveColor); }
    void SetPrice(std::string_view text) const { _priceText->SetText(text); }

    Event<> OnButtonClickEvent;

private:
    void Awake() override;
    void Look(bool interactable, bool priceShown, Color color) const;

    Ref<engine::Button> _button;
    Ref<engine::Image> _image;
    Ref<engine::Label> _priceText;
    Color _activeColor = Color::White, _deactiveColor{0.45f, 0.42f, 0.5f, 1};
};

// After a purchase: the soul level turning over to the next, and the stat that rose.
class PaintingIncreaseStatsView : public Component {
public:
    void Describe(Fields& fields) override;

    Routine ShowStats(int oldSoulLevel, const StatUpgradeData& stat);
    Routine Appear(int oldLevel, int newLevel);
    Routine HideStats();
    void ForceShowStatUpgradeData(const StatUpgradeData& stat) const;

private:
    Ref<GameObject> _root;
    Ref<engine::CanvasGroup> _canvasGroup, _statsGroup, _tapToContinue;
    Ref<engine::Button> _closeButton;
    LocalizationKey _levelFormat;
    Ref<RectTransform> _soulLevelGroup, _middleAnchor, _topAnchor;
    Ref<engine::Label> _oldSoulLevel, _newSoulLevel, _statName, _statLevel, _statChange;
    Ref<engine::Image> _statIcon;
    AssetRef<AudioClipData> _clackSound, _whooshSound;
    float _rootAppearDuration = 0.5f, _soulLevelChangeDelay = 0.5f, _soulLevelLabelDuration = 0.5f,
          _soulLevelMoveDelay = 0.5f, _soulLevelMoveDuration = 0.5f, _tapToContinueAppearDuration = 1;
};

// Where gold buys soul upgrades: the current hero's painting, the soul level, and the upgrade button.
class PaintingsScreenView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Show();
    void Hide();

    Event<> ClosedEvent;

private:
    void Start() override;
    Ref<PaintingView> FindPainting() const;
    void UpdateUpgradeButton() const;
    void Upgrade();
    Routine PlayUpgrade(int level, const StatUpgradeData& stat);

    Ref<GameObject> _root;
    Ref<RectTransform> _paintingFrame;
    Ref<UpgradePaintingButton> _upgradeButton;
    Ref<engine::Button> _backButton;
    Ref<PaintingIncreaseStatsView> _statsView;
    Ref<engine::Label> _soulLevelLabel;
    AssetRef<AudioClipData> _paintingFlipSound, _upgradeMysterySound;
    std::vector<Ref<PaintingView>> _paintings;

    Ref<IGameStartupService> _startup;
    Ref<IStorageService> _storage;
    Ref<IHeroUpgradeService> _heroUpgrades;
    Ref<PaintingUpgradeSale> _sale;
    Ref<MainMenuContext> _context;
    Ref<MainMenuMasksContext> _masks;
    Ref<MaskedAreaView> _upgradeButtonMask, _backButtonMask;
    bool _isUpgrading = false;
};

} // namespace dravelund
