// The club from the world's "club" section, changed by the requests and kept for the run; the
// chat's echo and the world's lines pushed after the role's first join of the city.
#include <algorithm>
#include <set>

#include "RouteKit.h"
#include "peers/ClubScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

namespace club = peers::club;
constexpr int32_t kJoinedEvent = 2;  // the event kind of a member who joined
constexpr int32_t kFirstDonationEvent = 8, kLastDonationEvent = 11;  // the donations' event kinds, by index
constexpr uint8_t kClubContribution = 65;  // the role resource the club store is priced in

// The club section as changed during the run. The handlers share one copy through a shared
// pointer, so what one changes the next one sees.
struct ClubState {
    WorldClubs world;
};

// A member's level: the role's own where the member is the role (its main hero's).
int32_t LevelOf(const WorldClubMember& m, const GameWorld::State& s) {
    // The role's level is asked for at each use, because the level stored in its member entry is
    // fixed when the entry is made.
    return m.roleId == s.Current().roleId ? s.RoleLevel() : m.level;
}

std::shared_ptr<game::ClubRoleInfoRe> MemberRecord(const WorldClubMember& m, const GameWorld::State& s) {
    auto r = club::Member(m.roleId, m.name, m.post);
    r->setLevel(LevelOf(m, s));
    r->setHeroNo(m.heroNo);
    r->setContribution(m.contribution);
    r->setLoginStatus(m.online ? 1 : 0);
    return r;
}

std::shared_ptr<game::ClubRequestInfoRe> ApplicationRecord(const WorldClubMember& m, const GameWorld::State& s) {
    auto r = club::Application(m.roleId, m.name);
    r->setLevel(LevelOf(m, s));
    r->setHeroNo(m.heroNo);
    return r;
}

// An event with the level and head of its role when the role is a member.
std::shared_ptr<game::ClubEveInfoRe> EventRecord(const WorldClub& c, const WorldClubEvent& e, int32_t id,
                                                const GameWorld::State& s) {
    // The event itself holds no level or hero, so they are looked up among the present members.
    // The event of someone who has left keeps its name and goes out without them.
    auto r = club::Event(id, e.roleId, e.name, e.eve, e.time);
    for (const WorldClubMember& m : c.members)
        if (m.roleId == e.roleId) {
            r->setLevel(LevelOf(m, s));
            r->setHeroNo(m.heroNo);
        }
    return r;
}

}  // namespace

void ClubRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto st = std::make_shared<ClubState>();
    // A copy: club changes stay in st and do not reach s->world.club. Only what other features
    // need, such as earned contribution, is written to s.
    st->world = s->world.club;
    // Id 0 stands for no club, so find(st->world.member) gives null for a role without one. The
    // pointer goes into the clubs vector and is void once a club is added or erased.
    auto find = [st](int32_t id) -> WorldClub* {
        for (WorldClub& c : st->world.clubs)
            if (c.clubId == id && id != 0) return &c;
        return nullptr;
    };
    auto limit = [st](int32_t level) {
        for (const WorldClubLevel& l : st->world.levels)
            if (l.level == level) return l.memberLimit;
        // A level missing from the table gets the first row's limit. The table must therefore hold
        // at least one row.
        return st->world.levels.front().memberLimit;
    };
    // The role's own club in full, rebuilt for each query from the shared state, or the no-club
    // reply.
    auto info = [st, find, limit, s]() -> std::shared_ptr<game::GetClubInfoResp> {
        WorldClub* c = find(st->world.member);
        if (!c) return club::NoClub();
        std::vector<std::shared_ptr<game::ClubRoleInfoRe>> members;
        int32_t own = 0;
        for (const WorldClubMember& m : c->members) {
            members.push_back(MemberRecord(m, *s));
            // The role's post in the club, sent as the flag below; it stays 0 when the role is not
            // among the members.
            if (m.roleId == s->Current().roleId) own = m.post;
        }
        std::vector<std::shared_ptr<game::ClubEveInfoRe>> events;
        // Event ids are list positions counted from 1, not stored numbers. New events are
        // appended, so the earlier ones keep their ids.
        for (size_t i = 0; i < c->events.size(); ++i) events.push_back(EventRecord(*c, c->events[i], static_cast<int32_t>(i + 1), *s));
        std::vector<std::shared_ptr<game::ClubRequestInfoRe>> requests;
        for (const WorldClubMember& a : c->applications) requests.push_back(ApplicationRecord(a, *s));
        auto r = club::Info(c->clubId, c->name, std::move(members), std::move(events), std::move(requests));
        r->setDeclaration(c->declaration);
        r->setDescription(c->description);
        r->setImageId(c->imageId);
        r->setLevel(c->level);
        r->setMemberNumLimit(limit(c->level));
        r->setFlag(own);
        r->setBuild(c->build);
        r->setLevelLimit(c->levelLimit);
        r->setApprove(c->approve);
        return r;
    };
    // The short form of a club for the search list: the number of members instead of the members
    // themselves.
    auto listed = [limit](const WorldClub& c) {
        auto r = club::Listed(c.clubId, c.name, static_cast<int32_t>(c.members.size()));
        r->setLevel(c.level);
        r->setImageId(c.imageId);
        r->setDeclaration(c.declaration);
        r->setMemberNumLimit(limit(c.level));
        r->setBuild(c.build);
        r->setLevelLimit(c.levelLimit);
        r->setIsApprove(c.approve);
        return r;
    };
    // A member entry for the current role, taken afresh at each call with the given post: 1 for a
    // founder, 0 for someone who joins or applies.
    auto me = [s](int32_t post) {
        const WorldRole& role = s->Current();
        return WorldClubMember{role.roleId, role.name, s->RoleLevel(), role.heroNo, post, 0, true};
    };

    // ---- the club ----
    Add<game::CreateClubReq>(routes, 0xBB25, "club", [st, find, me](const game::CreateClubReq& req) {
        // A role can found a club only while it is in none, and the name must not be empty.
        if (find(st->world.member) || req.getClubName().empty())
            return Replies{{0xBB26, club::Created(0, 0, 0, kRefused)}};
        int32_t id = 0;
        // The new id is one above the highest in use: clubs 3 and 7 give 8. With no clubs it is 1,
        // so it does not collide with 0, the mark for no club.
        for (const WorldClub& c : st->world.clubs) id = std::max(id, c.clubId);
        WorldClub c;
        c.clubId = id + 1;
        c.name = req.getClubName();
        c.imageId = req.getImageId();
        c.members.push_back(me(1));
        // The club is copied into the list, so its fields and founder must be filled in before
        // this line. The reply below reads the local c, which the growing vector does not affect.
        st->world.clubs.push_back(c);
        st->world.member = c.clubId;
        // The cost goes out as a change and so is negated: a cost of 500 is sent as -500.
        return Replies{{0xBB26, club::Created(c.clubId, st->world.createSourceType, -st->world.createCost)}};
    });
    routes.push_back({0xBB27, "club", nullptr, [info](const MessageBody*) { return Replies{{0xBB28, info()}}; }});
    Add<game::JoinClubReq>(routes, 0xBB29, "club", [st, find, me, s](const game::JoinClubReq& req) {
        if (req.getAction() == 1) {  // leave the own club
            WorldClub* c = find(st->world.member);
            if (!c) return Replies{{0xBB30, club::Joined(1, 0, 0, kRefused)}};
            const int32_t id = me(0).roleId;
            // Only the club's own member vector shrinks here, so c still points to the club when
            // the reply reads its id.
            c->members.erase(std::remove_if(c->members.begin(), c->members.end(), [&](const auto& m) { return m.roleId == id; }),
                             c->members.end());
            st->world.member = 0;
            return Replies{{0xBB30, club::Joined(1, 0, c->clubId)}};
        }
        WorldClub* c = find(req.getClubId());
        // Refused for an unknown club, for a role that already has one, and for an action other
        // than 0 (join) and 1 (leave, handled above).
        if (!c || find(st->world.member) || req.getAction() != 0)
            return Replies{{0xBB30, club::Joined(req.getAction(), 0, req.getClubId(), kRefused)}};
        // A club that wants approval only queues the role and leaves its own club unset. The 1 in
        // the reply marks an application, the 0 further down a completed join.
        if (c->approve != 0) {
            c->applications.push_back(me(0));
            return Replies{{0xBB30, club::Joined(0, 1, c->clubId)}};
        }
        c->members.push_back(me(0));
        c->events.push_back({me(0).roleId, me(0).name, kJoinedEvent, s->NowMs()});
        st->world.member = c->clubId;
        return Replies{{0xBB30, club::Joined(0, 0, c->clubId)}};
    });
    // Manages the role's own club: 0 accepts an application, 1 turns it down, 2 removes a member
    // and 3 dissolves the club. The request must name the own club, or it is refused like an
    // unknown action or person.
    Add<game::OperationClubReq>(routes, 0xBB31, "club", [st, find](const game::OperationClubReq& req) {
        WorldClub* c = find(st->world.member);
        const int32_t id = req.getRoleId(), action = req.getAction();
        auto refused = Replies{{0xBB32, club::Operated(req.getClubId(), id, action, kRefused)}};
        if (!c || c->clubId != req.getClubId()) return refused;
        auto byId = [id](const WorldClubMember& m) { return m.roleId == id; };
        if (action == 0 || action == 1) {
            auto it = std::find_if(c->applications.begin(), c->applications.end(), byId);
            if (it == c->applications.end()) return refused;
            // The applicant is copied to the members before the erase, which makes the iterator
            // invalid. Accepting and turning down differ in this line alone.
            if (action == 0) c->members.push_back(*it);
            c->applications.erase(it);
        } else if (action == 2) {
            auto it = std::find_if(c->members.begin(), c->members.end(), byId);
            if (it == c->members.end()) return refused;
            c->members.erase(it);
        } else if (action == 3) {
            // The id is kept because c no longer points to this club after the erase. For the same
            // reason this branch returns its own reply instead of reaching the shared one below,
            // which reads c.
            const int32_t gone = c->clubId;
            st->world.clubs.erase(std::remove_if(st->world.clubs.begin(), st->world.clubs.end(),
                                                 [gone](const WorldClub& x) { return x.clubId == gone; }),
                                  st->world.clubs.end());
            // Without this the role would still carry the id of the dissolved club, and the next
            // club founded could be given that same id.
            st->world.member = 0;
            return Replies{{0xBB32, club::Operated(gone, 0, 3)}};
        } else {
            return refused;
        }
        return Replies{{0xBB32, club::Operated(c->clubId, id, action)}};
    });
    Add<game::SearchClubReq>(routes, 0xBB33, "club", [st, listed](const game::SearchClubReq& req) {
        std::vector<std::shared_ptr<game::ClubInfoRe>> list;
        // Flag 0 lists all clubs. Otherwise the name must contain the text, with upper and lower
        // case distinct; an empty text matches each club.
        for (const WorldClub& c : st->world.clubs)
            if (req.getFlag() == 0 || c.name.find(req.getName()) != std::string::npos) list.push_back(listed(c));
        return Replies{{0xBB34, club::Clubs(std::move(list), req.getFlag() == 0 ? 1 : 2)}};
    });
    Add<game::UpdateClubInfoReq>(routes, 0xBB35, "club", [st, find](const game::UpdateClubInfoReq& req) {
        WorldClub* c = find(st->world.member);
        if (!c || c->clubId != req.getClubId()) return Replies{{0xBB36, club::Saved(req, kRefused)}};
        c->declaration = req.getDeclaration();
        c->description = req.getDescription();
        c->imageId = req.getImageId();
        // The request's flag is the approval setting. The join handler reads it, so a change
        // applies from the next join on.
        c->approve = req.getFlag();
        c->levelLimit = req.getLevelLimit();
        return Replies{{0xBB36, club::Saved(req)}};
    });
    Add<game::ClubInfoMsgProcessorReq>(routes, 0xBB37, "club", [st, find, s](const game::ClubInfoMsgProcessorReq& req) {
        // Looked up by the requested id, not the role's own, so another club's members and events
        // can be viewed too.
        WorldClub* c = find(req.getClubId());
        // Type 3 asks for the members. All other types get the event list, but only type 1 with
        // result 1. An unknown club gives an empty list and a refusal in both cases.
        if (req.getReqType() == 3) {
            std::vector<std::shared_ptr<game::ClubRoleInfoRe>> members;
            if (c)
                for (const WorldClubMember& m : c->members) members.push_back(MemberRecord(m, *s));
            return Replies{{0xBB42, club::Members(std::move(members), c ? 1 : kRefused)}};
        }
        std::vector<std::shared_ptr<game::ClubEveInfoRe>> events;
        if (c)
            for (size_t i = 0; i < c->events.size(); ++i) events.push_back(EventRecord(*c, c->events[i], static_cast<int32_t>(i + 1), *s));
        return Replies{{0xBB38, club::Events(std::move(events), c && req.getReqType() == 1 ? 1 : kRefused)}};
    });
    Add<game::ClubAppointReq>(routes, 0xBB43, "club", [st, find](const game::ClubAppointReq& req) {
        int32_t result = kRefused;
        if (WorldClub* c = find(st->world.member))
            for (WorldClubMember& m : c->members)
                if (m.roleId == req.getClubRoleId() && req.getFlag() >= 0 && req.getFlag() <= 3) {
                    m.post = req.getFlag();
                    result = 1;
                }
        return Replies{{0xBB44, club::Appointed(req.getClubRoleId(), req.getFlag(), result)}};
    });
    Add<game::ClubBuildReq>(routes, 0xBB45, "club", [st, find, me, s](const game::ClubBuildReq& req) {
        WorldClub* c = find(st->world.member);
        // The flag is the index of the donation in the world's table, and is checked against both
        // ends before it is used.
        const int32_t k = req.getFlag();
        if (!c || k < 0 || k >= static_cast<int32_t>(st->world.donations.size()))
            return Replies{{0xBB46, club::Donated(0, 0, 0, 0, kRefused)}};
        const WorldDonation& d = st->world.donations[static_cast<size_t>(k)];
        // One donation has separate effects: build points for the club, contribution for the
        // member's entry, and the same contribution as a resource of the role.
        c->build += d.build;
        for (WorldClubMember& m : c->members)
            if (m.roleId == s->Current().roleId) m.contribution += d.contribution;
        s->earned[kClubContribution] += d.contribution;  // spendable in the club store
        // Donations 0 to 3 are logged as kinds 8 to 11. A fifth one, index 4, would be kind 12; it
        // still counts in full but leaves no event.
        if (kFirstDonationEvent + k <= kLastDonationEvent)  // the donation log
            c->events.push_back({me(0).roleId, me(0).name, kFirstDonationEvent + k, s->NowMs()});
        return Replies{{0xBB46, club::Donated(d.build, d.sourceType, -d.cost, d.contribution)}};
    });
    // Raises the own club by one level when its build points cover the price on the next level's
    // row. It is refused without a club, at the table's top level or with too few points.
    routes.push_back({0xBB47, "club", nullptr, [st, find](const MessageBody*) {
                          WorldClub* c = find(st->world.member);
                          for (const WorldClubLevel& l : st->world.levels)
                              if (c && l.level == c->level + 1 && c->build >= l.buildNeeded) {
                                  // The price is spent and the rest kept: 1200 points with 1000
                                  // needed leave 200.
                                  c->build -= l.buildNeeded;
                                  ++c->level;
                                  // Returning at once limits a request to one level. If the loop
                                  // went on, the raised level could match a later row and be paid
                                  // for again.
                                  return Replies{{0xBB48, club::Upgraded()}};
                              }
                          return Replies{{0xBB48, club::Upgraded(kRefused)}};
                      }});

    // ---- the chat: the client's own lines come back; the world's lines follow the city's join ----
    Add<game::ChatReq>(routes, 0xD001, "club", [s](const game::ChatReq& req) {
        // The sender is the current role from the state; the request supplies just the text, the
        // type and the receiver.
        const WorldRole& own = s->Current();
        auto line = club::Line(req.getMsgType(), own.roleId, own.name, req.getMsgContent());
        line->setSendMainHeroNo(own.heroNo);
        line->setRecRoleId(req.getRecRoleId());
        line->setRecRoleName(req.getRecRoleName());
        line->setVipLevel(s->world.vipLevel);
        return Replies{{0xD002, line}};
    });
    Add<game::PersonalChatReq>(routes, 0xD003, "club", [s](const game::PersonalChatReq& req) {
        const WorldRole& own = s->Current();
        // The private line goes back to its sender with the receiver named, so the client can
        // place it in the right conversation.
        auto line = club::Private(own.roleId, own.name, req.getMsgContent(), req.getRecRoleId(), req.getRecRoleName());
        line->setSendMainHeroNo(own.heroNo);
        line->setVipLv(s->world.vipLevel);
        return Replies{{0xD004, line}};
    });
    // A real server sends the world's lines (and bulletins) to a role once: not again when it
    // joins the city after a fight or a reconnection.
    auto told = std::make_shared<std::set<int32_t>>();
    // Wraps the city's join route, which must already be in the list when this function runs;
    // otherwise no lines are pushed.
    for (Route& r : routes) {
        if (r.request != 0xAB04) continue;
        // The old answer is moved into the capture before the new one is assigned, so the join
        // keeps its own replies and the lines come after them.
        r.answer = [join = std::move(r.answer), s, st, told](const MessageBody* request) {
            Replies replies = join(request);
            // The insert fails for a role id already told, and then the join's replies go out
            // alone. Another role in the same run still gets the lines once.
            if (!told->insert(s->Current().roleId).second) return replies;
            auto after = 500ms;
            for (const WorldChatLine& l : st->world.chat) {
                // Channel 5 is the private chat, which has its own message; the other channels
                // share the public one.
                if (l.channel == 5)
                    replies.push_back({0xD004, club::Private(l.roleId, l.name, l.content), after});
                else
                    replies.push_back({0xD002, club::Line(l.channel, l.roleId, l.name, l.content), after});
                // Spaces the lines out in list order: three lines get delays of 500, 600 and 700
                // ms.
                after += 100ms;
            }
            return replies;
        };
    }
}

}  // namespace localservers
