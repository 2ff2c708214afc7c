#pragma once

#include "app/storage/records/mind_records.h"

namespace dravelund {

// The heroes' minds and the books. As it is made it drops the thoughts and books that the file had as null.
class MindStorageProvider {
public:
    explicit MindStorageProvider(MindStorageData& data);

    MindStorageData& GetMindData() { return _data; }
    // The reference holds as other minds are added.
    HeroMindStorageData& GetOrCreateHeroMind(const HeroData& hero,
                                             const ThoughtsNarrativeProvider& thoughtsNarrativeProvider);

private:
    MindStorageData& _data;
};

} // namespace dravelund
