/*
 * Evaluates a value over time from sorted keys, and reads such keys from content. The constructor
 * sorts, and Evaluate relies on that order to find the two keys around a time and blend them by
 * the ease. The codec gathers keys in whatever order the content has them and leaves the sorting
 * to the constructor.
 */
#include "engine/animation/keyframes.h"

#include "engine/content/fields.h"

namespace dravelund::engine {

template <class T>
Keyframes<T>::Keyframes(std::vector<Key> keys, KeyEase ease) : _keys(std::move(keys)), _ease(ease) {
    std::ranges::sort(_keys, {}, &Key::Time);
}

template <class T>
T Keyframes<T>::Evaluate(float time) const {
    if (_keys.empty()) return T{};
    if (time >= _keys.back().Time) return _keys.back().Value;
    // Written as a negation so that a NaN time also ends here. Past this line there are at least
    // two keys, and the time lies strictly between the first and the last.
    if (!(time > _keys.front().Time)) return _keys.front().Value;

    std::size_t next = 1;
    // The last key is later than `time`, so this stops in range, at the first later key. The span
    // is therefore above zero even where keys share a time.
    while (_keys[next].Time <= time)
        ++next;
    const Key &from = _keys[next - 1], &to = _keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (_ease == KeyEase::Linear) return LerpUnclamped(from.Value, to.Value, t);
    if (_ease == KeyEase::Step) return from.Value;

    const T smooth = LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t));
    if (_ease == KeyEase::Smooth) return smooth;
    // A cubic Hermite curve: the added term is zero at both keys and bends the way between them to
    // their slopes. For keys 0, 1, 0 at times 0, 1, 2, halfway to the first 1 it gives 0.5 + 0.125
    // = 0.625.
    return smooth + (Slope(next - 1) * (1 - t) - Slope(next) * t) * (t * (1 - t) * span);
}

template <class T>
T Keyframes<T>::Slope(std::size_t index) const {
    // The slope between the two neighbours; an end key stands in for the neighbour it lacks.
    // Evaluate asks only about the ends of a span above zero, so the times differ.
    const Key& before = _keys[index > 0 ? index - 1 : 0];
    const Key& after = _keys[std::min(index + 1, _keys.size() - 1)];
    return (after.Value - before.Value) * (1 / (after.Time - before.Time));
}

template <class T>
void Codec<Keyframes<T>>::Read(Keyframes<T>& keyframes, const Node& node, const Reader& reader) {
    std::vector<typename Keyframes<T>::Key> keys;
    KeyEase ease = KeyEase::Linear;
    if (node.IsScalar()) keys.push_back({0, detail::Read<T>(node, reader)});
    for (const Node& item : node.Items) {
        if (node.IsList()) {
            // The number of keys so far is the index: three values land at 0, 0.5 and 1. The
            // maximum keeps a single value from dividing by zero.
            const float time = keys.size() / std::max(1.f, node.Items.size() - 1.f);
            keys.push_back({time, detail::Read<T>(item, reader)});
        } else if (item.Key == "ease") {
            ReadValue(ease, item, reader);
        } else {
            keys.push_back({detail::Read<float>(item.KeyAsValue(), reader), detail::Read<T>(item, reader)});
        }
    }
    keyframes = Keyframes<T>(std::move(keys), ease);
}

// The templates are defined in this file, so a further value type needs its own lines here to
// link.
template class Keyframes<float>;
template class Keyframes<Vec3>;
template class Keyframes<Color>;
template struct Codec<AnimationCurve>;
template struct Codec<VectorCurve>;
template struct Codec<Gradient>;

} // namespace dravelund::engine
