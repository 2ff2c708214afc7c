#pragma once

#include "shell/storage/records/achievement_records.h"

namespace dravelund {

class ISaveContent;

// As it is made, it gives every achievement its entry in the record. It never removes one.
class AchievementsProvider {
public:
    AchievementsProvider(AchievementsData& data, const ISaveContent& content);

    AchievementsData& Data() { return _data; }

private:
    AchievementsData& _data;
};

} // namespace dravelund
