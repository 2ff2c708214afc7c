#pragma once

#include "core/utils/observable.h"

namespace dravelund {

// Starts a new observable from a saved field, and as its first observer keeps the field equal to it.
template <class T>
void WriteBack(Observable<T>& observable, T& field, const Owner& owner) {
    observable.SetValue(field);
    observable.Subscribe(&owner, [&field](const T& value) { field = value; });
}

} // namespace dravelund
