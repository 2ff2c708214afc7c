#pragma once

#include <functional>
#include <ranges>
#include <utility>

// Not stable, but unlike the standard library's sorts it leaves equal elements in the same order everywhere, so one
// seed gives one game.
namespace dravelund::HeapSort {

// Sifts element `root` down within the first `size`.
template <class List, class Less>
void Heapify(List& list, std::size_t size, std::size_t root, Less& less) {
    while (true) {
        std::size_t largest = root;
        for (const std::size_t child : {2 * root + 1, 2 * root + 2})
            if (child < size && less(list[largest], list[child])) largest = child;
        if (largest == root) return;
        std::ranges::swap(list[root], list[largest]);
        root = largest;
    }
}

// In place, ascending.
template <std::ranges::random_access_range List, class Less = std::less<>>
void Sort(List& list, Less less = {}) {
    const std::size_t size = std::ranges::size(list);
    for (std::size_t root = size / 2; root-- > 0;)
        Heapify(list, size, root, less);
    for (std::size_t last = size; last-- > 1;) {
        std::ranges::swap(list[0], list[last]);
        Heapify(list, last, 0, less);
    }
}

} // namespace dravelund::HeapSort
