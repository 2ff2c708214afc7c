#pragma once

namespace dravelund {

void RegisterOfferTypes();

} // namespace dravelund
