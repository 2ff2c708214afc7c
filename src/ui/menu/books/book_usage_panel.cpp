/*
 * Runs the reading of one book for one hero, from the preview to the new thoughts. Open fills in
 * the texts, puts the visuals back to their starting state and shows the popup. Read then uses the
 * book at once, builds a view for each thought gained and starts ReadTransition, which only
 * animates what has already happened. Close hides the popup, gives back the notification lock that
 * Open took and tells listeners that the panel is done. _didUseBook ties these steps together: it
 * blocks a second reading and lets the overlay button close the panel.
 */
#include "ui/menu/books/book_usage_panel.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/audio/audio_manager.h"
#include "meta/hero/book_data.h"
#include "meta/hero/hero_mind.h"
#include "shell/localisation/localized_text.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/books/book_rewards.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/mind/mind_screen.h"

namespace dravelund {
namespace {

constexpr float SkippedBookMoveSeconds = 0.1f;
constexpr float BeforeThoughtsSeconds = 0.15f;
constexpr float ThoughtAppearSeconds = 0.35f;

// Clamped so that scales and positions built from it stay between their two end values, whatever
// the easing curve returns.
float Eased(float p) {
    return Clamp01(EasingFunctions::DefaultEasing(p));
}

void Play(const AssetRef<AudioClipData>& clip) {
    if (clip) AudioManager::PlayAudioClip(clip);
}

} // namespace

void BookThoughtRewardView::Describe(Fields& fields) {
    fields("icon", _icon).Required();
    fields("rarityIcon", _rarityIcon).Required();
    fields("appearAudio", _appearAudio);
}

void BookThoughtRewardView::Setup(const Thought& thought) const {
    _icon->SetSprite(thought.Icon);
    _rarityIcon->SetSprite(thought.RarityIcon);
}

void BookUsagePanel::Describe(Fields& fields) {
    fields("popup", _popup).Required();
    fields("part1CanvasGroup", _part1CanvasGroup).Required();
    fields("part2CanvasGroup", _part2CanvasGroup).Required();
    fields("bookQuoteLabel", _bookQuoteLabel).Required();
    fields("thoughtRewardsRoot", _thoughtRewardsRoot).Required();
    fields("thoughtRewardTemplate", _thoughtRewardTemplate).Required();
    fields("readBookAsLabel", _readBookAsLabel).Required();
    fields("readBookAsFormat", _readBookAsFormat).Required();
    fields("bookFirstPartTitle", _bookFirstPartTitle).Required();
    fields("readBookButton", _readBookButton).Required();
    fields("heroIcon", _heroIcon).Required();
    fields("heroIconTransform", _heroIconTransform).Required();
    fields("rewardsGroup", _rewardsGroup).Required();
    fields("heroPowerMinMaxLabel", _heroPowerMinMaxLabel).Required();
    fields("heroPowerMinMaxCanvasGroup", _heroPowerMinMaxCanvasGroup).Required();
    fields("backButton", _backButton).Required();
    fields("skipAnimationToggle", _skipAnimationToggle).Required();
    fields("bookIconGroup", _bookIconGroup).Required();
    fields("bookIconStartPosition", _bookIconStartPosition).Required();
    fields("bookIconTargetPosition", _bookIconTargetPosition).Required();
    fields("bookMovementDuration", _bookMovementDuration).AtLeast(0);
    fields("godRaysTransform", _godRaysTransform).Required();
    fields("godRaysCanvasGroup", _godRaysCanvasGroup).Required();
    fields("godRaysTargetScale", _godRaysTargetScale);
    fields("godRaysScaleDuration", _godRaysScaleDuration).AtLeast(0);
    fields("godRaysDimDuration", _godRaysDimDuration).AtLeast(0);
    fields("overlayCloseButton", _overlayCloseButton).Required();
    fields("bookTitles", _bookTitles);
    fields("bookAuthorLabels", _bookAuthorLabels);
    fields("bookIcons", _bookIcons);
    fields("openScreenAudio", _openScreenAudio);
    fields("whitePartAudio", _whitePartAudio);
    fields("whisperAudio", _whisperAudio);
    fields.Operation("Close", [this] { Close(); });
}

void BookUsagePanel::Inject(Container& services) {
    services.Inject(_books, _context);
}

void BookUsagePanel::Awake() {
    _thoughtRewardTemplate->GetObject().SetActive(false);
    _readBookButton->OnClick.Subscribe(this, [this] { Read(); });
    // It closes the panel only once the new thoughts are all out.
    _overlayCloseButton->OnClick.Subscribe(this, [this] {
        if (_didUseBook && !_transition.IsRunning()) Close();
    });
}

void BookUsagePanel::Open(HeroMind& mind, Book book) {
    // Close gives this lock back, so each Open needs its matching Close.
    _context->EnableNotificationLock();
    _mind = mind;
    _didUseBook = false;
    DestroyThoughtViews();
    _readBookAsLabel->SetLocalizationKey(_readBookAsFormat);
    _readBookAsLabel->SetParameters(mind.Hero.CharacterName());
    for (const Ref<Label>& title : _bookTitles)
        title->SetText(book.TitleKey.GetString());
    for (const Ref<Label>& author : _bookAuthorLabels)
        author->SetText(book.AuthorKey.GetString());
    _bookQuoteLabel->SetText(book.NarrativeKey.GetString());
    for (const Ref<Image>& icon : _bookIcons)
        icon->SetSprite(book.Data->Sprite());
    _rewardsGroup->Setup(*book.Data);
    _heroPowerMinMaxLabel->Setup(*book.Data);
    // Moved last, because the labels, icons and reward groups above still read from the parameter.
    // The panel keeps its own copy, which Read uses later.
    _book = std::move(book);
    Reset();
    _popup->Open();
    _heroIcon->Play(mind.Hero.IdleAnimation());
    Play(_openScreenAudio);
}

void BookUsagePanel::Reset() {
    // The running transition has to stop first, or it would go on writing over the values set
    // below. The rest undoes what ReadTransition changes, so a new step there that alters another
    // visual needs its counterpart here.
    _transition.Stop();
    _heroIconTransform->SetLocalScale(1);
    _godRaysTransform->SetLocalScale(0);
    _godRaysCanvasGroup->SetAlpha(1);
    _bookIconGroup->SetPosition(_bookIconStartPosition->Position());
    _rewardsGroup->CanvasGroup()->SetAlpha(1);
    _heroPowerMinMaxCanvasGroup->SetAlpha(1);
    _readBookButton->GetTransform().SetLocalScale(1);
    _bookFirstPartTitle->SetLocalScale(1);
    _backButton->SetActive(true);
    _part1CanvasGroup->GetObject().SetActive(true);
    _part2CanvasGroup->GetObject().SetActive(false);
    // Part two starts clear as well as inactive, so that it can fade in from nothing once the
    // transition switches it on.
    _part2CanvasGroup->SetAlpha(0);
}

void BookUsagePanel::DestroyThoughtViews() {
    for (const Ref<BookThoughtRewardView>& view : _thoughtRewardElements)
        if (view) view->GetObject().Destroy();
    _thoughtRewardElements.clear();
}

void BookUsagePanel::Read() {
    // A second click, or a call before any Open, does nothing.
    if (_didUseBook || !_book || !_mind) return;
    // Set before the book is used, so that a further call to Read during UseBook returns at once.
    _didUseBook = true;
    DestroyThoughtViews();
    // The book is used here, before any animation starts, so the outcome does not depend on the
    // transition running to its end.
    for (const ThoughtPtr& thought : _books->UseBook(*_book, *_mind)) {
        const Ref<BookThoughtRewardView> view =
            engine::Instantiate(_thoughtRewardTemplate, _thoughtRewardsRoot->GetObject());
        view->GetObject().SetActive(true);
        view->Setup(*thought);
        _thoughtRewardElements.push_back(view);
    }
    _transition = StartRoutine(ReadTransition());
}

// Plays in fixed order: the book moves as part one shrinks and fades, the rays grow, part two
// fades in, and the thoughts pop out in turn. The skip toggle shortens only the first two steps.
// With the default ray times, skipping and three thoughts, it lasts about 0.1 + 0.5 + 1 + 0.15 + 3
// * 0.35 = 2.8 seconds.
Routine BookUsagePanel::ReadTransition() {
    // The back button goes away for the whole transition and stays away after it; only Reset
    // brings it back.
    _backButton->SetActive(false);
    // Part two becomes visible before the thoughts appear, so they wait at scale zero until the
    // last loop grows them.
    for (const Ref<BookThoughtRewardView>& view : _thoughtRewardElements)
        view->GetTransform().SetLocalScale(0);
    // Read once, so that flipping the toggle midway does not change the timing.
    const bool skip = _skipAnimationToggle->IsOn();

    const Vec3 bookStart = _bookIconStartPosition->Position(), bookTarget = _bookIconTargetPosition->Position();
    co_await TweenExtensions::Progress(skip ? SkippedBookMoveSeconds : _bookMovementDuration, [&](float p) {
        // The clamped value drives scales and the position, and the plain one drives the alphas.
        const float c = Eased(p), e = EasingFunctions::DefaultEasing(p);
        _heroIconTransform->SetLocalScale(1 - c);
        _bookIconGroup->SetPosition(Lerp(bookStart, bookTarget, c));
        _rewardsGroup->CanvasGroup()->SetAlpha(1 - e);
        _heroPowerMinMaxCanvasGroup->SetAlpha(1 - e);
        _readBookButton->GetTransform().SetLocalScale(1 - c);
        _bookFirstPartTitle->SetLocalScale(1 - c);
    });

    Play(_whisperAudio);
    Play(_whitePartAudio);
    co_await TweenExtensions::Progress(skip ? _godRaysScaleDuration / 2 : _godRaysScaleDuration, [this](float p) {
        _godRaysTransform->SetLocalScale(Eased(p) * _godRaysTargetScale);
    });

    // The parts are swapped while the rays are at full size. The dimming that follows then fades
    // the rays out and part two in by the same progress.
    _part1CanvasGroup->GetObject().SetActive(false);
    _part2CanvasGroup->GetObject().SetActive(true);
    co_await TweenExtensions::Progress(_godRaysDimDuration, [this](float p) {
        _godRaysCanvasGroup->SetAlpha(1 - p);
        _part2CanvasGroup->SetAlpha(p);
    });
    co_await WaitForSeconds(BeforeThoughtsSeconds);

    // Walks a copy, because each step waits over several frames and a change to the member list in
    // between would invalidate the iteration. The lambda holds its own reference to the view for
    // the same reason of time.
    for (const Ref<BookThoughtRewardView>& view : std::vector(_thoughtRewardElements)) {
        Play(view->AppearAudio());
        co_await TweenExtensions::Progress(ThoughtAppearSeconds,
                                           [view](float p) { view->GetTransform().SetLocalScale(Eased(p)); });
    }
}

void BookUsagePanel::Close() {
    _popup->Close();
    _context->DisableNotificationLock();
    // Raised on every close, also when no book was read, and not when the transition ends. It
    // comes last, so listeners find the popup told to close and the lock released.
    AnimationEndedEvent.Raise();
}

} // namespace dravelund
