#pragma once

namespace dravelund {

void RegisterBooksTypes();

} // namespace dravelund
