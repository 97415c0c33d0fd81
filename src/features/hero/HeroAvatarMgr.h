#pragma once
// HeroAvatarMgr: puts a hero's model together from a body, a left-arm and a right-arm weapon
// and wings. Equipment numbers of the avatar list may supply parts for particular heroes (the
// Avatar table); the rest comes from the hero's BaseHeroModel row. Part names are decimal
// texts, "0" meaning no part. Static, main thread.
//
// Unpooled models are instantiated from their prefabs ("Model/Heros/<art>/<art>",
// "Model/Arms/...", "Model/Wings/..."); pooled ones ("_LOD" parts) come from the battle's model
// pools (kinds Heros, Arms, Wings; folder the part without "_LOD"), and parts they displace or
// cannot hang go back to the pool.
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "net/records/EquipRecords.h"

namespace game {

class HeroAvatarMgr {
public:
    // The comma list of the equipment numbers of the worn pieces of types 1, 2 and 8, in list
    // order ("" when none).
    static std::string GetAvatarEquipInfo(const RecordList<EquipDetailRe>& equipList);
    // The model of the hero wearing the listed equipment.
    static engine::GameObject* GetHeroAvatarModel(const std::string& avatarList, int32_t heroNo, bool pooled,
                                                  engine::Transform* parent, const engine::Vector3& position);
    // Builds the given parts (empty or "0": none) and joins them on the body.
    static engine::GameObject* Avatar(const std::string& heroArt, const std::string& leftArms,
                                      const std::string& rightArms, const std::string& wings, bool pooled,
                                      engine::Transform* parent, const engine::Vector3& position);
    // Hangs the arms and wings on the body's bones (the AvatarPosition row of the body's name);
    // a missing bone or part leaves that part off. Null without a body.
    static engine::GameObject* AssemblyModel(engine::GameObject* body, engine::GameObject* leftArms,
                                             engine::GameObject* rightArms, engine::GameObject* wings);
};

}  // namespace game
