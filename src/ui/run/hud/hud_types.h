#pragma once

namespace dravelund {

// The HUD, its panels, the toasts and the settings panels.
void RegisterHudTypes();

} // namespace dravelund
