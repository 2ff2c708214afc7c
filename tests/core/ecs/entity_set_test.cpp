/*
 * Checks that an entity set holds no duplicates, whether entities come singly, in bulk or from
 * another set, and that dead members make room for new ones.
 */
#include "core/ecs/physics/entity_set.h"
#include "engine/ecs/world.h"

#include <gmock/gmock.h>

namespace dravelund {
namespace {

using testing::ElementsAreArray;

std::vector<Entity> Members(const EntitySet& set) {
    return {set.begin(), set.end()};
}

class EntitySets : public testing::Test {
protected:
    std::vector<Entity> NewEntities(int count) {
        std::vector<Entity> entities;
        // A count of zero or less gives an empty list.
        while (count-- > 0)
            entities.push_back(World.NewEntity());
        return entities;
    }

    EcsWorld World;
};

TEST_F(EntitySets, HoldEachEntityOnceWhicheverWayItCame) {
    const std::vector<Entity> entities = NewEntities(3);
    EntitySet set;
    set.Add(entities[2]);
    set.AddAll(std::vector{entities[0], entities[2], entities[0]});
    set.Add(entities[1]);
    set.Add(entities[1]);
    // The entities went in as 2, 0, 1, but the comparison is ordered: iteration follows creation
    // order here.
    EXPECT_THAT(Members(set), ElementsAreArray(entities));

    EntitySet copy;
    copy.Add(entities[0]);
    // copy already holds entities[0], which must not appear twice afterwards.
    copy.Assign(set);
    EXPECT_THAT(Members(copy), ElementsAreArray(entities));
}

// A piercing shot remembers whom it has hit for as long as it flies.
TEST_F(EntitySets, DropTheDeadRatherThanGrowPastTheLiving) {
    EntitySet set;
    const std::vector<Entity> first = NewEntities(EntitySet::InitialCapacity);
    set.AddAll(first);
    for (const Entity entity : first)
        entity.Destroy();

    const std::vector<Entity> later = NewEntities(EntitySet::InitialCapacity);
    for (const Entity entity : later)
        set.Add(entity);
    // Keeping the dead would make this twice InitialCapacity.
    EXPECT_EQ(set.Count(), EntitySet::InitialCapacity);
    EXPECT_THAT(Members(set), testing::UnorderedElementsAreArray(later));
}

} // namespace
} // namespace dravelund
