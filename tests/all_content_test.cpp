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

} // namespace
} // namespace dravelund
