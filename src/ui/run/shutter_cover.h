#pragma once

#include "ledger/offers/field_cover.h"

namespace dravelund {

// The field's cover is the run's shutter, the iris that closes on the hero.
class ShutterCover final : public FieldCover {
public:
    void Close(const Owner& listener, std::function<void()> shut) const override;
};

} // namespace dravelund
