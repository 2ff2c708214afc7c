#pragma once

namespace dravelund {

void RegisterComicTypes();

} // namespace dravelund
