/*
 * Builds the game server's world map records for scripted replies. Each builder fills a new record
 * from its arguments and hands it over as a shared pointer, so a caller can still adjust fields
 * that the arguments don't cover. Role makes the players that go into the lists of Enter, Around
 * and Moved, and Ids makes the comma-joined text that the records take for several ids.
 */
#include "peers/WorldMapScripts.h"

namespace peers::worldmap {

std::shared_ptr<game::MapRolePointRe> Role(int32_t roleId, const std::string& name, int32_t heroNo, float x, float z,
                                           uint8_t status, int16_t protection, int32_t level) {
    auto r = std::make_shared<game::MapRolePointRe>();
    r->setRoleId(roleId);
    r->setRoleName(name);
    r->setMainHeroNo(heroNo);
    r->setRace(1);
    r->setPointX(x);
    r->setPointZ(z);
    r->setStatus(status);
    // Derived from the level, so the two stay in step: the default level 10 gives 10000.
    r->setFightValue(1000 * level);
    r->setProtectPVPTime(protection);
    r->setBiaocheType(0);
    r->setClubName("");
    r->setRoleLv(level);
    r->setEquipNoStr("");
    return r;
}

std::shared_ptr<game::OutCityResp> Enter(Roles roles) {
    auto r = std::make_shared<game::OutCityResp>();
    // The count has to be read before the move below, which leaves `roles` without a size to rely
    // on.
    r->setMapRoleCount(static_cast<int32_t>(roles.size()));
    r->setRoleList(std::move(roles));
    return r;
}

std::shared_ptr<game::ScreenMoveResp> Around(int32_t result, const std::string& gone, Roles roles) {
    auto r = std::make_shared<game::ScreenMoveResp>();
    r->setResult(result);
    // Passed through as text and not checked against `roles`; an empty string names nobody.
    r->setDelRoleId(gone);
    r->setAddRoleCount(static_cast<int32_t>(roles.size()));
    r->setAddRoleList(std::move(roles));
    return r;
}

std::shared_ptr<game::MapMoveResp> Moved(const std::string& gone, Roles roles) {
    auto r = std::make_shared<game::MapMoveResp>();
    r->setDelRoleId(gone);
    // Counts the arriving roles only, not the ids in `gone`, and again before the list is moved
    // away.
    r->setOtherRolecount(static_cast<int32_t>(roles.size()));
    r->setOtherRoleList(std::move(roles));
    return r;
}

std::shared_ptr<game::MapNPCPointResp> NpcsIn(const std::string& npcs) {
    auto r = std::make_shared<game::MapNPCPointResp>();
    r->setNpcArtStr(npcs);
    return r;
}

std::shared_ptr<game::DelMapNPCResp> NpcsOut(const std::string& npcs) {
    auto r = std::make_shared<game::DelMapNPCResp>();
    r->setNpcArtStr(npcs);
    return r;
}

std::shared_ptr<game::MapPvpFightResp> FightReply(int32_t result) {
    auto r = std::make_shared<game::MapPvpFightResp>();
    r->setResult(result);
    return r;
}

std::shared_ptr<game::MapPvpFightNofityResp> FightNotice(uint8_t type, const std::string& roleName) {
    auto r = std::make_shared<game::MapPvpFightNofityResp>();
    r->setType1(type);
    r->setRoleName(roleName);
    return r;
}

std::shared_ptr<game::StayMapNpcResp> StayReply(int32_t npcNo) {
    auto r = std::make_shared<game::StayMapNpcResp>();
    r->setNo(npcNo);
    return r;
}

std::shared_ptr<game::MapMoveUpdateResp> OtherMoved(int32_t roleId, float x, float z, uint8_t status, uint8_t cart) {
    auto r = std::make_shared<game::MapMoveUpdateResp>();
    r->setRoleId(roleId);
    r->setPointx(x);
    r->setPointz(z);
    r->setStatus(status);
    // The same field that Role sets to 0 for a player without a cart.
    r->setBiaocheType(cart);
    return r;
}

// Keeps the order and any duplicates: {7, 12, 7} gives "7,12,7". The comma goes in front of every
// id but the first, so there is none at the end.
std::string Ids(const std::vector<int32_t>& ids) {
    std::string text;
    for (int32_t id : ids) {
        if (!text.empty()) text += ",";
        text += std::to_string(id);
    }
    return text;
}

}  // namespace peers::worldmap
