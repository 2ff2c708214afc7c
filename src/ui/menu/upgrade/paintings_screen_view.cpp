/*
 * Shows the current hero's painting and plays each purchased upgrade on it. The screen view finds
 * the hero's painting, sets it to the saved progress and, on a press, buys the upgrade and runs
 * one routine: reveal, stats panel, then the controls again. The painting view cuts a picture into
 * a grid of items, each with a first image that burns away and a second that appears. Progress is
 * set in two ways, at once through the `Force` methods or animated through `Reveal`, and both must
 * end in the same look.
 */
#include "ui/menu/upgrade/paintings_screen_view.h"

#include "core/utils/coroutine_extensions.h"
#include "core/utils/easing.h"
#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/sheet_animation.h"
#include "kit/audio/audio_manager.h"
#include "meta/soul/hero_upgrade_service.h"
#include "meta/soul/soul_upgrade_sale.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/stats/stats_view.h"
#include "ui/menu/upgrade/painting_progress.h"

#include <cmath>
#include <numbers>

namespace dravelund {
namespace {

// Started without being awaited, so the sound keeps its own time beside an animation. A missing
// clip ends it before the delay.
Routine PlayAfter(float delay, AssetRef<AudioClipData> clip) {
    if (!clip) co_return;
    co_await WaitForSeconds(delay);
    AudioManager::PlayAudioClip(clip);
}

} // namespace

void PaintingGradient::Describe(Fields& fields) {
    fields("from", From);
    fields("to", To);
}

void PaintingCurve::Describe(Fields& fields) {
    fields("keys", Keys);
    fields.Check([this] { return std::ranges::is_sorted(Keys, {}, &Vec2::x); }, "the keys must go forward in time");
}

// Joins the keys with straight lines and holds the first and last values outside them; no keys
// give 0. With keys (0, 0), (0.5, 1) and (1, 0), time 0.75 falls halfway between the last two and
// gives 0.5. The search takes the first key not before `time`, so it relies on the order checked
// in `Describe`.
float PaintingCurve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    if (time <= Keys.front().x) return Keys.front().y;
    for (size_t i = 1; i < Keys.size(); ++i)
        if (time <= Keys[i].x) {
            const Vec2 a = Keys[i - 1], b = Keys[i];
            // Two keys at the same time make a step: at that moment the earlier value counts, and
            // right after it the curve goes on from the later one.
            return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
        }
    return Keys.back().y;
}

void PaintingData::Describe(Fields& fields) {
    fields("paintSprites", _paintSprites);
}

void PaintingItemView::Describe(Fields& fields) {
    fields("firstImage", _firstImage).Required();
    fields("secondImage", _secondImage).Required();
    fields("dissolve", _dissolve).Required();
    fields("shine", _shine);
    fields("sparks", _sparks);
    fields("fireAudio", _fireAudio);
    fields("fireAudioDelay", _fireAudioDelay).AtLeast(0);
    fields("showSecondPortraitDuration", _showSecondPortraitDuration).AtLeast(0);
    fields("showSecondPortraitDissolveCurve", _showSecondPortraitDissolveCurve);
    fields("showFirstPortraitEdgeThicknessAnimationCurve", _showFirstPortraitEdgeThicknessAnimationCurve);
    fields("showSecondPortraitGradient", _showSecondPortraitGradient);
    fields("showFirstPortraitGradient", _showFirstPortraitGradient);
    fields("showFirstPortraitEdgesGradient", _showFirstPortraitEdgesGradient);
}

void PaintingItemView::ForceSetSprites(AssetRef<Sprite> first, AssetRef<Sprite> second) const {
    _firstImage->SetSprite(first);
    _secondImage->SetSprite(second);
}

// Undoes a burn, so that the same item can serve the next painting: the dissolve and the tint go
// back to their start, and the second image is hidden.
void PaintingItemView::ForceShowFirstPortrait() const {
    _firstImage->GetObject().SetActive(true);
    _dissolve->SetDissolveAmount(0);
    _firstImage->SetColor(_showFirstPortraitGradient.Evaluate(0));
    _secondImage->GetObject().SetActive(false);
}

