/*
 * Drives an EcsWorld through entity handles and filters and checks that they agree. Get adds a
 * component when it is missing, Del takes it away, and the entity dies with its last one; a freed
 * slot is used again, so handles must tell old from new. Filters keep up with these changes but
 * hold them back while being walked. The tests go from single handles to reuse and lifetime, then
 * to filters, and end with a long random run compared against a plain recount.
 */
#include "engine/ecs/world.h"

#include "engine/base/error.h"
#include "engine/ecs/filter.h"

#include <random>

namespace dravelund::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

struct Health {
    int Value = 100;
};
struct Armour {
    int Value = 0;
};
struct Holder {
    std::shared_ptr<int> Held;
};
struct FrozenTag {};
// Made after 64 others, so that it falls into another word of the entities' masks than those before.
struct Distant {
    int Value = 0;
};
template <int N>
struct Spacer {};
template <int N>
struct Numbered {
    int Value = N;
};

// Building a filter is enough to make the world meet the types it names, so the temporary is
// thrown away at once.
template <int... N>
void IntroduceSpacers(EcsWorld& world, std::integer_sequence<int, N...>) {
    (Filter<Spacer<N>>{world}, ...);
}

template <int... N>
void IntroduceNumbered(EcsWorld& world, std::integer_sequence<int, N...>) {
    (Filter<Numbered<N>>{world}, ...);
}

template <int... N>
void AddNumbered(Entity entity, std::integer_sequence<int, N...>) {
    (entity.Get<Numbered<N>>(), ...);
}

class Entities : public testing::Test {
protected:
    Entity Make(int health) {
        Entity entity = World.NewEntity();
        entity.Set(Health{health});
        return entity;
    }

    // The binding expects an entity and one component, so this fits filters that name a single
    // type beside their Without terms.
    template <class... Terms>
    std::vector<int> Healths(const Filter<Terms...>& filter) {
        std::vector<int> values;
        for (auto [entity, health] : filter)
            values.push_back(health.Value);
        return values;
    }

    EcsWorld World;
};

TEST_F(Entities, OnlyGetAddsAndTheLastComponentTakesTheEntityAlong) {
    Entity entity = World.NewEntity();
    // Deleting what is not there does nothing: the new entity has no component yet and still
    // lives.
    entity.Del<Health>();
    EXPECT_FALSE(entity.Has<Health>());
    EXPECT_EQ(entity.TryGet<Health>(), nullptr);
    EXPECT_TRUE(entity.IsAlive());

    entity.Get<Health>().Value -= 30;
    entity.Get<FrozenTag>();
    EXPECT_EQ(entity.TryGet<Health>()->Value, 70);
    // The tag keeps the entity alive while Health is gone, so the next Get can add it anew at 100,
    // not 70.
    entity.Del<Health>();
    EXPECT_EQ(entity.Get<Health>().Value, 100);

    entity.Del<Health>();
    entity.Del<FrozenTag>();
    EXPECT_TRUE(entity.IsDead());
    EXPECT_EQ(World.EntityCount(), 0);
}

TEST_F(Entities, AStaleHandleStaysDeadAndThrowsWhenTouched) {
    Entity old = Make(1);
    old.Destroy();
    Entity successor = World.NewEntity();
    // The successor has to sit in the same slot, or the checks below would prove nothing about
    // reuse.
    ASSERT_EQ(successor.Index(), old.Index());
    EXPECT_NE(successor, old);
    EXPECT_FALSE(successor.Has<Health>());

    for (Entity entity : {old, Entity()}) {
        EXPECT_TRUE(entity.IsDead());
        EXPECT_THAT([&] { entity.Get<Health>(); }, ThrowsMessage<Error>(HasSubstr("Health")));
        EXPECT_THROW(entity.Has<Health>(), Error);
        EXPECT_THROW(entity.Del<Health>(), Error);
        EXPECT_THROW(entity.Destroy(), Error);
    }
}

TEST_F(Entities, HandlesAndFiltersOutliveTheirWorld) {
    auto first = std::make_unique<EcsWorld>();
    Filter<Health> filter(*first);
    Entity entity = first->NewEntity();
    entity.Get<Health>();
    first.reset();

    EcsWorld second;
    second.NewEntity().Get<Health>();
    EXPECT_TRUE(entity.IsDead());
    EXPECT_THROW(entity.Get<Health>(), Error);
    // The filter does not take up the second world's entity, though that has Health too.
    EXPECT_THAT(Healths(filter), ElementsAre());

    second.Destroy();
    EXPECT_THROW(second.NewEntity(), Error);
}

