#pragma once

#include "shell/localisation/localization_key.h"

namespace dravelund {

class LocalizedTextWithParameters;

// The share of players that a world's best heat beats, as `format` writes it with one decimal. Until a run above the
// lowest heat is won there, the share is mere noise about 0%, so `unranked` says that the player has no place yet.
void ShowBetterThan(LocalizedTextWithParameters& label, const LocalizationKey& format, const LocalizationKey& unranked,
                    int highScore, float rating);

} // namespace dravelund
