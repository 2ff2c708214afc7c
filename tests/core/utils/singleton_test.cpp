/*
 * Checks singletons that are components on a game object, plain ones made on first use, and
 * factories registered in a container. Instances are told apart by their addresses.
 */
#include "core/utils/factory.h"
#include "core/utils/singleton.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

class Lighthouse : public Singleton<Lighthouse> {};
class Logbook : public ClassSingleton<Logbook> {
public:
    int Entries = 0;
};
using Singletons = AppTest;

TEST_F(Singletons, TheFirstStaysAndADuplicateDestroysItsObject) {
    const Ref first = GameObject::Create("First").AddComponent<Lighthouse>();
    // Refers to the object and not to the component, because the duplicate is expected to take its
    // whole object with it.
    const Ref second = GameObject::Create("Second").AddComponent<Lighthouse>().GetObject();
    // A frame is run before looking, to let the destruction take effect.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(first, &Lighthouse::GetInstance());

    first->GetObject().Destroy();
    RunFrames();
    // Exists only asks. GetInstance would make a new one here, as the next test shows.
    EXPECT_FALSE(Lighthouse::Exists());
}

TEST_F(Singletons, OneIsMadeWithAWarningWhenNoneIsActive) {
    GameObject& asleep = GameObject::Create("Asleep");
    asleep.SetActive(false);
    // A component on an inactive object does not count as the instance, so GetInstance makes
    // another, named after the class. The second call finds that one and adds no warning.
    asleep.AddComponent<Lighthouse>();
    const Lighthouse& made = Lighthouse::GetInstance();
    EXPECT_EQ(made.Name(), "Lighthouse");
    EXPECT_EQ(&made, &Lighthouse::GetInstance());
    EXPECT_THAT(Logged(LogLevel::Warning), testing::ElementsAre(testing::StartsWith("Creating new instance of")));
}

TEST_F(Singletons, APlainOneIsMadeOnFirstUseAndIsTheSameObjectEverAfter) {
    Logbook& first = Logbook::Instance();
    ++first.Entries;
    EXPECT_EQ(&Logbook::Instance(), &first);
    EXPECT_EQ(Logbook::Instance().Entries, 1);
}

TEST_F(Singletons, AFactoryFollowsTheLifetimeOfWhatItMakes) {
    struct Ticket {};
    for (const auto lifetime : {ServiceLifetime::Singleton, ServiceLifetime::Transient}) {
        ContainerBuilder builder;
        RegisterFactory<Ticket>(builder, lifetime);
        const auto scope = builder.Build();
        auto& factory = scope->Resolve<IFactory<Ticket>>();
        // The two calls return the same object for a singleton and two objects otherwise. Ticket
        // needs no field for this, since two living objects of an empty struct still have
        // different addresses.
        EXPECT_EQ(&factory.Create() == &factory.Create(), lifetime == ServiceLifetime::Singleton);
    }
}

} // namespace
} // namespace dravelund
