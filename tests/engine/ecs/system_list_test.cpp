/*
 * Puts small systems into a SystemList and checks the order of their hooks, what they are handed
 * and what remains after a failure or an end. The fixture holds one world and one list, and
 * collects log messages in Logged and hook calls in Trace. A test adds systems, removers and
 * injections, calls Init and only then runs the list; an error from a system during List.Run is
 * logged, not passed on.
 */
#include "engine/ecs/system_list.h"

#include "engine/base/log.h"
#include "engine/ecs/world.h"

namespace dravelund::engine {
namespace {

using testing::ElementsAre;

struct Hit {
    int Damage = 0;
};
struct DoomTag {};

struct Armoury {
    int Bonus = 0;
};

class TracedSystem : public System {
public:
    TracedSystem(std::string& trace, char name) : _trace(trace), _name(name) {}

    void PreInit() override { Note("pre"); }
    void Init() override { Note("init"); }
    void Run() override { Note("run"); }
    void Destroy() override { Note("end"); }
    void PostDestroy() override { Note("post"); }

private:
    void Note(const std::string& hook) { _trace += hook + _name + ' '; }

    std::string& _trace;
    char _name;
};

class HitSystem : public System {
public:
    void Run() override {
        if (ShouldFail) throw Error("Failed");
        // Asks for the armoury only when there is a hit, so a list without one runs quietly until
        // an entity has Hit.
        for (auto [entity, hit] : _hits)
            Total += hit.Damage + Injected<const Armoury>().Bonus;
    }

    bool ShouldFail = false;
    int Total = 0;

private:
    Filter<Hit> _hits{World()};
};

// Looks each frame for a lamp, which its world can do without.
class LampSystem : public System {
public:
    void Run() override { Seen.push_back(TryInjected<const Owner>()); }

    std::vector<const Owner*> Seen;
};

class Systems : public testing::Test {
protected:
    Systems() {
        Log::SetEcho(false);
        Log::Written().Subscribe(&Listener, [this](const LogEntry& entry) { Logged.push_back(entry.Message); });
    }

    Owner Listener;
    std::vector<std::string> Logged;
    std::string Trace;
    Armoury Weapons{1};
    // The list below is built on the world, so this order of members matters.
    EcsWorld World;
    SystemList List{World};
    std::shared_ptr<HitSystem> Hits = std::make_shared<HitSystem>();
};

TEST_F(Systems, HooksRunInOrderAndOnce) {
    List.Add<TracedSystem>(Trace, 'A').Add<TracedSystem>(Trace, 'B');
    EXPECT_THROW(List.Run(), Error);
    List.Init();
    EXPECT_THROW(List.Add(Hits), Error);
    List.Run();
    List.Destroy();
    List.Destroy();
    // Setting up goes in the order of adding, ending in reverse, and the second Destroy adds
    // nothing.
    EXPECT_EQ(Trace, "preA preB initA initB runA runB endB endA postB postA ");
}

TEST_F(Systems, AOneFrameComponentGoesWhereItsRemoverStands) {
    const auto late = std::make_shared<HitSystem>();
    List.Add(Hits).OneFrame<Hit>().Add(late).Inject(Weapons).Init();
    World.NewEntity().Set(Hit{10});
    World.NewEntity().Set(Hit{20});
    List.Run();
    List.Run();
    // (10 + 1) + (20 + 1) = 32 comes from the first run alone: the remover then takes both hits,
    // so `late` and the second run find none. An entity that loses its last component dies, hence
    // the count of 0.
    EXPECT_EQ(Hits->Total, 32);
    EXPECT_EQ(late->Total, 0);
    EXPECT_EQ(World.EntityCount(), 0);
}

TEST_F(Systems, AFailureSkipsLaterSystemsButNotTheRemovers) {
    List.Add(Hits).Add<TracedSystem>(Trace, 'A').OneFrame<Hit>().OneFrame<DoomTag>(AfterFailure::Keep).Init();
    Entity entity = World.NewEntity();
    entity.Get<Hit>();
    entity.Get<DoomTag>();
    // Drops what Init traced, so only runs are seen.
    Trace.clear();

    Hits->ShouldFail = true;
    List.Run();
    EXPECT_THAT(Logged, ElementsAre("Failed"));
    EXPECT_EQ(Trace, "");
    EXPECT_FALSE(entity.Has<Hit>());
    EXPECT_TRUE(entity.Has<DoomTag>());

    Hits->ShouldFail = false;
    // The failed run removed Hit but kept DoomTag; this one removes the tag as well, the last
    // component, and the entity dies.
    List.Run();
    EXPECT_EQ(Trace, "runA ");
    EXPECT_TRUE(entity.IsDead());
}

TEST_F(Systems, AMissingInjectionIsNamed) {
    List.Add(Hits).Init();
    World.NewEntity().Get<Hit>();
    List.Run();
    EXPECT_THAT(Logged, ElementsAre(testing::HasSubstr("Armoury")));
}

TEST_F(Systems, AnOptionalInjectionIsNullWhenNoneWasOfferedOrOnceItIsGone) {
    Owner lamp;
    const auto lit = std::make_shared<LampSystem>(), dark = std::make_shared<LampSystem>();
    List.Add(lit).Inject(lamp).Init();
    SystemList unlit(World);
    unlit.Add(dark).Init();
    List.Run();
    unlit.Run();
    lamp.End();
    List.Run();
    EXPECT_THAT(lit->Seen, ElementsAre(&lamp, nullptr));
    EXPECT_THAT(dark->Seen, ElementsAre(nullptr));
    EXPECT_THAT(Logged, testing::IsEmpty());
}

// What a world's entities do outside the systems takes what the list offers them, so a world leads to the list made
// last for it while that lasts, and to none once its world has ended.
TEST_F(Systems, AWorldLeadsToTheLastListMadeForItWhileBothLast) {
    EXPECT_EQ(SystemList::Of(World), &List);
    std::optional<SystemList> later(World);
    EXPECT_EQ(SystemList::Of(World), &*later);
    // The first list does not come back into place once the later one is gone.
    later.reset();
    EXPECT_EQ(SystemList::Of(World), nullptr);
    EcsWorld other;
    std::optional<SystemList> ended(other);
    other.Destroy();
    EXPECT_EQ(SystemList::Of(other), nullptr);
    ended.reset();
    EXPECT_EQ(SystemList::Of(EcsWorld()), nullptr);
}

TEST_F(Systems, ASharedSystemEndsWithItsList) {
    EXPECT_THROW(Hits->Run(), Error);
    Event<> event;
    event.Subscribe(Hits.get(), [&] { ++Hits->Total; });
    List.Add(Hits).Init();
    event.Raise();
    // Ending the list ends the system, which cuts its subscription: the first Raise counts, the
    // second does not, so Total stays 1.
    List.Destroy();
    event.Raise();
    EXPECT_EQ(Hits->Total, 1);
    EXPECT_THROW(SystemList(World).Add(Hits), Error);
}

} // namespace
} // namespace dravelund::engine
