// Friends, the legion guild and the mailbox: the role's lists from the world's "social" section
// and `mails`, changed by the requests and kept for the run.
#include <algorithm>

#include "RouteKit.h"
#include "peers/SocialScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

namespace social = peers::social;

// What the requests change, copied from the world at the start.
struct SocialState {
    WorldSocial world;
    std::vector<WorldMail> mails;
    std::vector<int32_t> giftsGiven;  // friends given today's energy gift
};

std::shared_ptr<game::FriendDetailRe> Entry(const WorldFriend& f) {
    auto e = social::Friend(f.roleId, f.name, f.online, f.level);
    e->setHeroNo(f.heroNo);
    return e;
}

social::Friends Entries(const std::vector<WorldFriend>& list) {
    social::Friends out;
    for (const WorldFriend& f : list) out.push_back(Entry(f));
    return out;
}

template <class T, class Pred>
std::optional<T> Take(std::vector<T>& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    if (it == list.end()) return std::nullopt;
    T item = std::move(*it);
    list.erase(it);
    return item;
}

auto ById(int32_t roleId) {
    return [roleId](const WorldFriend& f) { return f.roleId == roleId; };
}

std::shared_ptr<game::GuildRe> GuildRecord(const WorldGuild& g) {
    auto r = social::Guild(g.guildId, g.name, g.race, static_cast<int32_t>(g.members.size()));
    r->setGuildNotice(g.notice);
    r->setGuildIcon(g.icon);
    r->setGuildType(g.type);
    r->setMinValue(g.minLevel);
    return r;
}

std::shared_ptr<game::GuildMemberRe> MemberRecord(const WorldGuildMember& m) {
    auto r = social::Member(m.roleId, m.name, m.post);
    r->setRoleLevel(m.level);
    return r;
}

std::shared_ptr<game::ReceiveMailInfo> MailRecord(const WorldMail& m, int64_t sendTime) {
    return social::Mail(m.mailId, m.from, m.title, m.content, m.attachment, m.read, sendTime);
}

}  // namespace

void SocialRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto st = std::make_shared<SocialState>();
    st->world = s->world.social;
    st->mails = s->world.mails;
    auto head = [&routes](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "social", nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };
    auto friendsOf = [st] {
        social::Friends list;
        for (const WorldFriend& f : st->world.friends) {
            auto e = Entry(f);
            e->setCanGive(std::count(st->giftsGiven.begin(), st->giftsGiven.end(), f.roleId) ? 1 : 0);
            list.push_back(e);
        }
        return list;
    };

    // ---- friends ----
    head(0xBB01, [st, friendsOf] { return Replies{{0xBB02, social::FriendList(friendsOf(), Entries(st->world.blackList))}}; });
    Add<game::AddOrDelFriendReq>(routes, 0xBB03, "social", [st](const game::AddOrDelFriendReq& req) {
        const int32_t id = req.getRoleId();
        if (req.getFlag() != 0) {  // drop a friend
            const bool dropped = Take(st->world.friends, ById(id)).has_value();
            return Replies{{0xBB04, social::AddedOrDeleted(req.getFlag(), id, dropped ? 1 : kRefused)}};
        }
        // An application to a role that is not a friend yet; it leaves the candidates.
        const bool known = std::any_of(st->world.friends.begin(), st->world.friends.end(), ById(id));
        if (!known) Take(st->world.candidates, ById(id));
        return Replies{{0xBB04, social::AddedOrDeleted(0, id, known ? kRefused : 1)}};
    });
    head(0xBB05, [st] { return Replies{{0xBB06, social::Applications(Entries(st->world.applicants))}}; });
    Add<game::DisposeReq>(routes, 0xBB07, "social", [st](const game::DisposeReq& req) {
        const int32_t id = req.getRoleId(), action = req.getAction();
        bool done = false;
        if (action == 0 || action == 1) {
            if (auto applicant = Take(st->world.applicants, ById(id))) {
                if (action == 0) st->world.friends.push_back(*applicant);
                done = true;
            }
        } else if (action == 2) {
            std::optional<WorldFriend> role = Take(st->world.friends, ById(id));
            if (!role) role = Take(st->world.applicants, ById(id));
            if (!role) role = WorldFriend{id, "", 1, 0, false};  // a stranger, from chat
            if (std::none_of(st->world.blackList.begin(), st->world.blackList.end(), ById(id))) st->world.blackList.push_back(*role);
            done = true;
        } else if (action == 3) {
            done = Take(st->world.blackList, ById(id)).has_value();
        }
        return Replies{{0xBB08, social::Disposed(action, id, done ? 1 : kRefused)}};
    });
    Add<game::SearchRoleInfoReq>(routes, 0xBB09, "social", [st, s](const game::SearchRoleInfoReq& req) {
        social::Friends found;
        const std::string& text = req.getRoleName();
        if (!text.empty()) {
            for (const auto& list : {st->world.candidates, st->world.applicants})
                for (const WorldFriend& f : list)
                    if (f.name.find(text) != std::string::npos) found.push_back(Entry(f));
            for (const CityRole& c : s->world.cityRoles)
                if (c.role.name.find(text) != std::string::npos &&
                    std::none_of(found.begin(), found.end(), [&](const auto& e) { return e->getRoleId() == c.role.roleId; }))
                    found.push_back(social::Friend(c.role.roleId, c.role.name));
        }
        return Replies{{0xBB10, social::Found(std::move(found))}};
    });
    Add<game::BeFriendReq>(routes, 0xBB11, "social", [st](const game::BeFriendReq& req) {
        return Replies{{0xBB12, social::Candidates(Entries(st->world.candidates), req.getAction())}};
    });
    head(0xBB15, [st] {
        social::Friends gifts;
        for (const WorldGift& g : st->world.gifts) gifts.push_back(social::Gift(g.egId, g.roleId, g.name));
        return Replies{{0xBB16, social::Gifts(std::move(gifts), st->world.giftsTakenToday)}};
    });
    Add<game::PresentEnergyReq>(routes, 0xBB17, "social", [st](const game::PresentEnergyReq& req) {
        const int32_t id = req.getRoleId();
        const bool ok = std::any_of(st->world.friends.begin(), st->world.friends.end(), ById(id)) &&
                        std::count(st->giftsGiven.begin(), st->giftsGiven.end(), id) == 0;
        if (ok) st->giftsGiven.push_back(id);
        return Replies{{0xBB18, social::Given(id, ok ? 1 : kRefused)}};
    });
    Add<game::ReceiveEgReq>(routes, 0xBB19, "social", [st](const game::ReceiveEgReq& req) {
        auto gift = Take(st->world.gifts, [&](const WorldGift& g) { return g.egId == req.getId(); });
        if (!gift) return Replies{{0xBB20, social::Taken(req.getId(), 0, kRefused)}};
        ++st->world.giftsTakenToday;
        return Replies{{0xBB20, social::Taken(gift->egId, gift->roleId)}};
    });

    // ---- the legion guild ----
    auto joined = [st]() -> WorldGuild* {
        for (WorldGuild& g : st->world.guilds)
            if (g.guildId == st->world.guild && g.guildId != 0) return &g;
        return nullptr;
    };
    auto state = [joined] {
        WorldGuild* g = joined();
        if (!g) return std::shared_ptr<game::QueryGuildResp>(social::NoGuild());
        social::Members members;
        for (const WorldGuildMember& m : g->members) members.push_back(MemberRecord(m));
        return social::GuildState(GuildRecord(*g), std::move(members));
    };
    auto own = [s] { return s->Current(); };
    head(0xA753, [state] { return Replies{{0xA754, state()}}; });
    head(0xA759, [joined] {
        WorldGuild* g = joined();
        std::vector<std::shared_ptr<game::GuildLogRe>> lines;
        if (g)
            for (const WorldGuildLog& l : g->log) lines.push_back(social::LogLine(g->guildId, l.action, l.roleId, l.name, l.time));
        return Replies{{0xA760, social::Log(std::move(lines), g ? 1 : kRefused)}};
    });
    Add<game::SearchGuildReq>(routes, 0xA761, "social", [st](const game::SearchGuildReq& req) {
        std::vector<std::shared_ptr<game::GuildRe>> list;
        const std::string& text = req.getParam();
        for (const WorldGuild& g : st->world.guilds)
            if (text.empty() || g.name.find(text) != std::string::npos || std::to_string(g.guildId) == text)
                list.push_back(GuildRecord(g));
        return Replies{{0xA762, social::SearchResult(text, std::move(list))}};
    });
    Add<game::OperateGuildReq>(routes, 0xA763, "social", [st, state, joined, own, s](const game::OperateGuildReq& req) {
        // Joins an open guild at once; one on consent or closed leaves the role without a guild.
        if (!joined() && req.getAction() == 1) {
            for (WorldGuild& g : st->world.guilds)
                if (g.guildId == req.getGuildId() && g.type == 1) {
                    const WorldRole role = own();
                    g.members.push_back(WorldGuildMember{role.roleId, role.name, 10, 2});
                    g.log.push_back(WorldGuildLog{262, role.roleId, role.name, s->startedAt});
                    st->world.guild = g.guildId;
                }
        }
        return Replies{{0xA764, state()}};
    });
    Add<game::CreateGuildReq>(routes, 0xA765, "social", [st, state, joined, own, s](const game::CreateGuildReq& req) {
        if (!joined() && !req.getName().empty()) {
            int64_t id = 9000;
            for (const WorldGuild& g : st->world.guilds) id = std::max(id, g.guildId);
            const WorldRole role = own();
            WorldGuild g;
            g.guildId = id + 1;
            g.name = req.getName();
            g.icon = req.getIcon();
            g.members.push_back(WorldGuildMember{role.roleId, role.name, 10, 0});
            g.log.push_back(WorldGuildLog{261, role.roleId, role.name, s->startedAt});
            st->world.guilds.push_back(g);
            st->world.guild = g.guildId;
        }
        return Replies{{0xA766, state()}};
    });
    head(0xA767, [st, joined, own] {
        // The leader dismisses the guild; another member leaves it.
        if (WorldGuild* g = joined()) {
            const int64_t me = own().roleId;
            auto it = std::find_if(g->members.begin(), g->members.end(), [&](const auto& m) { return m.roleId == me; });
            if (it != g->members.end() && it->post == 0) {
                const int64_t id = g->guildId;
                st->world.guilds.erase(std::remove_if(st->world.guilds.begin(), st->world.guilds.end(),
                                                      [id](const WorldGuild& x) { return x.guildId == id; }),
                                       st->world.guilds.end());
            } else if (it != g->members.end()) {
                g->members.erase(it);
            }
            st->world.guild = 0;
        }
        return Replies{{0xA768, social::NoGuild()}};
    });
    head(0xA769, [joined] { return Replies{{0xA770, social::GuildApplications({}, joined() ? 1 : kRefused)}}; });
    Add<game::ManageGuildApplyReq>(routes, 0xA771, "social", [](const game::ManageGuildApplyReq&) {
        auto r = std::make_shared<game::ManageGuildApplyResp>();
        r->setResult(kRefused);  // the world holds no applications to the role's guild
        return Replies{{0xA772, r}};
    });
    Add<game::ManageGuildMemberReq>(routes, 0xA773, "social", [joined](const game::ManageGuildMemberReq& req) {
        WorldGuild* g = joined();
        const int64_t id = req.getMemberRoleId();
        auto it = g ? std::find_if(g->members.begin(), g->members.end(), [&](const auto& m) { return m.roleId == id; })
                    : std::vector<WorldGuildMember>::iterator{};
        if (!g || it == g->members.end() || req.getAction() < 1 || req.getAction() > 3)
            return Replies{{0xA774, social::MemberChange("", {}, kRefused)}};
        if (req.getAction() == 3) {
            g->members.erase(it);
            return Replies{{0xA774, social::MemberChange(std::to_string(id), {})}};
        }
        it->post = req.getAction() == 1 ? 0 : 1;
        return Replies{{0xA774, social::MemberChange(std::to_string(id), {MemberRecord(*it)})}};
    });
    Add<game::EditGuildNoticeReq>(routes, 0xA775, "social", [joined](const game::EditGuildNoticeReq& req) {
        WorldGuild* g = joined();
        if (!g) return Replies{{0xA776, social::Guild(0, "", 0, 0, kRefused)}};
        g->notice = req.getNotice();
        return Replies{{0xA776, GuildRecord(*g)}};
    });
    Add<game::EditGuildSettingReq>(routes, 0xA777, "social", [joined](const game::EditGuildSettingReq& req) {
        WorldGuild* g = joined();
        if (!g || req.getGuildType() < 1 || req.getGuildType() > 3) return Replies{{0xA778, social::Guild(0, "", 0, 0, kRefused)}};
        g->icon = req.getGuildIcon();
        g->type = req.getGuildType();
        g->minLevel = req.getMinValue();
        return Replies{{0xA778, GuildRecord(*g)}};
    });
    Add<game::VisitGuildReq>(routes, 0xA779, "social", [joined](const game::VisitGuildReq& req) {
        WorldGuild* g = joined();
        const bool member = g && std::any_of(g->members.begin(), g->members.end(),
                                             [&](const auto& m) { return m.roleId == req.getVisitRoleId(); });
        return Replies{{0xA780, social::MemberChange(std::to_string(req.getVisitRoleId()), {}, member ? 1 : kRefused)}};
    });
    head(0xA781, [] {
        auto r = std::make_shared<game::VisitGuildPrizeResp>();
        r->setResult(1);
        return Replies{{0xA782, r}};
    });

    // ---- the mailbox ----
    Add<game::SendReq>(routes, 0xD006, "social", [](const game::SendReq& req) {
        auto r = std::make_shared<game::SendResp>();
        r->setResult(req.getReceRoleName().empty() ? kRefused : 1);
        return Replies{{0xD007, r}};
    });
    Add<game::ReadMailReq>(routes, 0xD008, "social", [st](const game::ReadMailReq& req) {
        for (WorldMail& m : st->mails)
            if (m.mailId == req.getMailId()) {
                m.read = true;
                return Replies{{0xD009, social::Read(m.mailId)}};
            }
        return Replies{{0xD009, social::Read(req.getMailId(), kRefused)}};
    });
    Add<game::DeleteReq>(routes, 0xD010, "social", [st](const game::DeleteReq& req) {
        for (const std::string& id : Split(req.getMailIds(), ','))
            if (auto n = Number(id)) Take(st->mails, [&](const WorldMail& m) { return m.mailId == *n; });
        auto r = std::make_shared<game::DeleteResp>();
        r->setResult(1);
        r->setFlag(req.getFlag());
        r->setMailIds(req.getMailIds());
        return Replies{{0xD011, r}};
    });
    Add<game::ListReq>(routes, 0xD012, "social", [st, s](const game::ListReq&) {
        std::vector<std::shared_ptr<game::ReceiveMailInfo>> mails;
        for (const WorldMail& m : st->mails) mails.push_back(MailRecord(m, s->startedAt));
        return Replies{{0xD013, social::MailList(std::move(mails))}};
    });
    Add<game::GetAttachmentReq>(routes, 0xD020, "social", [st](const game::GetAttachmentReq& req) {
        // The mail goes with its attachment; one without an attachment is refused.
        auto mail = Take(st->mails, [&](const WorldMail& m) { return m.mailId == req.getMailId() && !m.attachment.empty(); });
        return Replies{{0xD021, social::AttachmentTaken(req.getMailId(), mail ? 1 : kRefused)}};
    });
}

}  // namespace localservers