// Reads the curves and gradients at 1, where the animated burn ends, so a piece restored from the
// save matches one that has just burned.
void PaintingItemView::ForceShowSecondPortrait() const {
    // The first stays as the burn left it: whatever rim the dissolve spares, charred.
    _firstImage->GetObject().SetActive(true);
    _dissolve->SetDissolveAmount(_showSecondPortraitDissolveCurve.Evaluate(1));
    _dissolve->SetDissolveOutlineThickness(_showFirstPortraitEdgeThicknessAnimationCurve.Evaluate(1));
    _firstImage->SetColor(_showFirstPortraitGradient.Evaluate(1));
    _secondImage->GetObject().SetActive(true);
    _secondImage->SetColor(_showSecondPortraitGradient.Evaluate(1));
}

// Moves the gleam across the piece for `x` from 0 to 1. On a piece 100 wide it goes from -120
// through 0 to 120, starting and ending beyond the edges. It is switched off at both ends, so it
// does not linger between sweeps.
void PaintingItemView::SetShinyLocation(float x) const {
    if (!_shine) return;
    const Ref<RectTransform> rect = _shine->GetObject().GetComponent<RectTransform>();
    const float width = GetObject().GetComponent<RectTransform>()->Width();
    rect->SetAnchoredPosition({(x - 0.5f) * width * 2.4f, 0});
    _shine->GetObject().SetActive(x > 0 && x < 1);
}

// Called with progress falling from 1 to 0, this runs the second image's gradient backwards. The
// first image is not touched.
void PaintingItemView::SetFadeOutProgress(float p) const {
    _secondImage->SetColor(_showSecondPortraitGradient.Evaluate(p));
}

Routine PaintingItemView::ShowSecondPortrait() {
    if (_sparks) {
        _sparks->GetObject().SetActive(true);
        // The sparks run beside the burn and last 0.3 longer, so this routine may be over while
        // they are still fading. The view has to stay alive until then.
        StartRoutine(TweenExtensions::Progress(_showSecondPortraitDuration + 0.3f, [this](float p) {
            _sparks->GetTransform().SetLocalScale(0.6f + 0.4f * p); // never past its piece, nor the frame
            // Half a sine wave: invisible at 0, full at 0.5 and invisible again at 1, so the
            // sparks have no hard start or end.
            _sparks->SetAlpha(std::sin(std::numbers::pi_v<float> * p));
            if (p >= 1) _sparks->GetObject().SetActive(false);
        }));
    }
    // Must be active before the burn begins, because `ForceShowFirstPortrait` leaves it switched
    // off.
    _secondImage->GetObject().SetActive(true);
    StartRoutine(PlayAfter(_fireAudioDelay, _fireAudio));
    co_await TweenExtensions::Progress(_showSecondPortraitDuration, [this](float p) {
        _dissolve->SetDissolveAmount(_showSecondPortraitDissolveCurve.Evaluate(p));
        _dissolve->SetDissolveOutlineColor(_showFirstPortraitEdgesGradient.Evaluate(p));
        _dissolve->SetDissolveOutlineThickness(_showFirstPortraitEdgeThicknessAnimationCurve.Evaluate(p));
        _firstImage->SetColor(_showFirstPortraitGradient.Evaluate(p));
        _secondImage->SetColor(_showSecondPortraitGradient.Evaluate(p));
    });
}

