#pragma once

#include "engine/content/fields.h"

namespace dravelund {

// Has a text field written as null, not as "", while it holds nothing.
void NullWhenEmpty(Field& text);

} // namespace dravelund
