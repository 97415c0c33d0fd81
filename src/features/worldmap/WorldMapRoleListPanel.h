#pragma once
// WorldMapRoleListPanel: the list of the other roles the world map knows (prefab
// "WorldMapRoleListPanel"), in two tabs: "1" the free roles by level, "2" the escorting ones
// (status 4 to 6) by cart kind, then level. The world-map model keeps it in step while it is open
// (a role added, updated, moved between the tabs, removed). Rows are clones of the template
// "RealPanel/Content/ItemObj" named by the role id, standing at (0, -cellHeight x index, 0) in
// list order; the scroll view scrolls above three rows. The own role is never listed; calls
// before Init are ignored; a second row for one role replaces the first.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIGrid;
}

namespace game {

class MapRolePointRe;

class WorldMapRoleListPanel : public engine::Behaviour {
public:
    using Role = std::shared_ptr<MapRolePointRe>;
    static constexpr const char* kPanelName = "WorldMapRoleListPanel";
    static constexpr int kScrollRows = 3;

    // The open list, or nullptr.
    static WorldMapRoleListPanel* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills both tabs from the role cache (the own role skipped) and shows the roles tab.
    void Init();
    // `updateData`: the role joins its list at its sorted place and the rows after it move down.
    void AddItem(Role pointRe, bool updateData);
    // The cached record changed in place: a role that starts or stops escorting moves tabs.
    void UpdateItem(const Role& pointRe);
    void DelItem(const Role& pointRe);

    void ChangeType(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);
    void ClickCheck(engine::GameObject* go);
    void ClickEscortCheck(engine::GameObject* go);
    // Runs the attack rules and closes the list whatever they answer.
    void ClickAttack(engine::GameObject* go);
    void ClickTalk(engine::GameObject* go);

    // Sort orders ("comes before"): higher level first; higher cart kind, then higher level first.
    static bool SortByLv(const Role& re1, const Role& re2);
    static bool SortByTypeLv(const Role& re1, const Role& re2);
    void ReposAddItem(bool escorting, const Role& pointRe);
    void ReposDelItem(bool escorting);
    void JudgeCanScroll();

    bool HasInit() const { return inited; }
    const std::vector<Role>& GetRoleDataList() const { return roleDataList; }
    const std::vector<Role>& GetEscortDataList() const { return escortDataList; }

private:
    void FindChildObjs();
    void AddClickEvents();
    void SetRowLook(engine::GameObject* row, const MapRolePointRe& re, bool escorting);
    widgets::UIGrid* GridOf(bool escorting) const;
    std::vector<Role>& ListOf(bool escorting) { return escorting ? escortDataList : roleDataList; }
    void PlaceRows(bool escorting, size_t from);
    void RemoveRow(bool escorting, int32_t roleId);

    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> btnTypes[2];
    engine::Ref<widgets::UIGrid> roleGrid, escortGrid;
    engine::Ref<engine::GameObject> itemPrefab;
    std::vector<Role> roleDataList, escortDataList;
    bool found = false;
    bool inited = false;
};

}  // namespace game
