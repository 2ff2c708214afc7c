#pragma once

namespace dravelund {

void RegisterActorTypes();

} // namespace dravelund
