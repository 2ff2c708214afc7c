#pragma once

#include "engine/ui/label.h"
#include "playtest/script.h"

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

// Labels that show a raw key, overflow their box or shrink to fit under the smallest text that reads.
Objection FindBadLabels();

} // namespace dravelund::playtest
