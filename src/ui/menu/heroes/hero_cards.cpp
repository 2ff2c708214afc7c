/*
 * Builds and animates the hero cards, the carousel that holds them and the price panel that fades
 * in. SelectionCarousel::Build clones a template for each pair of hero and skin, fills the card
 * through Setup, picks its chains by position and hands the rects to the scroll snap. Choosing a
 * card takes effect at once when the card is inactive and through a delayed animation when it is
 * active. UnlockPanelView runs its fade on an owner passed in and keeps the handle, so that a
 * later Show or Hide can stop it.
 */
#include "ui/menu/heroes/hero_cards.h"

#include "core/utils/easing.h"
#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/sheet_animation.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {
namespace {

// Null for a skin without animations, so callers must test the result before they read its frames.
AssetRef<SheetAnimationSo> IdleOf(const SkinData& skin) {
    return skin.Animations() ? skin.Animations()->IdleAnimation() : nullptr;
}

} // namespace

void HeroSelectionElement::Describe(Fields& fields) {
    fields("leftChain", _leftChain);
    fields("rightChain", _rightChain);
    fields("heroNameLabel", _heroNameLabel).Required();
    fields("heroIcon", _heroIcon).Required();
    fields("selectedFillImage", _selectedFillImage).Required();
    fields("highlightImage", _highlightImage).Required();
    fields("notSelectedColor", _notSelectedColor);
    fields("glitchMaterial", _glitchMaterial);
}

void HeroSelectionElement::Awake() {
    // Made here and not with the object, so ShowSelectedView tests for it in case it is called
    // before Awake.
    _selection.emplace(this);
}

void HeroSelectionElement::Setup(dravelund::HeroData& hero, dravelund::SkinData& skin, std::string_view displayName) {
    HeroData = hero;
    SkinData = skin;
    _heroNameLabel->SetText(displayName);
    const AssetRef<SheetAnimationSo> idle = IdleOf(skin);
    // Without an idle animation, or with one that has no frames, the icon keeps the sprite it had.
    if (idle && !idle->Animation().Frames.empty()) {
        SetCharacterSprite(*_heroIcon->Image(), idle->Animation().Frames.front());
        // Every figure at one scale, its frame wholly within the card wherever its pivot puts it.
        _heroIcon->Image()->SetNativeSize();
    }
}

// The image takes the sprite's pivot as its own, so that the figure stands on the image's place whatever the size of
// its frame. The image shows the whole untrimmed frame, so the pivot is read within that.
void HeroSelectionElement::SetCharacterSprite(engine::Image& image, AssetRef<Sprite> sprite) {
    image.SetSprite(sprite);
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    // An empty size would mean a division by zero, so the pivot then stays as it was. For a full
    // size of 100 by 200, a trim offset of (10, 20) and a pivot of (40, 30), the rect's pivot
    // becomes (0.5, 0.25).
    if (shape.FullSize.x > 0 && shape.FullSize.y > 0)
        image.GetRect().SetPivot((shape.TrimOffset + shape.Pivot) / shape.FullSize);
}

void HeroSelectionElement::ShowChains(bool left, bool right) const {
    if (_leftChain) _leftChain->SetActive(left);
    if (_rightChain) _rightChain->SetActive(right);
}

// Changes nothing but the material, which ShowSelectedView also sets, so the later of the two
// decides the look.
void HeroSelectionElement::ShowUnlockedView(bool isUnlocked) const {
    _heroIcon->Image()->SetMaterial(isUnlocked ? nullptr : _glitchMaterial);
}

void HeroSelectionElement::ShowSelectedView(bool isSelected) {
    if (GetObject().ActiveInHierarchy() && _selection) {
        _selection->Start(AnimateSelection(isSelected));
        return;
    }
    // An inactive card skips the animation and takes its end values directly.
    _selectedFillImage->SetFillAmount(isSelected ? 1 : 0);
    _heroIcon->Image()->SetColor(isSelected ? Color::White : _notSelectedColor);
    _highlightImage->SetAlpha(isSelected ? 1 : 0);
    _heroIcon->Image()->SetMaterial(isSelected ? nullptr : _glitchMaterial);
    _heroIcon->Stop();
}

void HeroSelectionElement::ApplySelectedMaterial(bool isSelected) const {
    _heroIcon->Image()->SetMaterial(isSelected ? nullptr : _glitchMaterial);
    if (isSelected && SkinData)
        _heroIcon->Play(IdleOf(*SkinData));
    else
        _heroIcon->Stop();
}

