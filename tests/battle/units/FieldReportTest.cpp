// The running fight as text for the log of a scripted run that gives up: a line an army with
// what steers its targeting, and nothing outside a fight.
#include "battle/units/HeroFightFixture.h"

#include "battle/flow/FieldReport.h"

namespace field_report_test {

namespace {

using namespace herotest;

using FieldReport = HeroFight;

TEST_F(FieldReport, EachArmyHasALineWithItsStateTargetAndPlace) {
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    blue->setTargetAttackWarrior(red);
    const std::string field = game::DescribeTheField();
    EXPECT_NE(field.find("2 armies\n"), std::string::npos) << field;
    EXPECT_NE(field.find("  7 "), std::string::npos) << field;
    EXPECT_NE(field.find("at (4.0, 4.0)"), std::string::npos) << field;
    EXPECT_NE(field.find("target 8"), std::string::npos) << field;
    EXPECT_NE(field.find("target -"), std::string::npos) << field;  // the red one aims at nobody
    Leave();
    EXPECT_EQ(game::DescribeTheField(), "");
}

}  // namespace

}  // namespace field_report_test
