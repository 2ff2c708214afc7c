#include "playtest/sight.h"

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"

namespace dravelund::playtest {
namespace {

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Such as "pause.continue".
bool LooksLikeKey(std::string_view text) {
    const auto isWord = [](std::string_view word) {
        return !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    };
    const auto words = Split(text, '.');
    return words.size() > 1 && std::ranges::all_of(words, isWord) && words[0].size() > 2 && std::isalpha(words[0][0]) &&
           !std::isdigit(words[1][0]);
}

// The smallest text that reads on a phone at arm's length, in the units the layouts are written in.
constexpr float SmallestText = 36;
// What a size may lose in the search for the largest that fits.
constexpr float SizeSlack = 0.05f;

} // namespace

std::vector<Ref<Label>> VisibleLabels() {
    std::vector<Ref<Label>> labels = Scenes::FindAll<Label>();
    std::erase_if(labels, [](const Ref<Label>& label) {
        return !label->Enabled() || label->Text().empty() || label->GetColor().A <= 0 ||
               !VisibleScreenRect(label->GetObject());
    });
    return labels;
}

std::vector<GameObject*> FindVisible(std::string_view name) {
    std::vector<GameObject*> found;
    for (const Ref<Label>& label : VisibleLabels())
        if (SameText(Trim(label->PlainText()), name)) found.push_back(&label->GetObject());
    const std::string ending = "/" + std::string(name);
    for (const Ref<RectTransform>& rect : Scenes::FindAll<RectTransform>()) {
        GameObject& object = rect->GetObject();
        if (ending.ends_with(object.Name()) && ("/" + object.Path()).ends_with(ending) && VisibleScreenRect(object))
            found.push_back(&object);
    }
    return found;
}

Objection WhyUnreachable(const GameObject& object) {
    if (!EventSystem::Current()) return "the scene takes no input";
    const Ref<Control> control = object.GetComponentInParent<Control>();
    if (control && !control->IsUsable()) return Format("{0} is disabled", control->GetObject().Path());

    const GameObject* hit = EventSystem::Raycast(VisibleScreenRect(object).value().Center());
    if (!hit) return Format("{0} takes no touch", object.Path());
    const bool reached =
        control ? hit->GetComponentInParent<Control>() == control : hit->IsChildOf(object) || object.IsChildOf(*hit);
    return reached ? Objection() : Format("{0} is covered by {1}", object.Path(), hit->Path());
}

std::optional<Vec2> FindReachable(const std::vector<std::string>& targets) {
    for (const std::string& target : targets)
        for (const GameObject* object : FindVisible(target))
            if (!WhyUnreachable(*object)) return RectTransform::Of(object)->WorldBounds().Center();
    return std::nullopt;
}

Objection FindBadLabels() {
    std::vector<std::string> faults;
    for (const Ref<Label>& label : VisibleLabels()) {
        const std::string fault = LooksLikeKey(label->PlainText()) ? "is a raw key"
                                  : label->Overflows()             ? "overflows its box"
                                  : label->FontSize() < SmallestText - SizeSlack
                                      ? Format("shrinks to {0}, under {1}", label->FontSize(), SmallestText)
                                      : "";
        if (!fault.empty())
            faults.push_back(Format("\"{0}\" at {1} {2}", label->PlainText(), label->GetObject().Path(), fault));
    }
    return faults.empty() ? Objection() : Join(faults, "; ");
}

} // namespace dravelund::playtest
