#pragma once

namespace dravelund {

void RegisterAchievementTypes();

} // namespace dravelund
