#pragma once

#include "core/ecs/module_injector.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "gameplay/combat/diseases/hero_diseases.h"

#include <vector>

namespace dravelund {

class DeceaseConfiguration;

// On a hero whose diseases have been queued: a hero entity gets them once.
struct HasDiseasesTag {};

// One-frame, on the hero: applied in list order.
struct ApplyDiseaseEvent {
    std::vector<AssetRef<BaseDisease>> Diseases;
};

// Each new hero entity, as every stage makes one, is given the diseases that its hero carries.
class DeceaseModuleInjector : public EcsModuleInjector {
public:
    DeceaseModuleInjector(const IHeroDiseases& heroDiseases, const DeceaseConfiguration& configuration)
        : _heroDiseases(heroDiseases), _configuration(configuration) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const IHeroDiseases& _heroDiseases;
    [[maybe_unused]] const DeceaseConfiguration& _configuration;
};

} // namespace dravelund
