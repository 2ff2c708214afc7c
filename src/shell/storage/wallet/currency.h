#pragma once

namespace dravelund {

enum class CurrencyEnum { Gold, Key, MindDust };

} // namespace dravelund
