#pragma once

namespace dravelund {

// Also mounts the text tables.
void RegisterLocalisationTypes();

} // namespace dravelund
