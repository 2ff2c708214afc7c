#pragma once

namespace dravelund {

// A count of live objects, shared between whoever spawns them and the objects themselves.
class InstanceCounter {
public:
    int TotalCount() const { return _totalCount; }

    void Set(int value) { _totalCount = value; }
    void Increase(int value) { _totalCount += value; }
    void Decrease(int value) { _totalCount -= value; }

private:
    int _totalCount = 0;
};

} // namespace dravelund
