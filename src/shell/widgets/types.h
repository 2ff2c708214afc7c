#pragma once

namespace dravelund {

void RegisterWidgetTypes();

} // namespace dravelund
