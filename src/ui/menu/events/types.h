#pragma once

namespace dravelund {

void AddGameEventsTypes();

} // namespace dravelund
