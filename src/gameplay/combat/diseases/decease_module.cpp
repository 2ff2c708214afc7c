/*
 * Two systems carry a hero's diseases from the outside source into effect. The first finds heroes
 * without the tag, tags them and writes their diseases into an event; the second goes through that
 * event and applies each disease with the run's shared objects.
 */
#include "gameplay/combat/diseases/decease_module.h"

#include "core/ecs/run_worlds.h"
#include "engine/base/log.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/player/player_components.h"
#include "kit/post_processing/passive_effects.h"
#include "kit/vfx/interface_effects.h"

namespace dravelund {
namespace {

// Works in two passes, since queuing adds the very tag that the filter excludes and would change
// the filter while it is being walked.
class ApplyAllDiseasesSystem : public System {
public:
    explicit ApplyAllDiseasesSystem(const IHeroDiseases& heroDiseases) : _heroDiseases(heroDiseases) {}

    void Run() override {
        // The id is copied along with the entity, so it holds while Queue adds components to the
        // hero.
        for (auto [hero, id] : _heroes)
            _found.emplace_back(hero, id.CharacterId);
        for (const auto& [hero, id] : _found)
            Queue(hero, id);
        // Emptied for the next frame, or the same heroes would be queued again.
        _found.clear();
    }

private:
    void Queue(Entity hero, const std::string& characterId) const {
        // Asking for the tag is what adds it. It comes before the lookup, so a hero without
        // diseases is tagged too and is not looked up every frame.
        hero.Get<HasDiseasesTag>();
        const IHeroDiseases::Diseases diseases = _heroDiseases.GetHeroDiseases(characterId);
        auto& queued = hero.Get<ApplyDiseaseEvent>().Diseases;
        // Appended and not assigned, so diseases already waiting in the event are kept and come
        // first.
        queued.insert(queued.end(), diseases.begin(), diseases.end());
        for (const AssetRef<BaseDisease>& disease : diseases)
            Log::Info("Apply disease: {0}", disease->Name());
    }

    const IHeroDiseases& _heroDiseases;
    Filter<PlayerTag, CharacterIdComponent, Without<HasDiseasesTag>> _heroes{World()};
    std::vector<std::pair<Entity, std::string>> _found;
};

class ApplyDiseaseSystem : public System {
public:
    void Init() override {
        _worlds = Injected<RunWorlds>();
        _aberration = TryInjected<ChromaticAberrationPostProcessingEffectController>();
        // The veil is reached through the overlays, so without them it stays null, and a disease
        // that uses it has to check.
        if (const IFieldOverlays* overlays = TryInjected<IFieldOverlays>()) _blackVignette = &overlays->BlackVignette();
    }

    void Run() override {
        // The system passes itself as the owner of the routines, so an effect that takes time can
        // outlast this call.
        const DiseaseRun run{*_worlds, *this, _aberration.Get(), _blackVignette.Get()};
        for (auto [hero, event] : _sick)
            for (const AssetRef<BaseDisease>& disease : event.Diseases)
                if (disease) disease->Apply(hero, run);
    }

private:
    Ref<RunWorlds> _worlds;
    Ref<ChromaticAberrationPostProcessingEffectController> _aberration;
    Ref<VignetteController> _blackVignette;
    Filter<ApplyDiseaseEvent> _sick{World()};
};

} // namespace

void DeceaseModuleInjector::InjectSystems(SystemList& systems) const {
    // The queuing system is added first, so that the one after it finds the event while it still
    // lasts.
    systems.Add<ApplyAllDiseasesSystem>(_heroDiseases).Add<ApplyDiseaseSystem>();
}

void DeceaseModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<ApplyDiseaseEvent>();
}

} // namespace dravelund
