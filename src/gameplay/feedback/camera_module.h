#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class VfxData;

// Has the scene's CameraController follow the hero, draw back as the crowd grows, and shake.
class CameraModuleInjector : public EcsModuleInjector {
public:
    explicit CameraModuleInjector(const VfxData& vfxData) : _vfxData(vfxData) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const VfxData& _vfxData;
};

void RegisterCameraTypes();

} // namespace dravelund
