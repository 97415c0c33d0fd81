/*
 * Holds server records and the scene objects built from them side by side: lists for the records,
 * maps by id or number for the objects. SceneMain reads the lists, creates the objects and
 * registers them here, where RoleController and the label updates find them again. Changes to the
 * role map raise the role-amount event; changes to the records alone do not.
 */
#include "city/SceneData.h"

#include <algorithm>

#include "battle/render/HeadTopName.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Transform.h"
#include "net/records/SceneRecords.h"

namespace game {

namespace {

std::unique_ptr<SceneData>& Slot() {
    static std::unique_ptr<SceneData> instance;
    return instance;
}

void FireRoleAmount() { MessageDispatcher::Instance().FireMainCityRoleAmountChanged(); }

HeadTopName* Label(engine::GameObject* role, std::string_view child) {
    engine::Transform* t = role->transform()->Find(child);
    return t ? t->gameObject()->GetComponent<HeadTopName>() : nullptr;
}

}  // namespace

SceneData& SceneData::Instance() {
    if (!Slot()) Slot().reset(new SceneData());
    return *Slot();
}

// References obtained from Instance() before this call are invalid afterwards, so callers should
// fetch the instance anew.
void SceneData::Clear() { Slot().reset(); }

void SceneData::SaveRoleCacheList(const RoleList& list) {
    roleCacheList.clear();
    // Null entries are dropped here and in AddRoleCache, which lets the other loops use each
    // record without a check.
    for (const auto& info : list)
        if (info) roleCacheList.push_back(info);
}

void SceneData::SaveNpcCacheList(const std::vector<SceneNpcInfo>& list) { npcCacheList = list; }

void SceneData::AddRoleCache(std::shared_ptr<SceneRolePointInfo> roleCache) {
    if (roleCache) roleCacheList.push_back(std::move(roleCache));
}

void SceneData::UpdateRoleCachePos(int64_t id, float x, float y, float z) {
    for (const auto& info : roleCacheList) {
        if (info->getRoleId() != id) continue;
        info->setPointX(x);
        info->setPointY(y);
        info->setPointZ(z);
    }
}

void SceneData::UpdateRoleName(int64_t id, const std::string& name, const std::string& clubName) {
    for (const auto& info : roleCacheList) {
        if (info->getRoleId() != id) continue;
        info->setRoleName(name);
        info->setClubName(clubName);
    }
    // The records are updated even if the role has no object yet; SceneMain::CreateRole takes the
    // names from them when it builds one.
    engine::GameObject* role = GetRoleObj(id);
    if (!role) return;
    // Either label may be absent from the role's object; the other is still updated.
    if (HeadTopName* label = Label(role, "HeadTopName")) label->SetLabel(name);
    if (HeadTopName* club = Label(role, "HeadTopClubName")) {
        club->SetLabel(clubName);
        club->gameObject()->SetActive(!clubName.empty());
    }
}

void SceneData::UpdateRoleAvatarEquipStr(int64_t id, const std::string& equipNoStr) {
    for (const auto& info : roleCacheList)
        if (info->getRoleId() == id) info->setEquipNoStr(equipNoStr);
}

std::shared_ptr<SceneRolePointInfo> SceneData::GetRoleCacheByRoleId(int64_t roleId) const {
    for (const auto& info : roleCacheList)
        if (info->getRoleId() == roleId) return info;
    return nullptr;
}

void SceneData::AddRoleObj(int64_t id, engine::GameObject* obj) {
    roleDic.Add(id, obj);
    FireRoleAmount();
}

void SceneData::RemoveRoleObj(int64_t id) {
    if (roleDic.ContainsKey(id)) {
        // Destroyed before the entry goes, since the map is where the object is looked up.
        engine::Destroy(roleDic.GetByKey(id).get());
        roleDic.Remove(id);
        // Raised after the removal, so listeners already see the smaller amount.
        FireRoleAmount();
    }
    auto it = std::find_if(roleCacheList.begin(), roleCacheList.end(),
                           [id](const auto& info) { return info->getRoleId() == id; });
    if (it != roleCacheList.end()) roleCacheList.erase(it);
}

engine::GameObject* SceneData::GetRoleObj(int64_t id) const { return roleDic.GetByKey(id).get(); }

int32_t SceneData::GetRoleIndex(int64_t roleId) const {
    return roleDic.IndexOfKey(roleId);
}

void SceneData::ClearRoleDic() {
    roleDic.Clear();
    FireRoleAmount();
}

void SceneData::ClearRoles() {
    // Every object of the map, also one whose record has gone, so no figure is left unmanaged.
    for (int32_t i = 0; i < roleDic.Count(); ++i) engine::Destroy(roleDic.GetByIndex(i).get());
    roleCacheList.clear();
    // The objects are destroyed first; clearing the map drops the references needed to reach them.
    roleDic.Clear();
    FireRoleAmount();
}

void SceneData::AddNpcObj(int32_t no, engine::GameObject* obj) {
    // emplace does not overwrite, so the object registered first stays the one GetNpcObj returns.
    if (!npcDic.emplace(no, obj).second) Logger::LogError("SceneData: NPC " + std::to_string(no) + " added twice");
}

engine::GameObject* SceneData::GetNpcObj(int32_t no) const {
    auto it = npcDic.find(no);
    return it == npcDic.end() ? nullptr : it->second.get();
}

}  // namespace game
