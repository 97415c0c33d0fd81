#pragma once
// The local game server's request table: one route per request the client sends, grouped by
// feature (the road into the city, the city's first queries, the stage road, the fights), each
// answering from the world (World.h) and the progress the role made since the start. A feature
// puts its routes in routes/<Feature>Routes.cpp (declared in routes/FeatureRoutes.h), adds one
// line to GameWorld::Routes() and its section to docs/local-world.md.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "World.h"
#include "peers/GamePeer.h"

namespace localservers {

class RealTimeFightServer;

struct Route {
    int32_t request = 0;
    const char* feature = "";  // the docs' section that answers it
    // The request's body record (null: the request is read as its head only).
    std::function<std::shared_ptr<game::MessageBody>()> newRequest;
    // The replies, each with its delay (pushes come after the reply).
    peers::GamePeer::Replies answer;
};

class GameWorld {
public:
    // `tables` also gives the order of the stages (the next one opened by a win).
    GameWorld(World world, Tables tables, int64_t startedAt);

    // The fight server the real-time arena's matches go to (none: no opponent is ever found);
    // before Routes(). The routes keep it.
    void SetFightServer(std::shared_ptr<RealTimeFightServer> fights);

    // Every route of the game server.
    std::vector<Route> Routes();

    // The routes put on a peer.
    static void Serve(peers::GamePeer& peer, std::vector<Route> routes);
    // The peer answers a reconnection notice (0xFFFA) of the role logged in in this run only;
    // the role's state is the world's, not the connection's, so it goes on as it was.
    void AcceptReconnections(peers::GamePeer& peer) const;
    // A line for each request more than one route answers (empty when each has one): the peer
    // keeps the last route of an id, so a second one would silently replace the first.
    static std::string RepeatedRoutes(const std::vector<Route>& routes);

    // The world's state the routes share (RouteKit.h).
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace localservers
