#include "app/startup/project_context.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "engine/scene/game_object.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace dravelund {
namespace {

class ProjectScopeTest : public GameTest {};

TEST_F(ProjectScopeTest, TheStartUpCopiesTheSdkTemplateThatTheRootScopeHolds) {
    const std::string sdk = *platform::ReadFile(ContentFolder / "Tollwick/root.yaml");
    WriteContent("test/marked_sdk", sdk + "children:\n  Marked: {}\n");
    std::string project = *platform::ReadFile(ContentFolder / "scenes/project.yaml");
    const std::string held = "projectContext: {tollwick: Tollwick/root}";
    ASSERT_NE(project.find(held), project.npos);
    project.replace(project.find(held), held.size(), "projectContext: {tollwick: test/marked_sdk}");
    WriteContent("scenes/project", project);
    Restart();
    Launch();

    const Ref<TollwickSDK::Tollwick> copy = Scenes::FindFirst<TollwickSDK::Tollwick>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetObject().Find("Marked"), nullptr);
    EXPECT_NE(Resolve<ProjectContext>().Tollwick()->GetObject().Find("Marked"), nullptr)
        << "the root scope hands out the context that it was given";
}

} // namespace
} // namespace dravelund
