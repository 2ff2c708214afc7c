#pragma once

#include "engine/base/namespaces.h"

#include <memory>

namespace dravelund {
namespace engine {
class Fields;
}

// A record that stays where it is while the map that holds it grows, so that others may keep a reference to it.
// It is copied like any value, and is never null.
template <class T>
class StableRecord {
public:
    StableRecord() = default;
    StableRecord(const StableRecord& other) : _record(std::make_unique<T>(*other)) {}
    StableRecord(StableRecord&&) noexcept = default;
    StableRecord& operator=(StableRecord other) noexcept {
        _record.swap(other._record);
        return *this;
    }

    void Describe(Fields& fields) { _record->Describe(fields); }

    T& operator*() const { return *_record; }
    T* operator->() const { return _record.get(); }

private:
    std::unique_ptr<T> _record = std::make_unique<T>();
};

} // namespace dravelund
