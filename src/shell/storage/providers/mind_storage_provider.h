#pragma once

#include "shell/storage/records/mind_records.h"

namespace dravelund {

// The heroes' minds and the books. As it is made it drops the thoughts and books that the file had as null.
class MindStorageProvider {
public:
    explicit MindStorageProvider(MindStorageData& data);

    MindStorageData& GetMindData() { return _data; }
    // The reference holds as other minds are added.
    // A new one learns from `counts` how many texts its thoughts have.
    HeroMindStorageData& GetOrCreateHeroMind(const std::string& heroId, const TextCounts& counts);

private:
    MindStorageData& _data;
};

} // namespace dravelund
