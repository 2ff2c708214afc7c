/*
 * Fills and moves the result screen's detail views from the statistics of a run. The ability and
 * achievement lists make a row for each record they accept and size their container from those
 * rows, while the artefact list makes cards and sets no height. All three let an EmptyListState
 * decide on its placeholder by asking whether the parent has children. The tab bar only lights a
 * tab and raises its event, and the strip of screens moves only when called, so a listener has to
 * join the two.
 */
#include "ui/run/results/result_detail_screens.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "ledger/achievements/achievement_notifications.h"
#include "shell/localisation/localized_text.h"

namespace dravelund {
namespace {

// The gap counted between ability rows when their container is sized; the achievement list reads
// its own gap from its layout group instead.
constexpr float AbilityRowSpacing = 20;

// The size delta is written as a whole, so the present width is read back and passed through
// unchanged.
void SetHeight(RectTransform& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

} // namespace

// Hours are not split off: 3725 seconds are 62 * 60 + 5 and so read 62:05.
std::string UsageTimeText(int ownedSeconds) {
    return ClockText(ownedSeconds, ClockParts::MinutesAndSeconds);
}

// The last lit image and the click owner are run-time state, so they are not bound here.
void GuiGameResultsScreenButtons::Describe(Fields& fields) {
    fields("activeButtonSprite", _activeButtonSprite).Required();
    fields("inactiveButtonSprite", _inactiveButtonSprite).Required();
    fields("gameStatsButton", _gameStatsButton).Required();
    fields("abilitiesStatsButton", _abilitiesStatsButton).Required();
    fields("artefactsStatsButton", _artefactsStatsButton).Required();
    fields("achievementsStatsButton", _achievementsStatsButton).Required();
    fields("gameStatsButtonImage", _gameStatsButtonImage).Required();
    fields("abilitiesStatsButtonImage", _abilitiesStatsButtonImage).Required();
    fields("artefactsStatsButtonImage", _artefactsStatsButtonImage).Required();
    fields("achievementsStatsButtonImage", _achievementsStatsButtonImage).Required();
    fields("buttonsRoot", _buttonsRoot).Required();
    fields("defaultButtonsPosition", _defaultButtonsPosition).Required();
    fields("hiddenButtonsPosition", _hiddenButtonsPosition).Required();
    fields("appearDuration", _appearDuration).AtLeast(0);
}

void GuiGameResultsScreenButtons::Setup() {
    SelectGameStats();
    // Drops the subscriptions of an earlier Setup; otherwise one click would raise its event once
    // for every Setup made.
    _clicks.Reset();
    _gameStatsButton->OnClick.Subscribe(&_clicks, [this] { OnClickGameStatsButton(); });
    _abilitiesStatsButton->OnClick.Subscribe(&_clicks, [this] { OnClickAbilitiesStats(); });
    _artefactsStatsButton->OnClick.Subscribe(&_clicks, [this] { OnClickArtefactsStats(); });
    _achievementsStatsButton->OnClick.Subscribe(&_clicks, [this] { OnClickAchievementsStats(); });
}

// Sets all four sprites without relying on the last lit image, so it is right whatever state the
// tabs were in. It raises no event: the caller has to bring up the matching screen itself.
void GuiGameResultsScreenButtons::SelectGameStats() {
    for (const Ref<engine::Image>& image :
         {_abilitiesStatsButtonImage, _artefactsStatsButtonImage, _achievementsStatsButtonImage})
        image->SetSprite(_inactiveButtonSprite);
    _gameStatsButtonImage->SetSprite(_activeButtonSprite);
    _lastActiveImage = _gameStatsButtonImage;
}

// The old tab is dimmed before the new one is lit. When both are the same image it ends up lit;
// the reverse order would leave it dark.
void GuiGameResultsScreenButtons::SetImageActive(Ref<engine::Image> newActiveImage) {
    if (_lastActiveImage) _lastActiveImage->SetSprite(_inactiveButtonSprite);
    newActiveImage->SetSprite(_activeButtonSprite);
    _lastActiveImage = newActiveImage;
}

// The common path of the four click handlers. The tab is lit before the event goes out, so
// listeners find the bar up to date. Pressing the tab that is already lit raises its event again.
void GuiGameResultsScreenButtons::Select(const Ref<engine::Image>& image, const Event<>& event) {
    SetImageActive(image);
    event.Raise();
}

void GuiGameResultsScreenButtons::OnEnable() {
    StartRoutine(SlideIn());
}

Routine GuiGameResultsScreenButtons::SlideIn() {
    co_await TweenExtensions::Progress(_appearDuration, [this](float p) {
        // Both markers are read at every step, so the slide follows them if they move meanwhile.
        // The clamp keeps the bar between them even if the easing leaves 0 to 1. With hidden at y
        // = -100 and shown at y = 50, an eased 0.5 gives -25.
        const Vec3 hidden = _hiddenButtonsPosition->Position(), shown = _defaultButtonsPosition->Position();
        _buttonsRoot->SetPosition(hidden + Clamp01(EasingFunctions::DefaultEasing(p)) * (shown - hidden));
    });
}

void GuiScreensController::Describe(Fields& fields) {
    fields("movementTime", _movementTime).AtLeast(0);
    fields("screens", _screens).NotEmpty();
    fields("screensContainer", _screensContainer).Required();
    fields("root", _root).Required();
}

// The offset that would bring the screen onto the root, measured from where the strip stands now.
// With the root at x = 500 and the screen at x = 1580 it is -1080. Height is left at 0, so the
// strip never moves vertically. An index out of range throws from at(), and so does a negative
// one, which the cast turns into a huge number.
Vec3 GuiScreensController::Movement(int index) const {
    const Vec3 root = _root->Position(), screen = _screens.at(static_cast<std::size_t>(index))->Position();
    return {root.x - screen.x, 0, root.z - screen.z};
}

void GuiScreensController::ShowScreen(int index) {
    // Offset and start are measured once and captured by value. The screens travel with the strip,
    // so measuring again at each step would give an ever smaller offset. A start at x = 0 with an
    // offset of -1080 passes -540 at an eased 0.5.
    const Vec3 movement = Movement(index), start = _screensContainer->Position();
    _movement.Start(TweenExtensions::Progress(_movementTime, [this, movement, start](float p) {
        _screensContainer->SetPosition(start + EasingFunctions::DefaultEasing(p) * movement);
    }));
}

// A slide still under way would carry the strip on to its own screen.
void GuiScreensController::ForceShowScreen(int index) {
    _movement.Stop();
    // Since the offset is measured from the present place, a second call for the same screen finds
    // it to be zero and moves nothing.
    _screensContainer->SetPosition(_screensContainer->Position() + Movement(index));
}

void EmptyListState::Describe(Fields& fields) {
    fields("emptyState", _emptyState);
}

// Called with false as well, so that a placeholder left visible is hidden once the list has
// content.
void EmptyListState::Show(bool isEmpty) const {
    if (_emptyState) _emptyState->SetActive(isEmpty);
}

void GuiAbilitiesScreen::Describe(Fields& fields) {
    fields("abilitiesContainer", _abilitiesContainer).Required();
    fields("rowPrefab", _rowPrefab).Required();
    _empty.Describe(fields);
}

// Adds rows and removes none, and the height counts only the rows of this call, so it expects an
// empty container.
void GuiAbilitiesScreen::DisplayAbilityUsageStatistics(
    const OrderedMap<std::string, AbilityUsageComponent>& usages) const {
    float height = 0;
    int rows = 0;
    for (const auto& [id, usage] : usages) {
        // An ability that dealt no damage gets no row, however long it was owned. The check for
        // missing data also guards the dereferences below.
        if (usage.TotalDamageDealt == 0 || !usage.AbilityData) continue;
        const Ref<AbilityPrefab> row = Instantiate(_rowPrefab, _abilitiesContainer->GetObject());
        height += row->Height();
        ++rows;
        row->Setup(usage.AbilityData->ItemDescription().GetItemName(), UsageTimeText(usage.OwnedTime),
                   usage.TotalDamageDealt, *usage.AbilityData);
    }
    // Gaps lie only between rows: three rows of 80 need 240 + 20 * 2 = 280. With no rows the
    // container keeps the height it had.
    if (rows > 0) SetHeight(*_abilitiesContainer, height + AbilityRowSpacing * static_cast<float>(rows - 1));
    // Asks the container and not the row count, so children that stood there before the call count
    // as content too.
    _empty.Show(_abilitiesContainer->GetObject().ChildCount() == 0);
}

void GuiArtefactsScreen::Describe(Fields& fields) {
    ArtefactCardsView::Describe(fields);
    _empty.Describe(fields);
}

// Each card is made on its own, then put under the root where it stands, at the scale it was made with.
void GuiArtefactsScreen::DisplaySelectedCardsStatistics(const std::vector<AssetRef<ArtefactData>>& artefacts) const {
    for (const AssetRef<ArtefactData>& artefact : artefacts) {
        const Ref<Card> card = Instantiate(_cardPrefab);
        card->Initialize(artefact, true, false, nullptr);
        Transform& placed = card->GetTransform();
        // Keeping the world placement while changing parent recalculates the local scale: under a
        // root scaled to 0.5, a card at 1 would become 2. The saved value is put back afterwards.
        const Vec3 scale = placed.LocalScale();
        card->GetObject().SetParent(&_cardsRoot->GetObject(), true);
        placed.SetLocalScale(scale);
    }
    _empty.Show(_cardsRoot->GetObject().ChildCount() == 0);
}

void BaseGameResultAchievementNotificationView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("descriptionText", _descriptionText).Required();
}

// Passes on a localization key and not finished text.
void BaseGameResultAchievementNotificationView::Setup(const BaseAchievementNotification& notification) {
    _descriptionText->SetLocalizationKey(notification.Description());
}

float BaseGameResultAchievementNotificationView::Height() const {
    return _root->LocalRect().Height;
}

void GameResultKillEnemyAchievementNotificationView::Describe(Fields& fields) {
    BaseGameResultAchievementNotificationView::Describe(fields);
    fields("iconImage", _iconImage).Required();
}

// The cast guards the icon: a notification of another kind still gets its description, and the
// image keeps the sprite it had.
void GameResultKillEnemyAchievementNotificationView::Setup(const BaseAchievementNotification& notification) {
    BaseGameResultAchievementNotificationView::Setup(notification);
    if (const auto* kill = dynamic_cast<const KillEnemyAchievementNotification*>(&notification))
        _iconImage->SetSprite(kill->EnemyIcon);
}

void GuiAchievementsScreen::Describe(Fields& fields) {
    fields("container", _container).Required();
    fields("verticalLayoutGroup", _verticalLayoutGroup).Required();
    fields("killEnemyPrefab", _killEnemyPrefab).Required();
    fields("abilityLevelPrefab", _abilityLevelPrefab).Required();
    fields("completeStagePrefab", _completeStagePrefab).Required();
    fields("heroLevelPrefab", _heroLevelPrefab).Required();
    fields("killAllEnemiesPrefab", _killAllEnemiesPrefab).Required();
    fields("killAnyEnemyPrefab", _killAnyEnemyPrefab).Required();
    fields("killBossPrefab", _killBossPrefab).Required();
    fields("upgradeAllAbilitiesPrefab", _upgradeAllAbilitiesPrefab).Required();
    _empty.Describe(fields);
}

void GuiAchievementsScreen::CreateCompletedAchievements(
    const std::vector<std::shared_ptr<BaseAchievementNotification>>& records) const {
    float height = 0;
    for (const auto& record : records)
        if (const auto row = CreateAchievementNotificationView(record.get())) height += row->Height();
    _empty.Show(_container->GetObject().ChildCount() == 0);
    const Insets& padding = _verticalLayoutGroup->Padding();
    // The size is unsigned, so without the check an empty list would wrap round to an enormous
    // number of gaps.
    const float gaps = records.empty() ? 0 : _verticalLayoutGroup->Spacing() * static_cast<float>(records.size() - 1);
    // Two rows of 100 with a spacing of 10 and a padding of 5 above and below come to 200 + 10 +
    // 10 = 220.
    SetHeight(*_container, height + gaps + padding.Top + padding.Bottom);
}

Ref<BaseGameResultAchievementNotificationView>
GuiAchievementsScreen::CreateAchievementNotificationView(const BaseAchievementNotification* record) const {
    // The pointer argument is always null and serves only to name the type to test for. A null
    // record fails every test, as dynamic_cast of null gives null, and so ends without a row. The
    // first match wins, so a kind derived from another listed kind would have to stand before it.
    const auto is = [record]<class Kind>(Kind*) { return dynamic_cast<const Kind*>(record) != nullptr; };
    const Template<BaseGameResultAchievementNotificationView>* prefab =
        is((KillEnemyAchievementNotification*)nullptr)             ? &_killEnemyPrefab
        : is((AbilityLevelAchievementNotification*)nullptr)        ? &_abilityLevelPrefab
        : is((CompletedStageAchievementNotification*)nullptr)      ? &_completeStagePrefab
        : is((HeroLevelAchievementNotification*)nullptr)           ? &_heroLevelPrefab
        : is((KillAllEnemiesAchievementNotification*)nullptr)      ? &_killAllEnemiesPrefab
        : is((KillAnyEnemyAchievementNotification*)nullptr)        ? &_killAnyEnemyPrefab
        : is((KillBossAchievementNotification*)nullptr)            ? &_killBossPrefab
        : is((UpgradeAllAbilitiesAchievementNotification*)nullptr) ? &_upgradeAllAbilitiesPrefab
                                                                   : nullptr;
    if (!prefab) return {};
    const Ref<BaseGameResultAchievementNotificationView> row = Instantiate(*prefab, _container->GetObject());
    // The record cannot be null here, because a prefab is chosen only after a cast of it has
    // succeeded.
    row->Setup(*record);
    return row;
}

void GuiStageProgressPart::Describe(Fields& fields) {
    fields("completeImage", _completeImage).Required();
    fields("failedImage", _failedImage).Required();
}

// Sets both images each time, so exactly one is enabled whatever the prefab came with.
void GuiStageProgressPart::SetState(bool isComplete) const {
    _completeImage->SetEnabled(isComplete);
    _failedImage->SetEnabled(!isComplete);
}

void GuiStageProgress::Describe(Fields& fields) {
    fields("startPrefab", _startPrefab).Required();
    fields("middlePrefab", _middlePrefab).Required();
    fields("finishPrefab", _finishPrefab).Required();
    fields("stagesPartsContainer", _stagesPartsContainer).Required();
    fields("worldCompleteLabel", _worldCompleteLabel).Required();
}

// With 5 stages and 3 completed, parts 0 to 2 are marked complete, parts 3 and 4 failed, and the
// label stays hidden because 3 is less than 5. The list is cleared first so that index 0 is the
// first part made by this call.
void GuiStageProgress::Setup(int stagesCount, int completedStagesCount) {
    _worldCompleteLabel->SetActive(completedStagesCount >= stagesCount);
    _stageProgressParts.clear();
    CreateStageParts(stagesCount);
    for (int index = 0; index < std::ssize(_stageProgressParts); ++index)
        _stageProgressParts[static_cast<std::size_t>(index)]->SetState(index < completedStagesCount);
}

// A count of 5 gives a start, three middles and a finish; 2 gives a start and a finish; 1 gives
// the start alone, which is why the finish has its own condition.
void GuiStageProgress::CreateStageParts(int count) {
    const auto add = [this](const Template<GuiStageProgressPart>& prefab) {
        _stageProgressParts.push_back(Instantiate(prefab, _stagesPartsContainer->GetObject()));
    };
    add(_startPrefab);
    for (int middle = 0; middle < count - 2; ++middle)
        add(_middlePrefab);
    if (count != 1) add(_finishPrefab);
}

} // namespace dravelund
