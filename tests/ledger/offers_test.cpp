/*
 * Drives the systems that turn level-up, artefact and chest events into offers on the interface,
 * and answers those offers as the panels would. An event published into the scenario world is
 * handled when the system list runs, and an offer then appears as a component in the interface's
 * world, holding an action for each card and a callback for when the choice is over. A test must
 * run the action first and the callback after it, since the callback lets the next offer, the next
 * stage or the unpausing follow. Most tests use a hero stripped of abilities and a small set of
 * items; the last one plays the whole path through a portal on a real stage.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/globals_invoker.h"
#include "engine/content/content.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/stats/stat_components.h"
#include "ledger/offers/field_cover.h"
#include "ledger/offers/offer_systems.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "scenario/scenario_events.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/widgets/shutter.h"
#include "support/actors_test.h"
#include "support/stage_test.h"
#include "support/storage_test.h"
#include "ui/run/shutter_cover.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The run's shutter, unless the test holds the cover open and shuts it itself.
class HeldCover : public FieldCover {
public:
    // While not held, the request passes on to the real shutter. While held, the callback is
    // stored together with the listener's lifetime, so calling Shut after the listener is gone
    // does nothing. A further request replaces the stored one.
    void Close(const Owner& listener, std::function<void()> shut) const override {
        if (!Held) return ShutterCover().Close(listener, std::move(shut));
        Shut = [life = listener.GetLifetime(), shut = std::move(shut)] {
            if (life) shut();
        };
    }

    // Read at the moment the cover is asked to close, so a test sets it before it asks for the
    // offer.
    bool Held = false;
    // Set by a held cover that was asked to close.
    mutable std::function<void()> Shut;
};

// The offer systems in a scenario world of their own, for a hero with nothing, whose cards the test answers.
class Offers : public WithStorage<ActorsTest> {
protected:
    // An item made with "like" takes the fields of the other and overrides some. bolt, ring and
    // cup have a second level, and ~ ends the chain there. The extra life has chance 0 in config
    // and 1 in lucky, which takes the luck out of both, while full leaves one slot for abilities
    // and one for artefacts.
    Offers() {
        WriteContent("offers", R"(
count: {type: AdditionalLifeAbilityLogic}
_about: {type: AbilityDescriptionSo, nameKey: ability.hare.name, descriptionKey: ability.hare.description,
         icon: art/icons/passives/hare, maxLevel: 2}
bolt_about: {like: _about}
bolt: {type: AbilityData, abilityId: bolt, abilityDescriptionData: bolt_about, level: 1, logic: count,
       useCooldown: false, upgradeData: bolt2}
bolt2: {like: bolt, level: 2, upgradeData: ~}
spark_about: {like: _about}
spark: {like: bolt, abilityId: spark, abilityDescriptionData: spark_about, upgradeData: ~}
flare_about: {like: _about}
flare: {like: spark, abilityId: flare, abilityDescriptionData: flare_about}
calm_about: {like: _about}
calm: {like: spark, abilityId: calm, abilityDescriptionData: calm_about, abilityType: Passive}
mend_about: {like: _about}
mend: {like: spark, abilityId: mend, abilityDescriptionData: mend_about, logic: {type: RestoringHealthAbilityLogic}}
life_about: {like: _about}
life: {like: spark, abilityId: life, abilityDescriptionData: life_about}

ring: {type: ArtefactData, artefactId: ring, artefactDescription: {}, upgradeData: ring2}
ring2: {like: ring, level: 2, upgradeData: ~}
cup: {like: ring, artefactId: cup, upgradeData: cup2}
cup2: {like: cup, level: 2, upgradeData: ~}
amulet: {like: ring, artefactId: amulet, upgradeData: ~}
dice: {like: amulet, artefactId: dice}
key: {like: amulet, artefactId: key}
lamp: {like: amulet, artefactId: lamp}

config: {type: LevelUpConfig, sharedAbilities: [], artefacts: [], restoringHealthAbility: mend,
         additionalLiveAbility: life, additionalLiveAbilityGetChance: 0}
full: {like: config, maxAbilitiesCount: 1, maxArtefactsCount: 1}
lucky: {like: config, additionalLiveAbilityGetChance: 1}
)");
        // A copy is walked, so Unequip may change the hero's own inventory during the loop.
        const InventoryComponent starting = Hero.Get<InventoryComponent>();
        for (const Entity ability : starting.Abilities)
            ability.Get<AbilityComponent>().AbilityDataRef->Unequip(Hero, ability);
        Configure("config");

        // Everything is injected before Init. The one-frame entries stand after the handlers, so
        // an event is seen by them before it is cleared, and the next update does not handle it
        // again.
        _scenario.emplace(*Scenario);
        _scenario->Inject<const FieldCover>(Cover);
        InjectRun(*_scenario);
        _scenario->Inject(Storage())
            .Add<GlobalsInvoker>()
            .Add<HandleGivePlayerNormalUpgradesEventSystem>()
            .Add<HandleGivePlayerArtefactEventSystem>()
            .Add<HandleGivePlayerDropChestEventSystem>()
            .OneFrame<GivePlayerNormalUpgradesEvent>()
            .OneFrame<GivePlayerArtefactEvent>()
            .OneFrame<GivePlayerDropChestEvent>();
        _scenario->Init();
        // Counts how often the game is paused, which tells one long pause from several short ones
        // with the same end state.
        Clock->PauseGameEvent.Subscribe(this, [this] { ++Pauses; });
    }

    void Configure(const std::string& config, std::vector<std::string> abilities = {},
                   std::vector<std::string> artefacts = {}, int options = 3) const {
        LevelUpConfigurationComponent& offers = Hero.Get<LevelUpConfigurationComponent>();
        // Assigns the whole component, so both pools start empty at each call and nothing remains
        // from an earlier configuration.
        offers = {.LevelUpConfig = Content::Load<LevelUpConfig>("offers/" + config), .LevelUpOptionsCount = options};
        for (const std::string& ability : abilities)
            offers.AbilitiesPool->push_back(Ability(ability));
        for (const std::string& artefact : artefacts)
            offers.ArtefactsPool->push_back(Artefact(artefact));
    }

    static AssetRef<AbilityData> Ability(const std::string& name) {
        return Content::Load<AbilityData>("offers/" + name);
    }
    static AssetRef<ArtefactData> Artefact(const std::string& name) {
        return Content::Load<ArtefactData>("offers/" + name);
    }
    // Equips the item directly, without an offer and without touching the pools.
    void Give(const std::string& item) const { Content::Load<BaseItemData>("offers/" + item)->Equip(Hero); }

    // Publishes the events, and runs the scenario world's update in which they are seen.
    template <class Event>
    void Ask(int times = 1, Event event = {}) {
        // Ask with 2 queues two events ahead of a single Run, as when a hero gains two levels in
        // one update.
        for (int i = 0; i < times; ++i)
            Globals<Event>::Publish(*Scenario, event);
        _scenario->Run();
    }

    // The names of the items on offer, in order, as "bolt2".
    static std::vector<std::string> Cards(const UpgradeActions& offer) {
        std::vector<std::string> names;
        for (const auto& [item, action] : offer) {
            // An item that is not an ability is taken to be an artefact. Level 1 goes without a
            // number, and an artefact of a higher level is marked "2", the highest these offers
            // have.
            if (const auto ability = item.As<AbilityData>())
                names.push_back(ability->AbilityId() + (ability->Level() > 1 ? std::to_string(ability->Level()) : ""));
            else
                names.push_back(item.As<ArtefactData>()->ArtefactId() +
                                (item.As<ArtefactData>()->Level() > 1 ? "2" : ""));
        }
        return names;
    }

    // The level-up offer on screen. Fails when there is not exactly one.
    StartNormalUpgradesProcessEvent& LevelUpOffer() {
        // The reference returned points into the offer's entity, so it is to be read before Choose
        // destroys that entity.
        Filter<StartNormalUpgradesProcessEvent> shown(*Gui);
        EXPECT_EQ(shown.Count(), 1);
        return shown.EntityAt(0).Get<StartNormalUpgradesProcessEvent>();
    }
    bool IsShown() { return !Filter<StartNormalUpgradesProcessEvent>(*Gui).IsEmpty(); }

    // Takes the named card of the offer on screen, as the panel would, and closes it.
    void Choose(const std::string& card) {
        const Entity shown = Filter<StartNormalUpgradesProcessEvent>(*Gui).EntityAt(0);
        // A copy, as the offer must outlive its entity, which is destroyed next.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const StartNormalUpgradesProcessEvent offer = shown.Get<StartNormalUpgradesProcessEvent>();
        // The offer leaves the screen before its callback runs, so what LevelUpOffer finds after
        // the two frames is the following offer and not this one.
        shown.Destroy();
        // A name that is not among the cards takes nothing, and the offer is closed all the same.
        for (const auto& [item, action] : offer.UpgradeActions)
            if (Cards({{item, action}}).at(0) == card) action();
        offer.OnProcessFinishedCallback();
        RunFrames(2);
    }

    std::vector<std::string> Carried() const {
        std::vector<std::string> names;
        for (const Entity ability : Hero.Get<InventoryComponent>().Abilities)
            names.push_back(Cards({{ability.Get<AbilityComponent>().AbilityDataRef, {}}}).at(0));
        return names;
    }

    int Pauses = 0;
    HeldCover Cover;
    // Declared after Cover, so the systems are destroyed before the cover that was injected into
    // them.
    std::optional<SystemList> _scenario;
};

TEST_F(Offers, TheLevelUpsOfOneUpdateAreOfferedInTurnBehindOnePause) {
    Give("bolt");
    Configure("config", {"spark"});
    Ask<GivePlayerNormalUpgradesEvent>(2);
    EXPECT_TRUE(Clock->IsPaused());
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), UnorderedElementsAre("bolt2", "spark"));

    Choose("spark");
    // The second offer is put together after the first choice and not when the events came in:
    // spark was a card in the first and is missing here.
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), ElementsAre("bolt2")) << "spark has left the pool";
    EXPECT_TRUE(Clock->IsPaused());
    Choose("bolt2");
    EXPECT_THAT(Carried(), ElementsAre("bolt2", "spark"));
    EXPECT_FALSE(Clock->IsPaused());
    EXPECT_EQ(Pauses, 1);

    // bolt is at level 2, spark has no further level and the pool is empty. With no card to show,
    // the offer is skipped and must not leave the clock paused.
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_FALSE(IsShown()) << "nothing is left to offer";
    EXPECT_FALSE(Clock->IsPaused());
}

TEST_F(Offers, AHeroThatDiesWhileChoosingLeavesTheRunUnpausedAndTheRestUnoffered) {
    Give("bolt");
    Ask<GivePlayerNormalUpgradesEvent>(2);
    // Copied out because its actions and callback are called after the hero is destroyed; they
    // have to cope with a dead hero.
    const StartNormalUpgradesProcessEvent offer = LevelUpOffer();
    Hero.Destroy();
    for (const auto& [item, take] : offer.UpgradeActions)
        take();
    offer.OnProcessFinishedCallback();
    RunFrames(2);
    EXPECT_FALSE(Clock->IsPaused());
    // The first offer's entity was not destroyed here, so a count of 1 means that no second offer
    // was added.
    EXPECT_EQ(Filter<StartNormalUpgradesProcessEvent>(*Gui).Count(), 1);
}

TEST_F(Offers, AnAbilityThatThePoolListsTwiceIsOfferedOnce) {
    // Four cards are allowed and the pool has three entries, so the card limit is not what keeps
    // the second spark out.
    Configure("config", {"spark", "flare", "spark"}, {}, 4);
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), UnorderedElementsAre("spark", "flare"));
    Choose("spark");
    EXPECT_FALSE(Clock->IsPaused());
}

// Whatever levels of it the pool lists, an ability the hero holds comes back only as its next level.
TEST_F(Offers, AnAbilityTheHeroHoldsIsOfferedOnlyAsItsNextLevel) {
    Give("bolt");
    // bolt2 can come from the pool and as the upgrade of the bolt held, and still makes one card.
    // The pool's bolt makes none.
    Configure("config", {"bolt", "bolt2", "spark"}, {}, 4);
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), UnorderedElementsAre("bolt2", "spark"));
    Choose("bolt2");
    EXPECT_THAT(Carried(), ElementsAre("bolt2"));
}

TEST_F(Offers, PassivesAreOfferedOnlyToAHeroWithThreeActiveAbilities) {
    Give("bolt");
    Give("spark");
    // Five cards would have room for every candidate, so calm is missing because of the rule and
    // not for lack of space. bolt and spark make two active abilities, and taking flare makes the
    // third.
    Configure("config", {"calm", "flare"}, {}, 5);
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), UnorderedElementsAre("bolt2", "flare"));
    Choose("flare");

    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), UnorderedElementsAre("bolt2", "calm"));
}

TEST_F(Offers, AHeroWithNoFreeSlotGetsUpgradesAndTheHealOnlyWhenBadlyHurt) {
    Give("bolt");
    // The one ability slot is taken by bolt, so spark stays out although it is in the pool.
    Configure("full", {"spark"});
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), ElementsAre("bolt2"));
    Choose("bolt2");

    HealthOf(Hero) = 24;
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), ElementsAre("mend")) << "bolt is at its last level";
    Choose("mend");
    EXPECT_EQ(HealthOf(Hero), Hero.Get<MaxHealthComponent>().GetClampedValue());

    // Health is even lower than the 24 that brought the heal before, so what holds it back is that
    // it was already taken.
    HealthOf(Hero) = 1;
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_FALSE(IsShown()) << "the heal comes once";
    EXPECT_FALSE(Clock->IsPaused());
}

TEST_F(Offers, TheExtraLifeTakesTheFirstCardWhenAllAreFilledAndComesOnce) {
    Give("bolt");
    // The chance is 1, so the unfinished tutorial is what keeps the extra life out of this first
    // offer.
    Configure("lucky", {}, {}, 1);
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), ElementsAre("bolt2")) << "not before the tutorial is done";
    Choose("bolt2");

    Storage().User().Data().TutorialProgressionData.DidFinishTutorialGame = true;
    // With a single card, spark alone would fill the offer, and the extra life takes its place.
    Configure("lucky", {"spark"}, {}, 1);
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), ElementsAre("life"));
    Choose("life");
    EXPECT_EQ(Hero.Get<LivesComponent>().Lives, 1);

    // Three cards leave two free beside spark, so the extra life is not missing for want of room.
    Configure("lucky", {"spark"}, {}, 3);
    Ask<GivePlayerNormalUpgradesEvent>();
    EXPECT_THAT(Cards(LevelUpOffer().UpgradeActions), ElementsAre("spark")) << "the hero has had it";
}

// Adds a real shutter to the offers, as the artefact cards are shown only once the field is
// covered.
class ArtefactOffers : public Offers {
protected:
    ArtefactOffers() : TheShutter(Instantiate(LoadTemplate<Shutter>("presentation/shutter"))) {}

    // Asks for the cards, and waits for the shutter to cover the field.
    ShowCardPanelEvent* Deal() {
        Ask<GivePlayerArtefactEvent>();
        EXPECT_TRUE(Clock->IsPaused());
        // Ends on either outcome, the panel or the request for the next stage, and gives up after
        // two seconds. The null returned without a panel is how a test sees that no cards were
        // dealt. The pointer leads into the panel's entity.
        RunUntil([&] { return !Filter<ShowCardPanelEvent>(*Gui).IsEmpty() || NextStageAsked(); }, 2);
        Filter<ShowCardPanelEvent> shown(*Gui);
        return shown.IsEmpty() ? nullptr : &shown.EntityAt(0).Get<ShowCardPanelEvent>();
    }

    bool NextStageAsked() {
        // Asking also runs one update of the scenario systems, so the call moves the run forward
        // and is more than a look.
        _scenario->Run();
        return !Filter<LoadNextStageEvent>(*Scenario).IsEmpty();
    }

    Ref<Shutter> TheShutter;

    std::vector<std::string> CarriedArtefacts() const {
        std::vector<std::string> names;
        for (const Entity artefact : Hero.Get<InventoryComponent>().Artefacts)
            names.push_back(Cards({{artefact.Get<ArtefactComponent>().ArtefactDataRef, {}}}).at(0));
        return names;
    }
};

TEST_F(ArtefactOffers, BothDrawsOfAFreshHeroAreNewArtefactsAndTheNextStageFollowsTheChoice) {
    // Two draws of three from five artefacts must share at least one, so a redraw is not limited
    // to artefacts missing from the first draw.
    Configure("config", {}, {"ring", "cup", "amulet", "dice", "key"});
    ShowCardPanelEvent* panel = Deal();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Cards(panel->UpgradeActions).size(), 3u);
    EXPECT_EQ(Cards(panel->DrawNewUpgradeActions).size(), 3u);
    // Showing the cards does not ask for the next stage yet; that has to wait for the callback
    // below.
    EXPECT_FALSE(NextStageAsked());

    // Copies the card and its action, so both remain usable once the panel has closed.
    const auto [chosen, take] = *panel->DrawNewUpgradeActions.begin();
    take();
    panel->OnProcessFinishedCallback();
    RunFrames(2);
    EXPECT_THAT(CarriedArtefacts(), ElementsAre(Cards({{chosen, {}}}).at(0)));
    EXPECT_TRUE(NextStageAsked());
    EXPECT_FALSE(Clock->IsPaused());
}

TEST_F(ArtefactOffers, UpgradesFillOnlyTheFirstDrawAndATwiceListedCandidateIsDealtOnce) {
    Give("ring");
    Give("cup");
    // ring2 is in the pool and is also the upgrade of the ring held, while cup2 is an upgrade
    // only. That is why the second draw keeps ring2 and lacks cup2.
    Configure("config", {}, {"ring2", "lamp", "lamp"}, 5);
    ShowCardPanelEvent* panel = Deal();
    ASSERT_TRUE(panel);
    EXPECT_THAT(Cards(panel->UpgradeActions), UnorderedElementsAre("ring2", "cup2", "lamp"));
    EXPECT_THAT(Cards(panel->DrawNewUpgradeActions), UnorderedElementsAre("ring2", "lamp"));

    panel->UpgradeActions.At(Artefact("ring2"))();
    panel->OnProcessFinishedCallback();
    RunFrames(2);
    // The upgrade takes the place of ring in the inventory, ahead of cup, instead of being added
    // at the end.
    EXPECT_THAT(CarriedArtefacts(), ElementsAre("ring2", "cup"));
    EXPECT_THAT(*Hero.Get<LevelUpConfigurationComponent>().ArtefactsPool,
                ElementsAre(Artefact("lamp"), Artefact("lamp")));
}

TEST_F(ArtefactOffers, AHeroWithFullSlotsAndNothingToUpgradeGoesStraightOn) {
    Give("amulet");
    // amulet fills the one slot and has no next level, and dice would need a slot of its own.
    Configure("full", {}, {"dice"});
    EXPECT_EQ(Deal(), nullptr);
    EXPECT_TRUE(NextStageAsked());
    EXPECT_FALSE(Clock->IsPaused());
}

TEST_F(ArtefactOffers, AHeroWithAFullHandOfTheGamesArtefactsIsOfferedTheirUpgradesAndNoRedraw) {
    LevelUpConfigurationComponent& offers = Hero.Get<LevelUpConfigurationComponent>();
    offers.LevelUpConfig = Content::Load<LevelUpConfig>("scenarios/level_up");
    offers.ArtefactsPool = SharedList(offers.LevelUpConfig->Artefacts);
    // Equips the first artefacts of the pool up to the limit, without removing them from it. No
    // slot is left for a new artefact, so the cards can only be upgrades, and the redraw, which
    // takes no upgrades of its own, has nothing to show.
    for (int carried = 0; carried < offers.LevelUpConfig->MaxArtefactsCount; ++carried)
        offers.ArtefactsPool->at(static_cast<std::size_t>(carried))->Equip(Hero);
    ShowCardPanelEvent* panel = Deal();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->UpgradeActions.size(), 3u);
    for (const auto& [item, action] : panel->UpgradeActions)
        EXPECT_EQ(item.As<ArtefactData>()->Level(), 2);
    EXPECT_THAT(panel->DrawNewUpgradeActions, IsEmpty());
}

TEST_F(ArtefactOffers, AShutterThatNeverClosesHoldsTheRunOnlyAWhile) {
    // An inactive shutter does not finish closing, so the wait has to end by its time limit.
    TheShutter->GetObject().SetActive(false);
    Ask<GivePlayerArtefactEvent>();
    RunSeconds(2);
    EXPECT_FALSE(NextStageAsked());
    // Two seconds are within the limit of 3, and with these 1.5 it is passed. The run then goes on
    // to the next stage and is unpaused.
    RunSeconds(1.5);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("The shutter did not close in 3 seconds")));
    EXPECT_TRUE(NextStageAsked());
    EXPECT_FALSE(Clock->IsPaused());
}

TEST_F(ArtefactOffers, TheCardsWaitUntilTheFieldsCoverIsShut) {
    Configure("config", {}, {"ring", "cup"});
    const auto dealt = [&] { return !Filter<ShowCardPanelEvent>(*Gui).IsEmpty(); };
    Cover.Held = true;
    Ask<GivePlayerArtefactEvent>();
    // Stays well inside the 3 seconds after which the wait would be given up, so the missing cards
    // are due to the open cover. The empty error list at the end confirms that the limit was not
    // reached.
    RunSeconds(1);
    ASSERT_TRUE(Cover.Shut) << "the offers asked the cover to close";
    EXPECT_FALSE(dealt());
    Cover.Shut();
    RunFrames(2);
    EXPECT_TRUE(dealt());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Offers, EachChestOfAnUpdateGoesToTheInterfaceInTurn) {
    // This event waits in the world until Ask publishes the second and runs the update, so both
    // are handled in one go. The counts 1 and 2 show that they keep the order of publishing.
    Globals<GivePlayerDropChestEvent>::Publish(*Scenario, {{}, 1});
    Ask<GivePlayerDropChestEvent>(1, {{}, 2});
    std::vector<int> counts;
    for (auto [entity, chest] : Filter<StartGiveDropChestEvent>(*Gui))
        counts.push_back(chest.GetRewardsCount);
    EXPECT_THAT(counts, ElementsAre(1, 2));
}

// The real stage, whose portal shows the artefact cards behind its shutter.
class OffersOnStage : public StageTest {};

TEST_F(OffersOnStage, TheArtefactChosenAtThePortalGoesWithTheHeroToTheNextStage) {
    WriteContent("cards", R"(
ring: {type: ArtefactData, artefactId: ring, artefactDescription: {}, baseModifiers: [{type: ForceModifierData, value: 10}]}
config: {type: LevelUpConfig, sharedAbilities: [], artefacts: []}
)");
    StartStage();
    // Kept as a handle to the first stage's hero, so that its end can be told from the arrival of
    // the next one.
    const Entity leaving = Hero();
    // The pool holds one artefact and the configuration adds none, so exactly one card can be
    // dealt.
    leaving.Set(LevelUpConfigurationComponent{.ArtefactsPool = {Content::Load<ArtefactData>("cards/ring")},
                                              .LevelUpConfig = Content::Load<LevelUpConfig>("cards/config")});
    Globals<GivePlayerArtefactEvent>::Publish(WorldProvider::ScenarioWorld());
    const auto shown = [] { return Filter<ShowCardPanelEvent>(WorldProvider::GuiWorld()); };
    RunUntil([&] { return !shown().IsEmpty(); }, 5);
    // A copy, since the callback sends the run on to the next stage and the panel's entity need
    // not outlast that.
    const ShowCardPanelEvent panel = shown().EntityAt(0).Get<ShowCardPanelEvent>();
    ASSERT_EQ(panel.UpgradeActions.size(), 1u);
    panel.UpgradeActions.begin()->second();
    panel.OnProcessFinishedCallback();

    // Both conditions are needed: until the old hero is dead, Hero() may still return it, and
    // right after that there may be no living hero yet.
    RunUntil([&] { return leaving.IsDead() && Hero().IsAlive(); }, 10);
    EXPECT_EQ(GameProgressionTracker::GetInstance().GameProgression.GetStageIndex(), 1);
    const std::vector<Entity>& artefacts = Hero().Get<InventoryComponent>().Artefacts;
    ASSERT_EQ(artefacts.size(), 1u);
    EXPECT_EQ(artefacts[0].Get<ArtefactComponent>().ArtefactDataRef, Content::Load<ArtefactData>("cards/ring"));
    EXPECT_FALSE(TimeTracker::Instance()->IsPaused());
}

} // namespace
} // namespace dravelund
