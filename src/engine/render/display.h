#pragma once

#include "engine/base/event.h"
#include "engine/render/bitmap.h"

#include <optional>
#include <string>

namespace dravelund::engine {

class Camera;
class DrawList;

// Where frames go. Drawing starts switched off: there is no window and no GL context, the screen is virtual, and all
// else works as usual. A program then either opens a window, or photographs the frames it wants.
class Display {
public:
    // From now on every frame is drawn in it, and its events go to Input. Throws one line when that cannot be.
    static void OpenWindow(const std::string& title, std::optional<Vec2i> size);

    // Draws everything as it stands now, out of sight, and reads back the whole window. It needs no display.
    static Bitmap Photograph();
    // Makes the GL context that the first photograph would, so that what cameras capture before then is really drawn.
    static void StartOffScreen();
    // In the last frame drawn or photographed.
    static int DrawCalls();
    // With a GL context, compiles the shader and throws the compiler's message when it fails.
    static void Compile(std::string_view shader);

    // Raised for each camera, to add what is no Drawable. Positions are in the world.
    static Event<DrawList&>& DrawingWorld();
    // Raised once, to add what lies over the world and its passes. Positions are screen pixels; z is ignored.
    static Event<DrawList&>& DrawingOverlay();
    // Raised, before the screen is drawn, while it is letterboxed in a window of the other shape, to add what the bands
    // beside it show. Positions are screen pixels, as the overlay's, and reach past the screen into the bands.
    static Event<DrawList&>& DrawingBands();

    // 1 at first. At 0, full-screen passes are skipped unless they say otherwise.
    static int QualityLevel();
    static void SetQualityLevel(int level);
    // True at first. At false, cameras draw their background and passes but nothing of the world, so that what the
    // world's drawing costs can be timed.
    static bool ShowsWorld();
    static void SetShowsWorld(bool shows);

    // The application calls the first two in every frame, and Camera::Render the third.
    static void BeginFrame();
    static void DrawFrame();
    static void DrawIntoTexture(const Camera& camera);
};

} // namespace dravelund::engine
