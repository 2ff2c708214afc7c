#pragma once

namespace dravelund::engine {

// Adds the authored types of drawing, mounts art/, and hangs the window and Input into the frame.
void InstallRendering();

// Reads the cooked art's index, which checks every page, and every shader. The first faulty file throws, naming itself.
void CheckDrawingContent();

} // namespace dravelund::engine
