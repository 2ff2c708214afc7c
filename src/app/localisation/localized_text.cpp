/*
 * Writes a localised string and font to a label, either the one named in the data or the
 * component's own, with OnTextChangedEvent raised at the end of LocalizedText's update.
 */
#include "app/localisation/localized_text.h"

#include "app/localisation/localization_manager.h"
#include "engine/scene/template.h"

namespace dravelund {

void LocalizedText::Describe(Fields& fields) {
    fields("text", _text);
    fields("key", _key);
    fields("useLocalizationFont", _useLocalizationFont);
    fields.Check([this] { return _text || GetComponent<Label>(); }, "it has no label to write to");
}

Label& LocalizedText::Text() const {
    return _text ? *_text : *GetComponent<Label>();
}

void LocalizedText::SetLocalizationKey(LocalizationKey localizationKey) {
    _key = std::move(localizationKey);
    // SetTextValueWith leaves the string alone when the key is empty, so the old text has to be
    // blanked here.
    if (!_key) SetValue("");
    UpdateValue();
}

void LocalizedText::SetTextValueWith(std::span<const FormatArg> param) {
    if (_key) SetValue(_key.GetStringWith(param));
    // With no manager, or a manager without a map, the font stays as it is and the event is still
    // raised.
    const auto manager = LocalizationManager::Instance();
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
