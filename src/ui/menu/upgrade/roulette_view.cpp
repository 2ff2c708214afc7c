/*
 * Picks the run of cards for a roulette spin and plays it as chained coroutines that ease
 * rotations and toggle highlights. The cards are shared references: the run is a shuffled copy of
 * the view's list, so a repeated entry is the same card lit again. The run's final entry receives
 * the reward, which ties the stopping place to the result. ForceSetRotate puts the cards in the
 * state the turn to the front starts from, and the selection animation then leaves one card
 * showing its back.
 */
#include "ui/menu/upgrade/roulette_view.h"

#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "kit/audio/audio_manager.h"
#include "meta/roulette/roulette_reward_item.h"
#include "shell/localisation/localized_text.h"

#include <cmath>
#include <numbers>

namespace dravelund {

float HighlightStepSeconds(float tick, const AnimationCurve& curve, int index, int length) {
    // With 20 steps, index 18 gives 19 / 20 = 0 and index 19 gives 20 / 20 = 1, so the curve is
    // read only at its two ends. The length must not be zero; Highlight returns early on an empty
    // run.
    const int share = (index + 1) / length; // In whole numbers: 1 for the last step only.
    return tick * curve.Evaluate(static_cast<float>(share));
}

void RouletteItemView::Describe(Fields& fields) {
    fields("rotateBackDuration", _rotateBackDuration).Positive();
    fields("selectedImage", _selectedImage).Required();
    fields("front", _front).Required();
    fields("back", _back).Required();
    fields("rewardIcon", _rewardIcon).Required();
    // The fitter and the name may be left unset, so both are tested before use.
    fields("rewardAspectRatioFitter", _rewardAspectRatioFitter);
    fields("rewardName", _rewardName);
}

void RouletteItemView::Setup(const BaseRouletteRewardItem& reward) const {
    SetRewardIcon(reward.Icon());
    if (_rewardName) _rewardName->SetLocalizationKey(reward.NameKey());
}

void RouletteItemView::SetRewardIcon(AssetRef<Sprite> sprite) const {
    // The height test keeps the division from dividing by zero. A 200 by 100 sprite gives a ratio
    // of 2.
    if (_rewardAspectRatioFitter && sprite && sprite->Bounds().Height > 0)
        _rewardAspectRatioFitter->SetAspectRatio(sprite->Bounds().Width / sprite->Bounds().Height);
    _rewardIcon->SetSprite(sprite);
}

void RouletteItemView::SetFace(const Ref<GameObject>& face, bool shown) {
    face->SetActive(shown);
}

void RouletteItemView::ShowSelected() const {
    _selectedImage->GetObject().SetActive(true);
}

void RouletteItemView::HideSelected() const {
    _selectedImage->GetObject().SetActive(false);
}

void RouletteItemView::SetRotation(float degrees) const {
    // A quaternion takes half the angle in radians, hence 360 rather than 180: 90 degrees gives pi
    // / 4, so both cosine and sine are about 0.707.
    const float half = degrees * std::numbers::pi_v<float> / 360;
    GetTransform().SetLocalRotation(Quat(std::cos(half), 0, std::sin(half), 0));
}

Routine RouletteItemView::RotateBack() const {
    const float half = _rotateBackDuration / 2;
    co_await TweenExtensions::Progress(half, [this](float p) { SetRotation(90 * p); });
    // The faces swap while the card is edge-on, so the change isn't seen. The angle then runs from
    // 90 back to 0 instead of on to 180, which would show the back mirrored.
    DisableFront();
    EnableBack();
    co_await TweenExtensions::Progress(half, [this](float p) { SetRotation(90 * (1 - p)); });
}

void RouletteView::Describe(Fields& fields) {
    fields("rotateFrontDuration", _rotateFrontDuration).Positive();
    fields("additionalElementsCount", _additionalElementsCount).AtLeast(0);
    fields("selectAnimationTickDuration", _selectAnimationTickDuration).Positive();
    fields("selectedDurationCurve", _selectedDurationCurve);
    fields("rouletteItemViews", _rouletteItemViews);
    fields("root", _root).Required();
    fields("rouletteAudioClip", _rouletteAudioClip);
}

// Also undoes the last win, whose card was left with its front off and its back on.
void RouletteView::ForceSetRotate() const {
    for (const Ref<RouletteItemView>& item : _rouletteItemViews) {
        item->SetRotation(90);
        item->EnableFront();
        item->DisableBack();
        item->HideSelected();
    }
}

Routine RouletteView::RotateAll(float from, float to) const {
    co_await TweenExtensions::Progress(_rotateFrontDuration, [this, from, to](float p) {
        for (const Ref<RouletteItemView>& item : _rouletteItemViews)
            item->SetRotation(from + (to - from) * p);
    });
}

Routine RouletteView::RotateItemsToFront() const {
    return RotateAll(90, 0);
}

Routine RouletteView::RotateItemsToBack() const {
    return RotateAll(0, 90);
}

void RouletteView::ForceShow() const {
    _root->SetActive(true);
}

void RouletteView::ForceHide() const {
    _root->SetActive(false);
}

std::vector<Ref<RouletteItemView>> RouletteView::GetElementsSequence() const {
    std::vector<Ref<RouletteItemView>> sequence = _rouletteItemViews;
    // Shuffles the copy, leaving the view's own order alone.
    Shuffle(sequence);
    const int cards = static_cast<int>(_rouletteItemViews.size());
    for (int extra = 0; extra < _additionalElementsCount && cards > 0; ++extra) {
        const Ref<RouletteItemView> card = SampleOne(_rouletteItemViews);
        const int length = static_cast<int>(sequence.size());
        int place = length > 1 ? Random::Range(1, length) : 1;
        // Tries at most as many places as there are cards, then drops the extra. With a single
        // card, place 1 follows that same card, so no extra is added.
        for (int attempt = 0; attempt < cards; ++attempt) {
            const bool clearBefore = sequence[place - 1] != card;
            const bool clearAfter = place >= length - 1 || sequence[place + 1] != card;
            if (clearBefore && clearAfter) {
                sequence.insert(sequence.begin() + place, card);
                break;
            }
            // Wraps to 1, not 0, so the first card of the shuffle stays first.
            place = place < length - 1 ? place + 1 : 1;
        }
    }
    return sequence;
}

Routine RouletteView::ShowSelectionAnimation(AssetRef<BaseRouletteRewardItem> reward) const {
    co_await Highlight(GetElementsSequence(), reward);
    co_await WaitForSeconds(0.5f);
}

Routine RouletteView::Highlight(std::vector<Ref<RouletteItemView>> sequence,
                                AssetRef<BaseRouletteRewardItem> reward) const {
    if (sequence.empty()) co_return;
    if (_rouletteAudioClip) AudioManager::PlayAudioClip(_rouletteAudioClip);
    // The run is taken by value and lives in the coroutine's frame, so this reference holds across
    // the waits.
    const Ref<RouletteItemView>& last = sequence.back();
    // Fills the back before the highlight starts, so it is ready when RotateBack reveals it.
    last->Setup(*reward);
    float tick = _selectAnimationTickDuration;
    const int length = static_cast<int>(sequence.size());
    for (int i = 0; i < length; ++i) {
        sequence[i]->ShowSelected();
        co_await WaitForSeconds(HighlightStepSeconds(tick, _selectedDurationCurve, i, length));
        sequence[i]->HideSelected();
    }
    for (int blink = 0; blink < 2; ++blink) {
        // The tick grows before each wait, dark and lit alike: from 0.05 it goes to 0.055, 0.0605,
        // 0.06655 and about 0.0732, each scaled by the curve's end.
        tick *= 1.1f;
        co_await WaitForSeconds(tick * _selectedDurationCurve.Evaluate(1));
        last->ShowSelected();
        tick *= 1.1f;
        co_await WaitForSeconds(tick * _selectedDurationCurve.Evaluate(1));
        last->HideSelected();
    }
    co_await last->RotateBack();
}

} // namespace dravelund
