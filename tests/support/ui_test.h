#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "support/app_test.h"

namespace dravelund {

// A test of interface objects on a screen of 1080 x 1920, where a canvas unit is a pixel.
class UiTest : public AppTest {
protected:
    UiTest();

    // Makes an overlay canvas with these children, written as in content, and runs a frame.
    GameObject& Show(std::string_view children);

    // By its path from that canvas.
    template <class T = RectTransform>
    T& At(std::string_view path) const {
        return *Ref(_canvas->Find(path))->GetComponent<T>();
    }
    Rect BoundsOf(std::string_view path) const { return At(path).WorldBounds(); }

    // Each takes a frame, and a tap two.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Tap(std::string_view path) { Tap(BoundsOf(path).Center()); }

private:
    Ref<GameObject> _canvas;
    Vec2 _finger{};
    int _shown = 0;
};

namespace engine {
void PrintTo(const Rect& rect, std::ostream* stream);
}

} // namespace dravelund
