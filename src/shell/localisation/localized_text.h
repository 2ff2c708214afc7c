#pragma once

#include "engine/base/event.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"
#include "shell/localisation/localized_component.h"

namespace dravelund {

// Keeps a label showing the text of a key. Without a key it leaves the label's text to whoever writes it.
class LocalizedText : public LocalizedComponent {
public:
    void Describe(Fields& fields) override;
    void UpdateValue() override { SetTextValue(); }
    void Awake() override;

    // The one that was authored, else the one on its own object.
    Label& Text() const;
    const LocalizationKey& Key() const { return _key; }
    void SetLocalizationKey(LocalizationKey localizationKey);
    // Stands until the next refresh.
    void SetValue(std::string_view value) const { Text().SetText(value); }

    template <class... Args>
    void SetTextValue(const Args&... param) {
        SetTextValueWith(TextArguments(param...));
    }
    void SetTextValueWith(std::span<const FormatArg> param);

    Event<LocalizedText&> OnTextChangedEvent;

private:
    Ref<Label> _text;
    LocalizationKey _key;
    bool _useLocalizationFont = true;
};

// The same for a text with placeholders, whose values outlast a change of language.
class LocalizedTextWithParameters : public LocalizedText {
public:
    void UpdateValue() override { SetTextValueWith(_parameters); }

    template <class... Args>
    void SetParameters(const Args&... parameters) {
        _parameters = {TextArgument(parameters)...};
        UpdateValue();
    }

private:
    std::vector<FormatArg> _parameters;
};

// Keeps a label in the active language's font.
class LocalizedFont : public LocalizedComponent {
public:
    void Describe(Fields& fields) override;
    void UpdateValue() override;

private:
    Ref<Label> _text;
};

} // namespace dravelund
