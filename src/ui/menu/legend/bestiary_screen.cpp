/*
 * Lists the enemies of a BestiaryData asset in two tables, bosses and regulars, and counts the
 * ones found. Setup runs Fill once for each table; Fill makes the rows, asks the provider about
 * each enemy and picks the row's open or locked look. The rows follow a change of language by
 * themselves, while the screen answers a turn of the device by switching its table off and on.
 */
#include "ui/menu/legend/bestiary_screen.h"

#include "core/utils/instantiator.h"
#include "engine/container/container.h"
#include "gameplay/actors/character_data.h"
#include "shell/localisation/localization_manager.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/widgets/orientation/orientation_tracker.h"

namespace dravelund {

void BestiaryData::Describe(Fields& fields) {
    fields("regulars", _regulars);
    fields("bosses", _bosses);
}

void BestiaryElement::Describe(Fields& fields) {
    fields("lockedView", _lockedView).Required();
    fields("unlockedView", _unlockedView).Required();
    fields("name", _name).Required();
    fields("image", _image).Required();
}

void BestiaryElement::Setup(const CharacterData& character) {
    _character = &character;
    SetName();
    _image->SetSprite(character.PreviewSprite());
    // The native size is taken from the sprite, so it has to follow SetSprite. The character's own
    // scale then works on that size.
    _image->SetNativeSize();
    RectTransform& image = *RectTransform::Of(&_image->GetObject());
    image.SetLocalScale(Vec3(character.PreviewImageScale()));
    // The offset is added to the present position, so Setup suits a fresh row only. From (0, 10)
    // an offset of (5, -3) gives (5, 7); a second call would move it on to (10, 4).
    image.SetLocalPosition(image.LocalPosition() + Vec3(character.PreviewImageOffset(), 0));
}

void BestiaryElement::Start() {
    // Setup writes the name once; this subscription writes it again in the new language. Without a
    // localization manager the first name simply stays.
    if (const auto localization = LocalizationManager::Instance())
        localization->LanguageChangedEvent.Subscribe(this, &BestiaryElement::SetName);
}

void BestiaryElement::SetName() const {
    // The language can change before Setup has given the row a character, hence the check.
    if (_character) _name->SetText(_character->CharacterName());
}

void BestiaryElement::ShowView(bool unlocked) const {
    _unlockedView->SetActive(unlocked);
    _lockedView->SetActive(!unlocked);
}

void BestiaryScreen::Describe(Fields& fields) {
    LegendTab::Describe(fields);
    fields("bestiaryData", _bestiaryData).Required();
    fields("closeButton", _closeButton).Required();
    fields("counter", _counter).Required();
    fields("tableRoot", _tableRoot).Required();
    fields("regularsRoot", _regularsRoot).Required();
    fields("bossesRoot", _bossesRoot).Required();
    fields("rowTemplate", _rowTemplate).Required();
    fields("contentSizeFitter", _contentSizeFitter).Required();
}

void BestiaryScreen::Inject(Container& services) {
    services.Inject(_instantiator);
}

void BestiaryScreen::Awake() {
    _closeButton->OnClick.Subscribe(this, [this] { RequestClose(); });
}

void BestiaryScreen::Start() {
    // The override replaces the base's Start, so the tab's own start has to be called by hand.
    LegendTab::Start();
    OrientationTracker::GetInstance().OrientationChangedEarlyEvent.Subscribe(this, &BestiaryScreen::Relayout);
}

void BestiaryScreen::Setup(FoundEnemiesProvider& found) {
    _rowTemplate->GetObject().SetActive(false);
    int foundCount = Fill(*_bossesRoot, _bestiaryData->GetBosses(), found);
    foundCount += Fill(*_regularsRoot, _bestiaryData->GetRegulars(), found);
    // The total covers both lists in full, found or not: 2 bosses and 10 regulars with 1 and 4
    // found give 5 of 12.
    _counter->SetParameters(foundCount, _bestiaryData->GetTotalCount());
    // Comes after both fills, when the rows that decide the content's size exist.
    _contentSizeFitter->SetEnabled(true);
}

int BestiaryScreen::Fill(RectTransform& root, const std::vector<AssetRef<CharacterData>>& characters,
                         const FoundEnemiesProvider& found) {
    int foundCount = 0;
    // Entries are dereferenced unchecked, so the asset's lists must hold no empty reference.
    for (const AssetRef<CharacterData>& character : characters) {
        const Ref<BestiaryElement> row = _instantiator->Instantiate(_rowTemplate, &root);
        row->GetObject().SetActive(true);
        row->Setup(*character);
        if (found.DidFindEnemy(character->CharacterId())) {
            row->ShowUnlockedView();
            ++foundCount;
        } else {
            row->ShowLockedView();
        }
    }
    return foundCount;
}

void BestiaryScreen::Relayout() const {
    // The table ends up active whatever its state was before, so this must not be used on a table
    // meant to stay hidden.
    _tableRoot->SetActive(false);
    _tableRoot->SetActive(true);
}

} // namespace dravelund
