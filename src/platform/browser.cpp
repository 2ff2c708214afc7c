/*
 * Hands an address to the desktop through SDL, and turns a failure into an exception.
 */
#include "platform/browser.h"

#include <SDL.h>

#include <stdexcept>

namespace dravelund::platform {

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) throw std::runtime_error("Cannot open " + address + ": " + SDL_GetError());
}

} // namespace dravelund::platform
