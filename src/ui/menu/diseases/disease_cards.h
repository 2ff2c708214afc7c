#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace dravelund {

namespace engine {
class CanvasGroup;
}
class AudioClipData;
class BaseDisease;
class DiseaseViewData;
class DissolveShaderController;
class HeroData;
class HeroDeceaseView;
class LocalizedText;

// A disease's name and what it does to a hero.
class DiseaseDescriptionPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const DiseaseViewData& data) const;

private:
    Ref<LocalizedText> _name, _description;
};

// One disease card. Face down it asks to be turned; face up, to be selected or, when selected, put back. Selected, it
// leaves a placeholder in its row and flies to a target, growing to the target's width.
class GetDiseaseView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(AssetRef<BaseDisease> disease, AssetRef<DiseaseViewData> data, bool unlocked);
    // Turns the card over, with its sound. Nothing when it is face up already.
    void Unlock();
    // Face up at once, without a sound.
    void ForceUnlock();
    void Select(Ref<RectTransform> target);
    void Deselect(Ref<RectTransform> start);
    void EnableButton() const { _button->SetInteractable(true); }
    void DisableButton() const { _button->SetInteractable(false); }
    void SetIcon(AssetRef<Sprite> icon) const { _iconImage->SetSprite(icon); }
    // 0 is whole, 1 burnt away; the name fades with it.
    void SetDissolve(float amount) const;
    // The turn of Unlock alone: no sound, and the card stays as it was.
    Routine RotateForward();

    RectTransform& Rect() const { return *_rootRectTransform; }
    const AssetRef<BaseDisease>& Disease() const { return _disease; }
    const AssetRef<DiseaseViewData>& ViewData() const { return _viewData; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsSelected() const { return _isSelected; }

    Event<GetDiseaseView&> OnRequestUnlockEvent, OnRequestSelectEvent, OnRequestUnselectEvent, OnSelectedEvent;

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPressed();
    void ShowFace();
    Routine Flip();
    Routine MoveToTarget(Ref<RectTransform> target);
    Routine MoveBack(Ref<RectTransform> start);
    // Centre and on-screen width, each between a rectangle and another.
    void Place(const RectTransform& from, const RectTransform& to, float progress) const;
    void PutBack();
    void PlayDelayed(AssetRef<AudioClipData> clip);

    Ref<RectTransform> _rootRectTransform;
    Ref<Button> _button;
    Ref<GameObject> _backRoot;
    Ref<Image> _iconImage;
    Ref<LocalizedText> _nameLocalizedText;
    std::vector<Ref<DissolveShaderController>> _dissolveShaderControllers;
    Ref<RectTransform> _placeholderTemplate;
    AssetRef<AudioClipData> _unlockAudioClipData, _clickAudioClipData, _selectAudioClipData;

    AssetRef<BaseDisease> _disease;
    AssetRef<DiseaseViewData> _viewData;
    bool _isUnlocked = false, _isSelected = false;
    Ref<GameObject> _parent;
    int _siblingIndex = 0;
    Ref<RectTransform> _placeholder;
    ExCoroutine _move{this}, _flip{this}, _sound{this};
};

// Describes one card of the legend's disease list; its cancel asks to put the card back.
class DiseaseInfoView : public Component {
public:
    void Describe(Fields& fields) override;

    void Open(const HeroData* hero, const GetDiseaseView& card);
    void Close();
    void RequestClose() { SelectionCanceledEvent.Raise(); }
    const Ref<RectTransform>& DiseaseTargetRectTransform() const { return _diseaseTargetRectTransform; }

    Event<> SelectionCanceledEvent;

private:
    void Awake() override;

    Ref<RectTransform> _diseaseTargetRectTransform;
    Ref<DiseaseDescriptionPanel> _diseaseDescriptionPanel;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _cancelButton;
    ExCoroutine _fade{this};
};

// Confirms the turned card of the get-disease screen.
class SelectDiseasePanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Open(const DiseaseViewData& data);
    void Close();
    const Ref<RectTransform>& DiseaseTargetRectTransform() const { return _diseaseTargetRectTransform; }

    Event<> SelectConfirmedEvent, SelectionCanceledEvent;

private:
    void Awake() override;

    Ref<RectTransform> _diseaseTargetRectTransform;
    Ref<DiseaseDescriptionPanel> _diseaseDescriptionPanel;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _continueButton, _cancelButton;
    ExCoroutine _fade{this};
};

// A row of a hero's disease slots, the taken ones first.
class HeroDeceasesView : public Component {
public:
    void Describe(Fields& fields) override;

    // With no disease the row hides and its slots stay as they were.
    void Setup(const std::vector<AssetRef<BaseDisease>>& diseases) const;

    Event<int> ShowDiseasesInfoEvent;

private:
    void Awake() override;

    Ref<GameObject> _root;
    std::vector<Ref<HeroDeceaseView>> _diseaseViews;
};

// Fades a canvas group to an alpha over the given time, with the default easing, from where it is.
Routine FadeGroup(Ref<CanvasGroup> group, float target, float duration);

} // namespace dravelund
