#pragma once

namespace dravelund {

void RegisterMenuHostTypes();

} // namespace dravelund
