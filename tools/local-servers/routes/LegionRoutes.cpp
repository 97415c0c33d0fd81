// The legion guild: the guilds of the world's "legion" section, the role's own guild, its
// applications and log, changed by the requests and kept for the run. A guild the role founds
// takes the section's recruits as members; a visit counts against the day's limit.
#include <algorithm>

#include "RouteKit.h"
#include "peers/SocialScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

namespace social = peers::social;

// What the requests change, copied from the world at the start.
struct LegionState {
    // The section's own copy, edited in place: guilds come and go in it, and `guild` holds the id
    // of the role's guild, 0 while it has none.
    WorldLegion world;
    int32_t visitsMade = 0;  // by the role today
};

// Builds the record afresh from the guild at each call, so member count and points can't drift
// from the lists. The points are the number of log lines: a guild just founded with 3 recruits has
// 1 founding line and 3 joining lines, so it shows 4.
std::shared_ptr<game::GuildRe> GuildRecord(const WorldGuild& g) {
    auto r = social::Guild(g.guildId, g.name, g.race, static_cast<int32_t>(g.members.size()));
    r->setGuildNotice(g.notice);
    r->setGuildIcon(g.icon);
    r->setGuildType(g.type);
    r->setMinValue(g.minLevel);
    r->setHyPoint(static_cast<int32_t>(g.log.size()));
    return r;
}

// Points into g.members, so the result holds only until a member is added or erased; null when the
// role isn't in the guild.
WorldGuildMember* MemberOf(WorldGuild& g, int64_t roleId) {
    auto it = std::find_if(g.members.begin(), g.members.end(), [&](const auto& m) { return m.roleId == roleId; });
    return it == g.members.end() ? nullptr : &*it;
}

}  // namespace

