#pragma once

#include "core/utils/shared.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace dravelund {

// One list held by several owners (see `Shared`). Building one from elements makes a new list.
template <class T>
class SharedList : public Shared<std::vector<T>> {
public:
    SharedList() = default;
    explicit SharedList(std::vector<T> items) : Shared<std::vector<T>>(std::move(items)) {}
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}
};

} // namespace dravelund