void PaintingView::Describe(Fields& fields) {
    fields("paintings", _paintings);
    fields("heroData", _heroData).Required();
    fields("itemTemplate", _itemTemplate).Required();
    fields("itemsRoot", _itemsRoot).Required();
    fields("columns", _columns).AtLeast(1);
    fields("frame", _frame);
    fields("heroAnimator", _heroAnimator);
    fields("back", _back).Required();
    fields("minShinyDelay", _minShinyDelay).AtLeast(0);
    fields("maxShinyDelay", _maxShinyDelay).AtLeast(0);
    fields("shinyDuration", _shinyDuration).AtLeast(0);
    fields("unlockPaintingDuration", _unlockPaintingDuration).AtLeast(0);
    fields("unlockPaintingScaleCurve", _unlockPaintingScaleCurve);
    fields.Check(
        [this] {
            // The rest of the class takes the piece count from the first painting and uses it to
            // index all the others, so the counts must agree. Whole rows keep the grid full: 12
            // pieces in 3 columns pass, 10 do not.
            if (_paintings.empty()) return false;
            const size_t pieces = _paintings.front().PaintSprites().size();
            return pieces > 0 && pieces % _columns == 0 && std::ranges::all_of(_paintings, [&](const PaintingData& p) {
                       return p.PaintSprites().size() == pieces;
                   });
        },
        "every painting needs the same number of pieces, in whole rows");
}

void PaintingView::Inject(Container& services) {
    services.Inject(_skins);
}

// Builds the grid on first use and keeps it; later calls return at once. Methods that touch
// `_items` from outside call this first. The template is switched off before it is copied, and
// each copy is switched on only when it is in place.
void PaintingView::EnsureItems() {
    if (!_items.empty()) return;
    _itemTemplate->GetObject().SetActive(false);
    const int pieces = static_cast<int>(_paintings.front().PaintSprites().size());
    const int rows = pieces / _columns;
    for (int j = 0; j < pieces; ++j) {
        const Ref<PaintingItemView> item = engine::Instantiate(_itemTemplate, _itemsRoot->GetObject());
        const Ref<RectTransform> rect = item->GetObject().GetComponent<RectTransform>();
        const int line = j / _columns;
        const float col = static_cast<float>(j % _columns), row = static_cast<float>(line);
        rect->SetAnchors({col / _columns, 1 - (row + 1) / rows}, {(col + 1) / _columns, 1 - row / rows});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        const int column = j % _columns;
        // The flags tell which sides touch another piece, in the order left, bottom, right, top.
        // Piece 4 of 3 columns and 2 rows has neighbours on all sides but the bottom. The frame is
        // scaled up by the grid: 0.02 across with 3 columns becomes 0.06 for one piece.
        item->SetInnerSides(column > 0, line < rows - 1, column < _columns - 1, line > 0,
                            {_frame.x * static_cast<float>(_columns), _frame.y * static_cast<float>(rows)});
        item->GetObject().SetActive(true);
        _items.push_back(item);
    }
}

void PaintingView::OnEnable() {
    StartRoutine(Shine());
    // The preview is asked for by `ForceShowBack`, which can run while the view is still inactive,
    // when the animator would ignore it. It plays once for each such request.
    if (_playPreviewOnEnable) {
        _playPreviewOnEnable = false;
        PlayCharacterPreviewAnimation();
    }
}

void PaintingView::ForceSetProgress(int upgradeNum) {
    EnsureItems();
    if (upgradeNum == 0)
        ForceShowBack();
    else
        ForceHideBack();
    // At 0 this still lays out painting 0 with no pieces revealed. It waits under the back, so
    // that the first purchase only has to turn the back away.
    const PaintingLook look = PaintingLookAt(upgradeNum, PiecesCount());
    SetPaintingSprites(look.BasePainting);
    ShowRevealed(look.RevealedPieces);
}

void PaintingView::ShowRevealed(int revealed) const {
    for (int j = 0; j < PiecesCount(); ++j)
        if (j < revealed)
            _items[j]->ForceShowSecondPortrait();
        else
            _items[j]->ForceShowFirstPortrait();
}

void PaintingView::ForceShowFirstPortrait() {
    EnsureItems();
    ShowRevealed(0);
}

void PaintingView::ForceShowSecondPortrait() {
    EnsureItems();
    ShowRevealed(PiecesCount());
}

void PaintingView::ShowSecondPortrait(int idx) {
    EnsureItems();
    // The index operator below does no check of its own, so a wrong index is stopped here. The
    // burn is only started: this method returns before it is over.
    if (idx < 0 || idx >= PiecesCount()) throw Error("A painting of {0} pieces has no piece {1}", PiecesCount(), idx);
    _items[idx]->GetObject().SetAsLastSibling();
    StartRoutine(_items[idx]->ShowSecondPortrait());
}

