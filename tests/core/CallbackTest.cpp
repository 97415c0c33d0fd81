/*
 * Checks a callback that holds several targets: those combined with += run in that order on each
 * call, and -= takes out the one with the same identity. A copy holds its own list, so later
 * removals from the source do not reach it. The targets report through a shared log of strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Callback.h"

namespace callback_test {

namespace {
struct Screen {
    std::vector<std::string>* log;
    void OnDone(int code) { log->push_back("screen " + std::to_string(code)); }
};
void Logged(int) {}
}  // namespace

TEST(Callback, CombinedTargetsRunInTheOrderCombinedAndLeaveByIdentity) {
    std::vector<std::string> log;
    Screen screen{&log};
    game::Callback<int> done;
    EXPECT_TRUE(done.Empty());  // holders test before invoking
    done += engine::Delegate<void(int)>(&screen, &Screen::OnDone);
    done += engine::Delegate<void(int)>(&log, [&](int code) { log.push_back("g " + std::to_string(code)); });
    done += engine::Delegate<void(int)>(&Logged);
    done(7);
    EXPECT_EQ(log, (std::vector<std::string>{"screen 7", "g 7"}));

    game::Callback<int> copy = done;  // a continuation handed on keeps its own targets
    // This delegate is built anew, so removal matches by object and method; done keeps the lambda
    // and copy keeps both.
    done -= engine::Delegate<void(int)>(&screen, &Screen::OnDone);
    log.clear();
    copy(1);
    done(2);
    EXPECT_EQ(log, (std::vector<std::string>{"screen 1", "g 1", "g 2"}));

    game::Callback<int, std::string, bool> three;
    std::string seen;
    three += engine::Delegate<void(int, std::string, bool)>(
        &seen, [&](int a, std::string b, bool c) { seen = std::to_string(a) + b + (c ? "y" : "n"); });
    three(1, "x", true);
    EXPECT_EQ(seen, "1xy");
}

}  // namespace callback_test
