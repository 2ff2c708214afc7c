#pragma once

#include "engine/base/color.h"

#include <vector>

namespace dravelund::engine {

template <class T>
struct Codec;
struct Node;
struct Reader;

// How a value gets from one key to the next. Smooth comes to rest at every key; Spline swings through them.
enum class KeyEase { Linear, Smooth, Spline, Step };

// A value over time, given by keys. Before the first key and after the last it stays as it is there.
//
// In content it is one value, a list of values spread evenly from 0 to 1, or a map from times to values that may also
// name an ease: `1`, `[0, 1.2, 1]`, `{0: gold, 0.3: ember, 1: wine/0, ease: Smooth}`.
template <class T>
class Keyframes {
public:
    struct Key {
        float Time;
        T Value;
    };

    Keyframes() = default;
    explicit Keyframes(T constant) : _keys{{0, constant}} {}
    // In any order.
    explicit Keyframes(std::vector<Key> keys, KeyEase ease = KeyEase::Linear);

    // Without keys: zero, or white.
    T Evaluate(float time) const;

    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    T Slope(std::size_t index) const;

    std::vector<Key> _keys;
    KeyEase _ease = KeyEase::Linear;
};

using AnimationCurve = Keyframes<float>;
using VectorCurve = Keyframes<Vec3>;
using Gradient = Keyframes<Color>;

template <class T>
struct Codec<Keyframes<T>> {
    static void Read(Keyframes<T>& keyframes, const Node& node, const Reader& reader);
};

} // namespace dravelund::engine
