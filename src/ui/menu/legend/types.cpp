/*
 * Registers the components of the legend and of the disease views with the type registry. Row and
 * card types are listed beside the screens that clone them.
 */
#include "ui/menu/legend/types.h"

#include "engine/scene/template.h"
#include "ui/menu/diseases/disease_cards.h"
#include "ui/menu/diseases/get_diseases_view.h"
#include "ui/menu/legend/artefacts_screen.h"
#include "ui/menu/legend/bestiary_screen.h"
#include "ui/menu/legend/comics_screen.h"
#include "ui/menu/legend/diseases_screen.h"
#include "ui/menu/legend/items_screen.h"
#include "ui/menu/legend/legend_screen_view.h"
#include "ui/menu/legend/music_screen.h"

namespace dravelund {

void RegisterLegendTypes() {
    Types::Add<LegendScreenMobileView, ArtefactsScreen, ArtefactsGridElement, SelectedArtefactElement, BestiaryData,
               BestiaryScreen, BestiaryElement, MusicScreen, MusicListElement, ItemsScreen, ItemsScreenListElement>();
    Types::Add<ComicsScreen, ComicScreenListElement, DiseasesScreen>();
    // These come from the diseases folder; the legend's disease tab uses the cards and the info
    // view among them.
    Types::Add<GetDiseaseView, DiseaseDescriptionPanel, SelectDiseasePanel, DiseaseInfoView, HeroDeceasesView,
               GetDiseasesView>();
}

} // namespace dravelund
