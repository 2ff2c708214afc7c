/*
 * Has the save content add the achievement entries during construction, before Data can hand the
 * record out.
 */
#include "shell/storage/providers/achievements_provider.h"

#include "shell/storage/save_content.h"

namespace dravelund {

AchievementsProvider::AchievementsProvider(AchievementsData& data, const ISaveContent& content) : _data(data) {
    content.AddAchievementEntries(data);
}

} // namespace dravelund
