#pragma once

// Anything that a toast can show: text and event assets, and the records of achievements made in a run.
namespace dravelund {

class INotification {
public:
    virtual ~INotification() = default;
};

} // namespace dravelund
