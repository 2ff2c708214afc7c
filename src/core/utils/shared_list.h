#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace dravelund {

// One list held by several owners: copying the handle shares the list, so what one owner writes into it the others
// read. Building one from elements makes a new list. Never null.
template <class T>
class SharedList {
public:
    SharedList() : SharedList(std::vector<T>()) {}
    explicit SharedList(std::vector<T> items) : _items(std::make_shared<std::vector<T>>(std::move(items))) {}
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}

    std::vector<T>& operator*() const { return *_items; }
    std::vector<T>* operator->() const { return _items.get(); }

    // One list, rather than two that happen to be alike.
    bool SharesWith(const SharedList& other) const { return _items == other._items; }

private:
    std::shared_ptr<std::vector<T>> _items;
};

} // namespace dravelund
