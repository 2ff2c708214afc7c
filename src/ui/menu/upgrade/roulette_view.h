#pragma once

#include "engine/animation/keyframes.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <vector>

// The key roulette's spin as it is seen: a row of face-down cards that turn into view, a highlight that runs along a
// shuffled run of them and slows, two blinks where it stops, and that card turned over to show what was won. The win
// is decided before the spin; the view only shows it.
namespace dravelund {

namespace engine {
class AspectRatioFitter;
class Image;
class Sprite;
} // namespace engine
class AudioClipData;
class BaseRouletteRewardItem;
class LocalizedText;

// One card. Its rotation is about the screen's vertical axis: 0 faces the viewer, 90 degrees is edge-on.
class RouletteItemView : public Component {
public:
    void Describe(Fields& fields) override;

    // Its back shows the reward's icon, and its name where the card has a place for it.
    void Setup(const BaseRouletteRewardItem& reward) const;
    void SetRewardIcon(AssetRef<Sprite> sprite) const;
    void EnableFront() const { SetFace(_front, true); }
    void DisableFront() const { SetFace(_front, false); }
    void EnableBack() const { SetFace(_back, true); }
    void DisableBack() const { SetFace(_back, false); }
    void ShowSelected() const;
    void HideSelected() const;
    void SetRotation(float degrees) const;
    // Over half its time it turns edge-on, shows its back, and turns to face the viewer again.
    Routine RotateBack() const;

private:
    static void SetFace(const Ref<GameObject>& face, bool shown);

    float _rotateBackDuration = 0.5f;
    Ref<Image> _selectedImage;
    Ref<GameObject> _front, _back;
    Ref<Image> _rewardIcon;
    Ref<AspectRatioFitter> _rewardAspectRatioFitter;
    Ref<LocalizedText> _rewardName;
};

// How long step `index` of a highlight over `length` steps holds: the tick stretched by the curve at the step's share
// of the run, counted in whole numbers, so that only the last step takes the curve's end. The strip of soul stats times
// its highlight by it too.
float HighlightStepSeconds(float tick, const AnimationCurve& curve, int index, int length);

class RouletteView : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceSetRotate() const;
    Routine RotateItemsToFront() const;
    Routine RotateItemsToBack() const;
    // Ends half a second after the winning card has turned over.
    Routine ShowSelectionAnimation(AssetRef<BaseRouletteRewardItem> reward) const;
    void ForceShow() const;
    void ForceHide() const;

    // The run the highlight takes: every card once in a shuffled order, and a few more after the first, each kept
    // from the card before it and the one after next. Its last card is where it stops.
    std::vector<Ref<RouletteItemView>> GetElementsSequence() const;

private:
    Routine RotateAll(float from, float to) const;
    Routine Highlight(std::vector<Ref<RouletteItemView>> sequence, AssetRef<BaseRouletteRewardItem> reward) const;

    float _rotateFrontDuration = 0.4f;
    int _additionalElementsCount = 5;
    float _selectAnimationTickDuration = 0.05f;
    AnimationCurve _selectedDurationCurve;
    std::vector<Ref<RouletteItemView>> _rouletteItemViews;
    Ref<GameObject> _root;
    AssetRef<AudioClipData> _rouletteAudioClip;
};

} // namespace dravelund
