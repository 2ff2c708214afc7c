/*
 * Builds containers from registrations and checks who makes a service, who shares it and when it
 * ends: a child scope takes the till from its parent but makes a stall of its own. The second test
 * reads the errors for a service nobody registered and for two that need each other.
 */
#include "engine/container/container.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::HasSubstr;

struct Price {
    int Amount;
};

struct ITill {
    virtual ~ITill() = default;
    virtual int Amount() const = 0;
};

// The interface is not its first base, so the pointers differ.
struct Till : Owner, ITill {
    explicit Till(const Price& price) : _price(price) {}
    int Amount() const override { return _price.Amount; }
    const Price& _price;
};

struct Stall {
    Stall(ITill& till, Container& container) : Own(till), MadeBy(container) {}
    ITill& Own;
    Container& MadeBy;
};

struct Hen;
struct Egg {
    explicit Egg(Hen&) {}
};
struct Hen {
    explicit Hen(Egg&) {}
};

TEST(Container, AChildScopeBuildsOnItsParent) {
    // Till keeps only a reference to its price, so both prices are declared ahead of the
    // containers and outlive them.
    Price special{3}, usual{5};
    ContainerBuilder rootBuilder;
    rootBuilder.RegisterInstance(usual);
    // The parameter wins over the registered price, so the till says 3 and not 5.
    rootBuilder.Register<ITill, Till>().WithParameter(special);
    rootBuilder.Register<Stall>(ServiceLifetime::Scoped);
    const auto root = rootBuilder.Build();
    auto child = ContainerBuilder().Build(root.get());

    Ref<Stall> stall;
    child->Inject(stall);
    EXPECT_EQ(stall->Own.Amount(), 3);
    EXPECT_EQ(&stall->Own, &root->Resolve<ITill>());
    EXPECT_EQ(&stall->MadeBy, child.get());
    EXPECT_NE(stall, &root->Resolve<Stall>());

    // Dispose leaves the stall where it was and still resolvable; the Ref empties once the child
    // itself is destroyed.
    child->Dispose();
    EXPECT_EQ(stall, &child->Resolve<Stall>());
    child.reset();
    EXPECT_FALSE(stall);

    const Lifetime till = static_cast<Till&>(root->Resolve<ITill>()).GetLifetime();
    root->Dispose();
    EXPECT_FALSE(till);
}

TEST(Container, SaysWhatIsMissingOrCircular) {
    ContainerBuilder builder;
    builder.Register<Stall>();
    builder.Register<Egg>();
    builder.Register<Hen>();
    const auto container = builder.Build();
    EXPECT_THAT(ErrorOf([&] { container->Resolve<Stall>(); }),
                testing::ContainsRegex("ITill is not registered.*Stall needs it"));
    EXPECT_THAT(ErrorOf([&] { container->Resolve<Egg>(); }), HasSubstr("Egg needs itself"));
}

} // namespace
} // namespace dravelund
