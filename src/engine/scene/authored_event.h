#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace dravelund::engine {

template <class T>
struct Codec;
struct Node;
struct Reader;

// An event that content can also attach calls to. In content it is "path:Operation" or a list of those, such as
// `onClick: /:Close`. The operation is one that a component of that object lists with Fields::Operation, or one of
// Activate, Deactivate and Destroy.
class AuthoredEvent : public Event<> {
public:
    // The authored calls first, then the listeners.
    void Raise() const;

private:
    friend struct Codec<AuthoredEvent>;

    struct Call {
        Ref<GameObject> Target;
        std::string Operation;
    };
    std::vector<Call> _calls;
};

template <>
struct Codec<AuthoredEvent> {
    static void Read(AuthoredEvent& event, const Node& node, const Reader& reader);
    static void Copy(AuthoredEvent& to, const AuthoredEvent& from,
                     const std::unordered_map<const Owner*, Owner*>& copies);
};

} // namespace dravelund::engine
