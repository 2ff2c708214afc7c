/*
 * Checks two groups that load object templates, one by asset reference and one by location, and a
 * loader that takes a progress callback. The fixture writes one loadable asset, crate; the other
 * names are never written, so loading them fails.
 */
#include "core/utils/asset_groups.h"

#include "engine/scene/template.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

class AssetGroups : public AppTest {
protected:
    AssetGroups() { WriteContent("crate", "children: {}"); }

    const AssetReference Crate{"crate"}, Nothing{"nothing"};
    AssetReferenceGroup<ObjectTemplate> References;
    ResourceLocationGroup<ObjectTemplate> Locations;
};

TEST_F(AssetGroups, ASecondLoadWaitsForTheOneUnderWay) {
    StartRoutine(IgnoreResult(Locations.Load("crate")));
    EXPECT_TRUE(Await(Locations.Load("crate")));
    StartRoutine(IgnoreResult(References.Load(Crate)));
    EXPECT_TRUE(Await(References.Load(Crate)));

    // The handle is released behind the group's back, so the group later meets one invalid handle
    // and warns once. Nothing was never loaded, and releasing it adds no second warning.
    Crate.OperationHandle().Release();
    References.Release(Nothing);
    References.ReleaseAll();
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Handle is invalid"));
    EXPECT_TRUE(Await(References.Load(Crate)));
}

TEST_F(AssetGroups, AFailureReachesEveryLaterLoad) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(Await(References.Load(Nothing)), Error);
        EXPECT_THROW(Await(Locations.Load("nowhere")), Error);
    }
    // Each name was loaded twice and threw twice, yet it was logged only once.
    EXPECT_THAT(TakeErrors(), ElementsAre("Load failed: nothing", "Load failed: nowhere"));
}

TEST_F(AssetGroups, TheLoaderReportsProgressOnlyWhileItWaits) {
    AssetLoader loader;
    std::vector<float> reports;
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_TRUE(Await(loader.Load(Crate, [&](float done) { reports.push_back(done); })));
    // One report for two loads: the second finds the asset already loaded and has no wait to
    // report.
    EXPECT_THAT(reports, ElementsAre(0));
    EXPECT_FALSE(Await(loader.Load(Nothing)));
    loader.Release(Crate);
    EXPECT_THROW(loader.Release(Crate), Error);
}

} // namespace
} // namespace dravelund
