#pragma once

namespace dravelund {

void RegisterChronologyTypes();

} // namespace dravelund
