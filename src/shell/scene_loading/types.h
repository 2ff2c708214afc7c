#pragma once

namespace dravelund {

void RegisterSceneLoadingTypes();

} // namespace dravelund