Routine HeroSelectionElement::AnimateSelection(bool isSelected) {
    // Nothing on the card changes during this half second. The start values are read after it, so
    // the tween sets out from what the card shows by then and does not jump.
    co_await WaitForSeconds(0.5f);
    ApplySelectedMaterial(isSelected);
    const float fillFrom = _selectedFillImage->FillAmount();
    const Color iconFrom = _heroIcon->Image()->GetColor();
    const Color highlightFrom = _highlightImage->GetColor();
    const float fillTo = isSelected ? 1 : 0;
    const Color iconTo = isSelected ? Color::White : _notSelectedColor;
    const Color highlightTo = highlightFrom.WithAlpha(isSelected ? 1 : 0);
    co_await TweenExtensions::Progress(1, [=, this](float p) {
        const float e = EasingFunctions::DefaultEasing(p);
        // The fill follows the eased value as it is, while the colours clamp it to between 0 and
        // 1. At an eased 0.25, a fill going from 1 to 0 stands at 0.75.
        _selectedFillImage->SetFillAmount(fillFrom + (fillTo - fillFrom) * e);
        _heroIcon->Image()->SetColor(Lerp(iconFrom, iconTo, Clamp01(e)));
        _highlightImage->SetColor(Lerp(highlightFrom, highlightTo, Clamp01(e)));
    });
}

void SelectionCarousel::Describe(Fields& fields) {
    fields("elementsRoot", _elementsRoot).Required();
    fields("elementTemplate", _elementTemplate).Required();
    fields("scrollSnap", _scrollSnap).Required();
    fields("arrowBlinkingImage", _arrowBlinkingImage).Required();
}

void SelectionCarousel::Build(IInstantiator& instantiator,
                              const std::vector<std::pair<AssetRef<HeroData>, AssetRef<SkinData>>>& cards,
                              const std::function<std::string(const HeroData&, const SkinData&)>& name) {
    // The template is the source of the clones and not a card itself, so it is hidden, and each
    // clone is switched on below.
    _elementTemplate->GetObject().SetActive(false);
    for (const Ref<HeroSelectionElement>& card : _cards)
        if (card) {
            card->GetObject().SetActive(false); // Gone from the row at once, though destroyed at the frame's end.
            card->GetObject().Destroy();
        }
    _cards.clear();
    std::vector<Ref<RectTransform>> rects;
    for (const auto& [hero, skin] : cards) {
        const Ref<HeroSelectionElement> card = instantiator.Instantiate(_elementTemplate, &*_elementsRoot);
        card->GetObject().SetActive(true);
        card->Setup(*hero, *skin, name(*hero, *skin));
        _cards.push_back(card);
        // Added in the same order as the cards, so an index in the scroll snap is also an index
        // into _cards.
        rects.push_back(card->GetObject().GetComponent<RectTransform>());
    }
    // The chains depend on the final count, so they are set after all the cards exist. Three cards
    // get right only, both, and left only.
    for (int i = 0; i < std::ssize(_cards); ++i) {
        if (i == 0)
            _cards[i]->ShowFirstElementView();
        else if (i + 1 == std::ssize(_cards))
            _cards[i]->ShowLastElementView();
        else
            _cards[i]->ShowMiddleElementView();
    }
    _scrollSnap->Setup(std::move(rects));
}

void UnlockPanelView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("unlockButton", UnlockButton).Required();
    fields("priceLabel", PriceLabel).Required();
}

// The price changes at once, while the panel follows later. An earlier fade is stopped first, so
// that two routines do not drive the same alpha.
void UnlockPanelView::Show(Owner& owner, const std::string& price) {
    PriceLabel->SetText(price);
    _show.Stop();
    _show = owner.StartRoutine(Appear());
}

Routine UnlockPanelView::Appear() {
    co_await WaitForSeconds(1);
    _root->SetActive(true);
    // Starts from the present alpha, so a panel that is already opaque stays so. From 0.4, an
    // eased 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
    const float from = _canvasGroup->Alpha();
    co_await TweenExtensions::Progress(
        1, [this, from](float p) { _canvasGroup->SetAlpha(from + (1 - from) * EasingFunctions::DefaultEasing(p)); });
}

void UnlockPanelView::Hide() const {
    // Stopped first, since an Appear still in its one-second wait would switch the root on again.
    // The zero alpha below lets the next Show fade in from nothing.
    _show.Stop();
    _root->SetActive(false);
    _canvasGroup->SetAlpha(0);
}

} // namespace dravelund
