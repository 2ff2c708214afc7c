#pragma once

namespace dravelund {

void RegisterAudioTypes();

} // namespace dravelund
