// Friends and the mailbox: the role's lists from the world's "social" section and `mails`,
// changed by the requests and kept for the run (the legion guild: LegionRoutes.cpp); the look at
// a player the world map lacks but the social sections know.
#include <algorithm>

#include "RouteKit.h"
#include "net/records/HeroRecords.h"
#include "peers/HeroScripts.h"
#include "peers/SocialScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

namespace social = peers::social;

// What the requests change, copied from the world at the start.
struct SocialState {
    // The handlers' own copy: a friend dropped or a gift taken changes this and leaves the world's
    // "social" section as it was.
    WorldSocial world;
    std::vector<WorldMail> mails;
    // Holds role ids, one per accepted present; 0xBB17 looks here before it takes another for the
    // same friend.
    std::vector<int32_t> giftsGiven;  // friends given today's energy gift
};

std::shared_ptr<game::FriendDetailRe> Entry(const WorldFriend& f) {
    auto e = social::Friend(f.roleId, f.name, f.online, f.level);
    e->setHeroNo(f.heroNo);
    return e;
}

// Keeps the order of the source list, and an empty list gives an empty result.
social::Friends Entries(const std::vector<WorldFriend>& list) {
    social::Friends out;
    for (const WorldFriend& f : list) out.push_back(Entry(f));
    return out;
}

// Removes the first element that matches and hands it over, so a caller can move an entry from one
// list to another in one step. With no match the list stays as it was and the result is empty,
// which the handlers turn into a refusal. The element is moved out before the erase, because the
// erase invalidates the iterator.
template <class T, class Pred>
std::optional<T> Take(std::vector<T>& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    if (it == list.end()) return std::nullopt;
    T item = std::move(*it);
    list.erase(it);
    return item;
}

// The id is captured by value, so the predicate does not depend on the argument's lifetime.
auto ById(int32_t roleId) {
    return [roleId](const WorldFriend& f) { return f.roleId == roleId; };
}

// The send time comes from the caller; the mail list passes the start of the run for each mail.
std::shared_ptr<game::ReceiveMailInfo> MailRecord(const WorldMail& m, int64_t sendTime) {
    return social::Mail(m.mailId, m.from, m.title, m.content, m.attachment, m.read, sendTime);
}

// A role the social sections know (friends, applicants, candidates, the black list, the clubs'
// members and applicants), by id: its name, level and main hero.
std::optional<WorldFriend> KnownRole(const World& w, int32_t roleId) {
    // The first match wins, so a role that is both a friend and a club member is described by its
    // friend entry.
    for (const auto* list : {&w.social.friends, &w.social.applicants, &w.social.candidates, &w.social.blackList})
        for (const WorldFriend& f : *list)
            if (f.roleId == roleId) return f;
    // Club members carry the same facts in another record, rearranged here to the field order of
    // WorldFriend.
    for (const WorldClub& c : w.club.clubs)
        for (const auto* list : {&c.members, &c.applications})
            for (const WorldClubMember& m : *list)
                if (m.roleId == roleId) return WorldFriend{m.roleId, m.name, m.level, m.heroNo, m.online};
    return std::nullopt;
}

}  // namespace

// Wraps the 0xAB07 route that is already in the list, so it must run after that route was added;
// otherwise the loop finds nothing to wrap. The earlier handler still answers first, and the
// social sections are asked only when it refuses.
void SocialLookRoutes(std::vector<Route>& routes, const WorldState& s) {
    for (Route& r : routes) {
        if (r.request != 0xAB07) continue;
        // The earlier handler is moved into the new one before r.answer is overwritten, so it
        // lives on inside the closure that replaces it.
        r.answer = [onMap = std::move(r.answer), s](const MessageBody* request) {
            Replies replies = onMap(request);
            const auto* look = static_cast<const game::QueryOtherAIReq*>(request);
            auto* refused = replies.empty() ? nullptr : static_cast<game::QueryOtherAIResp*>(replies.front().record.get());
            // Result 1 means the map knew the player, and that answer goes out untouched. An empty
            // reply list or a reply without a record is passed on too, as there is nothing to
            // replace.
            if (!refused || refused->getResult() == 1) return replies;
            // Looks in the world's sections and not in the copy SocialRoutes changes, so a friend
            // dropped during the run can still be looked at.
            const std::optional<WorldFriend> role = KnownRole(s->world, static_cast<int32_t>(look->getOtherRoleId()));
            // Without a main hero there is nothing to show, so the map's refusal stands.
            if (!role || role->heroNo == 0) return replies;
            // The main hero alone at the role's level, its fight value as the map's players'.
            const int32_t fightValue = 1000 * role->level;
            auto hero = std::make_shared<game::OtherHeroInfo>();
            hero->setHeroNo(role->heroNo);
            hero->setDeployStatus(1);
            auto r = std::make_shared<game::QueryOtherAIResp>();
            r->setResult(1);
            r->setOtherRoleId(role->roleId);
            r->setOtherRoleName(role->name);
            // The hero's id is made from the role's: role 1234 gets hero id 123400. The level is
            // held to 1..999 here, while the fight value uses the level as stated: level 30 gives
            // 30000.
            r->setHeroInfo(peers::hero::Detail(peers::hero::Info(role->roleId * 100, role->heroNo, 1,
                                                                 static_cast<int16_t>(std::clamp(role->level, 1, 999)), fightValue)));
            r->setFightValue(fightValue);
            r->setHeroList({hero});
            r->setHeroCount(1);
            // Only the record is swapped; the reply's message id and any further replies stay as
            // the map's handler made them.
            replies.front().record = r;
            return replies;
        };
    }
}

