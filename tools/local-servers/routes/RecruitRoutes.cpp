// The recruit NPC's list: 0xA421 (no body) is answered with 0xA422 from the world's "recruit"
// section, in order, the stones held counted in the run's bag: the hero stones (item type 3) of
// the Hero row's ChipNo. The recruit itself is the merge 0xA403 (routes/SkillStoneRoutes.cpp).
#include <algorithm>
#include <array>
#include <climits>

#include "RouteKit.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"
#include "tables/XmlFile.h"

namespace localservers {

void RecruitRoutes(std::vector<Route>& routes, const WorldState& s) {
    routes.push_back({0xA421, "recruit", nullptr, [s](const MessageBody*) {
                          std::vector<std::array<int32_t, 4>> list;
                          const auto& items = s->Bag().items;
                          for (const WorldRecruit& e : s->world.recruit) {
                              const game::HeroInfo* row = game::XmlFile::Instance().GetHeroInfo(e.heroNo);
                              int64_t held = 0;
                              if (row)
                                  for (const auto& item : items)
                                      if (item && item->getItemType() == 3 && item->getItemNo() == row->ChipNo)
                                          held += item->getItemNum();
                              list.push_back({e.heroNo, e.costNum, e.costSilver,
                                              static_cast<int32_t>(std::min<int64_t>(held, INT32_MAX))});
                          }
                          return Replies{{0xA422, peers::hero::RecruitList(list)}};
                      }});
}

}  // namespace localservers
