#pragma once

namespace dravelund {

void RegisterAbilityTypes();

} // namespace dravelund
