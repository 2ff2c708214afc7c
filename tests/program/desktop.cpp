/*
 * Runs shell commands beside a test and gives it a virtual display. A Desktop starts Xvfb as a
 * Process, waits for its display number and puts that in DISPLAY, which later processes inherit.
 * Windows are handled through xdotool, while pictures come from the server's screen file.
 */
#include "program/desktop.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "platform/clock.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dravelund {
namespace {

constexpr int DesktopSide = 1000;

} // namespace

Process::Process(const std::string& command) {
    // With exec the command takes over the shell's process, so signals to _id reach the command
    // itself.
    const std::string line = Format("exec {0} >{1} 2>&1", command, (_folder / "output").string());
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawn(&_id, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw Error("Cannot start {0}", command);
}

int Process::Wait() {
    // A child can be reaped only once, so later calls, the destructor's included, use the kept
    // code.
    if (_exitCode) return *_exitCode;
    int status = 0;
    if (!Eventually([&] { return waitpid(_id, &status, WNOHANG) != 0; })) {
        kill(_id, SIGKILL);
        waitpid(_id, &status, 0);
    }
    return _exitCode.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

int Process::Stop() {
    if (!_exitCode) kill(_id, SIGTERM);
    return Wait();
}

std::string Process::Output() const {
    return platform::ReadFile(_folder / "output").value_or("");
}

Desktop::Desktop()
    : _server(Format("Xvfb -displayfd 3 -noreset -nocursor -screen 0 {0}x{0}x24 -fbdir {1} 3>{1}/number", DesktopSide,
                     _folder.Path().string())) {
    const auto number = [this] { return platform::ReadFile(_folder / "number").value_or(""); };
    // The newline shows that the number is complete, not half written.
    if (!Eventually([&] { return number().ends_with('\n'); })) throw Error("No Xvfb: {0}", _server.Output());
    if (const char* display = std::getenv("DISPLAY")) _earlierDisplay = display;
    setenv("DISPLAY", Format(":{0}", Trim(number())).c_str(), true);
}

Desktop::~Desktop() {
    _earlierDisplay ? setenv("DISPLAY", _earlierDisplay->c_str(), true) : unsetenv("DISPLAY");
}

std::string Desktop::Do(const std::string& arguments) const {
    Process tool("xdotool " + arguments);
    tool.Wait();
    return std::string(Trim(tool.Output()));
}

std::string Desktop::TakeWindow() const {
    std::string window;
    // An empty answer or an error text is no number, so the polling goes on.
    const auto isShown = [&] { return ParseNumber<long>(window = Do("search --onlyvisible --name Dravelund")); };
    if (!Eventually([&] { return isShown().has_value(); })) throw Error("No window appeared");
    Do(Format("windowmove {0} 0 0 windowfocus {0}", window));
    return window;
}

Bitmap Desktop::Photograph(Vec2i size) const {
    // The server keeps its screen at the end of this file: blue, green, red and a spare byte, the top row first.
    const std::string file = platform::ReadFile(_folder / "Xvfb_screen0").value();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    // Counting 4,000,000 bytes from the end skips the header, whatever its length. Cropping comes
    // before the flip, while the first row is still the top one.
    Bitmap picture = Bitmap(Vec2i(DesktopSide), bytes.last(4 * DesktopSide * DesktopSide)).Crop({}, size);
    picture.FlipVertically();
    for (Pixel& pixel : picture.Pixels())
        pixel = {pixel.b, pixel.g, pixel.r, 255};
    return picture;
}

bool Eventually(const std::function<bool()>& holds) {
    // The deadline is checked between polls, so a slow check can overrun it.
    for (const double end = platform::SteadySeconds() + 30; platform::SteadySeconds() < end; platform::SleepFor(0.02))
        if (holds()) return true;
    return false;
}

} // namespace dravelund
