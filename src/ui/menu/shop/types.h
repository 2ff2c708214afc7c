#pragma once

namespace dravelund {

void RegisterShopTypes();

} // namespace dravelund
