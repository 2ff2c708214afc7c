#pragma once

// The game uses the engine's names without a prefix.
namespace dravelund {
namespace engine {}
using namespace engine;
} // namespace dravelund
