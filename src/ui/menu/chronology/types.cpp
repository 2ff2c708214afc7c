/*
 * Hands the chronology screen's component types to Types::Add in a single call; a type left out of
 * this list is not registered by this function.
 */
#include "ui/menu/chronology/types.h"

#include "engine/scene/template.h"
#include "ui/menu/chronology/chronology_screen.h"

namespace dravelund {

void RegisterChronologyTypes() {
    Types::Add<ChronologyScreen, ChronologyAmbitionPanel, ChronologyAmbitionStagePanel, ChronologyAmbitionTitlePanel,
               ChronologyAmbitionRewardPanel, ChronologyAmbitionStageSocketPanel, ChronologyAmbitionStageDetailsPanel,
               ChronologyExperienceOfferPanel, AmbitionReachedPanelView>();
}

} // namespace dravelund
