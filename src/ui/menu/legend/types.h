#pragma once

namespace dravelund {

// The legend's tabs and the disease screens.
void RegisterLegendTypes();

} // namespace dravelund