void LegionRoutes(std::vector<Route>& routes, const WorldState& s) {
    // The handlers stay in the route table after this function returns, so they share ownership of
    // one state; a change made by one request is seen by the next.
    auto st = std::make_shared<LegionState>();
    st->world = s->world.legion;
    // Registers a request whose body isn't read. `routes` is held by reference and used only while
    // this function runs; the stored handler owns its `answer`.
    auto head = [&routes](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "legion", nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };
    // Asks for the current role at each request instead of keeping the one present at
    // registration.
    auto own = [s] { return s->Current(); };
    // Looks the guild up by id each time, because a pointer into `guilds` doesn't survive a
    // founding or a dismissal. Id 0 means no guild and never matches, even if an entry carries it.
    auto joined = [st]() -> WorldGuild* {
        for (WorldGuild& g : st->world.guilds)
            if (g.guildId == st->world.guild && g.guildId != 0) return &g;
        return nullptr;
    };
    // A member's record; the role's own shows its level (its main hero's).
    auto member = [st, own, s](const WorldGuildMember& m) {
        auto r = social::Member(m.roleId, m.name, m.post);
        r->setRoleLevel(m.roleId == own().roleId ? s->RoleLevel() : m.level);
        r->setVisitlimit(st->world.visitLimit);
        // The visit count is the role's own, so other members' records go out without it; the
        // limit above is set on every record.
        if (m.roleId == own().roleId) r->setVisitNum(st->visitsMade);
        return r;
    };
    // The full answer for the query, the join and the founding. Called after the change, it shows
    // the result; a join or founding that was turned down simply shows the unchanged state,
    // without a refusal code.
    auto state = [joined, member] {
        WorldGuild* g = joined();
        if (!g) return std::shared_ptr<game::QueryGuildResp>(social::NoGuild());
        social::Members members;
        for (const WorldGuildMember& m : g->members) members.push_back(member(m));
        return social::GuildState(GuildRecord(*g), std::move(members));
    };
    // Each line gets the start time of the run, not the moment of the action, so the order in the
    // list is what tells earlier from later.
    auto logged = [s](WorldGuild& g, int32_t action, const WorldRole& by) {
        g.log.push_back(WorldGuildLog{action, by.roleId, by.name, s->startedAt});
    };

    head(0xA753, [state] { return Replies{{0xA754, state()}}; });
    head(0xA759, [joined] {
        WorldGuild* g = joined();
        std::vector<std::shared_ptr<game::GuildLogRe>> lines;
        if (g)
            for (const WorldGuildLog& l : g->log) lines.push_back(social::LogLine(g->guildId, l.action, l.roleId, l.name, l.time));
        // An empty log in a guild still answers 1; kRefused means that the role has no guild.
        return Replies{{0xA760, social::Log(std::move(lines), g ? 1 : kRefused)}};
    });
    Add<game::SearchGuildReq>(routes, 0xA761, "legion", [st](const game::SearchGuildReq& req) {
        // Every guild whose name holds the text ("" for all); the client keeps its race's.
        std::vector<std::shared_ptr<game::GuildRe>> list;
        const std::string& text = req.getParam();
        // A name matches on any part, with case counting, but an id only as a whole: "12" finds
        // guild 12 and a guild named "Club12", not guild 123.
        for (const WorldGuild& g : st->world.guilds)
            if (text.empty() || g.name.find(text) != std::string::npos || std::to_string(g.guildId) == text)
                list.push_back(GuildRecord(g));
        return Replies{{0xA762, social::SearchResult(text, std::move(list))}};
    });
    Add<game::OperateGuildReq>(routes, 0xA763, "legion", [s, st, state, joined, own, logged](const game::OperateGuildReq& req) {
        // Joins an open guild at once; an application to one on consent waits (the role stays
        // without a guild); a closed one refuses.
        if (!joined() && req.getAction() == 1) {
            // Only type 1 changes anything here. An unknown id or another type falls through, and
            // the answer then shows the role still without a guild.
            for (WorldGuild& g : st->world.guilds)
                if (g.guildId == req.getGuildId() && g.type == 1) {
                    const WorldRole role = own();
                    g.members.push_back(WorldGuildMember{role.roleId, role.name, s->RoleLevel(), 2});
                    logged(g, 262, role);
                    st->world.guild = g.guildId;
                }
        }
        return Replies{{0xA764, state()}};
    });
    Add<game::CreateGuildReq>(routes, 0xA765, "legion", [s, st, state, joined, own, logged](const game::CreateGuildReq& req) {
        // Names must differ from those of all guilds in the state; the comparison is exact, so a
        // difference in case makes a new name.
        const bool taken = std::any_of(st->world.guilds.begin(), st->world.guilds.end(),
                                       [&](const WorldGuild& g) { return g.name == req.getName(); });
        if (!joined() && !req.getName().empty() && !taken) {
            // The new id is one above the highest in use and at least 9001: with guilds 12 and
            // 9500 it is 9501.
            int64_t id = 9000;
            for (const WorldGuild& g : st->world.guilds) id = std::max(id, g.guildId);
            const WorldRole role = own();
            WorldGuild g;
            g.guildId = id + 1;
            g.name = req.getName();
            g.icon = req.getIcon();
            g.minLevel = 0;
            // Post 0 marks the leader, which the leave request 0xA767 tests for; recruits and
            // those who join later get post 2.
            g.members.push_back(WorldGuildMember{role.roleId, role.name, s->RoleLevel(), 0});
            logged(g, 261, role);
            // The recruits are copied and stay in the section, so a guild founded later in the run
            // gets them as well.
            for (const WorldGuildMember& r : st->world.recruits) {
                g.members.push_back(WorldGuildMember{r.roleId, r.name, r.level, 2});
                logged(g, 262, WorldRole{static_cast<int32_t>(r.roleId), r.name, 0});
            }
            // The guild is stored only once its members and log are complete. Adding it may move
            // the other guilds in memory, so no pointer from joined() may be used past this line.
            st->world.guilds.push_back(g);
            st->world.guild = g.guildId;
        }
        return Replies{{0xA766, state()}};
    });
    head(0xA767, [st, joined, own] {
        // The leader dismisses the guild; another member leaves it.
        if (WorldGuild* g = joined()) {
            const int64_t me = own().roleId;
            WorldGuildMember* m = MemberOf(*g, me);
            if (m && m->post == 0) {
                // The id is copied first because the erase moves or destroys the guild that g
                // points to.
                const int64_t id = g->guildId;
                std::erase_if(st->world.guilds, [id](const WorldGuild& x) { return x.guildId == id; });
            } else if (m) {
                std::erase_if(g->members, [me](const WorldGuildMember& x) { return x.roleId == me; });
            }
            // Needed for a member who leaves: that guild still exists, and joined() would go on
            // finding it.
            st->world.guild = 0;
        }
        return Replies{{0xA768, social::NoGuild()}};
    });
    head(0xA769, [st, joined] {
        WorldGuild* g = joined();
        std::vector<std::shared_ptr<game::GuildApplyRe>> list;
        // The applications are one list for the section, not one per guild, and are shown under
        // the id of whichever guild the role is in.
        if (g)
            for (const WorldGuildApply& a : st->world.applications)
                list.push_back(social::Application(g->guildId, a.roleId, a.name, a.level, a.sex));
        return Replies{{0xA770, social::GuildApplications(std::move(list), g ? 1 : kRefused)}};
    });
    Add<game::ManageGuildApplyReq>(routes, 0xA771, "legion", [st, joined, own, member, s](const game::ManageGuildApplyReq& req) {
        // 1 takes the applicant in as a member, 2 turns it away; either way the application goes.
        // A new member is pushed to the guild's screens as a member update (0xA758).
        WorldGuild* g = joined();
        auto it = std::find_if(st->world.applications.begin(), st->world.applications.end(),
                               [&](const WorldGuildApply& a) { return a.roleId == req.getApplyRoleId(); });
        // Without a guild, a matching application or a valid action nothing is changed, and the
        // application stays in the list.
        const bool known = g && it != st->world.applications.end() && (req.getAction() == 1 || req.getAction() == 2);
        Replies replies{{0xA772, social::ApplicationAnswered(known ? 1 : kRefused)}};
        if (known) {
            if (req.getAction() == 1) {
                g->members.push_back(WorldGuildMember{it->roleId, it->name, it->level, 2});
                g->log.push_back(WorldGuildLog{263, own().roleId, own().name, s->startedAt});
                replies.push_back({0xA758, social::MemberChange(std::to_string(it->roleId), {member(g->members.back())}), 100ms});
            }
            // Erased last, since the new member and the pushed update are both read through `it`.
            st->world.applications.erase(it);
        }
        return replies;
    });
    Add<game::ManageGuildMemberReq>(routes, 0xA773, "legion", [joined, member, own, logged](const game::ManageGuildMemberReq& req) {
        WorldGuild* g = joined();
        const int64_t id = req.getMemberRoleId();
        WorldGuildMember* m = g ? MemberOf(*g, id) : nullptr;
        // A null m covers both cases, no guild and no such member.
        if (!m || req.getAction() < 1 || req.getAction() > 3) return Replies{{0xA774, social::MemberChange("", {}, kRefused)}};
        if (req.getAction() == 3) {
            // The erase leaves m unusable, so the rest of this branch works from the copied id.
            std::erase_if(g->members, [id](const WorldGuildMember& x) { return x.roleId == id; });
            logged(*g, 265, own());
            return Replies{{0xA774, social::MemberChange(std::to_string(id), {})}};
        }
        m->post = req.getAction() == 1 ? 0 : 1;
        const WorldGuildMember changed = *m;
        logged(*g, req.getAction() == 1 ? 267 : 268, own());
        return Replies{{0xA774, social::MemberChange(std::to_string(id), {member(changed)})}};
    });
    Add<game::EditGuildNoticeReq>(routes, 0xA775, "legion", [joined, own, logged](const game::EditGuildNoticeReq& req) {
        WorldGuild* g = joined();
        if (!g) return Replies{{0xA776, social::Guild(0, "", 0, 0, kRefused)}};
        // An empty text is stored like any other and so clears the notice.
        g->notice = req.getNotice();
        logged(*g, 270, own());
        return Replies{{0xA776, GuildRecord(*g)}};
    });
    Add<game::EditGuildSettingReq>(routes, 0xA777, "legion", [joined, own, logged](const game::EditGuildSettingReq& req) {
        WorldGuild* g = joined();
        // Checked before the first write, so a refusal leaves icon, type and level as they were.
        // Levels 0 and 100 pass, 101 doesn't.
        if (!g || req.getGuildType() < 1 || req.getGuildType() > 3 || req.getMinValue() < 0 || req.getMinValue() > 100)
            return Replies{{0xA778, social::Guild(0, "", 0, 0, kRefused)}};
        g->icon = req.getGuildIcon();
        g->type = req.getGuildType();
        g->minLevel = req.getMinValue();
        logged(*g, 271, own());
        return Replies{{0xA778, GuildRecord(*g)}};
    });
    Add<game::VisitGuildReq>(routes, 0xA779, "legion", [st, joined, own, logged](const game::VisitGuildReq& req) {
        // Another member, within the day's visits, by one of the three kinds.
        WorldGuild* g = joined();
        const bool other = g && req.getVisitRoleId() != own().roleId && MemberOf(*g, req.getVisitRoleId());
        // The count is compared before it rises: with a limit of 5, a role with 4 visits may make
        // its fifth, and the next is refused. Refused visits don't count.
        const bool allowed = other && st->visitsMade < st->world.visitLimit && req.getVisitType() >= 1 && req.getVisitType() <= 3;
        if (allowed) {
            ++st->visitsMade;
            logged(*g, 272, own());
        }
        // Both outcomes name the visited role and carry no member records; only the result code
        // differs.
        return Replies{{0xA780, social::MemberChange(std::to_string(req.getVisitRoleId()), {}, allowed ? 1 : kRefused)}};
    });
    // Answers the same whatever the guild or the visits made, as it reads no state.
    head(0xA781, [] { return Replies{{0xA782, social::VisitReward()}}; });
}

}  // namespace localservers
