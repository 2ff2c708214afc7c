#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "support/app_test.h"

namespace dravelund {

// A test that looks at real pixels. The screen is 100 pixels square and shows the world from -5 to 5, on black.
//
// It has these sprites, each one unit square around its pivot and all on one atlas:
//   test/white
//   test/corners   red and green above, blue and white below
//   test/frame     a red border a quarter wide; within it green on the left and blue on the right
//   test/faint     white at half alpha
class PictureTest : public AppTest {
protected:
    PictureTest();

    // Loads a scene with these children, after a camera with these settings.
    void Show(std::string_view children, std::string_view camera = "{}");
    template <class T>
    T& Find(std::string_view path) const {
        return *Scenes::Active().Root().Find(path)->GetComponent<T>();
    }

    void Photograph();
    // Of the last photograph, at a place in the world.
    Pixel PixelAt(Vec2 place) const;
    // One letter for each place: Red, Green, Blue, White, Yellow, Cyan, Magenta, '.' for black, or '?'.
    std::string ColorsAt(std::initializer_list<Vec2> places) const;

    Bitmap Picture;
};

} // namespace dravelund
