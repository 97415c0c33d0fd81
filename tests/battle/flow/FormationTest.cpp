// The army formation on formation tables of its own: the yaw by the commander's facing, the
// scale, the slots in use recomputed in place, the one-slot arm types and short tables.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "battle/flow/Formation.h"
#include "support/LogCapture.h"
#include "tables/CSVFormation.h"
#include "tables/TableResources.h"

namespace formation_test {

namespace {

using engine::Vector3;
using game::EMiliType;
using game::Formation;

constexpr const char* kHeader = "id,x,y,z\nint,float,float,float\nid,x,y,z\n";

// A turn of `yaw` degrees about the vertical axis, written out (+90 takes forward to +x).
Vector3 Turn(Vector3 v, float yaw) {
    float a = yaw * 3.14159265f / 180.0f;
    return Vector3(v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a));
}

class FormationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Formation::ResetShortTableReports();
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("formation_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "ConfigureXMLBytes");
        // Spearmen standing: eight slots; moving: three.
        Write("CSVFormationSpear", "0,0,0,0\n1,1,0,1\n2,-1,0,1\n3,1,0,-1\n4,-1,0,-1\n5,2,0,0\n6,-2,0,0\n7,0,0,-2\n");
        Write("CSVFormationSpearMove", "0,0,0,0\n1,0,0,-1\n2,0,0,-2\n");
        game::TableResources::SetRoot(root_);
        game::CSVFormation::ResetTables();
    }
    void TearDown() override {
        game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        game::CSVFormation::ResetTables();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& name, const std::string& rows) {
        std::ofstream out(root_ / "ConfigureXMLBytes" / (name + ".txt"), std::ios::binary);
        out << kHeader << rows;
    }
    std::filesystem::path root_;
    testsupport::LogCapture log_;
};

TEST_F(FormationTest, TheFacingTurnsTheSlotsAndTheScaleSpreadsThem) {
    const Vector3 at(10, 0, 5);
    struct Case {
        Vector3 dir;
        float scale;
        float yaw;  // expected
    } cases[] = {
        {{1, 0, 0}, 1, 90},
        {{-1, 0, 0}, 1, -90},
        {{0, 0, -1}, 1, -180},  // x 0 counts as the negative side
        {{0, 0, 1}, 2, 0},
        {{1, 0, 1}, 2, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.z << " x" << c.scale);
        Formation f(EMiliType::MT_QiangBing, at, c.dir, c.scale, 7, false);
        EXPECT_LT(engine::Quaternion::Angle(f.GetRotation(), engine::Quaternion::Euler(0, c.yaw, 0)), 1e-2f);
        EXPECT_EQ(f.GetPosG(0), at);
        // Slot 1 is the table offset (1, 0, 1), scaled and turned.
        Vector3 expected = at + Turn(Vector3(1, 0, 1) * c.scale, c.yaw);
        EXPECT_LT(Vector3::Distance(f.GetPosG(1), expected), 1e-4f);
    }
}

TEST_F(FormationTest, OnlyTheSlotsInUseAreRecomputedAsTheCommanderMoves) {
    Formation f(EMiliType::MT_QiangBing, Vector3::zero, Vector3::forward, 1, 6, false);
    ASSERT_EQ(f.SlotCount(), 8);
    f.SetCammanderPosAndDir(Vector3(3, 0, 3), Vector3::right);
    for (int i = 0; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Vector3::Distance(f.GetPosG(i), Vector3(3, 0, 3) + Turn(f.m_lsSoldirePosL[i], 90)), 1e-4f);
    }
    // Slot 7 is not in use: still where the construction put it.
    EXPECT_LT(Vector3::Distance(f.GetPosG(7), Vector3(0, 0, -2)), 1e-4f);
    const Vector3* storage = f.m_lsSoldirePosG.data();
    f.SetCammanderPosAndDir(Vector3(4, 0, 4), Vector3::back);
    EXPECT_EQ(f.m_lsSoldirePosG.data(), storage);  // overwritten in place
}

TEST_F(FormationTest, ArmTypesWithoutTableAndShortTables) {
    // A building: one slot, on its commander.
    Formation building(EMiliType::MT_Building, Vector3(7, 0, 2), Vector3::right, 2, 0, false);
    EXPECT_EQ(building.SlotCount(), 1);
    EXPECT_EQ(building.GetPosG(0), Vector3(7, 0, 2));
    // The moving spearmen have three rows for six slots asked: those serve, the rest stand on
    // the commander, and the shortage is told once for the table.
    for (int n = 0; n < 2; ++n) {
        Formation moving(EMiliType::MT_QiangBing, Vector3(1, 0, 1), Vector3::forward, 1, 5, true);
        EXPECT_EQ(moving.SlotCount(), 3);
        EXPECT_EQ(moving.GetPosG(2), Vector3(1, 0, -1));
        EXPECT_EQ(moving.GetPosG(4), Vector3(1, 0, 1));
    }
    EXPECT_EQ(log_.Count("has 3 slots, 6 asked"), 1u);
}

}  // namespace

}  // namespace formation_test
