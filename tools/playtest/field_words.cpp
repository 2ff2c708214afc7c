#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "core/utils/pool_container.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/projectiles/decoy_view.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/base_item_data.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/statistics_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "ledger/achievements/achievement_notifications.h"
#include "platform/files.h"
#include "playtest/arguments.h"
#include "playtest/bot.h"
#include "playtest/sight.h"
#include "scenario/stage_events/notification_data.h"
#include "shell/widgets/gui_timer.h"
#include "ui/run/hud/hud_panels.h"

#include <map>

// Playing a run, and how its hero is doing.
namespace dravelund::playtest {
namespace {

constexpr double DefaultLimit = 300;
constexpr int FramesBetweenLooks = 30;
constexpr double Overtime = 20; // What a play answers may keep it from the joystick so much longer.

// Reading must not add the component, as Get would.
template <class T>
T Read(Entity hero) {
    const T* component = hero.IsAlive() ? hero.TryGet<T>() : nullptr;
    return component ? *component : T();
}

Objection JudgeHero(Session& game, const Node& wanted) {
    if (wanted.AsMap().empty()) wanted.Fail("give alive, level, kills, coins or hurt");
    AllowOnly(wanted, {"alive", "level", "kills", "coins", "hurt"});
    const Entity hero = game.IsRunning() && WorldProvider::Exists() ? WorldProvider::Hero() : Entity();
    // The hero's entity is made a frame or two before its health is given: until then it is neither alive nor dead.
    if (hero.IsNull() || !hero.IsAlive() || !hero.TryGet<HealthComponent>() ||
        Read<MaxHealthComponent>(hero).GetClampedValue() <= 0)
        return "there is no hero";

    const bool isAlive = Read<HealthComponent>(hero).CurrentHealth > 0;
    const int level = Read<ExperienceComponent>(hero).CurrentLevel, kills = Read<KillCountComponent>(hero).KillCount;
    // Whole coins, as the HUD and the run's record count them.
    const int coins = FloorToInt(Read<CollectedCoinsComponent>(hero).Amount);
    const float health = Read<HealthComponent>(hero).CurrentHealth;
    const bool isHurt = health < Read<MaxHealthComponent>(hero).GetClampedValue();
    if (isAlive == ValueOr(wanted, "alive", isAlive) && level >= ValueOr(wanted, "level", 0) &&
        kills >= ValueOr(wanted, "kills", 0) && coins >= ValueOr(wanted, "coins", 0) &&
        isHurt == ValueOr(wanted, "hurt", isHurt))
        return std::nullopt;
    return Format("the hero is {0}, at level {1} with {2} kills, {3} coins and {4} health", isAlive ? "alive" : "dead",
                  level, kills, coins, health);
}

template <class Stat>
float StatOf(Entity hero) {
    const Stat* stat = hero.TryGet<Stat>();
    return stat ? stat->GetClampedValue() : 0;
}

// The hero's stats, each between its two bounds.
Objection JudgeStats(Session& game, const Node& wanted) {
    static const std::map<std::string, float (*)(Entity), std::less<>> readers{
        {"maxHealth", StatOf<MaxHealthComponent>},
        {"force", StatOf<ForceComponent>},
        {"cooldown", StatOf<CooldownComponent>},
        {"speed", StatOf<SpeedComponent>},
        {"criticalHitChance", StatOf<CriticalHitChanceComponent>},
        {"criticalHitDamage", StatOf<CriticalHitDamageMultiplierComponent>},
        {"killChance", StatOf<KillChanceComponent>},
        {"vampirism", StatOf<VampirismComponent>},
    };
    const Entity hero = game.IsRunning() && WorldProvider::Exists() ? WorldProvider::Hero() : Entity();
    // The hero's entity is made a frame or two before its health is given: until then it is neither alive nor dead.
    if (hero.IsNull() || !hero.IsAlive() || !hero.TryGet<HealthComponent>() ||
        Read<MaxHealthComponent>(hero).GetClampedValue() <= 0)
        return "there is no hero";
    for (const Node& bounds : wanted.AsMap()) {
        const auto reader = readers.find(bounds.Key);
        if (reader == readers.end()) bounds.Fail("the hero has no stat called \"{0}\"", bounds.Key);
        const Vec2 range = As<Vec2>(bounds);
        if (const float value = reader->second(hero); value < range.x || value > range.y)
            return Format("the hero's {0} is {1}, not between {2} and {3}", bounds.Key, value, range.x, range.y);
    }
    return std::nullopt;
}

template <class... Marks>
int CountInGameWorld() {
    int count = 0;
    ((count += static_cast<int>(Filter<Marks>(WorldProvider::GameWorld()).Entities().size())), ...);
    return count;
}

// What abilities leave behind: shots, zones and summons, pooled objects that no entity holds, and their sounds.
Objection JudgeSettled(Session& game, const Node& wanted) {
    const bool settled = As<bool>(wanted);
    std::vector<std::string> left;
    if (game.IsRunning() && WorldProvider::Exists()) {
        if (const int count = CountInGameWorld<ProjectileComponent, TurretEntityComponent, CloneEntityComponent,
                                               CombatDroneEntityComponent>())
            left.push_back(Format("{0} shots and summons", count));
        std::map<const PoolContainer*, int> held;
        for (const Entity entity :
             Filter<ReturnToPullOnEntityDestructionComponent>(WorldProvider::GameWorld()).Entities())
            ++held[entity.Get<ReturnToPullOnEntityDestructionComponent>().PoolContainer.Get()];
        for (const Ref<PoolContainer>& pool : Scenes::FindAll<PoolContainer>())
            if (const int stray = pool->Taken() - held[pool.Get()]; stray > 0)
                left.push_back(Format("{0} objects of {1} that nothing holds", stray, pool->GetObject().Name()));
    }
    if (const auto decoys = Scenes::FindAll<DecoyView>(); !decoys.empty())
        left.push_back(Format("{0} decoys", decoys.size()));
    int sounds = 0;
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>())
        sounds += source->IsPlaying() && source->Output && source->Output->Name() == "Abilities";
    if (sounds > 0) left.push_back(Format("{0} sounds of abilities", sounds));

