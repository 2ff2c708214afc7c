#pragma once

#include "engine/base/error.h"
#include "engine/base/random.h"

#include <ranges>
#include <vector>

// Random picks from a list, drawn from the game's generator. All but Shuffle throw on an empty list.
namespace dravelund {
namespace sampling {

template <class List>
int CountNotEmpty(const List& list) {
    if (std::ranges::empty(list)) throw Error("Collection is empty");
    return static_cast<int>(std::ranges::size(list));
}

} // namespace sampling

inline namespace CollectionExtensions {

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> SampleOne(const List& list) {
    return std::ranges::begin(list)[Random::Range(0, sampling::CountNotEmpty(list))];
}

// A walk over a list that draws each element only as it reaches it, so that its draws take their turn among the
// game's others. Each walk begins afresh, and the list is checked at its first step, not when the walk is made.
// It holds a list that it is given as a variable by reference, and one given as a temporary by value.
template <std::ranges::random_access_range List>
class DrawnSequence {
public:
    DrawnSequence(List list, int count, bool unique) : _list(std::move(list)), _count(count), _unique(unique) {}

    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<List>;
        using difference_type = std::ptrdiff_t;

        decltype(auto) operator*() const { return std::ranges::begin(_walk->_list)[_walk->_picked]; }
        Iterator& operator++() {
            _walk->Step();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _walk->_done; }

    private:
        friend DrawnSequence;
        explicit Iterator(DrawnSequence* walk) : _walk(walk) {}

        DrawnSequence* _walk = nullptr;
    };

    Iterator begin() {
        const int size = sampling::CountNotEmpty(_list);
        _wanted = _unique ? std::min(_count, size) : _count;
        _left = static_cast<float>(size);
        _next = 0;
        Step();
        return Iterator(this);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    // Selection sampling for distinct elements: each is taken with the chance of the places still wanted among
    // those left, which becomes certain once they are equal.
    void Step() {
        _done = _wanted <= 0;
        if (_done) return;
        if (_unique) {
            while (Random::Value() > static_cast<float>(_wanted) / _left) {
                ++_next;
                --_left;
            }
            _picked = _next++;
            --_left;
        } else {
            _picked = Random::Range(0, static_cast<int>(std::ranges::size(_list)));
        }
        --_wanted;
    }

    List _list;
    int _count;
    bool _unique;
    int _wanted = 0;
    float _left = 0;
    int _next = 0;
    int _picked = 0;
    bool _done = true;
};

// An element may come more than once.
template <std::ranges::viewable_range List>
auto Sample(List&& list, int count) {
    return DrawnSequence<std::views::all_t<List>>(std::views::all(std::forward<List>(list)), count, false);
}

// Distinct elements in the list's order: all of them when it has no more than `count`.
template <std::ranges::viewable_range List>
auto SampleUnique(List&& list, int count) {
    return DrawnSequence<std::views::all_t<List>>(std::views::all(std::forward<List>(list)), count, true);
}

// Shuffles have a generator of their own, so they leave the game's other draws as they would have been.
RandomGenerator& ShuffleGenerator();

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (int left = static_cast<int>(std::ranges::size(list)); left > 1; --left)
        std::iter_swap(first + ShuffleGenerator().Range(0, left), first + (left - 1));
}

} // namespace CollectionExtensions
} // namespace dravelund
