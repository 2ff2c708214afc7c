/*
 * Gives a system its world only through the list it joins: until then `List` throws, and filters
 * made early wait in a queue that `Join` binds.
 */
#include "engine/ecs/system.h"

#include "engine/base/error.h"
#include "engine/ecs/system_list.h"
#include "engine/ecs/world.h"

namespace dravelund::engine {

SystemWorld::operator EcsWorld&() const {
    return List().World();
}

Entity SystemWorld::NewEntity() const {
    return List().World().NewEntity();
}

void SystemWorld::Join(SystemList& list) {
    if (std::exchange(_hasJoined, true)) throw Error("A system can be added to a list only once");
    _list = &list;
    for (FilterBase* filter : std::exchange(_waitingFilters, {}))
        filter->Bind(list.World());
}

SystemList& SystemWorld::List() const {
    if (!_list) throw Error("The system is in no list");
    return *_list;
}

System::~System() = default;

void System::Leave() {
    // From here on the world is out of reach, and as `_hasJoined` stays set, the system can't join
    // another list.
    _world._list = nullptr;
    End();
}

void* System::FindInjected(const std::type_info& type, bool asConst, bool required) const {
    return _world.List().FindInjected(type, asConst, required);
}

} // namespace dravelund::engine
