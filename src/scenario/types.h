#pragma once

namespace dravelund {

void RegisterScenarioTypes();

} // namespace dravelund
