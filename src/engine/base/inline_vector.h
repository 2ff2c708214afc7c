#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace dravelund::engine {

// A list of small values that keeps up to `Inline` of them in itself, so that a short one, the usual case, lives beside
// its owner and costs no allocation. From one more on, all of it lives on the heap, which it keeps when it is cleared.
// Its count and its first values share the start of it, so that a walk over many lists reads one piece of memory each.
template <class T, std::size_t Inline>
class InlineVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    InlineVector(std::initializer_list<T> items) { Append(items); }
    InlineVector(const InlineVector& other) { Append(other); }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            clear();
            Append(other);
        }
        return *this;
    }
    ~InlineVector() = default;

    bool empty() const { return _size == 0; }
    std::size_t size() const { return _size; }

    T* begin() { return _heap ? _heap.get() : _inline.data(); }
    T* end() { return begin() + _size; }
    const T* begin() const { return const_cast<InlineVector*>(this)->begin(); }
    const T* end() const { return const_cast<InlineVector*>(this)->end(); }
    T& operator[](std::size_t index) { return begin()[index]; }
    const T& operator[](std::size_t index) const { return begin()[index]; }

    void push_back(const T& item) {
        if (_size == Capacity()) [[unlikely]]
            Grow();
        begin()[_size++] = item;
    }

    // Returns the place of the next element, as the standard containers do.
    T* erase(T* item) {
        std::copy(item + 1, end(), item);
        --_size;
        return item;
    }

    void clear() { _size = 0; }

private:
    std::size_t Capacity() const { return _heap ? _heapCapacity : Inline; }

    void Append(const auto& items) {
        for (const T& item : items)
            push_back(item);
    }

    void Grow() {
        const std::size_t capacity = 2 * Capacity();
        auto heap = std::make_unique_for_overwrite<T[]>(capacity);
        std::copy(begin(), end(), heap.get());
        _heap = std::move(heap);
        _heapCapacity = static_cast<std::uint32_t>(capacity);
    }

    std::unique_ptr<T[]> _heap;
    std::uint32_t _size = 0;
    std::uint32_t _heapCapacity = 0;
    std::array<T, Inline> _inline;
};

} // namespace dravelund::engine
