#include "app/launch.h"

#include "app/scopes.h"
#include "app/startup/app_initialization_service.h"
#include "commerce/monetisation/sdk/analytics/remote_config_defaults.h"
#include "engine/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/container/container.h"
#include "engine/modules.h"
#include "engine/scene/scenes.h"

namespace dravelund {

namespace {

constexpr int SmallestSide = 160, LargestSide = 8192;

Routine StartUpInto(Container* services, std::string scene) {
    co_await services->Resolve<IAppInitializationService>().Initialize();
    co_await Scenes::LoadAsync(scene);
}

// What the game cannot do without is read in full before anything is shown, so that a file that is missing or
// damaged stops the launch, named, in place of a game that runs without a picture, a tune or its settings.
void CheckContent() {
    try {
        CheckEngineContent();
        TollwickSDK::RemoteConfigDefaults::Instance();
    } catch (const Error& error) {
        Log::Error("{0}", error.what());
        throw Error("The game cannot start: {0}", error.what());
    }
}

} // namespace

void LaunchGame(const std::optional<std::string>& scene) {
    CheckContent();
    const Scene& project = Scenes::LoadPersistent(ProjectScene);
    if (!project.Services()) throw Error("The game cannot start; its log is in {0}", Application::DataFolder());
    if (scene)
        project.Root().StartRoutine(StartUpInto(project.Services(), *scene));
    else
        Scenes::Load("scenes/preloader");
}

Vec2i ParseWindowSize(std::string_view text) {
    const auto [width, height] = SplitOnce(text, 'x');
    const Vec2i size(ParseNumber<int>(width).value_or(0), ParseNumber<int>(height).value_or(0));
    if (size != glm::clamp(size, SmallestSide, LargestSide))
        throw Error("--window: expected WxH, such as 720x1280, with sides from {0} to {1}", SmallestSide, LargestSide);
    return size;
}

} // namespace dravelund
