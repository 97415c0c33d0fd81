#pragma once
// SceneMsgSender: the scene requests to the game server, the city's and the world map's. Static,
// main thread; a request that cannot go out (connection down) is dropped, its wait indicator
// closed. The world map's requests open no wait indicator and are not kept for resending.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class StartFightPosInfo;

class SceneMsgSender {
public:
    // 0xAB04 with the wait indicator, kept for sending again after a reconnection until its
    // reply: reqRoles (a rejoin after reconnecting) sends disConnectIntoScene 1.
    static void JoinScene(bool reqRoles, int32_t targetSceneNo);
    // 0xAB00: the own role's position (no reply).
    static void SelfMove(const engine::Vector3& pos);
    // 0xAB07 with the wait indicator: inspect another player (arenaId 0 outside the arena lists).
    static void CheckOtherRole(int32_t roleId, int32_t arenaId);
    // 0xAC04, head only: enter the world map (its reply takes the role there); forgets the
    // escort's pause point first.
    static void WorldMapGo();
    // 0xAC06: the own ground position (x and z of `pos`).
    static void WorldMapSelfMove(const engine::Vector3& pos);
    // 0xAC0B, head only (no screen asks for it).
    static void WorldMapRefresh();
    // 0xAC0D: attack `roleId`; fightType is sent as its low byte (1 rob the cart, 2 the player).
    static void WorldMapFight(int32_t roleId, int32_t fightType);
    // 0xAC0F, head only: back to the world map after a fight started there.
    static void WorldMapFightReturn();
    // 0xAC12: reached map NPC or city `npcNo`; reachType 2 when its decimal text has six or
    // more characters, else 1.
    static void WorldMapReachNpc(int32_t npcNo);
    // 0xAC13: the stay at map NPC `npcNo` (type, low byte: 1 begins, 2 cancelled, 3 ran out).
    static void WorldMapStayNpc(int32_t type, int32_t npcNo);
    // 0xAC15, only while the world map is loaded: the players around the ground point
    // `worldPos`, x and z cut toward zero; `reqAll` (asking again after a reconnection) sends 1.
    static void WorldMapShowOther(const engine::Vector3& worldPos, bool reqAll);
    // 0xAC19: enter the fight against the role of that name.
    static void WorldMapIntoFight(const std::string& enemyName);

    // ---- escort (protocol/escort/SceneEscortSender.cpp)
    // Head only: 0xAC25 the state, 0xAC1A a re-roll, 0xAC23 the start, 0xAC20 the end (sent when
    // the own cart reaches its route's end: the server times the route itself), 0xAC2D the best
    // cart.
    static void QueryEscort();
    static void RefreshEscort();
    static void StartEscort();
    static void ReqEndEscort();
    static void BuyOrangeEscort();
    // 0xAC1C: ask that friend to escort along.
    static void ReqEscortHelp(int32_t friendRoleId);
    // 0xAC1E: the answer to `beHelpedId`: helpType 1 when `helpOrNot`, else 2.
    static void ExecEscortHelpReq(int32_t beHelpedId, bool helpOrNot);
    // 0xAC28: another player's cart.
    static void CheckOtherEscort(int32_t roleId);

    // ---- mines (protocol/mine/SceneMineSender.cpp)
    using PosList = std::vector<std::shared_ptr<StartFightPosInfo>>;
    // Head only: 0xB201 the own mines, 0xB207 the mines to occupy, 0xB209 the mines to rob,
    // 0xB227 a robbery bought, 0xB229 the log page opened (answered by nothing).
    static void QuerySelfMine();
    static void QueryCollectMine();
    static void QueryLootMine();
    static void BuyMineNum();
    static void LookMineLog();
    // 0xB205: the occupations at the mine.
    static void QueryMineDetail(int32_t mineId);
    // 0xB211: the reward of an ended occupation.
    static void GetMinePrize(int32_t mineId, int32_t minePointId);
    // 0xB213: the heroes `roleId` (or its helper `helpRoleId`) keeps at the mine.
    static void QueryMineHero(int32_t mineId, int32_t roleId, int32_t helpRoleId);
    // 0xB215: give up the own occupation.
    static void DropMine(int32_t mineId, int32_t roleId);
    // 0xB225: invite a friend (`helpId`) or the own guild (0).
    static void InviteMineHelp(int32_t mineId, int32_t helpId);
    // 0xB221: action 0 when `doCheck` (a chat link: no positions), else 1 with a copy of
    // `fightPosList` (null: size 0).
    static void AgreeMineHelp(bool doCheck, int32_t mineId, int32_t roleId, const PosList* fightPosList);
    // 0xB223: the changed deployment (null: size 0).
    static void ChangeMineDeploy(int32_t mineId, int32_t roleId, const PosList* fightPosList);
};

}  // namespace game
