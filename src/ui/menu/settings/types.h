#pragma once

namespace dravelund {

void RegisterSettingsTypes();

} // namespace dravelund
