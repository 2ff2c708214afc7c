#pragma once

namespace dravelund {

void RegisterMetaProgressionTypes();

} // namespace dravelund
