#include "ui/menu/shop/types.h"

#include "ui/menu/shop/product_data.h"

namespace dravelund {

void RegisterShopTypes() {
    Types::Add<GameProductData>();
}

} // namespace dravelund
