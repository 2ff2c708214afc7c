#pragma once

#include "engine/base/event.h"
#include "engine/base/namespaces.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class Image;
class Label;
} // namespace engine

// What stands in for a full-screen ad. It counts as watched once its countdown has run out.
class TestAdPanel : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsWatched() const { return _elapsed >= _seconds; }
    bool IsClosed() const { return _isClosed; }

    Event<> Clicked;

private:
    void OnEnable() override { Show(); }
    void Update() override;
    void Show();

    float _seconds = 3;
    Ref<Label> _countdown;
    Ref<Image> _progress;
    Ref<GameObject> _whilePlaying, _whenWatched;
    float _elapsed = 0;
    bool _isClosed = false;
};

} // namespace dravelund
