#pragma once
// The routes of each feature, each in its own file beside this one, added to the request table
// by GameWorld::Routes().
#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "peers/HttpPeer.h"
#include "peers/KitReportServices.h"
#include "peers/KitUpdateServices.h"

namespace localservers {

using WorldState = std::shared_ptr<GameWorld::State>;

// The stores, the gold purchases and the rank lists (routes/ShopRoutes.cpp).
void AddShopRoutes(std::vector<Route>& routes, const WorldState& s);
// Melting and recasting 0xA459 on the role's bag pieces (section "melting").
void MeltingRoutes(std::vector<Route>& routes, const WorldState& s);
// The forge: strengthen 0xA455, one-key strengthen 0xA463, refine 0xA461, merge 0xA457.
void ForgeRoutes(std::vector<Route>& routes, const WorldState& s);
// The world map (section "worldMap").
void WorldMapRoutes(std::vector<Route>& routes, const WorldState& s);
// The escort (section "escort").
void EscortRoutes(std::vector<Route>& routes, const WorldState& s);
// The mines (section "mines").
void MineRoutes(std::vector<Route>& routes, const WorldState& s);
// Friends (0xBB01 to 0xBB19) and the mailbox (0xD006 to 0xD020), answered from the world's
// "social" section and `mails`, kept for the run.
void SocialRoutes(std::vector<Route>& routes, const WorldState& s);
// The look at a player (0xAB07) of a role not on the world map but known to the social sections
// (a friend, an applicant, a candidate, the black list, a club's member): its main hero alone.
// Added after MapRoleRoutes, whose answer it completes.
void SocialLookRoutes(std::vector<Route>& routes, const WorldState& s);

// The club (0xBB25 to 0xBB47) from the world's "club" section, kept for the run; the chat: a
// line the client sends (0xD001, 0xD003) comes back as 0xD002 or 0xD004, and the world's lines
// are pushed after the role's first join of the city (0xAB04), once per role.
void ClubRoutes(std::vector<Route>& routes, const WorldState& s);
// The chat window (section "chat"): the city's other roles' lines after each world line the
// role sends (0xD001, whose echo is the club's), and the customer service 0xFF1E answered as
// 0xFF1F: the options, the agent's greeting and answer.
void ChatRoutes(std::vector<Route>& routes, const WorldState& s);
// Both arenas' ranking pages (0xA703, 0xC011) and the real-time page of the role's own row
// (0xC019), from the world's "rankings" section.
void RankingRoutes(std::vector<Route>& routes, const WorldState& s);
// The arena-type fights' start and end (hooks into the fight routes by fight type).
void ArenaRoutes(std::vector<Route>& routes, const WorldState& state);
// The tasks, activities and gifts (docs/local-world.md "Tasks, activities and gifts").
void ActivityRoutes(std::vector<Route>& routes, const WorldState& s);
// Recharging, VIP, sale boxes and sharing (docs/local-world.md "Recharge, VIP, sale boxes and
// sharing").
void RechargeRoutes(std::vector<Route>& routes, const WorldState& s);
// The world boss (section "worldBoss"): its state 0xD124, the paid reset 0xD126, the boss fight
// (type 15) and its end; the server clock shifted to "worldBoss.clock".
void BossRoutes(std::vector<Route>& routes, const WorldState& s);
// The magic items: the query 0xE303, equip 0xE305 and level-up 0xE307 (section "magic").
void MagicRoutes(std::vector<Route>& routes, const WorldState& s);
// The soldier upgrade 0xA413 (section "soldiers"), kept for the run.
void SoldierRoutes(std::vector<Route>& routes, const WorldState& s);
// The hero screens: the temporary heroes' refresh 0xC061 the hero list sends when it closes on
// the world map (the roster itself rides on the role detail, section "heroBag").
void HeroListRoutes(std::vector<Route>& routes, const WorldState& s);
// The legion guild (0xA753 to 0xA781) from the world's "legion" section, kept for the run.
void LegionRoutes(std::vector<Route>& routes, const WorldState& s);
// Gems set into and taken out of seats (0xAC00) and composed (0xAC02), from the role's pieces
// and bag, kept for the run (docs/local-world.md "Gems").
void GemRoutes(std::vector<Route>& routes, const WorldState& s);

// The recruit NPC's list 0xA421 from the world's "recruit" section, the stones held counted in
// the run's bag (routes/RecruitRoutes.cpp).
void RecruitRoutes(std::vector<Route>& routes, const WorldState& s);

// The statistics kit's report services (address lookup, purchase, crash, network report,
// upload, phone) on the configuration peer, and the served resource information with its
// service addresses ("http://127.0.0.1:8088...") moved to that peer's own host; returns the
// rewritten information (routes/KitReportRoutes.cpp).
// The channel order service under `prefix` ("/order"): both order paths answer each request
// with a new order number ("LO-" and a count from 1), so the client's payment flow can run.
void OrderServiceRoutes(peers::HttpPeer& http, const std::string& prefix);

std::string KitReportRoutes(peers::HttpPeer& http, peers::KitReportServices& services, std::string resourceInfo);
// What a request to the SDKs' services carries, for the request list: " (statistics event N
// <name>)" for a collection post, " (type N)" for a phone binding step, else "".
std::string DescribeKitRequest(const peers::HttpPeer::Request& request);
// The kit's version service (answering the bundle's own version), ad beacons and advertisement
// on the configuration peer; the served information's "IOS_Client_Install" (the start-up's
// version check) pointed at the version route; returns the rewritten information
// (routes/KitUpdateRoutes.cpp).
std::string KitUpdateRoutes(peers::HttpPeer& http, peers::KitUpdateServices& services, std::string resourceInfo);
// " (the kit's version check)" or " (ad beacon, N fields)" for those requests, else "".
std::string DescribeKitUpdateRequest(const peers::HttpPeer::Request& request);

// The tower defence fights: the defend query 0xE005 and the starts and ends of fight types 10 and
// 12 (section "defence").
void DefenceRoutes(std::vector<Route>& routes, const WorldState& state);

// The hero awakening 0xA407 from the world's heroes and section "awaken", kept for the run.
void AwakenRoutes(std::vector<Route>& routes, const WorldState& s);
// A hero's level-up 0xA405, star-up 0xA409 and closeness items 0xA417 from the world's heroes,
// hero bag and silver.
void LevelUpRoutes(std::vector<Route>& routes, const WorldState& s);
// The main hero's screen: equipment on and off 0xA453 (awakening materials worn from the prop
// bag too), compose 0xD122 and skill levels 0xA411, kept for the run (section "heroDetail").
void HeroDetailRoutes(std::vector<Route>& routes, const WorldState& s);
// The chests: the query 0xD112 and a draw 0xD114 (section "chest").
void ChestRoutes(std::vector<Route>& routes, const WorldState& s);
// The hero screen's line-up: a hero placed, moved or taken out (0xA605, answered by 0xA606 with
// both changes) and a relation position bought (0xA607, answered by 0xA608), on the world's heroes
// and its "lineUp" section, kept for the run.
void LineUpRoutes(std::vector<Route>& routes, const WorldState& s);
// The role's skill points and the hero stones' merge 0xA403 (routes/SkillStoneRoutes.cpp). The
// points after the regeneration up to now; a spending of n (false, nothing spent, when fewer are
// left); a gain of n, counted as a purchase. Each returns or keeps the points for the run.
void SkillStoneRoutes(std::vector<Route>& routes, const WorldState& s);
int32_t SkillPoints(GameWorld::State& s);
bool SpendSkillPoints(GameWorld::State& s, int32_t n);
int32_t GainSkillPoints(GameWorld::State& s, int32_t n);

// The real-time arena's standing, rank awards and matching from the "realTimeArena" section.
void RealTimeArenaRoutes(std::vector<Route>& routes, const WorldState& s);
// The mutual attack's opponent query 0xE001 (section "mutualAttack", routes/MutualAttackRoutes.cpp).
void MutualAttackRoutes(std::vector<Route>& routes, const WorldState& s);
// Treasure snatching (section "snatch"): the snatch info 0xCC17 and the safe mode 0xCC11 from the
// safe time left, the rival list 0xCC13, a snatch 0xCC15 and a mix 0xCC19 on the role's bag of
// chips, each bag change followed by its notice 0xD101; kept for the run.
void SnatchRoutes(std::vector<Route>& routes, const WorldState& s);
// The campaign of gates (section "campaign"): the query 0xA851, the reset 0xA853, a gate's chest
// 0xA857 and the gate fight (type 6) with its end and the pushed hero states 0xA860.
void CampaignRoutes(std::vector<Route>& routes, const WorldState& s);
// The real-time mutual attack's team and matching (section "realTimeMutualAttack"): a team
// opened (0xC033) and filled by the section's joiners, closed (0xC035), a member removed (0xC039),
// the notice (0xC059), matching (0xC041) and its cancel (0xC043).
void TeamBattleRoutes(std::vector<Route>& routes, const WorldState& s);

// The role's own requests besides the road (routes/RoleRoutes.cpp): name check 0xA003, log-in
// queue 0xA011, log-out 0xA015, role information 0xA019, a look at a role 0xA021, rename 0xA02A,
// gift code 0xA02E, push settings 0xB301 and 0xB303.
void RoleRoutes(std::vector<Route>& routes, const WorldState& s);
// The re-entry of a real-time fight 0xC017 (none to rebuild) and the return to the city 0xC021.
void FightReturnRoutes(std::vector<Route>& routes, const WorldState& s);
// Escorting along with a friend: the ask 0xAC1C (refused by the friend) and the answer 0xAC1E.
void EscortHelpRoutes(std::vector<Route>& routes, const WorldState& s);

// Looks at other players of the world map (section "worldMap" with "roleChecks"): the player
// check 0xAB07 and the escort check 0xAC28 of an escorting player.
void MapRoleRoutes(std::vector<Route>& routes, const WorldState& s);

}  // namespace localservers