void SocialRoutes(std::vector<Route>& routes, const WorldState& s) {
    // One state shared by the handlers below through the captured pointer, which keeps it alive as
    // long as the routes; a change made by one request shows in the next answer.
    auto st = std::make_shared<SocialState>();
    st->world = s->world.social;
    st->mails = s->world.mails;
    // Adds a route whose answer needs nothing from the request body. It holds `routes` by
    // reference, so it may be used only while this function runs; the answer itself is moved into
    // the route.
    auto head = [&routes](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "social", nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };
    // Built anew for each friend list, since both the friends and the gifts given change between
    // requests.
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
        // The applied-to role leaves the candidates but does not become a friend here. An id found
        // in no list is accepted as well, because Take then simply does nothing.
        if (!known) Take(st->world.candidates, ById(id));
        return Replies{{0xBB04, social::AddedOrDeleted(0, id, known ? kRefused : 1)}};
    });
    head(0xBB05, [st] { return Replies{{0xBB06, social::Applications(Entries(st->world.applicants))}}; });
    Add<game::DisposeReq>(routes, 0xBB07, "social", [st](const game::DisposeReq& req) {
        const int32_t id = req.getRoleId(), action = req.getAction();
        bool done = false;
        // Both actions take the applicant off the list; 0 also makes it a friend, 1 just turns it
        // down. An id that did not apply is refused.
        if (action == 0 || action == 1) {
            if (auto applicant = Take(st->world.applicants, ById(id))) {
                if (action == 0) st->world.friends.push_back(*applicant);
                done = true;
            }
        } else if (action == 2) {
            // Blocking moves the role out of the friends, or failing that out of the applicants,
            // so its name, level and hero go along to the black list.
            std::optional<WorldFriend> role = Take(st->world.friends, ById(id));
            if (!role) role = Take(st->world.applicants, ById(id));
            if (!role) role = WorldFriend{id, "", 1, 0, false};  // a stranger, from chat
            // Blocking a role twice adds no second entry, yet still counts as done.
            if (std::none_of(st->world.blackList.begin(), st->world.blackList.end(), ById(id))) st->world.blackList.push_back(*role);
            done = true;
        } else if (action == 3) {
            // Unblocking only drops the entry; a former friend does not return to the friends.
            done = Take(st->world.blackList, ById(id)).has_value();
        }
        return Replies{{0xBB08, social::Disposed(action, id, done ? 1 : kRefused)}};
    });
    Add<game::SearchRoleInfoReq>(routes, 0xBB09, "social", [st, s](const game::SearchRoleInfoReq& req) {
        social::Friends found;
        const std::string& text = req.getRoleName();
        // An empty text is found in any name, so without this check a blank search would return
        // everybody.
        if (!text.empty()) {
            for (const auto& list : {st->world.candidates, st->world.applicants})
                for (const WorldFriend& f : list)
                    if (f.name.find(text) != std::string::npos) found.push_back(Entry(f));
            // The map's players come last, and one whose id was already found is skipped, so the
            // fuller social entry with level and hero is kept.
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
    head(0xBB15, [st, s] {
        social::Friends gifts;
        for (const WorldGift& g : st->world.gifts) {
            gifts.push_back(social::Gift(g.egId, g.roleId, g.name));
            gifts.back()->setApplyTime(s->startedAt);  // sent as the run began
        }
        return Replies{{0xBB16, social::Gifts(std::move(gifts), st->world.giftsTakenToday)}};
    });
    Add<game::PresentEnergyReq>(routes, 0xBB17, "social", [st](const game::PresentEnergyReq& req) {
        const int32_t id = req.getRoleId();
        // The receiver must be a friend and not yet in giftsGiven. Nothing here clears that list,
        // so a second present to the same friend is refused for the rest of the run.
        const bool ok = std::any_of(st->world.friends.begin(), st->world.friends.end(), ById(id)) &&
                        std::count(st->giftsGiven.begin(), st->giftsGiven.end(), id) == 0;
        if (ok) st->giftsGiven.push_back(id);
        return Replies{{0xBB18, social::Given(id, ok ? 1 : kRefused)}};
    });
    Add<game::ReceiveEgReq>(routes, 0xBB19, "social", [st](const game::ReceiveEgReq& req) {
        // Taking the gift out of the list is what makes a second request for the same id fail.
        auto gift = Take(st->world.gifts, [&](const WorldGift& g) { return g.egId == req.getId(); });
        if (!gift) return Replies{{0xBB20, social::Taken(req.getId(), 0, kRefused)}};
        ++st->world.giftsTakenToday;
        return Replies{{0xBB20, social::Taken(gift->egId, gift->roleId)}};
    });

    // ---- the mailbox ----
    Add<game::SendReq>(routes, 0xD006, "social", [](const game::SendReq& req) {
        auto r = std::make_shared<game::SendResp>();
        // The message is not stored; the answer depends only on whether a recipient is named.
        r->setResult(req.getReceRoleName().empty() ? kRefused : 1);
        return Replies{{0xD007, r}};
    });
    Add<game::ReadMailReq>(routes, 0xD008, "social", [st](const game::ReadMailReq& req) {
        for (WorldMail& m : st->mails)
            if (m.mailId == req.getMailId()) {
                // Marks the kept mail, so the next mail list shows it as read.
                m.read = true;
                return Replies{{0xD009, social::Read(m.mailId)}};
            }
        return Replies{{0xD009, social::Read(req.getMailId(), kRefused)}};
    });
    Add<game::DeleteReq>(routes, 0xD010, "social", [st](const game::DeleteReq& req) {
        // The ids come as one comma-separated text. Parts that are not numbers and ids not in the
        // mailbox are skipped: "12,x,15" removes mails 12 and 15, and the reply still reports
        // success with the text as it was sent.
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
