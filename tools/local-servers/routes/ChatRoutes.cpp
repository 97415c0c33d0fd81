// The chat window's requests from the world's "chat" section: after a world line comes back to
// the role, the city's other roles' lines follow it; the customer service answers its form.
#include "FeatureRoutes.h"
#include "RouteKit.h"
#include "peers/ChatScripts.h"

namespace localservers {

namespace chat = peers::chat;

void ChatRoutes(std::vector<Route>& routes, const WorldState& s) {
    // The line's own echo stays with its route (the club's); the others' lines follow it.
    for (Route& r : routes) {
        if (r.request != 0xD001) continue;
        r.answer = [echo = std::move(r.answer), s](const MessageBody* request) {
            Replies replies = echo(request);
            const auto* line = static_cast<const game::ChatReq*>(request);
            if (line->getMsgType() != 1) return replies;
            auto after = 200ms;
            for (const WorldChatLine& l : s->world.chat.others) {
                replies.push_back({0xD002, chat::Line(l.channel, l.roleId, l.name, l.content), after});
                after += 100ms;
            }
            return replies;
        };
    }
    // The customer service: a connect request gets the options, a problem the agent's greeting,
    // a line the agent's answer; a rating ends the exchange.
    Add<game::SendGmccMsgReq>(routes, 0xFF1E, "chat", [s](const game::SendGmccMsgReq& req) {
        const WorldChat& c = s->world.chat;
        switch (req.getFlag()) {
            case 0: return Replies{{0xFF1F, chat::Service(1, c.problems + "#" + c.impressions, c.agent)}};
            case 1: return c.greeting.empty() ? Replies{} : Replies{{0xFF1F, chat::Service(4, c.greeting, c.agent), 300ms}};
            case 2: return c.answer.empty() ? Replies{} : Replies{{0xFF1F, chat::Service(2, c.answer, c.agent), 600ms}};
            default: return Replies{};
        }
    });
}

}  // namespace localservers
