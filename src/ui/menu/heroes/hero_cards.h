#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <functional>
#include <optional>
#include <vector>

namespace dravelund {

class HeroData;
class IInstantiator;
class ImageSheetAnimator;
class ScrollSnap;
class SkinData;

// One card of a carousel, for a hero or one of its skins. A card that is not chosen plays no animation and wears
// the glitch look, locked or not.
class HeroSelectionElement : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(HeroData& hero, SkinData& skin, std::string_view displayName);
    void ShowFirstElementView() const { ShowChains(false, true); }
    void ShowMiddleElementView() const { ShowChains(true, true); }
    void ShowLastElementView() const { ShowChains(true, false); }
    void ShowUnlockedView(bool isUnlocked) const;
    void ShowSelectedView(bool isSelected);

    // The first frame of the skin's idle animation.
    static void SetCharacterSprite(engine::Image& image, AssetRef<Sprite> sprite);

    AssetRef<dravelund::HeroData> HeroData;
    AssetRef<dravelund::SkinData> SkinData;

private:
    void Awake() override;
    void ShowChains(bool left, bool right) const;
    Routine AnimateSelection(bool isSelected);
    void ApplySelectedMaterial(bool isSelected) const;

    Ref<GameObject> _leftChain, _rightChain;
    Ref<engine::Label> _heroNameLabel;
    Ref<ImageSheetAnimator> _heroIcon;
    Ref<engine::Image> _selectedFillImage, _highlightImage;
    Color _notSelectedColor{0.45f, 0.42f, 0.5f, 1};
    AssetRef<engine::Material> _glitchMaterial;
    std::optional<ExCoroutine> _selection;
};

// The carousel's cards, rebuilt from a list of (hero, skin) pairs; the first card has only its right chain.
class SelectionCarousel {
public:
    void Describe(Fields& fields);

    void Build(IInstantiator& instantiator, const std::vector<std::pair<AssetRef<HeroData>, AssetRef<SkinData>>>& cards,
               const std::function<std::string(const HeroData&, const SkinData&)>& name);
    std::vector<Ref<HeroSelectionElement>>& Cards() { return _cards; }
    ScrollSnap& Snap() const { return *_scrollSnap; }
    void ShowScrollHint(bool shown) const { _arrowBlinkingImage->SetActive(shown); }

private:
    Ref<RectTransform> _elementsRoot;
    Ref<HeroSelectionElement> _elementTemplate;
    Ref<ScrollSnap> _scrollSnap;
    Ref<GameObject> _arrowBlinkingImage;
    std::vector<Ref<HeroSelectionElement>> _cards;
};

// A locked hero's or skin's price, which fades in a second after it is chosen.
class UnlockPanelView {
public:
    void Describe(Fields& fields);

    void Show(Owner& owner, const std::string& price);
    void Hide() const;

    Ref<engine::Button> UnlockButton;
    Ref<engine::Label> PriceLabel;

private:
    Routine Appear();

    Ref<GameObject> _root;
    Ref<engine::CanvasGroup> _canvasGroup;
    RoutineHandle _show;
};

} // namespace dravelund
