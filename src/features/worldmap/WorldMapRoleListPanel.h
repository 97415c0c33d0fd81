#pragma once
// WorldMapRoleListPanel: the world map's list of the roles around (prefab
// "WorldMapRoleListPanel"). So far what the world-map model keeps in step: whether the panel
// is open and its rows, one per role record, added, redrawn and removed in call order.
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class MapRolePointRe;

class WorldMapRoleListPanel {
public:
    // The open panel, or nullptr.
    static WorldMapRoleListPanel* Instance();
    // Opens the panel with no rows and returns it; Close drops it.
    static WorldMapRoleListPanel& Open();
    static void Close();

    // Adds the row of a role; `updateData` true redraws the list at once.
    void AddItem(std::shared_ptr<MapRolePointRe> pointRe, bool updateData);
    // Redraws the row of a role (its record changed in place).
    void UpdateItem(const std::shared_ptr<MapRolePointRe>& pointRe);
    // Removes the row of that record; nothing when it has none.
    void DelItem(const std::shared_ptr<MapRolePointRe>& pointRe);

    const std::vector<std::shared_ptr<MapRolePointRe>>& GetRows() const { return rows; }
    int GetUpdateCount() const { return updateCount; }
    int GetRedrawCount() const { return redrawCount; }

private:
    std::vector<std::shared_ptr<MapRolePointRe>> rows;
    int updateCount = 0;  // UpdateItem calls
    int redrawCount = 0;  // AddItem calls with updateData
};

}  // namespace game
