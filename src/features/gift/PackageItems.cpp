/*
 * Fills one reward or package cell from an item number and a count. Init branches on whether the
 * number is a hero: a hero gets a head that opens the detail screen, another number an item icon.
 * IsGainCell, answered by the two registered subclasses, decides in both branches where the icon
 * sits, what takes the tap and whether the count goes on the icon or into the label. The stored
 * item number is what the tap handler later hands to the detail screen.
 */
#include "features/gift/PackageItems.h"

#include <string>

#include "core/CommonUtils.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/shop/packages/PackageItem.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PackageGainItem);
ENGINE_REGISTER_COMPONENT(PackageDetailItem);

namespace {

constexpr int32_t kCellDepth = 100;

void EnableCollider(engine::GameObject* go, bool on) {
    if (auto* collider = go->GetComponent<engine::Collider>()) collider->set_enabled(on);
}

void Place(engine::GameObject* go, float x) {
    go->transform()->set_localPosition(engine::Vector3(x, 0, 0));
    go->transform()->set_localScale(engine::Vector3::one);
}

}  // namespace

void PackageItemCell::Init(int32_t itemNo, int32_t itemNum, bool needDragScroll) {
    m_ItemNo = itemNo;
    const bool gain = IsGainCell();
    std::string name;
    // Name, colour and star keep these starting values when the hero has no table row, so the cell
    // is still drawn, with an empty name and colour 1.
    int32_t colour = 1;
    engine::GameObject* dragTarget = nullptr;
    if (CommonUtils::IsHero(itemNo)) {
        const HeroInfo* row = XmlFile::Instance().GetHeroInfo(itemNo);
        int32_t star = 0;
        if (row) {
            name = row->Name;
            colour = row->Color;
            star = row->Star;
        }
        if (CommonHeadShow* head = CommonHeadShow::Create(transform(), kCellDepth, CommonHeadShow::ShowType::Hero, itemNo,
                                                          colour, star, 1, false, -1, -1)) {
            engine::GameObject* go = head->gameObject();
            go->set_name("CommonHeadShow");
            // In a detail cell the head's collider is switched off and the whole cell takes the
            // tap; in a gain cell the head keeps its collider and listens itself. The listener
            // below is chosen by the same flag, so the two must stay in step.
            EnableCollider(go, gain);
            auto* listener = widgets::UIEventListener::Get(gain ? go : gameObject());
            listener->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, &PackageItemCell::OnClickCommonHeadShow);
            if (gain) Place(go, -140);
        }
        // The drag goes on the cell rather than on the head, whose collider is off in detail
        // cells.
        dragTarget = gameObject();
    } else {
        const RewardLook look = LookOfReward(itemNo, std::string());
        name = look.name;
        colour = look.colour;
        // The gain cell passes 0 as the icon's count because its label carries the number; a
        // detail cell passes itemNum.
        if (CommonItemShow* icon = CommonItemShow::Create(transform(), kCellDepth, itemNo, gain ? 0 : itemNum, -1, true, -1,
                                                          false, false, nullptr)) {
            engine::GameObject* go = icon->gameObject();
            go->set_name("CommonItemShow");
            EnableCollider(go, true);
            if (gain) Place(go, -130);
            // Stays null when no icon could be created, and then no drag component is added.
            dragTarget = go;
        }
    }
    if (needDragScroll && dragTarget) dragTarget->AddComponent<widgets::UIDragScrollView>();
    engine::Transform* labelTrans = transform()->Find("Label");
    if (auto* label = labelTrans ? labelTrans->gameObject()->GetComponent<widgets::UILabel>() : nullptr) {
        CommonUtilsDisplay::ApplyItemNameStyleOnPlate(colour, label);
        label->set_text(gain ? XmlFile::Instance().GetFixedText("SignInUI_19", {name, std::to_string(itemNum)}) : name);
    }
}

void PackageItemCell::OnClickCommonHeadShow(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    // A missing UI manager, a panel that does not open or one without the component each end the
    // tap with nothing done.
    engine::Transform* opened = ui ? ui->OpenUI("NewHeroDetailUIlPanel", false, "", false) : nullptr;
    if (auto* panel = opened ? opened->gameObject()->GetComponent<NewHeroDetailUIlPanel>() : nullptr) panel->Init(m_ItemNo, "");
}

}  // namespace game
