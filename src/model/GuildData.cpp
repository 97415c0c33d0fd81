/*
 * Looks up guild members by role id, lists the names of found guilds and drops the cached player
 * guild, whose records are then null and no longer the empty ones the constructor made.
 */
#include "model/GuildData.h"

#include "net/records/SocialRecords.h"

namespace game {

PlayerGuildData::PlayerGuildData()
    : _guildRe(std::make_shared<GuildRe>()),
      _guildMemeberList(std::make_shared<Members>()),
      _guildLogList(std::make_shared<Logs>()) {}

std::shared_ptr<GuildMemberRe> PlayerGuildData::getGuildMemberRe(int64_t roleId) const {
    // The list is null after Clear, which differs from an empty list, so it is tested before the
    // walk.
    if (!_guildMemeberList) return nullptr;
    for (const auto& m : *_guildMemeberList)
        if (m && m->getRoleId() == roleId) return m;
    return nullptr;
}

void PlayerGuildData::Clear() {
    _guildRe.reset();
    _guildMemeberList.reset();
    _guildLogList.reset();
    _hasJoinGuild = false;
}

std::vector<std::string> CampGuildData::getCampGuildNameList() const {
    std::vector<std::string> names;
    names.reserve(_lsGuildRe.size());
    // Null records are skipped, so an index into the names need not fit get_GuildList.
    for (const auto& g : _lsGuildRe)
        if (g) names.push_back(g->getGuildName());
    return names;
}

GuildData::GuildData() : _playerGuildData(std::make_shared<PlayerGuildData>()) {}

GuildData& GuildData::get_Instance() {
    static GuildData me;
    return me;
}

}  // namespace game
