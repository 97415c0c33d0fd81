#pragma once
// SceneMsgReceiver: the scene replies and notices of the game server, registered by Awake from
// one table in its fixed order (one handler per id; the handlers stay registered when the object
// goes). The city's: entering a city, other players entering and leaving, their moves
// (ignored), renames and equipment changes, and the inspect reply. The world map's: entering
// it, the own moves answered, the players and map NPCs coming into and leaving the view, the
// fights, the stay at a map NPC, the players around the camera and the own position.
// "City loaded" means SceneMain::Instance() is set, "map loaded" WorldMapMain::Instance().
#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class SceneMsgReceiver : public engine::Behaviour {
public:
    // Game time (seconds) at which the last escort-help request dialog opened; shared by the
    // receiver's static handlers (there is one receiver).
    static inline float escortHelpReqTime = 0.0f;
    // An agreement to help an escort is sent up to this many seconds after the dialog opened.
    static constexpr float kEscortHelpSeconds = 60.0f;

    void Awake() override;
    static void InitNetMessage();

    using Handler = void (*)(int32_t, const void*, std::shared_ptr<MessageBody>);
    struct Entry {
        int32_t id;
        Handler handler;
    };
    // The ids and handlers InitNetMessage registers, in registration order.
    static std::span<const Entry> Table();

    // The ids of a comma-separated id list: empty parts skipped; a part that is not a number
    // is logged and skipped.
    static std::vector<int32_t> SplitIds(const std::string& text);

    // 0xAB05: stores the city and its roles; in the loaded city rebuilds the roles (a rejoin
    // after reconnecting), else loads the city scene of the Scene row behind the loading panel.
    // A city number without Scene row is logged and loads nothing.
    static void OnRespJoinSence(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAB02: caches the player and, in the city, builds its object.
    static void OnRespOtherJoinScene(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAB03: AIType 1 removes the player; 2 (an NPC) is only logged.
    static void OnRespOtherExitScene(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAB01: nothing moves other roles from server data.
    static void OnRespOtherRoleMove(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC18 and 0xAC2C: applied only in the city; dropped elsewhere.
    static void OnRespUpdateName(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespOtherHeroEquipChanged(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAB08: the inspected player; only while the city or the world map is loaded. Result 1
    // opens "OtherRoleCheckPanel" and fills it (entries of the hero list that are null are
    // passed over); another result shows the server's error text.
    static void OnRespCheckOtherRole(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // ---- world map
    // 0xAC05: caches the roles in view (the own one among them) and loads "WorldMap".
    static void OnRespWorldMapGo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC07: only on the loaded map: the roles that left go, those that came are cached and built.
    static void OnRespWorldMapSelfMove(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC08: caches the player and, on the map, builds it.
    static void OnRespWorldMapOtherJoin(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC09: the roles of the list leave the cache (and the map).
    static void OnRespWorldMapOtherExit(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC0A: a cached role's move and state; an uncached role changes nothing.
    static void OnRespWorldMapOtherMove(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC0C / 0xAC11: map NPCs cached / forgotten, shown / removed on the map.
    static void OnRespWorldMapNpcAdd(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespWorldMapNpcRemove(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC0E: a refused attack closes the fight tip and shows the code's text.
    static void OnRespWorldMapFight(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC10: the fight tip ("worldmap_fight_" + type1 with the role name); type1 2 closes by
    // itself, 1 asks to enter the fight; every type stops the own walk (logged and skipped when
    // the own object is missing), resets the walk targets and closes "WorldMapCiTanPanel".
    static void OnRespWorldMapFightNofity(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC14: the floating text "worldmap_destroy_foods" with the map NPC's name.
    static void OnRespWorldMapStayNpc(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC16: dropped while another scene than "WorldMap" loads; result 1 caches the roles in
    // view, removes those that left and builds the new ones on the map; 128009 goes back to the
    // city (0xAB04 with 0, 0); another code shows its text.
    static void OnRespWorldMapShowOther(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC17: caches the own role and loads "WorldMap".
    static void OnRespWorldMapQuerySelfPos(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // ---- escort (protocol/escort/SceneEscortReceiver.cpp)
    // 0xAC26 / 0xAC1B / 0xAC2E: the escort window's state, re-roll and best-cart purchase (the
    // prices reach the role's resources whether or not the window is open).
    static void OnRespQueryEscort(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespRefreshEscort(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespBuyOrangeEscort(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC24: closes the window; on the map the own role escorts (status 4) and walks the route.
    static void OnRespStartEscort(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC2A: the help dialog (agree / refuse), its time noted.
    static void OnRespHelpEscortNotify(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // The dialog's buttons; `param` is the asking role's id as decimal text. An agreement later
    // than kEscortHelpSeconds after the dialog opened shows "escort_help_req_timeout" instead.
    static void AgreeHelpEscort(std::any param);
    static void RefuseHelpEscort(std::any param);
    // 0xAC1F: helpRoleId not 0 marks the own role as escorting for a friend.
    static void OnRespExecEscortHelp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC1D: the friend's answer; an agreement starts the escort at once.
    static void OnRespHelpEscort(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC21: clears the help mark first; the silver, on the map one escort fewer and status 0,
    // the reward window.
    static void OnRespEndEscort(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC27: the robbery notice's tip by part; off the map the map steps are logged and skipped.
    static void OnRespEscortRobNotify(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC2B: the robbery's outcome, stored for later or shown at once with the walk resumed.
    static void OnRespEscortRobEnd(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xAC29: another player's cart in "WorldMapEscortInfoPanel".
    static void OnRespCheckOtherEscort(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // ---- mines (protocol/mine/SceneMineReceiver.cpp)
    // 0xB202: the robbery counts; on the map the own, ended and log caches; the overview; the
    // detail of the last mine fought for (none, logged, when it is no longer held), once.
    static void OnRespQuerySelfMine(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB218: the counts; the mines gone (by idStr), changed, ended and new log entries to the
    // caches (on the map), the overview and the detail.
    static void OnRespRefreshSelfMine(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB204: the map's mines replaced; on the map shown and the own mines asked for.
    static void OnRespQuerySceneMine(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB220: each mine replaced in place or added; on the map redrawn or shown.
    static void OnRespRefreshSceneMine(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB206 / 0xB208 / 0xB210: the occupiers, the mines to occupy and to rob, to their windows.
    static void OnRespQueryMineDetail(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryMineCollect(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespQueryMineLoot(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB212: the reward leaves the caches; the reward window shows the prizes there are.
    static void OnRespGetMinePrize(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB214: a role check (OnRespCheckOtherRole).
    static void OnRespQueryMineHero(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB216: closes the detail.
    static void OnRespDropMine(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB226: "mine_friend_send" / "mine_guild_send".
    static void OnRespInviteMineHelp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB222: action 0 opens the hero line-up in mine mode for the help; else the help is in
    // place and its detail opens.
    static void OnRespAgreeMineHelp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB224: the deployment changed; the detail opens.
    static void OnRespChangeDeploy(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xB228: the counts and the price.
    static void OnRespBuyMineNum(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // Sets the own map role's status (its cached point, `cart` or, below 0, its cached cart) and
    // moves its object; false, logged, when the own role is not cached.
    static bool SetOwnStatus(uint8_t status, int cart = -1);

    // The show-others result that sends the role back to the city.
    static constexpr int32_t kBackToCity = 128009;
};

}  // namespace game
