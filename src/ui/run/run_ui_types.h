#pragma once

namespace dravelund {

void RegisterRunUiTypes();

} // namespace dravelund
