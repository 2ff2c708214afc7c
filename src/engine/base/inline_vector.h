#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dravelund::engine {

// A list of small values that keeps up to `Inline` of them in itself, so that a short one, the usual case, lives beside
// its owner and costs no allocation. From one more on, all of it lives on the heap until it is cleared.
template <class T, std::size_t Inline>
class InlineVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    InlineVector(std::initializer_list<T> items) {
        for (const T& item : items)
            push_back(item);
    }

    bool empty() const { return size() == 0; }
    std::size_t size() const { return _isSpilled ? _spilled.size() : _count; }

    T* begin() { return _isSpilled ? _spilled.data() : _inline.data(); }
    T* end() { return begin() + size(); }
    const T* begin() const { return const_cast<InlineVector*>(this)->begin(); }
    const T* end() const { return const_cast<InlineVector*>(this)->end(); }
    T& operator[](std::size_t index) { return begin()[index]; }
    const T& operator[](std::size_t index) const { return begin()[index]; }

    void push_back(const T& item) {
        if (!_isSpilled && _count < Inline) {
            _inline[_count++] = item;
            return;
        }
        if (!std::exchange(_isSpilled, true)) _spilled.assign(_inline.begin(), _inline.begin() + _count);
        _spilled.push_back(item);
    }

    // Returns the place of the next element, as the standard containers do.
    T* erase(T* item) {
        if (_isSpilled) {
            const auto at = _spilled.begin() + (item - _spilled.data());
            return _spilled.data() + (_spilled.erase(at) - _spilled.begin());
        }
        std::copy(item + 1, end(), item);
        --_count;
        return item;
    }

    void clear() {
        _count = 0;
        _isSpilled = false;
        _spilled.clear();
    }

private:
    std::size_t _count = 0; // while not spilled
    bool _isSpilled = false;
    std::array<T, Inline> _inline;
    std::vector<T> _spilled;
};

} // namespace dravelund::engine
