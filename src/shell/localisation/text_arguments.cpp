/*
 * Swaps the separators of a formatted number for those of the device's culture.
 */
#include "shell/localisation/text_arguments.h"

#include "engine/application.h"

namespace dravelund {

std::string InDeviceCulture(std::string_view number) {
    const platform::Culture& culture = Application::DeviceCulture();
    std::string text;
    // A single pass keeps a replaced separator from being replaced again, so "1,234.5" can become
    // "1.234,5".
    for (const char character : number) {
        if (character == '.')
            text += culture.DecimalSeparator;
        else if (character == ',')
            text += culture.GroupSeparator;
        else
            text += character;
    }
    return text;
}

} // namespace dravelund
