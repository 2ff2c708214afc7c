#pragma once

namespace dravelund::engine {

// Adds the authored types of drawing, mounts art/, and hangs the window and Input into the frame.
void InstallRendering();

} // namespace dravelund::engine
