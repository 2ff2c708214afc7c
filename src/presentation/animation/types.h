#pragma once

namespace dravelund {

void RegisterAnimationTypes();

} // namespace dravelund
