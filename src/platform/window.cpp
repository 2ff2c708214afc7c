/*
 * Opens an SDL window with an OpenGL ES 3.0 context, translates SDL's events and turns the window
 * on its side. Both constructors start the video subsystem and then call Open, which makes the
 * window and its context; destruction runs the other way, context first and subsystem last.
 * PollEvents drains SDL's queue through Translate, which drops events without a counterpart and
 * flips y, since SDL counts from the top.
 */
#include "platform/window.h"

#include "platform/gpu.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace dravelund::platform {
namespace {

constexpr glm::ivec2 PhoneSize{720, 1280};
constexpr int SmallestSide = 160;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Without a working driver, libGL complains at length and Xlib then ends the process. While this lives they do neither,
// so that the failure comes back to us. (EGL fails politely, but presents a software-drawn frame many times slower.)
class QuietDrivers {
public:
    QuietDrivers() {
        // RTLD_NOLOAD finds Xlib only if it is already loaded, so SDL's video must have started
        // before. Without X11 there is no handler to replace.
        if (void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
            _setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetErrorHandler"));
            dlclose(xlib);
        }
        // Xlib's own handler for errors ends the process; this one lets the failing call return.
        if (_setHandler) _handler = _setHandler([](void*, void*) { return 0; });
        if (std::getenv("LIBGL_DEBUG")) return;
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        // This silences standard error for the whole process, other threads included, until the
        // destructor runs.
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietDrivers(const QuietDrivers&) = delete;
    ~QuietDrivers() {
        if (_setHandler) _setHandler(_handler);
        dup2(_errors, STDERR_FILENO);
        close(_errors);
    }

private:
    using Handler = int (*)(void* display, void* error);

    Handler (*_setHandler)(Handler) = nullptr;
    Handler _handler = nullptr;
    // Initialised before the constructor's body runs, so it holds the real standard error before
    // that is redirected.
    int _errors = dup(STDERR_FILENO);
};

// Multiples of 16 keep 9:16 exact in whole pixels. A desktop 1040 high leaves 936, rounded down to
// 928, which gives 522 x 928.
glm::ivec2 UprightSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PhoneSize;
    const int roomBelowTitleBar = desktop.h * 9 / 10;
    const int height = std::min(PhoneSize.y, roomBelowTitleBar / 16 * 16);
    return {height * PhoneSize.x / PhoneSize.y, height};
}

KeyCode ToKey(SDL_Scancode code) {
    const auto counted = [code](KeyCode first, SDL_Scancode firstCode) {
        // Works by distance: SDL's C lies 2 after its A, so the result lies 2 after KeyCode::A.
        // KeyCode must therefore keep SDL's order, A to Z, 1 to 9, then 0, and F1 to F12 in a row.
        return static_cast<KeyCode>(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return counted(KeyCode::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return counted(KeyCode::F1, SDL_SCANCODE_F1);
    switch (code) {
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_AC_BACK:
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
    }
}

std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    // SDL sends this for changes made by the program as well as by the user, so the outcome of
    // SwapSides arrives here too.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeEvent{{event.data1, event.data2}};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_Event& event, glm::vec2 size) {
    // Gives the centre of the pixel. In a window 100 high, the top row, y = 0, becomes 99.5 and
    // the bottom row, 99, becomes 0.5.
    const auto mouse = [size](PointerAction action, int x, int y) {
        return MouseEvent{action, {x + 0.5f, size.y - y - 0.5f}};
    };
    // SDL gives fingers as fractions of the window, 0 to 1, hence the scaling by its size.
    const auto finger = [&](PointerAction action) {
        return FingerEvent{event.tfinger.fingerId, action, glm::vec2(event.tfinger.x, 1 - event.tfinger.y) * size};
    };
    switch (event.type) {
    case SDL_QUIT: return CloseEvent{};
    case SDL_WINDOWEVENT: return Translate(event.window);
    case SDL_FINGERDOWN: return finger(PointerAction::Press);
    case SDL_FINGERMOTION: return finger(PointerAction::Move);
    case SDL_FINGERUP: return finger(PointerAction::Release);
    case SDL_MOUSEMOTION: return mouse(PointerAction::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return mouse(event.button.state == SDL_PRESSED ? PointerAction::Press : PointerAction::Release, event.button.x,
                     event.button.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a key held down gives one press and one release.
        if (const KeyCode key = ToKey(event.key.keysym.scancode); key != KeyCode::None && !event.key.repeat)
            return KeyEvent{key, event.key.state == SDL_PRESSED};
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

Window::Video::Video(bool offScreen) {
    // A touch is reported once, as a touch; and the click that gives the window focus counts as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Normally SDL turns SIGINT and SIGTERM into SDL_QUIT. Off screen they keep their usual
    // effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    // Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
    if (offScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
    // A constructor that throws gets no destructor call, so SDL_Quit will not reset the hints. A
    // leftover "offscreen" would override the driver that a later window asks for.
    SDL_ClearHints();
    Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Closer::operator()(void* context) const {
    // From here on, handles that are still alive skip their deleters, which would have no context
    // to work in.
    ForgetGpuObjects();
    SDL_GL_DeleteContext(context);
}

Window::Window(const std::string& title, std::optional<glm::ivec2> size) : _video(false) {
    Open(title, size ? *size : UprightSize(), SDL_WINDOW_RESIZABLE);
    SDL_SetWindowMinimumSize(_window.get(), SmallestSide, SmallestSide);
    // The frame loop keeps its own pace; waiting for the monitor as well would fight it.
    SDL_GL_SetSwapInterval(0);
}

Window::Window() : _video(true) {
    // A context needs some window, so this one is tiny and hidden; drawing is meant for a
    // GpuTarget.
    Open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

void Window::Open(const std::string& title, glm::ivec2 size, unsigned flags) {
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const QuietDrivers quiet;
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // Covers a failed window as well, since the context is then never made.
    if (!_context) Fail("OpenGL ES 3.0 is not available");
}

std::vector<WindowEvent> Window::PollEvents() {
    std::vector<WindowEvent> events;
    // The size is asked for again with each event, so pointer positions follow a resize at once.
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (const auto translated = Translate(event, Size())) events.push_back(*translated);
    return events;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

// For example, 400 x 1200 swaps to 1200 x 400, longer than 21:9, so the short side grows to about
// 514. In a room of 600 x 900 everything is halved, to 600 x 257.
glm::ivec2 SwappedWithin(glm::ivec2 size, glm::ivec2 room) {
    // The longest shape that the screens are laid out for: a longer window's short side is too narrow to read.
    constexpr float LongestShape = 21.0f / 9.0f;
    glm::vec2 swapped{size.y, size.x};
    const int shortSide = swapped.x < swapped.y ? 0 : 1;
    swapped[shortSide] = std::max(swapped[shortSide], swapped[1 - shortSide] / LongestShape);
    const float shrink = std::min({1.0f, float(room.x) / swapped.x, float(room.y) / swapped.y});
    // Fractions are cut off, and a room without space still gives 1 x 1.
    return glm::max(glm::ivec2(swapped * shrink), 1);
}

bool Window::SwapSides() {
    if (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return false;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window.get()), &desktop) != 0) return false;
    const glm::ivec2 swapped = SwappedWithin(Size(), {desktop.w, desktop.h * 9 / 10});

    glm::ivec2 corner{};
    SDL_GetWindowPosition(_window.get(), &corner.x, &corner.y);
    const glm::ivec2 lowest{desktop.x, desktop.y};
    // Keeps the centre in place, then pushes the window back onto the desktop. Turning 720 x 1280
    // at (600, 100) into 1280 x 720 moves the corner to (320, 380). It needs the old Size(), so it
    // comes before the resize.
    corner = glm::clamp(corner + (Size() - swapped) / 2, lowest, lowest + glm::ivec2(desktop.w, desktop.h) - swapped);
    SDL_SetWindowSize(_window.get(), swapped.x, swapped.y);
    SDL_SetWindowPosition(_window.get(), corner.x, corner.y);
    return true;
}

void Window::SetKeepsDisplayAwake(bool keep) {
    keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace dravelund::platform
