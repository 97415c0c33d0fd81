#pragma once
// GuildSender: the legion guild requests to the game server (the club has its own sender).
// Static, main thread. None opens the wait indicator and the guild receiver closes none. Each
// returns false when nothing went out (the game connection is not open); nothing is retried.
#include <cstdint>
#include <string>

namespace game {

class GuildSender {
public:
    // Head-only 0xA753: the player's guild (no screen asks it).
    static bool ReqQueryGuild();
    // Head-only 0xA759: the guild log.
    static bool ReqQueryGuildLog();
    // 0xA761 SearchGuildReq {param = nameID}; empty asks for the guilds to join.
    static bool ReqSearchGuild(const std::string& nameID);
    // 0xA763 OperateGuildReq {guildId, action = operate}: 1 joins or applies.
    static bool OnOperatorReq(int64_t guildID, int32_t operate);
    // 0xA765 CreateGuildReq {name, icon}.
    static bool ReqCreateGuild(const std::string& name, int32_t icon);
    // 0xA777 EditGuildSettingReq {guildIcon, guildType, minValue}.
    static bool OnSettingReq(int32_t icon, int32_t type, int32_t minValue);
    // 0xA775 EditGuildNoticeReq {notice}.
    static bool ReqEditGuildNotice(const std::string& notice);
    // 0xA771 ManageGuildApplyReq {action, applyRoleId}: 1 accept, 2 refuse.
    static bool OnApplyManagerReq(int32_t action, int64_t applyRoleId);
    // Head-only 0xA769: the applications.
    static bool OnApplyReq();
    // Head-only 0xA767: dismiss the guild.
    static bool ReqDestroyGuild();
    // 0xA773 ManageGuildMemberReq {action, memberRoleId}: 1 leader, 2 elder, 3 expel.
    static bool ReqManageGuildMember(int32_t action, int64_t memberRoleId);
    // 0xA779 VisitGuildReq {visitRoleId, visitType}: 1 free, 2 money, 3 gold.
    static bool ReqVisitGuildMember(int64_t visitRoleId, int32_t visitType);
    // Head-only 0xA781: the visit reward (no screen asks it).
    static bool OnVisitRewardReq();
};

}  // namespace game
