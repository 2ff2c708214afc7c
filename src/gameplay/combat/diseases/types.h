#pragma once

namespace dravelund {

void RegisterDiseaseTypes();

} // namespace dravelund
