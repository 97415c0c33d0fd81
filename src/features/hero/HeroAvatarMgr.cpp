/*
 * Turns a hero's worn equipment into a dressed model. Equipment records become a comma-separated
 * list of numbers, the tables map that list to a body, two arms and wings, and the hero's base
 * model fills the gaps. The parts then come either from the battle model pool or from prefabs, and
 * both routes end in one assembly step that hangs arms and wings on the body's bones. That step
 * looks the bones up by the body's object name, so the name must be set before assembly.
 */
#include "features/hero/HeroAvatarMgr.h"

#include "battle/flow/BattleModelManager.h"
#include "core/Logger.h"
#include <sstream>
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// A zero table column reaches here as the text "0", so it counts as absent just like an empty
// string.
bool NoPart(const std::string& part) { return part.empty() || part == "0"; }

engine::GameObject* Build(const std::string& part, engine::GameObject* (ResourcesManager::*get)(std::string_view)) {
    if (NoPart(part)) return nullptr;
    engine::GameObject* go = (ResourcesManager::get_Instance().*get)(part + "/" + part);
    // For a body this name is the key AssemblyModel uses to find the bone paths.
    if (go) go->set_name(part);
    return go;
}

std::string WithoutLod(const std::string& part) {
    constexpr std::string_view kLod = "_LOD";
    if (part.size() >= kLod.size() && part.compare(part.size() - kLod.size(), kLod.size(), kLod) == 0)
        return part.substr(0, part.size() - kLod.size());
    return part;
}

// A pooled part from the battle's model pool: folder the part without "_LOD", model name the part.
engine::GameObject* Spawn(const std::string& part, BattleModelManager::ModelType type, engine::Transform* parent,
                          const engine::Vector3& position) {
    if (NoPart(part)) return nullptr;
    return BattleModelManager::Instance().CreateModel(type, WithoutLod(part), part, 0, parent, position,
                                                      engine::Vector3(0, 0, 1));
}

// Pooled objects go back to the pool and others are destroyed, so callers need not know how a part
// was made. The type has to be the one the part belongs to, since the pool takes it on return.
void Drop(engine::GameObject* go, BattleModelManager::ModelType type) {
    if (!go) return;
    if (BattleModelManager::Instance().IsPooled(go)) BattleModelManager::Instance().removeModel(type, go, 0);
    else engine::Destroy(go);
}

void Hang(engine::GameObject* body, const std::string& bonePath, engine::GameObject* part,
          BattleModelManager::ModelType type) {
    if (!part) return;
    engine::Transform* bone = bonePath.empty() ? nullptr : body->transform()->Find(bonePath);
    if (!bone) {
        Drop(part, type);  // nowhere to hang it: the part is left off
        return;
    }
    // Clears what already hangs on the bone, as a reused body may still carry parts. Counting down
    // keeps the remaining indexes valid if a child leaves the bone at once.
    for (int32_t i = bone->childCount() - 1; i >= 0; --i) Drop(bone->GetChild(i)->gameObject(), type);
    part->transform()->SetParent(bone, false);
    // A pooled part was spawned at the caller's position, so its local transform is reset to sit
    // exactly on the bone.
    part->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    part->transform()->set_localRotation(engine::Quaternion::Euler(0, 0, 0));
    part->transform()->set_localScale(engine::Vector3(1, 1, 1));
}

}  // namespace

std::string HeroAvatarMgr::GetAvatarEquipInfo(const RecordList<EquipDetailRe>& equipList) {
    std::string text;
    for (const auto& piece : equipList) {
        if (!piece || !piece->getEquipInfo()) continue;
        const EquipInfoRe& info = *piece->getEquipInfo();
        const uint8_t type = info.getEquipType();
        if (type == 1 || type == 2 || type == 8) text += std::to_string(info.getEquipNo()) + ",";
    }
    // Drops the trailing comma: pieces 101 and 205 give "101,205," and then "101,205". With no
    // matching piece the text stays empty.
    if (!text.empty()) text.pop_back();
    return text;
}

