#pragma once

namespace dravelund {

void RegisterQuestTypes();

} // namespace dravelund
