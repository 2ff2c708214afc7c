#include "meta/hero/types.h"

#include "meta/hero/thoughts_narrative_provider.h"

namespace dravelund {

void RegisterHeroMetaTypes() {
    Types::Add<ThoughtsNarrativeProvider>();
}

} // namespace dravelund
