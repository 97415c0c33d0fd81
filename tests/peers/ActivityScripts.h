#pragma once
// Scripts of the game server for the activity, gift-package and task families: the city start's
// queries answered from one state (the role's tasks, the activities and the gifts with their
// claim states), and the claims and the hand-in answered from it, a successful claim marking
// its entry taken for the rest of the run. Tests put the state on a peer with Script(); the
// local game server (tools/local-servers) answers the same requests from the world file's state
// through Answers(). The answers run on the peer's thread, one at a time: the state is read only
// there while the peer runs.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "peers/GamePeer.h"

namespace peers::activity {

// The result code of a claim the state refuses (taken already, not earned, unknown).
inline constexpr int32_t kRefused = 0;

struct Task {
    int32_t no = 0;
    uint8_t status = 1;    // 1 running, 2 reward claimable, 3 handed in and kept
    int32_t value = 0;     // the progress counter
    uint8_t isEffect = 0;  // 1: the client plays the task-complete effect when it is handed in
    bool kept = false;     // a task of type 7: it stays listed, with status 3, once handed in
    bool handedIn = false;
    uint8_t talkOrder = 0;       // how far the talks with the task's NPCs have gone (0xA555 moves it)
    int32_t runSeq = 0;          // a run task: the runs made today
    int32_t runMax = 0;          // a run task: the runs a day
    int32_t next = 0;            // the task the hand-in opens (running), 0 none
};

// A claim state of the activities: 0 not earned, 1 claimable, 2 taken.
struct SevenDayReward {
    uint8_t day = 1;
    int32_t no = 0;
    uint8_t state = 0;
};
struct StandingRow {
    int32_t no = 0;  // a Wonder row
    uint8_t state = 0;
    // A row of the investment plan (Wonder type 3) and its goal, the main hero's level: buying
    // the plan makes the rows up to that level claimable.
    bool plan = false;
    int32_t goal = 0;
};
struct TimeLimitedReward {
    uint8_t rewardNo = 1;
    std::string name;
    std::string items;  // "amount:item;amount:item"
    int32_t value = 0;
    int32_t target = 0;
    uint8_t state = 0;
};
// One item a gamble draw gives (itemType 4: a hero or a hero stone "38...").
struct DrawnItem {
    int32_t id = 0;
    int32_t itemNo = 0;
    uint8_t count = 1;
    uint8_t itemType = 1;
};
struct TimeLimited {
    int32_t actNo = 0;
    std::string name;
    std::string introduction;
    bool open = false;
    std::vector<TimeLimitedReward> rewards;
    uint8_t type = 1;       // 3: a hero gamble
    int32_t price = 0;      // gold of one draw
    int32_t drawsLeft = 0;
    std::string prizes = {};  // "hero,no:count,..."
    // The draws in turn, the last one repeated; none, or no draws left, refuses a draw.
    std::vector<std::vector<DrawnItem>> draws = {};
    size_t drawsMade = 0;
};

struct SignInDay {
    int32_t day = 1;
    bool signed_ = false;
    std::string prizeNo;
    bool vipTaken = false;
    std::string vipPrizeNo;
    uint8_t needVipLv = 99;  // 99: no VIP reward
};
struct LoginGift {
    int32_t no = 0;
    int32_t day = 1;
    bool taken = false;
    std::string itemNo;
    int32_t count = 0;
};
// A level or online gift: a row of its table.
struct Gift {
    int32_t no = 0;
    bool taken = false;
};

struct State {
    std::vector<Task> tasks;
    uint8_t vipLevel = 0;
    uint8_t firstCharge = 0, phoneBinding = 0;
    uint8_t sevenDaysDay = 1;
    int32_t sevenDaysSecondsLeft = 0;
    std::vector<SevenDayReward> sevenDays;
    // The plan is offered (state 1) until it is bought (2); buying it needs planVipLevel.
    bool planBought = false;
    uint8_t planVipLevel = 0;
    std::function<int32_t()> mainHeroLevel;  // unset: level 1
    int32_t totalCost = 0;
    std::vector<StandingRow> standing;
    std::vector<TimeLimited> timeLimited;
    int32_t signInToday = 1, remedyCost = 0;
    std::vector<SignInDay> signIn;
    int32_t loginToday = 1, loginMaxDay = 1;
    std::vector<LoginGift> login;
    std::vector<Gift> level;
    int32_t onlineSeconds = 0;  // online today when the server started; the run's time adds up
    std::vector<Gift> online;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

// One request the state answers: its id, the record its body is read as (null: head only) and
// the replies.
struct Answer {
    int32_t request = 0;
    std::function<std::shared_ptr<game::MessageBody>()> newRequest;
    GamePeer::Replies replies;
};

// The answers of a request read as a `Request` record, and of one read as its head alone.
template <class Request>
Answer With(int32_t id, std::function<std::vector<GamePeer::Outgoing>(const Request&)> answer) {
    return {id, [] { return std::make_shared<Request>(); },
            [answer = std::move(answer)](const game::MessageBody* r) { return answer(static_cast<const Request&>(*r)); }};
}
inline Answer Head(int32_t id, std::function<std::vector<GamePeer::Outgoing>()> answer) {
    return {id, nullptr, [answer = std::move(answer)](const game::MessageBody*) { return answer(); }};
}
// A reply record with its result: 1, or kRefused.
template <class T>
std::shared_ptr<T> Result(bool ok) {
    auto r = std::make_shared<T>();
    r->setResult(ok ? 1 : kRefused);
    return r;
}

// The twenty-one requests: 0xA551, 0xA553, 0xA555 (tasks), 0xB101, 0xB103, 0xB117, 0xB119, 0xB121, 0xB123,
// 0xB125, 0xB127, 0xB129, 0xB131 (activities), 0xCC01, 0xCC03, 0xCC05, 0xCC07, 0xCC31, 0xCC33,
// 0xB105, 0xB107 (gifts).
std::vector<Answer> Answers(std::shared_ptr<State> state);

// Every answer of the state on the peer.
void Script(GamePeer& peer, std::shared_ptr<State> state);

}  // namespace peers::activity
