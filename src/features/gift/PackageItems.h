#pragma once
// The item cells of the package dialogs: PackageDetailItem lists one item of a package's
// contents (PackageDetailPanel, PackageDetailPlusPanel, the seven-day and training panels),
// PackageGainItem one reward just received (PackageGainPanel). A hero number ("35...", "34...")
// shows a hero head whose tap opens the hero's detail screen; any other number an item cell.
// The label "Label" shows the name in its grade colour (the gain cell: "SignInUI_19" with the
// name and the count). Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class PackageItemCell : public engine::Behaviour {
public:
    void Init(int32_t itemNo, int32_t itemNum, bool needDragScroll);
    // Opens "NewHeroDetailUIlPanel" for the cell's hero.
    void OnClickCommonHeadShow(engine::GameObject* go);

    int32_t itemNo() const { return m_ItemNo; }

protected:
    // The gain cell: no count on the icon, the icon and head placed left, the head's own tap.
    virtual bool IsGainCell() const = 0;

private:
    int32_t m_ItemNo = 0;
};

class PackageGainItem : public PackageItemCell {
protected:
    bool IsGainCell() const override { return true; }
};

class PackageDetailItem : public PackageItemCell {
protected:
    bool IsGainCell() const override { return false; }
};

}  // namespace game
