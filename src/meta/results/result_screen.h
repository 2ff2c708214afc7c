#pragma once

namespace dravelund {

// The screen that ends a run which goes on to no other stage. The run's interface implements it.
class IResultScreen {
public:
    virtual ~IResultScreen() = default;

    // Takes the run's statistics as they stand.
    virtual void Show() = 0;
};

} // namespace dravelund
