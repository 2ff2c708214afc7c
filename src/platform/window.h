#pragma once

#include "platform/window_event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace dravelund::platform {

// A window with a current OpenGL ES 3.0 context; one at a time. When there is no display or no such context, making
// it throws std::runtime_error with one line that a player can understand.
class Window {
public:
    // Without a size it opens upright like a phone, as large as suits the desktop.
    Window(const std::string& title, std::optional<glm::ivec2> size);
    // Only a context, for drawing into textures. It needs no display.
    Window();

    std::vector<WindowEvent> PollEvents();
    void Present();

    glm::ivec2 Size() const;
    // Asks for the width and height to change places, as SwappedWithin the desktop gives them. False
    // when the window is maximised or full screen. The window manager has the last word; a ResizeEvent tells what came
    // of it.
    bool SwapSides();

    void SetKeepsDisplayAwake(bool keep);

private:
    // SDL's video subsystem, started for as long as this lives.
    struct Video {
        explicit Video(bool offScreen);
        Video(const Video&) = delete;
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    void Open(const std::string& title, glm::ivec2 size, unsigned flags);

    Video _video;
    std::unique_ptr<SDL_Window, Closer> _window;
    std::unique_ptr<void, Closer> _context;
};

// A window's size with its sides swapped, its short side widened where the shape is longer than 21:9, and the whole
// shrunk where it would not fit the room.
glm::ivec2 SwappedWithin(glm::ivec2 size, glm::ivec2 room);

} // namespace dravelund::platform