void PaintingView::SetPaintingSprites(int firstPaintingIdx) const {
    const int count = static_cast<int>(_paintings.size());
    // An index past the end stays on the last painting. With 3 paintings, index 3 becomes 2, and
    // the overlay is 2 as well, so after the last painting both images of a piece show the same
    // picture.
    const int first = std::min(firstPaintingIdx, count - 1);
    const int second = OverlaidPainting(first, count);
    for (int j = 0; j < PiecesCount(); ++j)
        _items[j]->ForceSetSprites(_paintings[first].PaintSprites()[j], _paintings[second].PaintSprites()[j]);
}

void PaintingView::ForceShowBack() {
    _back->SetActive(true);
    _playPreviewOnEnable = true;
}

void PaintingView::PlayCharacterPreviewAnimation() const {
    if (!_heroAnimator || !_heroAnimator->GetObject().ActiveInHierarchy()) return;
    const AssetRef<SkinData> skin = _skins->GetSelectedSkin(*_heroData);
    if (skin && skin->Animations()) _heroAnimator->Play(skin->Animations()->IdleAnimation());
}

// Takes the hero's upgrade number from before the purchase. Ends in the look that
// `ForceSetProgress` would give for the number after it, so reopening the screen changes nothing.
Routine PaintingView::Reveal(int upgradeNum) {
    EnsureItems();
    const PaintingReveal reveal = PaintingRevealFrom(upgradeNum, PiecesCount());
    if (reveal.TurnsOver) co_return co_await TurnOver();
    co_await _items[reveal.Piece]->ShowSecondPortrait();
    if (!reveal.CompletesPainting) co_return;
    // The pieces fade before the sprites are changed, as a swap under visible pieces would show as
    // a jump.
    co_await TweenExtensions::ReverseProgress(_unlockPaintingDuration, [this](float p) {
        for (const Ref<PaintingItemView>& item : _items)
            item->SetFadeOutProgress(p);
    });
    // With 6 pieces and number 6, 5 pieces were shown before: the base becomes painting 1 and no
    // piece is revealed, just as `PaintingLookAt` gives for 7.
    const int shown = std::max(upgradeNum - 1, 0);
    SetPaintingSprites(shown / PiecesCount() + 1);
    ShowRevealed((shown + 1) % PiecesCount());
}

Routine PaintingView::TurnOver() {
    // Seen face on, a turn about the vertical axis is a narrowing.
    Transform& root = GetTransform();
    const auto turn = [&root](float degrees, float scale) {
        // The width follows the cosine of the angle: full at 0 degrees, half at 60, nothing at 90.
        // The height changes only with the scale.
        root.SetLocalScale(Vec3(scale * std::cos(degrees * std::numbers::pi_v<float> / 180), scale, 1));
    };
    // The turn starts slowly and speeds up: halfway through the time it has reached only 11.25
    // degrees. The scale curve is shared by both halves of the turn, and this one uses it from 0
    // to 0.5.
    co_await TweenExtensions::Progress(
        1, [&](float p) { turn(90 * p * p * p, _unlockPaintingScaleCurve.Evaluate(p / 2)); });
    // The back is removed at 90 degrees, where the painting has no width and the change cannot be
    // seen.
    ForceHideBack();
    co_await TweenExtensions::Progress(1, [&](float p) {
        // The mirror of the first half: fast at the start and slow at the end, bringing the angle
        // from 90 back to 0.
        const float out = 1 - (1 - p) * (1 - p) * (1 - p);
        turn(90 * (1 - out), _unlockPaintingScaleCurve.Evaluate(0.5f + p / 2));
    });
    // Sets the exact size again, whatever value the scale curve ends on.
    root.SetLocalScale(1);
}

// Loops without an end of its own, with a fresh random pause before each sweep. All items get the
// same progress, so the gleam crosses every piece at once. Before the grid is built there are no
// items, and a sweep does nothing.
Routine PaintingView::Shine() {
    while (true) {
        co_await WaitForSeconds(Random::Range(_minShinyDelay, _maxShinyDelay));
        co_await TweenExtensions::Progress(_shinyDuration, [this](float p) {
            for (const Ref<PaintingItemView>& item : _items)
                item->SetShinyLocation(p);
        });
    }
}

void UpgradePaintingButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("image", _image).Required();
    fields("priceText", _priceText).Required();
    fields("activeColor", _activeColor);
    fields("deactiveColor", _deactiveColor);
}

void UpgradePaintingButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(); });
}

void UpgradePaintingButton::Look(bool interactable, bool priceShown, Color color) const {
    _button->SetInteractable(interactable);
    _priceText->GetObject().SetActive(priceShown);
    _priceText->SetColor(color);
    _image->SetColor(color);
}

void PaintingIncreaseStatsView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("statsGroup", _statsGroup).Required();
    fields("tapToContinue", _tapToContinue).Required();
    fields("closeButton", _closeButton).Required();
    fields("levelFormat", _levelFormat);
    fields("soulLevelGroup", _soulLevelGroup).Required();
    fields("middleAnchor", _middleAnchor).Required();
    fields("topAnchor", _topAnchor).Required();
    fields("oldSoulLevel", _oldSoulLevel).Required();
    fields("newSoulLevel", _newSoulLevel).Required();
    fields("statName", _statName).Required();
    fields("statLevel", _statLevel).Required();
    fields("statChange", _statChange).Required();
    fields("statIcon", _statIcon).Required();
    fields("clackSound", _clackSound);
    fields("whooshSound", _whooshSound);
}

void PaintingIncreaseStatsView::ForceShowStatUpgradeData(const StatUpgradeData& stat) const {
    _statIcon->SetSprite(stat.Icon());
    _statName->SetText(stat.Name());
    const int level = stat.GetCurrentLevel();
    // Without a level format the bare number is shown.
    _statLevel->SetText(_levelFormat ? _levelFormat.GetString(level) : ToText(level));
    _statChange->SetText(StatsChangeStringGenerator::GetChange(stat.CurrentLevelValue(), stat.Type()));
}

// Runs the panel from opening to closing, so the caller can simply await it. The new soul level is
// taken as one above the old, which fits a single purchase.
Routine PaintingIncreaseStatsView::ShowStats(int oldSoulLevel, const StatUpgradeData& stat) {
    ForceShowStatUpgradeData(stat);
    co_await Appear(oldSoulLevel, oldSoulLevel + 1);
    bool closed = false;
    // Subscribed only after the panel has fully appeared, so a tap during the animation does not
    // close it early.
    _closeButton->OnClick.Subscribe(this, [&closed] { closed = true; });
    co_await WaitUntil([&closed] { return closed; });
    // The handler writes to a local of this routine, so it must be gone before the routine ends.
    // The next showing subscribes again.
    _closeButton->OnClick.Unsubscribe(this);
    co_await HideStats();
}

