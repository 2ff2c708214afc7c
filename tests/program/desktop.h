#pragma once

#include "engine/render/bitmap.h"
#include "support/temp_folder.h"

#include <optional>
#include <string>
#include <sys/types.h>

namespace dravelund {

// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    // The exit code, or -1 when a signal ended it. One that takes too long is killed.
    int Wait();
    // Asks it to end, as closing the session would.
    int Stop();
    // Both streams, so far.
    std::string Output() const;

private:
    TempFolder _folder;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

// A virtual X display of its own, 1000 pixels square, with no window manager. DISPLAY names it while it lives.
class Desktop {
public:
    Desktop();
    ~Desktop();

    // Runs xdotool, and returns what it prints.
    std::string Do(const std::string& arguments) const;
    // Waits for the game's window, moves it to the top left corner and gives it the keyboard.
    std::string TakeWindow() const;
    // From the top left corner.
    Bitmap Photograph(Vec2i size) const;

private:
    TempFolder _folder;
    Process _server;
    std::optional<std::string> _earlierDisplay;
};

// Polls in real time, for up to half a minute.
bool Eventually(const std::function<bool()>& holds);

} // namespace dravelund