// The next world takes the lowest free number, so a handle from a crowded world may point past all its slots.
TEST_F(Entities, AHandleBeyondTheSlotsOfTheWorldThatTookItsNumberIsDead) {
    auto crowded = std::make_unique<EcsWorld>();
    Entity last;
    for (int count = 0; count < 100; ++count) {
        last = crowded->NewEntity();
        last.Get<Health>();
    }
    crowded.reset();

    EcsWorld small;
    small.NewEntity().Get<Health>();
    EXPECT_TRUE(last.IsDead());
    EXPECT_THROW(last.Has<Health>(), Error);
    EXPECT_THROW(last.Get<FrozenTag>(), Error);
}

TEST_F(Entities, AReferenceSurvivesTenThousandMoreComponents) {
    Entity entity = Make(7);
    Health& health = entity.Get<Health>();
    std::vector<Entity> others;
    others.reserve(10'000);
    for (int i = 0; i < 10'000; ++i)
        others.push_back(Make(i));
    // Destroys the even places only, so the last one, 9,999, is still there to be checked.
    for (int i = 0; i < 10'000; i += 2)
        others[i].Destroy();
    health.Value += 1;
    EXPECT_EQ(entity.Get<Health>().Value, 8);
    EXPECT_EQ(others.back().Get<Health>().Value, 9'999);
}

TEST_F(Entities, AComponentStartsWithItsDefaultsWhereverItLandsAndStaysPut) {
    std::vector<Entity> entities(600);
    for (Entity& entity : entities)
        entity = Make(1);
    const auto held = std::make_shared<int>();
    Holder& far = entities.back().Get<Holder>(); // the first of its type, far from the first entities
    far.Held = held;
    EXPECT_EQ(entities.front().Get<Holder>().Held, nullptr);
    EXPECT_EQ(&entities.back().Get<Holder>(), &far);

    Entity again = entities[1];
    // Without a second component, deleting Health would kill the entity, and the Get after it
    // would throw.
    again.Get<Armour>();
    again.Del<Health>();
    EXPECT_EQ(again.Get<Health>().Value, 100);
    entities[2].Destroy();
    EXPECT_EQ(World.NewEntity().Get<Health>().Value, 100); // in the slot just freed
    World.Destroy();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Entities, AComponentLetsGoOfWhatItHoldsWhenItIsRemoved) {
    const auto held = std::make_shared<int>();
    Entity entities[] = {Make(1), Make(2), Make(3)};
    for (Entity entity : entities)
        entity.Set(Holder{held});
    entities[0].Del<Holder>();
    entities[1].Destroy();
    // Four owners at first, the local one and three components; one removal and one destroyed
    // entity leave two.
    EXPECT_EQ(held.use_count(), 2);
    World.Destroy();
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Entities, AFilterListsEntitiesInTheOrderTheyComeToMatch) {
    Entity early = Make(1);
    Entity frozen = Make(2);
    frozen.Get<FrozenTag>();
    Filter<Health, Without<FrozenTag>> moving(World);
    Make(3);
    frozen.Del<FrozenTag>();
    // `frozen` was made before 3 but matches only after its tag is gone, so it comes last.
    EXPECT_THAT(Healths(moving), ElementsAre(1, 3, 2));

    auto [second, health] = moving[1];
    EXPECT_EQ(&health, &second.Get<Health>());
    EXPECT_EQ(moving.First(), early);

    early.Get<FrozenTag>();
    second.Destroy();
    EXPECT_THAT(moving.Entities(), ElementsAre(frozen));
    EXPECT_THROW(moving[1], Error);
    EXPECT_THROW(Filter<Armour>(World).First(), Error);
}

TEST_F(Entities, ChangesDuringAWalkWaitForItsEnd) {
    Filter<Health, Without<FrozenTag>> moving(World);
    Entity entities[] = {Make(0), Make(1), Make(2), Make(3), Make(4)};
    // Gives the entity something to live on when its Health is deleted during the walk.
    entities[3].Get<Armour>();

    std::vector<int> seen;
    for (auto [entity, health] : moving) {
        seen.push_back(health.Value);
        if (entity != entities[0]) continue;
        entities[1].Destroy();
        Make(5); // in the slot just freed
        entities[2].Get<FrozenTag>();
        entities[3].Del<Health>();
        entities[3].Set(Health{6});
        // 1 is destroyed and 3 has lost its Health once, so neither is visited, even though 3 has
        // Health again and 1's slot is taken by 5. 2 no longer matches but still has its Health
        // and stays in the walk. Count keeps its old 5 until the walk ends; then 2 leaves, and 5
        // and 6 come in.
        EXPECT_THAT(Healths(moving), ElementsAre(0, 2, 4));
        EXPECT_EQ(moving.Count(), 5);
    }
    EXPECT_THAT(seen, ElementsAre(0, 2, 4));
    EXPECT_THAT(Healths(moving), UnorderedElementsAre(0, 4, 5, 6));
}

TEST_F(Entities, AWalkThatThrowsStillEnds) {
    Filter<Health> all(World);
    Make(1);
    const auto walk = [&] {
        for (Entity entity : all) {
            entity.Destroy();
            Make(2);
            // The entity was destroyed above, so this throws in the middle of the walk. Were the
            // walk left open, the changes would stay held back and 2 would not show up.
            entity.Get<Armour>();
        }
    };
    EXPECT_THROW(walk(), Error);
    EXPECT_THAT(Healths(all), ElementsAre(2));
}

// An entity's mask grows as its world meets types of higher ids, while the entity keeps what it has.
TEST_F(Entities, EntitiesKeepWhatTheyHaveWhileTheWorldMeetsMoreTypes) {
    Filter<Health, Without<FrozenTag>> moving(World);
    Entity early = Make(1);
    Entity frozen = Make(2);
    frozen.Get<FrozenTag>();
    constexpr auto Many = std::make_integer_sequence<int, 200>();
    EcsWorld other; // gives the types their ids, so that this world asks about some it has not met
    IntroduceNumbered(other, Many);
    EXPECT_FALSE(early.Has<Numbered<199>>());
    EXPECT_EQ(early.TryGet<Numbered<199>>(), nullptr);

    AddNumbered(early, Many);
    Filter<Numbered<199>, Health> far(World);
    EXPECT_TRUE(early.Has<Numbered<0>>());
    EXPECT_TRUE(early.Has<Numbered<199>>());
    // The frozen entity was made before the new types were met and must neither lose its tag nor
    // seem to have one of them.
    EXPECT_TRUE(frozen.Has<FrozenTag>());
    EXPECT_FALSE(frozen.Has<Numbered<0>>());
    EXPECT_THAT(Healths(moving), ElementsAre(1));
    EXPECT_THAT(far.Entities(), ElementsAre(early));

    frozen.Del<FrozenTag>();
    early.Destroy();
    EXPECT_THAT(Healths(moving), ElementsAre(2));
    EXPECT_TRUE(far.IsEmpty());
    EXPECT_FALSE(World.NewEntity().Has<Numbered<199>>()); // in the slot just freed
}

TEST_F(Entities, FiltersAgreeWithTheEntitiesAfterManyRandomChanges) {
    Filter<Health, Armour, Without<FrozenTag>> fighters(World);
    Filter<FrozenTag> frozen(World);
    IntroduceSpacers(World, std::make_integer_sequence<int, 64>());
    Filter<Armour, Distant> distant(World);
    std::vector<Entity> entities(40);
    // A fixed seed gives the same changes each time, so a failure can be repeated.
    std::minstd_rand random(1);
    const auto change = [&] {
        Entity& entity = entities[random() % entities.size()];
        // A place is refilled only when its entity is dead, so `entities` holds each living one
        // and can serve as the full account below.
        if (entity.IsDead()) entity = World.NewEntity();
        // Health is added for 8, 9 and 10, three draws of eleven against one that deletes it, so
        // matches do arise.
        switch (random() % 11) {
        case 0: entity.Destroy(); break;
        case 1: entity.Del<Health>(); break;
        case 2: entity.Del<FrozenTag>(); break;
        case 3: entity.Get<FrozenTag>(); break;
        case 4:
        case 5: entity.Get<Armour>(); break;
        case 6: entity.Get<Distant>(); break;
        case 7: entity.Del<Distant>(); break;
        default: entity.Get<Health>();
        }
    };
    for (int round = 0; round < 300; ++round) {
        change();
        // Only the components are checked: an entity frozen during the walk is still visited, as
        // ChangesDuringAWalkWaitForItsEnd shows, so asserting that it has no FrozenTag could fail.
        for (auto [entity, health, armour] : fighters) {
            ASSERT_EQ(&health, entity.TryGet<Health>());
            ASSERT_EQ(&armour, entity.TryGet<Armour>());
            change();
        }
        for (Entity entity : frozen) {
            ASSERT_TRUE(entity.Has<FrozenTag>());
            change();
        }
        for (auto [entity, armour, far] : distant) {
            ASSERT_EQ(&far, entity.TryGet<Distant>());
            change();
        }
        std::vector<Entity> expected = entities;
        std::erase_if(expected, [](Entity entity) {
            // IsDead comes first because Has throws on a dead handle, and the places not yet
            // filled hold such handles too.
            return entity.IsDead() || !entity.Has<Health>() || !entity.Has<Armour>() || entity.Has<FrozenTag>();
        });
        ASSERT_THAT(fighters.Entities(), testing::UnorderedElementsAreArray(expected));
        ASSERT_EQ(fighters.Count(), std::ssize(expected));

        expected = entities;
        std::erase_if(expected,
                      [](Entity entity) { return entity.IsDead() || !entity.Has<Armour>() || !entity.Has<Distant>(); });
        ASSERT_THAT(distant.Entities(), testing::UnorderedElementsAreArray(expected));
    }
}

} // namespace
} // namespace dravelund::engine