// First puts back everything that the last showing left changed, since the panel is reused:
// transparency, the place of the level group and the scales of both labels. The new label starts
// with no height.
Routine PaintingIncreaseStatsView::Appear(int oldLevel, int newLevel) {
    _root->SetActive(true);
    _canvasGroup->SetAlpha(0);
    _statsGroup->SetAlpha(0);
    _soulLevelGroup->SetPosition(_middleAnchor->Position());
    _oldSoulLevel->SetText(ToText(oldLevel));
    _newSoulLevel->SetText(ToText(newLevel));
    _tapToContinue->SetAlpha(0);
    _newSoulLevel->GetTransform().SetLocalScale({1, 0, 1});
    _oldSoulLevel->GetTransform().SetLocalScale({1, 1, 1});
    co_await TweenExtensions::Progress(_rootAppearDuration,
                                       [this](float p) { _canvasGroup->SetAlpha(EasingFunctions::DefaultEasing(p)); });
    co_await WaitForSeconds(_soulLevelChangeDelay);

    StartRoutine(PlayAfter(_soulLevelLabelDuration / 3, _clackSound));
    co_await TweenExtensions::Progress(_soulLevelLabelDuration, [this](float p) {
        // One label folds as the other unfolds: at a quarter of the time the old one has 0.75 of
        // its height and the new one 0.25.
        _oldSoulLevel->GetTransform().SetLocalScale({1, 1 - p, 1});
        _newSoulLevel->GetTransform().SetLocalScale({1, p, 1});
    });
    co_await WaitForSeconds(_soulLevelMoveDelay);

    if (_whooshSound) AudioManager::PlayAudioClip(_whooshSound);
    Transform& stats = _statsGroup->GetTransform();
    // The resting place is read before the move, and the slide is measured from it: it starts 200
    // below and comes back to it, so repeated showings do not shift the group.
    const Vec3 rest = stats.LocalPosition();
    const Vec3 middle = _middleAnchor->Position(), top = _topAnchor->Position();
    co_await TweenExtensions::Progress(_soulLevelMoveDuration, [&](float p) {
        const float e = EasingFunctions::DefaultEasing(p);
        // The clamp keeps both moving groups between their end points even where the easing goes
        // outside 0 to 1. The transparency and the icon's width take the eased value as it is.
        const float c = Clamp01(e);
        _soulLevelGroup->SetPosition(middle + (top - middle) * c);
        _statsGroup->SetAlpha(e);
        _statIcon->GetTransform().SetLocalScale({e, 1, 1});
        stats.SetLocalPosition(rest + Vec3(0, -200, 0) * (1 - c));
    });
    co_await WaitForSeconds(0.2f);
    co_await TweenExtensions::Progress(_tapToContinueAppearDuration, [this](float p) { _tapToContinue->SetAlpha(p); });
}

Routine PaintingIncreaseStatsView::HideStats() {
    co_await TweenExtensions::ReverseProgress(
        0.25f, [this](float p) { _canvasGroup->SetAlpha(EasingFunctions::DefaultEasing(p)); });
    _root->SetActive(false);
}

void PaintingsScreenView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("paintingFrame", _paintingFrame);
    fields("upgradeButton", _upgradeButton).Required();
    fields("backButton", _backButton).Required();
    fields("statsView", _statsView).Required();
    fields("soulLevelLabel", _soulLevelLabel).Required();
    fields("paintingFlipSound", _paintingFlipSound);
    fields("upgradeMysterySound", _upgradeMysterySound);
    fields("paintings", _paintings);
    fields("upgradeButtonMask", _upgradeButtonMask);
    fields("backButtonMask", _backButtonMask);
}

void PaintingsScreenView::Inject(Container& services) {
    services.Inject(_startup, _storage, _heroUpgrades, _sale, _context);
    // The masks are optional. Where the container has none, `_masks` stays empty and `Start` skips
    // the registration.
    if (services.CanResolve<MainMenuMasksContext>()) services.Inject(_masks);
}

void PaintingsScreenView::Start() {
    if (_masks) {
        // Publishes the two masks in the shared context, from which the tutorial steps take them
        // to highlight these buttons.
        _masks->UpgradePanelUpgradeButtonMask = _upgradeButtonMask;
        _masks->UpgradePanelBackButtonMask = _backButtonMask;
    }
    _backButton->OnClick.Subscribe(this, [this] {
        // Reported only while the highlight is up, so an ordinary press does not count as a step
        // of the guide.
        if (_backButtonMask && _backButtonMask->IsActive()) _backButtonMask->TriggerAction();
        Hide();
    });
    _upgradeButton->OnButtonClickEvent.Subscribe(this, [this] {
        // The painting's reveal is to be seen: the highlight reports it used once the reveal is over.
        if (_upgradeButtonMask) _upgradeButtonMask->Hide();
        Upgrade();
    });
}

// Matches by character id. With no hero chosen, or no painting for the hero, it logs an error and
// returns null, which the callers must check.
Ref<PaintingView> PaintingsScreenView::FindPainting() const {
    const AssetRef<HeroData> hero = _startup->Hero();
    for (const Ref<PaintingView>& painting : _paintings)
        if (hero && painting->HeroData().CharacterId() == hero->CharacterId()) return painting;
    Log::Error("Dont find hero: {0}", hero ? hero->CharacterId() : std::string{});
    return nullptr;
}

