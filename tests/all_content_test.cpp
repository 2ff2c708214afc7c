#include "content_use.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using AllContent = AppTest;

TEST_F(AllContent, LoadsPassesValidationAndCanBeCopied) {
    const std::vector<std::string> problems = Content::Validate();
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    if (!problems.empty()) return;

    // Under an inactive parent, because waking needs the scene that each template was made for.
    GameObject& shelf = GameObject::Create("Shelf");
    shelf.SetActive(false);
    for (const std::string& address : Content::Addresses())
        if (dynamic_cast<ObjectTemplate*>(&Content::LoadAny(address))) Instantiate(LoadTemplate(address), shelf);
}

TEST_F(AllContent, IsAllUsed) {
    const std::filesystem::path content = std::filesystem::canonical(platform::ResourceFolder() / "content");
    const std::filesystem::path project = content.parent_path();
    const ContentUse use{
        .Content = content,
        .Code = {project / "src", project / "tools/cook"},
        // What the code cannot name: what every drawing may draw, the application's icon (which the build cooks),
        // and the interface's showroom and the developer's game scene, opened by name from no menu. Then what is
        // ready for what asks for nothing yet: the remote configuration's defaults, the chest of desires that the
        // reward screen presents, the upgrade screen's other view, the result screen's tabbed details, the fire
        // column (a hazard that a map may stand on its field, though no map of ours places one), the diseases' looks
        // for the disease screens, the mega book's offer for the offer panels, and the ambition-reached pop-up for the
        // menu's presentations.
        .Roots = {"art/_defs", "art/pictures/icon", "scenes/gallery", "scenes/game_developer", "RemoteConfigDefaults",
                  "rewards/chests/desires", "ui/menu/soul/upgrade", "ui/run/results/details/details",
                  "abilities/flamethrower/column", "diseases/views", "ui/menu/offers/mega_book",
                  "ui/menu/ambition_reached"},
    };
    for (const std::string& unused : use.FindUnused())
        ADD_FAILURE() << unused << ": nothing uses it";
}

} // namespace
} // namespace dravelund
