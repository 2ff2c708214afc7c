#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/hero/hero_ambitions.h"

namespace dravelund {

class AmbitionSlotView;
class GameResultScreenViewModel;
class HeroMind;
class IGameStartupService;
class IMindService;
class IStorageService;
class LocalizedText;
class MindSlotsPanel;

// The bar of the current ambition stage on the result screen: its fill, a preview that grows ahead of it, and a
// count of the experience over what the stage needs, both from the ambition's own start.
class ResultAmbitionExperienceBar : public Component {
public:
    void Describe(Fields& fields) override;

    void DisplayCurrentStatus(const HeroAmbitions& mind, const Ambition& ambition);
    // Fills and counts up to the experience as it is now.
    void ChangeFill(const HeroAmbitions& mind, const Ambition& ambition);
    void DisplayCompleteView(bool value) const;
    // A share of the full width: not-a-number and above 1 are full, below 0 empty.
    float GetTargetWidth(float normalized) const;
    Ref<Transform> ExperienceParticleAttractPoint() const { return _experienceParticleAttractPoint; }

private:
    struct Span {
        float Experience, Offset, Requirement;
    };
    static Span SpanOf(const HeroAmbitions& mind, const Ambition& ambition);
    void ShowCount(float experience, const Span& span) const;
    // From the main fill's share to the target share.
    Routine Fill(float target);
    Routine CountUp(Span span);

    Ref<RectTransform> _parent;
    Ref<RectTransform> _fillImage, _changeImage;
    Ref<Transform> _experienceParticleAttractPoint;
    Ref<Label> _requirementLabel;
    float _fillDuration = 0.35f;
    float _delay = 0.25f;
    Ref<Image> _barImage;
    AssetRef<Sprite> _barDefaultSprite, _barCompleteSprite;
    float _cachedExperience = 0;
};

// A thought's gain leaving its slot: the number rises, turns into a circle, bursts into a ring of small circles, and
// they fly to the ambition bar.
class MindExperienceParticleEffect : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowEffect(int experienceAmount, Ref<Transform> target);
    Routine Splash(int experienceAmount, Ref<Transform> target);

private:
    void Start() override;
    Routine Fly(Ref<Transform> circle, Ref<Transform> target);

    Ref<Transform> _movePivot;
    Ref<Label> _experienceLabel;
    Ref<Transform> _origin;
    Vec3 _offset{0, 120, 0};
    float _moveUpDuration = 0.2f;
    float _showMainCircleDuration = 0.25f;
    float _showMultipleCircleDuration = 0.25f;
    float _circlesMoveDuration = 2;
    Ref<Transform> _mainCircle;
    float _circlesOffset = 10;
    Ref<Transform> _multipleCirclesRoot;
    std::vector<Ref<Transform>> _smallCircles;
};

// The result screen's first page: what the run's slotted thoughts added to the hero's ambition. It closes itself at
// once when the hero has no mind or the mind is still locked, and otherwise on a tap once it has shown the gain.
class MindGameResultScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(GameResultScreenViewModel& viewModel);
    void Open();
    void FinishRun();
    void Close();
    void HandleOverlayButtonClicked();
    void UpdateAmbitionReachedView();

    Event<> ClosedEvent;

private:
    void Start() override;
    Routine Finishing();
    Routine ShowAmbitionReached();
    bool IsAmbitionComplete() const;

    Ref<GameObject> _root;
    Ref<Button> _overlayButton;
    Ref<MindSlotsPanel> _mindSlots;
    Ref<ResultAmbitionExperienceBar> _experienceBar;
    float _barChangeDelay = 2;
    Ref<LocalizedText> _ambitionTitle;
    Ref<Label> _ambitionReached;
    Ref<GameObject> _closeTipView;
    Ref<AmbitionSlotView> _ambitionSlot;
    Ref<IMindService> _mindService;
    Ref<IGameStartupService> _gameStartupService;
    Ref<IStorageService> _storageService;
    GameResultScreenViewModel* _viewModel = nullptr; // Its scope lasts as long as the scene.
    Ref<HeroMind> _mind;
    bool _closed = false;
    bool _didFinishDisplayingResults = false;
};

} // namespace dravelund
