/*
 * Scales a set of labels, given directly or through localised texts, to one font size that suits
 * the tightest of them. A change of text or of screen orientation leads to the same recalculation.
 */
#include "shell/localisation/text_size_group.h"

#include "engine/scene/template.h"
#include "shell/localisation/localized_text.h"

namespace dravelund {

void TextSizeGroup::Describe(Fields& fields) {
    fields("localizedTexts", _localizedTexts);
    fields("texts", _texts);
}

void TextSizeGroup::UpdateTextsFontSize() const {
    std::vector<Ref<Label>> labels = _texts;
    for (const Ref<LocalizedText>& text : _localizedTexts)
        if (text) labels.emplace_back(text->Text());
    std::erase(labels, nullptr);

    Layout::RebuildDirty(); // A label in a row or a column has no width of its own.
    std::vector<float> targets;
    // Takes the preferred width to grow in step with the font size: at size 20, a label that wants
    // 200 and has 100 gets a target of 10. A zero width is skipped, which also keeps the division
    // valid.
    for (const Ref<Label>& label : labels)
        if (const float room = label->GetRect().Width(); room > 0 && label->PreferredWidth() > 0)
            targets.push_back(room / label->PreferredWidth() * label->FontSize());
    if (targets.empty()) return;
    for (const Ref<Label>& label : labels)
        label->SetFontSize(std::ranges::min(targets));
}

void TextSizeGroup::OnEnable() {
    for (const Ref<LocalizedText>& text : _localizedTexts)
        if (text) text->OnTextChangedEvent.Subscribe(&_listener, [this] { UpdateTextsFontSize(); });
}

} // namespace dravelund
