/*
 * Places tagged entities on the air, ground and obstacle grids, runs frames and reads the heat
 * back cell by cell. Cells carry the stamp of the pass that wrote them, so old values stop
 * counting without being cleared. The air map is rewritten each frame, the ground map alternates
 * between halves of its units, and the obstacle map changes on request or when the screen turns.
 */
#include "core/ecs/heat_maps/heat_maps.h"

#include "core/ecs/world_space.h"
#include "core/events/globals.h"
#include "engine/base/time.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

class HeatMaps : public EcsTest {
protected:
    HeatMaps() { StartGameWorld(); }

    template <class Tag>
    Entity Place(Vec2 position, HeatMapEntityComponent size = {}) {
        const Entity entity = NewEntityAt(position);
        entity.Set(size);
        entity.Get<Tag>();
        return entity;
    }

    // Starts at column -1, so the first digit is a cell outside the grid and must read 0.
    static std::string Row(const BaseHeatMapSystem& map, int y) {
        std::string heats;
        for (int x = -1; x < 6; ++x)
            heats += std::to_string(ToInt(map.HeatAt({x, y})));
        return heats;
    }
};

TEST(HeatMapValues, EachValueCountsOnlyUnderItsOwnStamp) {
    // Heat and force have separate stamps. An offset of -1 asks for the stamp before the given
    // one, so 8 with -1 finds the value written under 7.
    const HeatMapValue cell{.Heat = 2, .Force = {1, 2, 3}, .HeatFrameHash = 7, .ForceHeatHash = Time::FrameCount() - 1};
    EXPECT_EQ(cell.GetHeat(7), 2);
    EXPECT_EQ(cell.GetHeat(8), 0);
    EXPECT_EQ(cell.GetHeat(8, -1), 2);
    EXPECT_EQ(cell.GetForce(), Vec3()) << "a force is a hint for the frame that wrote it alone";
    EXPECT_EQ((HeatMapValue{.Force = {1, 2, 3}, .ForceHeatHash = Time::FrameCount()}.GetForce()), Vec3(1, 2, 3));
}

TEST_F(HeatMaps, AMarkCountsForOneFrame) {
    AirHeatMapSystem& map = *AirHeatMapSystem::Instance();
    const Entity edge = Place<AirHeatMapEntityTag>(map.GridToWorld({0, 5}), {.Width = 1});
    Place<AirHeatMapEntityTag>(map.GridToWorld({2, 5}), {.Width = 1});
    RunFrames();
    map.IncreaseHeatAt({3, 5}, 1);
    map.SetForceAt({3, 5}, {1, 2, 3});
    // Width 1 reaches one cell to each side. Column 1 is covered by both entities yet stays 1, as
    // overlapping entities do not add up; column 3 has 2 because IncreaseHeatAt does add.
    EXPECT_EQ(Row(map, 5), "0111200");
    EXPECT_EQ(Row(map, 4), "0000000");
    // The edge entity also reaches column -1, which must not wrap round to the end of the row
    // below.
    EXPECT_EQ(map.HeatAt({map.Width() - 1, 4}), 0);
    EXPECT_EQ(map.ForceAt({3, 5}), Vec3(1, 2, 3));

    edge.Destroy();
    RunFrames();
    EXPECT_EQ(Row(map, 5), "0011100");
    map.IncreaseHeatAt({0, 5}, 1);
    // The 1 from the frame before has expired, so the increase starts from 0.
    EXPECT_EQ(map.HeatAt({0, 5}), 1);
    EXPECT_EQ(map.ForceAt({3, 5}), Vec3());
}

TEST_F(HeatMaps, TheGroundMapShowsHalfItsUnitsAtATime) {
    const GroundHeatMapSystem& map = *GroundHeatMapSystem::Instance();
    for (int x : {0, 2, 4})
        Place<GroundHeatMapEntityTag>(map.GridToWorld({x, 0}));
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        // Even frames show the first two units, at columns 0 and 2, and odd frames the third, at
        // column 4.
        EXPECT_EQ(Row(map, 0), Time::FrameCount() % 2 == 0 ? "0101000" : "0000010");
    }
    // Rounding down would put this point in column -1 as well.
    EXPECT_EQ(map.WorldToGrid(WorldSpace::WorldRect().Min() - Vec2(0.3f, 0.7f)), Vec2i(0, -1));
}

TEST_F(HeatMaps, TheObstacleMapChangesOnlyWhenAskedAndRemembersTheRebuildBefore) {
    const ObstacleMapSystem& map = *ObstacleMapSystem::Instance();
    const Entity rock = Place<ObstacleMapEntityTag>({});
    const Vec2i cell = map.WorldToGrid({});
    Globals<UpdateObstacleMapEvent>::PublishDelayed(*Game);
    RunFrames();
    rock.Destroy();
    // Frames alone do not remove the destroyed rock; that takes the next request.
    RunFrames(3);
    EXPECT_EQ(map.HeatAt(cell), 1);
    Globals<UpdateObstacleMapEvent>::PublishDelayed(*Game);
    RunFrames();
    EXPECT_EQ(map.HeatAt(cell), 0);
    EXPECT_EQ(map.HeatAt(cell, -1), 1);
}

TEST_F(HeatMaps, TurningTheScreenTurnsTheGridsAndKeepsTheObstacles) {
    const ObstacleMapSystem& map = *ObstacleMapSystem::Instance();
    EXPECT_EQ(Vec2i(map.Width(), map.Height()), Vec2i(186, 106));
    Place<ObstacleMapEntityTag>({12, 6});
    WorldSpace::SetWorldCenter({10, 5});
    WorldSpace::RescaleVertical();
    // The world is now 21 wide, so its left edge lies 10.5 from the centre at 10.
    EXPECT_THAT(WorldSpace::WorldRect().Min(), IsAt(-0.5, -13.585));
    EXPECT_EQ(Vec2i(map.Width(), map.Height()), Vec2i(106, 186));
    EXPECT_EQ(GroundHeatMapSystem::Instance()->Height(), 62);
    RunFrames();
    // No update event is published here, so turning must itself bring the obstacle back. The cell
    // is looked up anew because the grid's origin has moved.
    EXPECT_EQ(map.HeatAt(map.WorldToGrid({12, 6})), 1);
}

} // namespace
} // namespace dravelund
