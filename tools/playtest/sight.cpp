#include "playtest/sight.h"

#include "engine/base/strings.h"
#include "engine/render/screen.h"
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
// A scale that has held this many frames is at rest.
constexpr int SettlingFrames = 3;

const ScaleWatch* current = nullptr;

// Pixels to a unit of the layouts, which are written for 1080 x 1920 and fit the screen as an overlay canvas does.
float PixelsPerLayoutUnit() {
    const auto upright = [](Vec2 size) { return Vec2(std::min(size.x, size.y), std::max(size.x, size.y)); };
    const Vec2 ratio = upright(glm::max(Screen::Size(), 1)) / Vec2(1080, 1920);
    return std::min(ratio.x, ratio.y);
}

// What a scale makes of a text's height and width: the smaller, whichever way it faces.
float Shrinking(Vec3 scale) {
    return std::min(std::abs(scale.x), std::abs(scale.y));
}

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

ScaleWatch::ScaleWatch(Session& session) {
    session.AfterFrame.Subscribe(&_subscriptions, [this] { Note(); });
    current = this;
}

ScaleWatch::~ScaleWatch() {
    if (current == this) current = nullptr;
}

const ScaleWatch* ScaleWatch::Current() {
    return current;
}

// Only scales other than 1 are kept: one that is missing was 1, or its object was not there, and either way it has
// just changed.
void ScaleWatch::Note() {
    ++_frame;
    std::unordered_map<const Transform*, Seen> seen;
    Canvas::ForEachRoot(CanvasMode::Overlay, [&](const Canvas& canvas) {
        for (const Ref<RectTransform>& rect : canvas.GetObject().GetComponentsInChildren<RectTransform>()) {
            const Vec3 scale = rect->LocalScale();
            if (scale == Vec3(1) || rect.Get() == &canvas.GetRect()) continue;
            const auto before = _seen.find(rect.Get());
            const bool held = before != _seen.end() && before->second.Scale == scale;
            seen.emplace(rect.Get(), Seen{scale, held ? before->second.Since : _frame});
        }
    });
    _seen = std::move(seen);
}

bool ScaleWatch::InFlight(const Transform& transform) const {
    const auto found = _seen.find(&transform);
    return found != _seen.end() && found->second.Since > _frame - SettlingFrames;
}

float ScaleWatch::ScaleAtRest(const Label& label) const {
    float scale = 1;
    for (const Transform* transform = &label.GetObject().GetTransform(); transform; transform = transform->Parent()) {
        // The top canvas turns its units into pixels. Most are in the layouts' units, but one that is sized for the
        // device's inches has its own.
        const Transform* parent = transform->Parent();
        const Ref<Canvas> canvas = transform->GetObject().GetComponent<Canvas>();
        if (canvas && (!parent || !parent->GetObject().GetComponentInParent<Canvas>()))
            return scale * canvas->ScaleFactor() / PixelsPerLayoutUnit();
        if (!InFlight(*transform)) scale *= Shrinking(transform->LocalScale());
    }
    return scale;
}

Objection FindBadLabels() {
    std::vector<std::string> faults;
    for (const Ref<Label>& label : VisibleLabels()) {
        const float scale = current ? current->ScaleAtRest(*label) : 1;
        const float size = label->FontSize() * scale;
        const std::string fault = LooksLikeKey(label->PlainText())   ? "is a raw key"
                                  : label->Overflows()               ? "overflows its box"
                                  : size >= SmallestText - SizeSlack ? ""
                                  : scale < 1 ? Format("reads at {0} ({1} scaled by {2}), under {3}", size,
                                                       label->FontSize(), scale, SmallestText)
                                              : Format("shrinks to {0}, under {1}", label->FontSize(), SmallestText);
        if (!fault.empty())
            faults.push_back(Format("\"{0}\" at {1} {2}", label->PlainText(), label->GetObject().Path(), fault));
    }
    return faults.empty() ? Objection() : Join(faults, "; ");
}

} // namespace dravelund::playtest
