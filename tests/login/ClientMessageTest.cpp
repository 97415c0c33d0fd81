// The role events: order, removal, independence of the three events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ClientMessage.h"

namespace game::client_message_test {
namespace {

TEST(ClientMessage, HandlersRunInOrderAndRemovedOnesAreSkipped) {
    std::vector<std::string> calls;
    // The address of each token tells the handlers apart, so removal can find the right one
    // although the lambdas themselves cannot be compared.
    int tokenA = 0, tokenB = 0, tokenC = 0;
    ClientMessage::UpdateRoleDataHandler a(&tokenA, [&] { calls.push_back("a"); });
    ClientMessage::UpdateRoleDataHandler b(&tokenB, [&] { calls.push_back("b"); });
    ClientMessage::UpdateRoleDataHandler c(&tokenC, [&] { calls.push_back("c"); });

    ClientMessage::DispatchRefreshRoleData();  // no handler: nothing
    ClientMessage::add_UpdateRoleDataEvent(a);
    ClientMessage::add_UpdateRoleDataEvent(b);
    ClientMessage::add_UpdateRoleDataEvent(c);
    // The same handler may be registered twice and then runs twice, each time at its own place:
    // after b is removed the order is a, c, a.
    ClientMessage::add_UpdateRoleDataEvent(a);
    ClientMessage::remove_UpdateRoleDataEvent(b);
    ClientMessage::remove_UpdateRoleDataEvent(b);  // absent now: nothing
    ClientMessage::DispatchRefreshRoleData();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "a"}));

    // Handler a was added twice, so it takes two removals to be rid of it.
    ClientMessage::remove_UpdateRoleDataEvent(a);
    ClientMessage::remove_UpdateRoleDataEvent(a);
    ClientMessage::remove_UpdateRoleDataEvent(c);
    calls.clear();
    ClientMessage::DispatchRefreshRoleData();
    EXPECT_TRUE(calls.empty());
}

TEST(ClientMessage, TheMainHeroEventsAreRaisedApart) {
    int upgrades = 0, changes = 0;
    ClientMessage::MainHeroUpgradeHandler upgrade(&upgrades, [&] { ++upgrades; });
    ClientMessage::UpdateMainHeroDataHandler change(&changes, [&] { ++changes; });
    ClientMessage::add_MainHeroUpgradeEvent(upgrade);
    ClientMessage::add_UpdateMainHeroDataEvent(change);

    ClientMessage::DispatchMainHeroUpgradeEvent();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(changes, 0);
    ClientMessage::DispatchRefreshMainHeroData();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(changes, 1);
    // The sum stays at 2, so the role event reached neither of the hero handlers.
    ClientMessage::DispatchRefreshRoleData();
    EXPECT_EQ(upgrades + changes, 2);

    // The events are static while the handlers refer to local counters, so they must be removed
    // before the test returns; a later dispatch would write to dead variables.
    ClientMessage::remove_MainHeroUpgradeEvent(upgrade);
    ClientMessage::remove_UpdateMainHeroDataEvent(change);
}

}  // namespace
}  // namespace game::client_message_test
