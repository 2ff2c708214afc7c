/*
 * Turns "path:Operation" texts into calls on scene objects and makes those calls when the event is
 * raised. Only the target and the operation's name are stored; the function is looked up afresh at
 * each raise, so a target that has gone is passed over.
 */
#include "engine/scene/authored_event.h"

#include "engine/base/strings.h"
#include "engine/scene/template.h"

namespace dravelund::engine {
namespace {

std::function<void()> FindOperation(GameObject& target, const std::string& name) {
    // Components come first, so one that lists its own "Destroy" hides the built-in one.
    for (const auto& component : target.Components())
        if (auto operation = Fields::Of(*component).FindOperation(name)) return operation;
    if (name == "Activate") return [&target] { target.SetActive(true); };
    if (name == "Deactivate") return [&target] { target.SetActive(false); };
    if (name == "Destroy") return [&target] { target.Destroy(); };
    return nullptr;
}

} // namespace

void AuthoredEvent::Raise() const {
    for (const Call& call : _calls)
        if (const auto operation = call.Target ? FindOperation(*call.Target, call.Operation) : nullptr) operation();
    Event::Raise();
}

void Codec<AuthoredEvent>::Read(AuthoredEvent& event, const Node& node, const Reader& reader) {
    event._calls.clear();
    // A single text is treated as a list of one: "/:Close" gives the path "/" and the operation
    // "Close".
    for (const Node& item : node.IsScalar() ? std::vector{node} : node.AsList()) {
        const auto [path, operation] = SplitOnce(item.AsText(), ':');
        Node pathNode = item;
        pathNode.Text = path;
        GameObject& target = detail::ReadObjectPath(pathNode, reader);
        // Raise skips an unknown name silently, so it is reported here. The target's components
        // must already exist.
        if (!FindOperation(target, std::string(operation)))
            item.Fail("{0} has no operation \"{1}\"", target.Path(), operation);
        event._calls.push_back({target, std::string(operation)});
    }
}

void Codec<AuthoredEvent>::Copy(AuthoredEvent& to, const AuthoredEvent& from, const Copies& copies) {
    to._calls.clear();
    for (const auto& [target, operation] : from._calls)
        to._calls.push_back({detail::Copied(target, copies), operation});
}

} // namespace dravelund::engine
