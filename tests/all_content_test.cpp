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
        .Roots =
            {
                "art/_defs",             // What every drawing may draw.
                "art/pictures/icon",     // The application's icon, which the build cooks.
                "scenes/gallery",        // The interface's showroom, and the developer's game scene: opened by
                "scenes/game_developer", // name, from no menu.
            },
    };
    for (const std::string& unused : use.FindUnused())
        ADD_FAILURE() << unused << ": nothing uses it";
}

} // namespace
} // namespace dravelund
