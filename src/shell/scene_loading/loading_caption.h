#pragma once

namespace dravelund {

// Words that the loading screen shows while it is up: a component of the view implements it.
class ILoadingCaption {
public:
    virtual ~ILoadingCaption() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace dravelund
