/*
 * Drives the systems of one world through their hooks in the order they were added, with removers
 * of one-frame components as steps among them. The state guards the order of calls: steps are
 * added while Building, `Init` leads to Ready, `Run` goes through Running and back, and `Destroy`
 * ends it. Hooks are called through `Step::Call`, which reports a failure as false and leaves it
 * to the caller what still runs.
 */
#include "engine/ecs/system_list.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/ecs/world.h"

#include <algorithm>
#include <ranges>

namespace dravelund::engine {

// Either a system or the remover of a one-frame component.
struct SystemList::Step {
    std::shared_ptr<System> Runner;
    std::shared_ptr<FilterRows> OneFrameHolders;
    AfterFailure OnFailure = AfterFailure::Remove;

    bool Call(void (System::*hook)()) const {
        return !Runner || Guarded([&] { (*Runner.*hook)(); });
    }
};

SystemList::SystemList(EcsWorld& world) : _world(&world) {
    world._systems = this;
}

// Destroyed by one of its own systems, the list would be walked after it is gone: nothing is safe then but to stop.
SystemList::~SystemList() {
    if (_state == State::Running) {
        Log::Error("A system list was destroyed by one of its systems");
        std::terminate();
    }
    Guarded([this] { Destroy(); });
    // A list made later for the same world may have taken this place, and then it keeps it.
    if (EcsWorld* world = _world.Get(); world && world->_systems == this) world->_systems = nullptr;
}

EcsWorld& SystemList::World() const {
    return *_world;
}

const SystemList* SystemList::Of(const EcsWorld& world) {
    return world.IsAlive() ? world._systems : nullptr;
}

SystemList& SystemList::Add(std::shared_ptr<System> system) {
    Expect(State::Building, "Systems must be added before the list is initialised");
    if (!system) throw Error("The system to add is missing");
    // Comes before the step is added: a system that has joined before throws here and leaves the
    // steps as they were.
    system->_world.Join(*this);
    _steps.push_back({.Runner = std::move(system)});
    return *this;
}

SystemList& SystemList::Adopt(System* system) {
    // The pointer is owned before `Add` checks anything, so a refused system is still deleted.
    return Add(std::shared_ptr<System>(system));
}

SystemList& SystemList::AddRemover(const FilterTerm& term, AfterFailure afterFailure) {
    Expect(State::Building, "One-frame components must be registered before the list is initialised");
    _steps.push_back({.OneFrameHolders = World().RowsFor({&term, 1}), .OnFailure = afterFailure});
    return *this;
}

void SystemList::Init() {
    Expect(State::Building, "The system list is already initialised");
    // No longer Building while the hooks are called, so a hook that adds a system or starts an
    // update gets an error.
    _state = State::Running;
    for (const Step& step : _steps)
        step.Call(&System::PreInit);
    for (const Step& step : _steps)
        step.Call(&System::Init);
    _state = State::Ready;
}

void SystemList::Run() {
    Expect(State::Ready, "A system list runs only between Init and Destroy, and never inside itself");
    _state = State::Running;
    bool hasFailed = false;
    for (const Step& step : _steps) {
        // After a failure the `||` skips the call. If A throws in the order A, B, remover, then B
        // is passed over and the remover still clears its component, unless it was registered with
        // Keep.
        if (step.Runner)
            hasFailed = hasFailed || !step.Call(&System::Run);
        else if (!hasFailed || step.OnFailure == AfterFailure::Remove)
            RemoveFromAll(*step.OneFrameHolders);
    }
    _state = State::Ready;
}

void SystemList::Destroy() {
    if (_state == State::Running) throw Error("A system list can't be destroyed by one of its systems");
    // A list that was never initialised runs no closing hooks, but its systems still leave it
    // below.
    if (std::exchange(_state, State::Destroyed) == State::Ready) {
        for (const Step& step : _steps | std::views::reverse)
            step.Call(&System::Destroy);
        for (const Step& step : _steps | std::views::reverse)
            step.Call(&System::PostDestroy);
    }
    for (; !_steps.empty(); _steps.pop_back())
        if (System* system = _steps.back().Runner.get()) system->Leave();
}

void* SystemList::FindInjected(const std::type_info& type, bool asConst, bool required) const {
    // Systems ask every frame. A type's typeid is as a rule one object, which is found at once; only otherwise are
    // the names compared.
    auto found = std::ranges::find(_injected, &type, &Injection::Type);
    if (found == _injected.end())
        found = std::ranges::find_if(_injected, [&](const Injection& injection) { return *injection.Type == type; });
    if (found == _injected.end()) {
        if (!required) return nullptr;
        throw Error("No {0} was injected into the system list", TypeName(type));
    }
    // typeid ignores const, so constness is kept beside the type and tested here, even when the
    // object is not required.
    if (found->IsConst && !asConst) throw Error("{0} was injected as const", TypeName(type));
    if (found->Life && !*found->Life) {
        if (!required) return nullptr;
        throw Error("The injected {0} is gone", TypeName(type));
    }
    return const_cast<void*>(found->Object);
}

void SystemList::Expect(State state, const char* otherwise) const {
    if (_state != state) throw Error(otherwise);
}

// From the back, where a row leaves without moving another.
void SystemList::RemoveFromAll(FilterRows& holders) {
    const ComponentType& type = *holders.Terms().front().Type;
    // One removal can take several rows along, when a component's destructor destroys other
    // entities. If 5 rows have become 3 after row 4 was handled, the next is min(4, 3) - 1 = 2.
    for (int row = holders.Count() - 1; row >= 0; row = std::min(row, holders.Count()) - 1)
        Entity::Del(holders.Entities()[row], type, std::source_location::current());
}

} // namespace dravelund::engine
