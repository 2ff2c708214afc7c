#include "app/storage/providers/achievements_provider.h"

#include "app/storage/save_content.h"

namespace dravelund {

AchievementsProvider::AchievementsProvider(AchievementsData& data, const ISaveContent& content) : _data(data) {
    content.AddAchievementEntries(data);
}

} // namespace dravelund
