#pragma once

namespace dravelund {

void RegisterChestTypes();

} // namespace dravelund
