#pragma once
// The routes of each feature, each in its own file beside this one, added to the request table
// by GameWorld::Routes().
#include <memory>
#include <vector>

#include "GameWorld.h"

namespace localservers {

using WorldState = std::shared_ptr<GameWorld::State>;

// Friends (0xBB01 to 0xBB19), the legion guild (0xA753 to 0xA781) and the mailbox (0xD006 to
// 0xD020), answered from the world's "social" section and `mails`, kept for the run.
void SocialRoutes(std::vector<Route>& routes, const WorldState& s);

}  // namespace localservers
