/*
 * Shows queued drop items one after another on a single label with an alpha tween. AddDropInfo
 * only appends; Update takes the front item, builds its text, starts the tween and waits until the
 * time is over. isShow and time say whether a line is on screen and since when.
 */
#include "battle/hud/ShowPickBagPanel.h"

#include <charconv>

#include "core/CommonUtils.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "net/records/PveFightRecords.h"
#include "startup/GlobalData.h"
#include "tables/EquipRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShowPickBagPanel);

void ShowPickBagPanel::AddDropInfo(std::shared_ptr<DropInfo> dropInfo) {
    // A null item is dropped here, so Update can use the front of the queue unchecked.
    if (dropQueue && dropInfo) dropQueue->push_back(std::move(dropInfo));
}

void ShowPickBagPanel::Start() {
    if (engine::Transform* t = transform()->Find("AnchorTop/Label"))
        contentLabel = t->gameObject()->GetComponent<widgets::UILabel>();
    tweenAlpha = gameObject()->GetComponent<widgets::TweenAlpha>();
}

void ShowPickBagPanel::Clear() {
    if (contentLabel) contentLabel->set_text("");
    if (tweenAlpha) tweenAlpha->ResetToBeginning();
}

void ShowPickBagPanel::Update() {
    if (!dropQueue) return;
    const float now = engine::Time::time();
    if (isShow) {
        const float duration = tweenAlpha ? tweenAlpha->duration : 0.0f;
        if (now - time <= duration + kExtraSeconds) return;
        isShow = false;
        // With items left the panel stays open, and the next line starts on the following Update,
        // not in this one.
        if (dropQueue->empty())
            if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
        return;
    }
    if (dropQueue->empty()) return;
    // The tween must be rewound before PlayForward below, or a second line would find it already
    // at its end.
    Clear();
    isShow = true;
    time = now;
    const std::shared_ptr<DropInfo> item = dropQueue->front();
    dropQueue->pop_front();
    const XmlFile& t = XmlFile::Instance();
    std::string name, colour;
    const std::string& no = item->getItemNo();
    // Money has no number to look up; its item number is the word itself.
    if (no == "money") {
        name = t.GetText("money");
        colour = CommonUtilsDisplay::GetItemColorStr(1);
    } else {
        int32_t number = 0;
        // Text that does not start with a number leaves 0, which is then looked up like any other
        // number.
        std::from_chars(no.data(), no.data() + no.size(), number);
        switch (item->getItemType()) {
            case 1:
                if (const PropInfo* row = t.GetPropInfo(number)) {
                    name = row->name;
                    colour = CommonUtilsDisplay::GetItemColorStr(row->color);
                }
                break;
            case 2:
                if (const EquipInfo* row = t.GetEquipInfo(number)) {
                    name = CommonUtilsDisplay::GetEquipName(row->No, -1);
                    colour = CommonUtilsDisplay::GetItemColorStr(row->Quality);
                }
                break;
            case 3:
                if (const MagicInfo* row = t.GetMagicInfo(number)) {
                    name = row->name;
                    colour = CommonUtilsDisplay::GetItemColorStr(row->color);
                }
                break;
            default: break;
        }
    }
    // An unknown type or missing row still shows a line, with empty name and colour, and takes its
    // full time.
    if (contentLabel) contentLabel->set_text(t.GetText("Get_Item_Tips", {colour, name}));
    if (tweenAlpha) tweenAlpha->PlayForward();
}

void ShowPickBagPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // From here on AddDropInfo and Update do nothing, and waiting() gives 0.
    dropQueue.reset();
}

}  // namespace game