    if (left.empty() == settled) return std::nullopt;
    return left.empty() ? "nothing is left over" : "left over: " + Join(left, ", ");
}

bool HeroStands(Session& game) {
    const Entity hero = game.IsRunning() && WorldProvider::Exists() ? WorldProvider::Hero() : Entity();
    return !hero.IsDead() && hero.TryGet<HealthComponent>() && Read<HealthComponent>(hero).CurrentHealth > 0;
}

void MakeWhole(Entity hero) {
    hero.Get<HealthComponent>().CurrentHealth = hero.Get<MaxHealthComponent>().GetClampedValue();
}

// For a script that must see a boss's attacks, whatever the hero has become by then.
void SpareBosses() {
    if (!WorldProvider::Exists()) return;
    for (auto [boss, health, maxHealth] :
         Filter<BossTag, HealthComponent, MaxHealthComponent>(WorldProvider::GameWorld()))
        if (health.CurrentHealth > 0) health.CurrentHealth = maxHealth.GetClampedValue();
}

// What a play answers on its way, tapped as a `tap` step taps: once it has come to rest where a finger would work it.
// It looks now and then, and in every frame while what it found still moves.
class Answers {
public:
    explicit Answers(std::vector<std::string> targets) : _targets(std::move(targets)) {}

    // Where to tap now, if anywhere.
    std::optional<Vec2> Look(int frame) {
        if (!_moving && frame % FramesBetweenLooks != 0) return std::nullopt;
        const std::optional<Vec2> found = FindReachable(_targets);
        const bool still = found && _moving && Length(*found - *_moving) < StillInPixels;
        _moving = still ? std::nullopt : found;
        return still ? found : std::nullopt;
    }

private:
    std::vector<std::string> _targets;
    std::optional<Vec2> _moving; // Where it was at the last look, until it comes to rest.
};

void Play(Script& script, const Node& step) {
    AllowOnly(step, {"seconds", "until", "within", "tapping", "reckless", "sturdy", "spare"});
    Session& game = script.Game;
    const Node* until = step.Find("until");
    if (until && step.Find("seconds")) step.Fail("give `seconds` or `until`, not both");
    const double seconds =
        until ? ValueOr(step, "within", DefaultLimit) : As<double>(step.IsMap() ? Required(step, "seconds") : step);
    // Half a frame short, so that rounding never decides whether there is one more.
    const double end = game.Clock().Seconds() + seconds - 0.5 / DefaultFrameRate;
    // Like a player, the bot takes what a level-up or a chest holds out: all of the opening offer, else a card.
    auto tapping = ValueOr(step, "tapping", std::vector<std::string>());
    tapping.insert(tapping.end(), {"Take All", "Elements/common", "Elements/uncommon", "Elements/rare",
                                   "Elements/legendary", "drop_chest/Root/Continue"});
    Answers answers(std::move(tapping));

    Bot bot(step.IsMap() && ValueOr(step, "reckless", false));
    const bool sturdy = step.IsMap() && ValueOr(step, "sturdy", false);
    const bool spare = step.IsMap() && ValueOr(step, "spare", false);
    const bool heroStood = HeroStands(game);
    const Session::Waiting waiting(game);
    // Made whole before each of the play's frames, the taps' too.
    const Owner sparing;
    if (spare) game.BeforeFrame.Subscribe(&sparing, SpareBosses);
    // A hero who falls before the bot's first move was there to play with all the same.
    const auto fellMeanwhile = [&] { return heroStood && !HeroStands(game); };
    // When what the play answers has stood over the joystick all its time, it goes on answering until the bot has
    // had the hero in hand, so that a play never passes by without playing.
    const auto isOver = [&] {
        if (until) return !script.Judge(*until);
        const double now = game.Clock().Seconds();
        return now >= end && (bot.HasSteered() || fellMeanwhile() || now >= end + Overtime);
    };
    for (int frame = 0; !isOver(); ++frame) {
        if (!game.IsRunning()) step.Fail("the game has quit");
        if (game.Clock().Seconds() >= end && until) step.Fail("after {0} s, {1}", seconds, *script.Judge(*until));
        if (const auto target = answers.Look(frame)) {
            bot.LetGo();
            Finger().Tap(game, *target);
            continue;
        }
        if (sturdy && HeroStands(game)) MakeWhole(WorldProvider::Hero());
        bot.Act();
        game.RunFrames();
    }
    if (!game.IsRunning()) return;
    if (!until && !bot.HasSteered() && !fellMeanwhile())
        step.Fail("the bot never had a hero and a joystick to play with, in {0} s and {1} s more", seconds, Overtime);
    bot.LetGo();
    game.RunFrames();
}

void Give(Script& script, const Node& step) {
    const Entity hero = WorldProvider::Exists() ? WorldProvider::Hero() : Entity();
    if (hero.IsDead()) step.Fail("there is no hero to give it to");
    Content::Load<BaseItemData>(step.AsText())->Equip(hero);
    script.Game.RunFrames();
}

// Back to full health, so that a later `hurt` tells what came after. Health given to a fallen hero would raise it.
void Heal(Script& script, const Node& step) {
    if (!HeroStands(script.Game)) step.Fail("there is no standing hero to heal");
    MakeWhole(WorldProvider::Hero());
    script.Game.RunFrames();
}

// Leaves the hero that share of its whole health, for a script that needs a fall and must not hope for one.
void Wound(Script& script, const Node& step) {
    if (!HeroStands(script.Game)) step.Fail("there is no standing hero to wound");
    const Entity hero = WorldProvider::Hero();
    const auto share = As<float>(step);
    if (!(share > 0 && share <= 1))
        step.Fail("give the share of its health that the hero keeps, above 0 and at most 1");
    hero.Get<HealthComponent>().CurrentHealth = share * hero.Get<MaxHealthComponent>().GetClampedValue();
    script.Game.RunFrames();
}

// A toast asset by its address, or an achievement by its description's key.
void Toast(Script& script, const Node& step) {
    if (!WorldProvider::HasGuiWorld()) step.Fail("there is no run to show it in");
    std::shared_ptr<INotification> notification;
    if (step.IsMap()) {
        AllowOnly(step, {"achievement"});
        notification = std::make_shared<HeroLevelAchievementNotification>(
            LocalizationKey(As<std::string>(Required(step, "achievement"))));
    } else {
        notification = Content::Load<BaseNotificationData>(step.AsText())->Share();
    }
    Globals<ShowNotificationEvent>::Publish(WorldProvider::GuiWorld(), {notification});
    script.Game.RunFrames();
}

// A countdown to so many seconds on the scenario clock, or the stopwatch, in the HUD, as the run's rules ask for them.
void Timer(Script& script, const Node& step) {
    if (!WorldProvider::HasGuiWorld()) step.Fail("there is no run to show it in");
    AllowOnly(step, {"clock", "seconds"});
    const std::string clock = ValueOr<std::string>(step, "clock", "countdown");
    if (clock != "countdown" && clock != "stopwatch") step.Fail("the clock is a countdown or the stopwatch");
    Globals<InstantiateTimerEvent>::Publish(
        WorldProvider::GuiWorld(), {LoadTemplate<GuiTimer>("ui/run/hud/timers/" + clock), ValueOr(step, "seconds", 0)});
    script.Game.RunFrames();
}

// Enough of the hero's lot to tell two runs apart.
std::string Outcome(const Node& steps) {
    const Entity hero = WorldProvider::Exists() ? WorldProvider::Hero() : Entity();
    if (hero.IsDead()) steps.Fail("the steps end without a hero");
    const Vec2 place = Read<PositionComponent>(hero).Position();
    return Format("{0} kills and {1} health at ({2}, {3})", Read<KillCountComponent>(hero).KillCount,
                  Read<HealthComponent>(hero).CurrentHealth, place.x, place.y);
}

void Replay(Script& script, const Node& steps) {
    script.Game.Quit();
    // What a launch draws depends on the save, so both start from the same one.
    const std::filesystem::path file = script.Game.SaveFile();
    const std::optional<std::string> save = platform::ReadFile(file);
    if (!save) steps.Fail("there is no save to start from");

    std::array<std::string, 2> outcomes;
    for (std::string& outcome : outcomes) {
        script.Game.Quit();
        platform::WriteFileSafely(file, *save);
        script.Play(steps);
        outcome = Outcome(steps);
    }
    if (outcomes[0] != outcomes[1]) steps.Fail("first {0}, but then {1}", outcomes[0], outcomes[1]);
}

} // namespace

void AddFieldWords(Vocabulary& words) {
    words.Steps["play"] = Play;
    words.Steps["give"] = Give;
    words.Steps["heal"] = Heal;
    words.Steps["wound"] = Wound;
    words.Steps["toast"] = Toast;
    words.Steps["timer"] = Timer;
    words.SetupSteps["replay"] = Replay;
    words.Conditions["hero"] = JudgeHero;
    words.Conditions["settled"] = JudgeSettled;
    words.Conditions["stat"] = JudgeStats;
}

} // namespace dravelund::playtest