engine::GameObject* HeroAvatarMgr::GetHeroAvatarModel(const std::string& avatarList, int32_t heroNo, bool pooled,
                                                      engine::Transform* parent, const engine::Vector3& position) {
    std::string art, left, right, wings;
    const XmlFile& tables = XmlFile::Instance();
    std::istringstream pieces(avatarList);
    for (std::string no; std::getline(pieces, no, ',');) {
        const AvatarInfo* row = no.empty() ? nullptr : tables.GetAvatarConfigByEquipNo(no);
        if (!row) continue;
        for (const AvatarInfo::Item& item : row->AvatarList) {
            if (item.HeroNo != heroNo) continue;
            // An item sets one part at most, the first nonzero column in this order. When two
            // pieces set the same part, the later one in the list wins.
            if (item.HeroArt != 0) art = std::to_string(item.HeroArt);
            else if (item.LeftArms != 0) left = std::to_string(item.LeftArms);
            else if (item.RightArms != 0) right = std::to_string(item.RightArms);
            else if (item.Wings != 0) wings = std::to_string(item.Wings);
            break;
        }
    }
    if (art.empty() || left.empty() || right.empty() || wings.empty()) {
        if (const BaseHerModel* base = tables.GetBaseHeroModelByHeroNo(heroNo)) {
            if (art.empty()) art = std::to_string(base->HeroArt);
            if (left.empty()) left = std::to_string(base->LeftArms);
            if (right.empty()) right = std::to_string(base->RightArms);
            if (wings.empty()) wings = std::to_string(base->Wings);
        }
    }
    // The suffix is added only to real parts, because "0_LOD" would no longer be recognised as
    // absent. Art 12 becomes "12_LOD", which Spawn looks up as model "12_LOD" in folder "12".
    if (pooled) {
        for (std::string* part : {&art, &left, &right, &wings})
            if (!NoPart(*part)) *part += "_LOD";
    }
    return Avatar(art, left, right, wings, pooled, parent, position);
}

engine::GameObject* HeroAvatarMgr::Avatar(const std::string& heroArt, const std::string& leftArms,
                                          const std::string& rightArms, const std::string& wings, bool pooled,
                                          engine::Transform* parent, const engine::Vector3& position) {
    if (pooled) {
        using MT = BattleModelManager::ModelType;
        engine::GameObject* body = Spawn(heroArt, MT::Heros, parent, position);
        // Removes the suffix again so that the bone lookup finds the same row as for an unpooled
        // body.
        if (body) body->set_name(WithoutLod(heroArt));
        return AssemblyModel(body, Spawn(leftArms, MT::Arms, parent, position),
                             Spawn(rightArms, MT::Arms, parent, position), Spawn(wings, MT::Wings, parent, position));
    }
    using RM = ResourcesManager;
    return AssemblyModel(Build(heroArt, &RM::GetHeroPrefab), Build(leftArms, &RM::GetArmPrefab),
                         Build(rightArms, &RM::GetArmPrefab), Build(wings, &RM::GetWingPrefab));
}

engine::GameObject* HeroAvatarMgr::AssemblyModel(engine::GameObject* body, engine::GameObject* leftArms,
                                                 engine::GameObject* rightArms, engine::GameObject* wings) {
    using MT = BattleModelManager::ModelType;
    // Without a body nothing can hold the other parts, so they are released here rather than left
    // in the scene.
    if (!body) {
        Drop(leftArms, MT::Arms);
        Drop(rightArms, MT::Arms);
        Drop(wings, MT::Wings);
        return nullptr;
    }
    const AvatarPositionInfo* pos = XmlFile::Instance().GetAvatarPositionConfigByHeroArt(body->name());
    // With no position row the paths are empty, so Hang releases the parts and the bare body is
    // returned.
    Hang(body, pos ? pos->LeftArmsPos : std::string(), leftArms, MT::Arms);
    Hang(body, pos ? pos->RightArmsPos : std::string(), rightArms, MT::Arms);
    Hang(body, pos ? pos->WingsPos : std::string(), wings, MT::Wings);
    return body;
}

}  // namespace game
