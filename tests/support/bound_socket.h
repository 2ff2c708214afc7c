/*
 * Creates a Unix socket file by binding a stream socket to a path and closing it again.
 */
#pragma once

#include <filesystem>
#include <stdexcept>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace dravelund {

// Leaves a socket at the path, as a program that listened there does.
inline void BindSocket(const std::filesystem::path& at) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // A path as long as the array is refused too: copy adds no terminator, so the last zeroed byte
    // has to remain.
    if (at.string().size() >= sizeof address.sun_path) throw std::runtime_error("The path is too long for a socket");
    at.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    if (descriptor < 0) throw std::runtime_error("Cannot make a socket");
    const bool bound = bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Closing leaves the file in place, and doing it before the check frees the descriptor on
    // failure too.
    close(descriptor);
    if (!bound) throw std::runtime_error("Cannot bind a socket at " + at.string());
}

} // namespace dravelund
