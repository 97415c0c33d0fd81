/*
 * Plays the server's side of tasks, timed activities and gifts for a GamePeer, answering requests
 * out of an in-memory State. Script registers the handlers that Answers collects from three
 * groups, and the handlers share the one State through a shared_ptr. Queries build their record
 * lists from it, while claims check and change it, so a later query shows what was taken. A
 * refused claim is still answered: the outcome goes into Result and the request's key is sent back
 * where it has one. Only the talk step gets no reply.
 */
#include "peers/ActivityScripts.h"

#include <algorithm>

#include "net/records/ActivityRecords.h"
#include "net/records/ChestRecords.h"
#include "net/records/GiftPackageRecords.h"
#include "net/records/TaskRecords.h"

namespace peers::activity {

namespace {

using game::MessageBody;
using Replies = std::vector<GamePeer::Outgoing>;
using StatePtr = std::shared_ptr<State>;

// Gives a pointer to the first match inside the vector, or null, so that callers can change the
// entry in place. The pointer is good only until the vector grows.
template <class T, class Pred>
T* FindIf(std::vector<T>& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

// Marks a claimable entry (state 1) taken (2); false when it is not claimable.
bool Claim(uint8_t* state) {
    // Null stands for an entry that was not found, so callers pass a lookup's outcome straight in.
    // Since a successful claim leaves 2 behind, a repeated claim is refused.
    if (!state || *state != 1) return false;
    *state = 2;
    return true;
}

// A gamble draw: the next of the activity's draws, one draw less left; refused without one.
std::shared_ptr<game::GetTimeActionAwardResp> Draw(TimeLimited& a) {
    // Both conditions are needed: the count limits how often one may draw, and a non-empty list
    // keeps size() - 1 below from wrapping around.
    const bool ok = a.drawsLeft > 0 && !a.draws.empty();
    auto r = Result<game::GetTimeActionAwardResp>(ok);
    r->setActNo(a.actNo);
    r->setRewardNo(0);
    if (!ok) return r;
    // Once the prepared draws are used up, the last one repeats: with two prepared and four
    // allowed, the third and fourth draws both give draws[1]. The index is taken before drawsMade
    // moves on.
    const auto& items = a.draws[std::min(a.drawsMade, a.draws.size() - 1)];
    ++a.drawsMade;
    --a.drawsLeft;
    game::RecordList<game::ChestItemRe> list;
    for (const DrawnItem& d : items) {
        auto x = std::make_shared<game::ChestItemRe>();
        x->setId(d.id);
        x->setItemNo(d.itemNo);
        x->setItemNum(d.count);
        x->setItemType(d.itemType);
        list.push_back(x);
    }
    // Set after the decrement, so the client sees what is left once this draw is made.
    r->setRemainNum(a.drawsLeft);
    // The count has to be read before the list is moved into the reply; this order recurs in the
    // handlers below.
    r->setCount(static_cast<int32_t>(list.size()));
    r->setItemList(std::move(list));
    return r;
}

// Splits the tasks over two fields: those handed in and not kept go out only as numbers in a
// comma-separated string, such as "101,102", the others as full records. A kept task therefore
// stays in the list after its hand-in, with the status 3 it got there.
std::shared_ptr<game::QueryQuestResp> TaskList(const State& s) {
    auto r = Result<game::QueryQuestResp>(true);
    std::string finished;
    game::RecordList<game::QuestInfoRe> list;
    for (const Task& t : s.tasks) {
        if (t.handedIn && !t.kept) {
            if (!finished.empty()) finished += ",";
            finished += std::to_string(t.no);
            continue;
        }
        auto q = std::make_shared<game::QuestInfoRe>();
        q->setQuestProtoNo(t.no);
        q->setStatus(t.status);
        q->setValue(t.value);
        q->setIsEffect(t.isEffect);
        q->setNpcTalkOrder(t.talkOrder);
        q->setCurRunQuestSeq(t.runSeq);
        q->setDailyMaxRunNum(t.runMax);
        list.push_back(q);
    }
    r->setNoStr(finished);
    r->setCount(static_cast<int32_t>(list.size()));
    r->setList(std::move(list));
    return r;
}

// The handlers capture the shared_ptr by value, so the State lives at least as long as they do.
void TaskAnswers(std::vector<Answer>& out, const StatePtr& s) {
    out.push_back(With<game::QueryQuestReq>(0xA551, [s](const game::QueryQuestReq&) { return Replies{{0xA552, TaskList(*s)}}; }));
    out.push_back(With<game::FinishQuestReq>(0xA553, [s](const game::FinishQuestReq& req) {
        const int32_t no = req.getQuestProtoNo();
        // Skipping tasks already handed in makes a second hand-in of the same number find nothing
        // and be refused.
        Task* task = FindIf(s->tasks, [no](const Task& t) { return t.no == no && !t.handedIn; });
        const bool ok = task && task->status == 2;
        int32_t next = 0;
        if (ok) {
            task->handedIn = true;
            task->status = 3;
            // Copied out of the task while the pointer is good; the push_back below may move the
            // vector's elements and leave task dangling.
            next = task->next;
        }
        auto r = Result<game::FinishQuestResp>(ok);
        r->setQuestProtoNo(no);
        // The hand-in's own answer goes first, and a refreshed list follows only if a new task was
        // opened.
        Replies replies{{0xA554, r}};
        // The task the hand-in opens joins the list, which the server sends again.
        if (next != 0 && !FindIf(s->tasks, [next](const Task& t) { return t.no == next; })) {
            // Reached only if the number is not in the list yet, handed-in tasks included, so a
            // task is never opened twice. Fields other than the number keep the defaults of Task.
            Task opened;
            opened.no = next;
            s->tasks.push_back(opened);
            replies.push_back({0xA552, TaskList(*s)});
        }
        return replies;
    }));
    // A talk step: the task's talk order moves on; the second talk meets the task's condition.
    out.push_back(With<game::NpcTalkOrderReq>(0xA555, [s](const game::NpcTalkOrderReq& req) {
        const int32_t no = req.getQuestProtoNo();
        if (Task* task = FindIf(s->tasks, [no](const Task& t) { return t.no == no && !t.handedIn; })) {
            task->talkOrder = req.getTalkOrder();
            // Only status 1 moves on to 2, the status the hand-in asks for. Talk order 1 leaves
            // the task at 1, talk order 2 makes it ready; a task in another status merely records
            // the order.
            if (task->talkOrder >= 2 && task->status == 1) task->status = 2;
        }
        return Replies{};
    }));
}

void ActivityAnswers(std::vector<Answer>& out, const StatePtr& s) {
    // Points into the State itself, so that Claim can change the field through it. Types other
    // than 1 and 2 give null, which the query reports as failed with state 0 and Claim refuses.
    auto firstChargeState = [s](uint8_t type) -> uint8_t* {
        return type == 1 ? &s->firstCharge : type == 2 ? &s->phoneBinding : nullptr;
    };
    out.push_back(With<game::QueryFirstChargeReq>(0xB101, [firstChargeState](const game::QueryFirstChargeReq& req) {
        uint8_t* state = firstChargeState(req.getActType());
        auto r = Result<game::QueryFirstChargeResp>(state != nullptr);
        r->setActType(req.getActType());
        r->setActState(state ? *state : 0);
        return Replies{{0xB102, r}};
    }));
    out.push_back(With<game::FirstChargeGetAwardReq>(0xB103, [firstChargeState](const game::FirstChargeGetAwardReq& req) {
        auto r = Result<game::FirstChargeGetAwardResp>(Claim(firstChargeState(req.getActType())));
        r->setActType(req.getActType());
        return Replies{{0xB104, r}};
    }));
    out.push_back(Head(0xB117, [s] {
        auto r = Result<game::QuerySevenDayResp>(true);
        r->setCurDay(s->sevenDaysDay);
        // Sent as stored: unlike the online time further down, no elapsed time is counted in.
        r->setRemainTime(s->sevenDaysSecondsLeft);
        game::RecordList<game::QuerySevenDayListRe> list;
        for (const SevenDayReward& e : s->sevenDays) {
            auto x = std::make_shared<game::QuerySevenDayListRe>();
            x->setDay(e.day);
            x->setNo(e.no);
            x->setIsGet(e.state);
            list.push_back(x);
        }
        r->setCount(static_cast<int32_t>(list.size()));
        r->setQueryList(std::move(list));
        return Replies{{0xB118, r}};
    }));
    // Request and reply codes run on like decimal numbers although they are written in hex: 0xB119
    // is answered with 0xB120, not 0xB11A.
    out.push_back(With<game::GetSevenDayAwardReq>(0xB119, [s](const game::GetSevenDayAwardReq& req) {
        // Day and number together identify a reward, so the same number may occur on several days.
        SevenDayReward* e = FindIf(s->sevenDays, [&](const SevenDayReward& x) { return x.day == req.getGetDay() && x.no == req.getNo(); });
        auto r = Result<game::GetSevenDayAwardResp>(Claim(e ? &e->state : nullptr));
        r->setGetDay(req.getGetDay());
        r->setNo(req.getNo());
        return Replies{{0xB120, r}};
    }));
    out.push_back(Head(0xB121, [s] {
        auto r = Result<game::QueryWonderResp>(true);
        r->setIsBuyPlan(s->planBought ? 2 : 1);
        r->setTotalCost(s->totalCost);
        game::RecordList<game::QueryWonderListRe> list;
        for (const StandingRow& e : s->standing) {
            auto x = std::make_shared<game::QueryWonderListRe>();
            x->setNo(e.no);
            x->setIsGet(e.state);
            list.push_back(x);
        }
        r->setCount(static_cast<int32_t>(list.size()));
        r->setQueryList(std::move(list));
        return Replies{{0xB122, r}};
    }));
    out.push_back(With<game::GetWonderAwardReq>(0xB123, [s](const game::GetWonderAwardReq& req) {
        StandingRow* e = FindIf(s->standing, [&](const StandingRow& x) { return x.no == req.getNo(); });
        auto r = Result<game::GetWonderAwardResp>(Claim(e ? &e->state : nullptr));
        r->setNo(req.getNo());
        return Replies{{0xB124, r}};
    }));
    // Closed activities are listed too, with state 0. The single query and the claim below look
    // for open ones only and treat a closed one like an unknown number.
    out.push_back(Head(0xB125, [s] {
        auto r = Result<game::QueryAllTimeActionTypeResp>(true);
        game::RecordList<game::TimeActionTypeRe> list;
        for (const TimeLimited& a : s->timeLimited) {
            auto x = std::make_shared<game::TimeActionTypeRe>();
            x->setActNo(a.actNo);
            x->setActName(a.name);
            x->setActState(a.open ? 1 : 0);
            list.push_back(x);
        }
        r->setCount(static_cast<int32_t>(list.size()));
        r->setQueryTypes(std::move(list));
        return Replies{{0xB126, r}};
    }));
    out.push_back(With<game::QueryTimeActionSingleReq>(0xB127, [s](const game::QueryTimeActionSingleReq& req) {
        const TimeLimited* a = FindIf(s->timeLimited, [&](const TimeLimited& x) { return x.actNo == req.getActNo() && x.open; });
        auto r = Result<game::QueryTimeActionSingleResp>(a != nullptr);
        r->setActNo(req.getActNo());
        // On a refusal the reply carries just the result and the number asked for; the other
        // fields are left unset.
        if (a) {
            r->setActType(a->type);
            r->setActName(a->name);
            r->setActIntroduce(a->introduction);
            r->setLotCost(a->price);
            r->setRemainNum(a->drawsLeft);
            r->setLotRewardStr(a->prizes);
            game::RecordList<game::TimeActionRewardRe> rows;
            for (const TimeLimitedReward& w : a->rewards) {
                auto x = std::make_shared<game::TimeActionRewardRe>();
                x->setRewardNo(w.rewardNo);
                x->setRewardName(w.name);
                x->setRewardItems(w.items);
                x->setCurVal(w.value);
                x->setActTargetVal(w.target);
                x->setIsGet(w.state);
                x->setIsShowPro(0);  // the progress shows
                rows.push_back(x);
            }
            r->setCount(static_cast<int32_t>(rows.size()));
            r->setRewards(std::move(rows));
        }
        return Replies{{0xB128, r}};
    }));
    out.push_back(With<game::GetTimeActionAwardReq>(0xB129, [s](const game::GetTimeActionAwardReq& req) {
        TimeLimited* a = FindIf(s->timeLimited, [&](const TimeLimited& x) { return x.actNo == req.getActNo() && x.open; });
        // Type 3 is the gamble: it draws and ignores the requested reward number, so it has to
        // branch off before the reward lookup.
        if (a && a->type == 3) return Replies{{0xB130, Draw(*a)}};
        // A missing activity and a missing reward both end as null and are refused by Claim in the
        // same way.
        TimeLimitedReward* w = a ? FindIf(a->rewards, [&](const TimeLimitedReward& x) { return x.rewardNo == req.getRewardNo(); }) : nullptr;
        auto r = Result<game::GetTimeActionAwardResp>(Claim(w ? &w->state : nullptr));
        r->setActNo(req.getActNo());
        r->setRewardNo(req.getRewardNo());
        return Replies{{0xB130, r}};
    }));
    out.push_back(Head(0xB131, [s] {
        // The plan can be bought once, and only from planVipLevel on.
        const bool ok = !s->planBought && s->vipLevel >= s->planVipLevel;
        if (ok) {
            s->planBought = true;
            // mainHeroLevel is a callable that may be left empty; the level then counts as 1.
            const int32_t level = s->mainHeroLevel ? s->mainHeroLevel() : 1;
            // The purchase opens the plan rows whose goal is already met: at level 30, goals 20
            // and 30 go from state 0 to 1 while goal 40 stays at 0. Testing for state 0 keeps a
            // taken row from becoming claimable again.
            for (StandingRow& e : s->standing)
                if (e.plan && e.state == 0 && e.goal <= level) e.state = 1;
        }
        return Replies{{0xB132, Result<game::BuyWonderPlanResp>(ok)}};
    }));
}

void GiftAnswers(std::vector<Answer>& out, const StatePtr& s) {
    out.push_back(Head(0xCC01, [s] {
        auto r = Result<game::QueryCheckInListResp>(true);
        r->setToday(s->signInToday);
        r->setRemedyCost(s->remedyCost);
        game::RecordList<game::QueryCheckInListItemRe> list;
        for (const SignInDay& d : s->signIn) {
            auto x = std::make_shared<game::QueryCheckInListItemRe>();
            x->setDay(d.day);
            x->setCheckIn(d.signed_ ? 1 : 0);
            x->setPrizeNo(d.prizeNo);
            x->setIsGetVip(d.vipTaken ? 1 : 0);
            x->setVipPrizeNo(d.vipPrizeNo);
            x->setNeedVipLv(d.needVipLv);
            list.push_back(x);
        }
        r->setCheckInListItemListSize(static_cast<int32_t>(list.size()));
        r->setCheckInListItemList(std::move(list));
        return Replies{{0xCC02, r}};
    }));
    out.push_back(With<game::ExecuteCheckInReq>(0xCC03, [s](const game::ExecuteCheckInReq& req) {
        // One request serves two claims on the same day entry: a non-zero IsGetVip asks for the
        // VIP reward, zero for the sign-in itself. An unknown day leaves ok false.
        SignInDay* d = FindIf(s->signIn, [&](const SignInDay& x) { return x.day == req.getDay(); });
        bool ok = false;
        if (d && req.getIsGetVip() != 0) {
            // The VIP reward of a signed day, from its VIP level on.
            ok = d->signed_ && !d->vipTaken && d->needVipLv != 99 && s->vipLevel >= d->needVipLv;
            // A day whose needVipLv is 99 never gets here, however high the VIP level is.
            if (ok) d->vipTaken = true;
        } else if (d) {
            // Today's, or a missed day's as a make-up.
            ok = !d->signed_ && (d->day == s->signInToday || (req.getIsRemedy() == 1 && d->day < s->signInToday));
            // With signInToday at 5, day 5 is accepted with or without the make-up flag, day 3
            // only with IsRemedy 1, and day 6 not at all.
            if (ok) d->signed_ = true;
        }
        auto r = Result<game::ExecuteCheckInResp>(ok);
        r->setDay(req.getDay());
        r->setIsGetVip(req.getIsGetVip());
        return Replies{{0xCC04, r}};
    }));
    out.push_back(Head(0xCC05, [s] {
        auto r = Result<game::QueryCheckIn7DayListResp>(true);
        r->setToday(s->loginToday);
        r->setMaxDay(s->loginMaxDay);
        game::RecordList<game::QueryCheckIn7DayListItemRe> list;
        for (const LoginGift& g : s->login) {
            auto x = std::make_shared<game::QueryCheckIn7DayListItemRe>();
            x->setNo(g.no);
            x->setDay(g.day);
            x->setCheckIn(g.taken ? 1 : 0);
            x->setItemNo(g.itemNo);
            x->setItemNum(g.count);
            list.push_back(x);
        }
        r->setCheckInListItemListSize(static_cast<int32_t>(list.size()));
        r->setCheckInListItemList(std::move(list));
        return Replies{{0xCC06, r}};
    }));
    out.push_back(With<game::RewardCheckIn7DayReq>(0xCC07, [s](const game::RewardCheckIn7DayReq& req) {
        LoginGift* g = FindIf(s->login, [&](const LoginGift& x) { return x.no == req.getNo(); });
        // The limit is loginMaxDay, not loginToday: with a value of 3, the gifts of days 1 to 3
        // can be taken in any order, once each.
        const bool ok = g && !g->taken && g->day <= s->loginMaxDay;
        if (ok) g->taken = true;
        auto r = Result<game::RewardCheckIn7DayResp>(ok);
        r->setNo(req.getNo());
        return Replies{{0xCC08, r}};
    }));
    // Level gifts and online gifts share the Gift type but need different record classes. Both
    // lists are built in one pass, and the caller picks first for level or second for online.
    auto gifts = [](const std::vector<Gift>& from) {
        game::RecordList<game::QueryLevelGiftListRe> level;
        game::RecordList<game::QueryDailyOnlineListRe> online;
        for (const Gift& g : from) {
            auto l = std::make_shared<game::QueryLevelGiftListRe>();
            l->setNo(g.no);
            l->setIsGet(g.taken ? 1 : 0);
            level.push_back(l);
            auto o = std::make_shared<game::QueryDailyOnlineListRe>();
            o->setNo(g.no);
            o->setIsGet(g.taken ? 1 : 0);
            online.push_back(o);
        }
        return std::pair{level, online};
    };
    // Takes the list by reference, because the taken mark must reach the State. It refuses an
    // unknown number or a gift already taken, and checks neither level nor online time.
    auto take = [](std::vector<Gift>& list, int32_t no) {
        Gift* g = FindIf(list, [no](const Gift& x) { return x.no == no; });
        const bool ok = g && !g->taken;
        if (ok) g->taken = true;
        return ok;
    };
    out.push_back(Head(0xCC31, [s, gifts] {
        auto r = Result<game::QueryLevelGiftListResp>(true);
        auto list = gifts(s->level).first;
        r->setQueryListSize(static_cast<int32_t>(list.size()));
        r->setQueryList(std::move(list));
        return Replies{{0xCC32, r}};
    }));
    out.push_back(With<game::GetLevelGiftRewardReq>(0xCC33, [s, take](const game::GetLevelGiftRewardReq& req) {
        auto r = Result<game::GetLevelGiftRewardResp>(take(s->level, req.getNo()));
        r->setNo(req.getNo());
        return Replies{{0xCC34, r}};
    }));
    out.push_back(Head(0xB105, [s, gifts] {
        auto r = Result<game::QueryDailyOnlineResp>(true);
        // The steady clock is unaffected by changes to the system time. The elapsed time is added
        // only in the reply and cut to whole seconds: 600 stored seconds queried 90.7 seconds
        // after startedAt give 690. As onlineSeconds itself stays unchanged, repeated queries do
        // not count the same time twice.
        const auto ran = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - s->startedAt);
        r->setTotalOnline(s->onlineSeconds + static_cast<int32_t>(ran.count()));
        auto list = gifts(s->online).second;
        r->setCount(static_cast<int32_t>(list.size()));
        r->setQueryList(std::move(list));
        return Replies{{0xB106, r}};
    }));
    out.push_back(With<game::DailyOnlineGetAwardReq>(0xB107, [s, take](const game::DailyOnlineGetAwardReq& req) {
        auto r = Result<game::DailyOnlineGetAwardResp>(take(s->online, req.getDailyOnlineNo()));
        r->setDailyOnlineNo(req.getDailyOnlineNo());
        return Replies{{0xB108, r}};
    }));
}

}  // namespace

// The groups get the same pointer, so sets of answers made from one State see each other's
// changes.
std::vector<Answer> Answers(std::shared_ptr<State> state) {
    std::vector<Answer> out;
    TaskAnswers(out, state);
    ActivityAnswers(out, state);
    GiftAnswers(out, state);
    return out;
}

// The vector returned by Answers lives until the loop ends, so its handlers can be moved out
// instead of copied. They hold their own references to the State; the caller need not keep one.
void Script(GamePeer& peer, std::shared_ptr<State> state) {
    for (Answer& a : Answers(std::move(state))) peer.OnRequestReplies(a.request, std::move(a.newRequest), std::move(a.replies));
}

}  // namespace peers::activity
