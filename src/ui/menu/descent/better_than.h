#pragma once

#include "shell/localisation/localization_key.h"

namespace dravelund {

class LocalizedTextWithParameters;

// The share of players that a world's best heat beats, as `format` writes it: one decimal after a space, which the
// text leaves out.
void ShowBetterThan(LocalizedTextWithParameters& label, const LocalizationKey& format, float rating);

} // namespace dravelund