// Sets the look before switching the painting on, so no outdated progress is seen, and `OnEnable`
// finds the preview request that `ForceShowBack` may have left. Without a matching painting the
// screen stays closed.
void PaintingsScreenView::Show() {
    const Ref<PaintingView> painting = FindPainting();
    if (!painting) return;
    for (const Ref<PaintingView>& other : _paintings)
        if (other != painting) other->GetObject().SetActive(false);
    StatUpgradeLevelsProvider& levels = _storage->StatUpgradeLevels();
    // The label takes the overall upgrade count, while the painting follows the number of the
    // current hero alone.
    _soulLevelLabel->SetText(ToText(levels.UpgradesCount()));
    painting->ForceSetProgress(levels.GetUpgradeNumByCharacter(_startup->Hero()->CharacterId()));
    painting->GetObject().SetActive(true);
    UpdateUpgradeButton();
    _root->SetActive(true);
}

void PaintingsScreenView::Hide() {
    _root->SetActive(false);
    ClosedEvent.Raise();
}

// The button is enabled whenever an upgrade is available, even if the player cannot pay for it:
// `Upgrade` then answers the press with the currency panel.
void PaintingsScreenView::UpdateUpgradeButton() const {
    const AssetRef<HeroData> hero = _startup->Hero();
    if (!hero || !_heroUpgrades->IsUpgradeAvailable(*hero)) return _upgradeButton->Deactivate();
    _upgradeButton->SetPrice(Format("{0}<sprite=2>", _heroUpgrades->GetUpgradeCost()));
    _upgradeButton->Enable();
}

void PaintingsScreenView::Upgrade() {
    const AssetRef<HeroData> hero = _startup->Hero();
    // The routine keeps the button off, but a second press in the same frame must not buy twice.
    if (!hero || _isUpgrading || !_heroUpgrades->IsUpgradeAvailable(*hero)) return;
    // Read before the purchase, which changes it: `Reveal` needs the old number to find the piece
    // to burn.
    const int level = _storage->StatUpgradeLevels().GetUpgradeNumByCharacter(hero->CharacterId());
    const StatUpgradeData* stat = _sale->TryBuy(*hero);
    // Without a stat nothing was bought, so no reveal is played and the controls stay as they
    // were.
    if (!stat) return _context->BuyCurrencyPanel().Show(IHeroUpgradeService::UPGRADE_CURRENCY);
    StartRoutine(PlayUpgrade(level, *stat));
}

// Plays a purchase that has already been made, so it changes only what is seen. The controls are
// off for as long as the reveal and the stats panel last. With no painting it leaves before it has
// disabled anything.
Routine PaintingsScreenView::PlayUpgrade(int level, const StatUpgradeData& stat) {
    const Ref<PaintingView> painting = FindPainting();
    if (!painting) co_return;
    _isUpgrading = true;
    _backButton->SetInteractable(false);
    _upgradeButton->Disable();
    // The purchase is already counted here, so one less is the level before it: a count of 5 is
    // shown as 4 turning into 5.
    const int newLevel = _storage->StatUpgradeLevels().UpgradesCount();
    if (level <= 0 && _paintingFlipSound) AudioManager::PlayAudioClip(_paintingFlipSound);
    // Runs beside the reveal. On a first purchase the delay of 1 matches the first half of the
    // turn, so the sound comes about when the back disappears.
    StartRoutine(PlayAfter(1, _upgradeMysterySound));
    co_await painting->Reveal(level);
    co_await _statsView->ShowStats(newLevel - 1, stat);
    _soulLevelLabel->SetText(ToText(newLevel));
    _backButton->SetInteractable(true);
    _isUpgrading = false;
    UpdateUpgradeButton();
    // Comes last, because the guide goes on to the back button as soon as this mask is triggered,
    // and that button must already work.
    if (_upgradeButtonMask) _upgradeButtonMask->TriggerAction();
}

} // namespace dravelund
