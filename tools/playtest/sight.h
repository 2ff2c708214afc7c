#pragma once

#include "engine/ui/label.h"
#include "playtest/script.h"

#include <unordered_map>

// What a player sees on the screen, and can reach.
namespace dravelund::playtest {

// A target that moves less than this between two frames has come to rest, and a tap on it lands where it was aimed.
constexpr float StillInPixels = 2;

// Those on the overlay canvases that have a text.
std::vector<Ref<Label>> VisibleLabels();

// The visible objects that go by this name: labels with exactly this text, in either case, then objects whose path
// ends so.
std::vector<GameObject*> FindVisible(std::string_view name);

// Why a finger on its middle would not work it.
Objection WhyUnreachable(const GameObject& object);

// The middle of the first of these that a finger would work now.
std::optional<Vec2> FindReachable(const std::vector<std::string>& targets);

// Tells the scale that layout gives an object (its template's, a backer's, a fitter's) from an animation's (a tween, a
// pulse, a pop-in, a carousel turning): after every frame it notes the scales on the overlay canvases, and one that
// changed in the last few frames is still in flight. The one made for a session's play is current while it lives.
class ScaleWatch {
public:
    explicit ScaleWatch(Session& session);
    ~ScaleWatch();
    ScaleWatch(const ScaleWatch&) = delete;
    ScaleWatch& operator=(const ScaleWatch&) = delete;
    static const ScaleWatch* Current();

    // How much smaller or larger than its font size the label reads, in the layouts' units, with the scales in flight
    // left out: so a label at rest on a canvas of those units reads at its size times every scale up to its canvas.
    float ScaleAtRest(const Label& label) const;
    // Whether it, or anything that holds it, has moved, turned or changed its scale in the last few frames.
    bool Moving(const Transform& transform) const;

private:
    struct Seen {
        Vec3 Scale;
        int Since = 0;
    };
    struct Placed {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
        int Since = 0;
    };
    void Note();
    bool InFlight(const Transform& transform) const;

    Owner _subscriptions;
    std::unordered_map<const Transform*, Seen> _seen;
    std::unordered_map<const Transform*, Placed> _placed;
    int _frame = 0;
};

// Labels that show a raw key, overflow their box or read under the smallest text that reads: shrunk to fit, or in a
// panel that layout scaled down. Without a current watch every scale counts.
Objection FindBadLabels();

// What a player would take for a broken screen: a label whose letters cross its box, a label or a picture that crosses
// the frame that holds it, and a label or a picture that a view cuts at an edge with no shade there to say that the
// view scrolls. What reaches past both sides of a view, as a backdrop does, is cropped and not cut. With a current
// watch, what is still moving (a coin that falls, rays that turn) is judged once it rests.
Objection FindCrossings();

// A band wider than a few pixels in which nothing is drawn, so that the cameras' clear colour shows: it draws the
// frame again in a colour of its own for that.
Objection FindBareBands();

} // namespace dravelund::playtest
