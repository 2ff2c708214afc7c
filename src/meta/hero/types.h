#pragma once

namespace dravelund {

void RegisterHeroMetaTypes();

} // namespace dravelund
