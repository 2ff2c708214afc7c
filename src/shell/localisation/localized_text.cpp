/*
 * Resolves a key to text and shows it, with the font to match, in the authored label or the one on
 * the same object. A refresh and a change of key both end in SetTextValueWith, which picks the
 * source by the manager's state: the key itself once the manager is initialised, the lookup for
 * the time before start until then. Listeners of the changed event are called after text and font
 * are set.
 */
#include "shell/localisation/localized_text.h"

#include "engine/scene/template.h"
#include "shell/localisation/localization_manager.h"
#include "shell/storage/storage_service.h"

namespace dravelund {
namespace {

// The storage service may not exist this early, and the lookup then gets null in its place.
std::string BeforeStart(const LocalizationKey& key, std::span<const FormatArg> param) {
    return LocalizationManager::GetStringBeforeStart(StorageService::Exists() ? &StorageService::Instance() : nullptr,
                                                     key.GetKey(), param);
}

} // namespace

void LocalizedText::Describe(Fields& fields) {
    fields("text", _text);
    fields("key", _key);
    fields("useLocalizationFont", _useLocalizationFont);
    fields.Check([this] { return _text || GetComponent<Label>(); }, "it has no label to write to");
}

Label& LocalizedText::Text() const {
    return _text ? *_text : *GetComponent<Label>();
}

// What shows before the game has a language, such as the stand-ins for outside services at the first launch, is in
// the language that it is going to have.
void LocalizedText::Awake() {
    LocalizedComponent::Awake();
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    if (_key && (!manager || !manager->IsInitialized())) SetValue(BeforeStart(_key, {}));
}

void LocalizedText::SetLocalizationKey(LocalizationKey localizationKey) {
    _key = std::move(localizationKey);
    // Without a key SetTextValueWith leaves the label's text alone, so the old text has to be
    // cleared here.
    if (!_key) SetValue("");
    UpdateValue();
}

void LocalizedText::SetTextValueWith(std::span<const FormatArg> param) {
    const auto manager = LocalizationManager::Instance();
    if (_key) SetValue(manager && manager->IsInitialized() ? _key.GetStringWith(param) : BeforeStart(_key, param));
    // The font depends on the manager's map, not on its initialisation, and is set even when there
    // is no key.
    if (_useLocalizationFont && manager && manager->GetMap()) Text().SetFont(manager->GetFont());
    OnTextChangedEvent.Raise(*this);
}

void LocalizedFont::Describe(Fields& fields) {
    fields("text", _text);
    fields.Check([this] { return _text || GetComponent<Label>(); }, "it has no label to write to");
}

void LocalizedFont::UpdateValue() {
    (_text ? _text : GetComponent<Label>())->SetFont(LocalizationManager::Instance()->GetFont());
}

} // namespace dravelund
