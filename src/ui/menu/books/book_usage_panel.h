#pragma once

#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "meta/hero/books_service.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class AudioClipData;
class BookTextRewardsGroup;
class HeroMind;
class HeroPowerMinMaxLabel;
class ImageSheetAnimator;
class LocalizedTextWithParameters;
class MainMenuContext;
class PopupPanelView;

// One thought that a book has just given: its picture and its rarity, and the sound as it appears.
class BookThoughtRewardView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const Thought& thought) const;
    const AssetRef<AudioClipData>& AppearAudio() const { return _appearAudio; }

private:
    Ref<Image> _icon, _rarityIcon;
    AssetRef<AudioClipData> _appearAudio;
};

// Reading a book for a hero: first the book, its author and what it may yield; once read, the light that takes it and
// the new thoughts, one by one. A book is read once for each opening. It holds the menu's overlay lock while it is up.
class BookUsagePanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Open(HeroMind& mind, Book book);
    void Close();
    void Read();

    const std::vector<Ref<BookThoughtRewardView>>& ThoughtRewards() const { return _thoughtRewardElements; }

    Event<> AnimationEndedEvent;

private:
    void Awake() override;
    void Reset();
    void DestroyThoughtViews();
    Routine ReadTransition();

    Ref<PopupPanelView> _popup;
    Ref<CanvasGroup> _part1CanvasGroup, _part2CanvasGroup;
    Ref<Label> _bookQuoteLabel;
    Ref<RectTransform> _thoughtRewardsRoot;
    Ref<BookThoughtRewardView> _thoughtRewardTemplate;
    Ref<LocalizedTextWithParameters> _readBookAsLabel;
    LocalizationKey _readBookAsFormat;
    Ref<Transform> _bookFirstPartTitle;
    Ref<Button> _readBookButton;
    Ref<ImageSheetAnimator> _heroIcon;
    Ref<Transform> _heroIconTransform;
    Ref<BookTextRewardsGroup> _rewardsGroup;
    Ref<HeroPowerMinMaxLabel> _heroPowerMinMaxLabel;
    Ref<CanvasGroup> _heroPowerMinMaxCanvasGroup;
    Ref<GameObject> _backButton;
    Ref<Toggle> _skipAnimationToggle;
    Ref<Transform> _bookIconGroup, _bookIconStartPosition, _bookIconTargetPosition;
    float _bookMovementDuration = 0; // Set by the panel's template.
    Ref<Transform> _godRaysTransform;
    Ref<CanvasGroup> _godRaysCanvasGroup;
    float _godRaysTargetScale = 10, _godRaysScaleDuration = 1, _godRaysDimDuration = 1;
    Ref<Button> _overlayCloseButton;
    std::vector<Ref<Label>> _bookTitles, _bookAuthorLabels;
    std::vector<Ref<Image>> _bookIcons;
    AssetRef<AudioClipData> _openScreenAudio, _whitePartAudio, _whisperAudio;

    std::optional<Book> _book;
    Ref<HeroMind> _mind;
    bool _didUseBook = false;
    std::vector<Ref<BookThoughtRewardView>> _thoughtRewardElements;
    Ref<IBooksService> _books;
    Ref<MainMenuContext> _context;
    RoutineHandle _transition;
};

} // namespace dravelund
