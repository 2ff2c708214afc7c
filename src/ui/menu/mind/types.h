#pragma once

namespace dravelund {

void RegisterMindScreenTypes();

} // namespace dravelund
