#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dravelund {

struct AchievementsData;

// What the game has of a saved disease id.
enum class SavedDisease { NotConfigured, Unloaded, Loaded };

// The game's content as the save sees it: by id. The records hold ids only; the module that knows the content answers
// for it, and the storage asks as a record becomes the save and as a provider checks an id.
class ISaveContent {
public:
    virtual ~ISaveContent() = default;

    // Every hero, in the pool's order: the first is chosen when the saved choice is gone.
    virtual std::vector<std::string> HeroIds() const = 0;
    // The heroes that are for sale. Each gets a record.
    virtual std::vector<std::string> ShopHeroIds() const = 0;
    // A hero's first look. Empty, with a logged error, for a hero without skins.
    virtual std::string DefaultSkinId(const std::string& heroId) const = 0;
    // Every look that a hero may wear. Empty, with a logged error, for a hero without skins.
    virtual std::vector<std::string> SkinIds(const std::string& heroId) const = 0;
    // Whether a configured disease has this id, and whether its asset can still be had.
    virtual SavedDisease FindDisease(const std::string& diseaseId) const = 0;
    // The id of the artefact whose asset has this name, for a save that named them so.
    virtual std::optional<std::string> ArtefactIdNamed(const std::string& name) const = 0;
    // Gives every achievement its entry in the record. It never removes one.
    virtual void AddAchievementEntries(AchievementsData& data) const = 0;
};

} // namespace dravelund
