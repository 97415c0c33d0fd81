#pragma once
// GuildData: the player's own guild (PlayerGuildData, replaced as a whole by each guild
// information reply) and the result of the last guild search (CampGuildData). Plain caches
// filled by the guild replies and read by the guild screens. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class GuildRe;
class GuildMemberRe;
class GuildLogRe;

class PlayerGuildData {
public:
    using Members = std::vector<std::shared_ptr<GuildMemberRe>>;
    using Logs = std::vector<std::shared_ptr<GuildLogRe>>;

    // An empty guild record, no members, no log lines, not joined.
    PlayerGuildData();

    bool get_hasJoinGuild() const { return _hasJoinGuild; }
    void set_hasJoinGuild(bool value) { _hasJoinGuild = value; }
    // Null after Clear until the next guild information reply.
    const std::shared_ptr<GuildRe>& get_guildRe() const { return _guildRe; }
    void set_guildRe(std::shared_ptr<GuildRe> value) { _guildRe = std::move(value); }
    // Null after Clear until the next guild information reply.
    Members* get_guildMemeberList() { return _guildMemeberList.get(); }
    void set_guildMemeberList(Members value) { _guildMemeberList = std::make_shared<Members>(std::move(value)); }
    Logs* get_guildLogList() { return _guildLogList.get(); }
    void set_guildLogList(Logs value) { _guildLogList = std::make_shared<Logs>(std::move(value)); }

    // The first member with that role id; null when none or the list is absent.
    std::shared_ptr<GuildMemberRe> getGuildMemberRe(int64_t roleId) const;
    // Drops the guild, the member list and the log list (they become absent) and resets the
    // joined flag, so code trusting the flag after a re-login never reads an absent guild; the
    // next guild information reply sets all of them again.
    void Clear();

private:
    bool _hasJoinGuild = false;
    std::shared_ptr<GuildRe> _guildRe;
    std::shared_ptr<Members> _guildMemeberList;
    std::shared_ptr<Logs> _guildLogList;
};

class CampGuildData {
public:
    // The guild search reply stores its list.
    void set_GuildList(std::vector<std::shared_ptr<GuildRe>> list) { _lsGuildRe = std::move(list); }
    const std::vector<std::shared_ptr<GuildRe>>& get_GuildList() const { return _lsGuildRe; }
    // A new list of the guildName of every guild found, in order.
    std::vector<std::string> getCampGuildNameList() const;
    // Empties the search result.
    void Clear() { _lsGuildRe.clear(); }

private:
    std::vector<std::shared_ptr<GuildRe>> _lsGuildRe;
};

class GuildData {
public:
    // The single instance, created on first use with an empty player guild and search result.
    static GuildData& get_Instance();

    PlayerGuildData& get_playerGuildData() { return *_playerGuildData; }
    // A null record is ignored (the current one stays).
    void set_playerGuildData(std::shared_ptr<PlayerGuildData> value) {
        if (value) _playerGuildData = std::move(value);
    }
    CampGuildData& get_campGuildData() { return _campGuildData; }

private:
    GuildData();
    std::shared_ptr<PlayerGuildData> _playerGuildData;
    CampGuildData _campGuildData;
};

}  // namespace game
