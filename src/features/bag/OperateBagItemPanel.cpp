/*
 * Lets the player choose how many of one bag item to use or sell, then sends that request and
 * closes the panel. SetOperateData drives the setup: it binds the widgets on the first call, keeps
 * a copy of the item, resets the amount to 1 and wires the buttons. Clicks and timers then change
 * the shared `num`, and ShowAmount redraws it after a change. OnOperateHandler turns the final
 * `num` into a message and ends in OnCloseUseHandler, which empties the icon holder and asks UIMgr
 * to close the panel.
 */
#include "features/bag/OperateBagItemPanel.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "features/hero/HeroDetailPanel.h"
#include "model/BagItemData.h"
#include "net/records/BagRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/bag/BagMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OperateBagItemPanel);

namespace {

OperateBagItemPanel* gInstance = nullptr;
constexpr float kHold = 1.0f;
constexpr float kRepeat = 0.08f;
constexpr int32_t kSell = 0, kUse = 1;

// Callers pass a key without checking whether its timer is running. With no TimerManager the call
// does nothing.
void StopTimer(const char* key) {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy(key, true);
}
widgets::UIEventListener* Listener(engine::GameObject* go) { return go ? widgets::UIEventListener::Get(go) : nullptr; }

}  // namespace

// Null until the first SetOperateData call, because Bind sets the pointer. The IsDestroyed test is
// needed since OnDestroy returns early on application quit and leaves gInstance set.
OperateBagItemPanel* OperateBagItemPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

// Runs at the head of every SetOperateData, so the flag limits the tree search to the first call.
// A child that is not found leaves its field null, which is why the other methods test a field
// before using it.
void OperateBagItemPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    gInstance = this;
    engine::Transform* root = transform();
    auto object = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(std::string("RealPanel/") + path);
        return t ? t->gameObject() : nullptr;
    };
    auto label = [&](const char* path) -> widgets::UILabel* {
        engine::GameObject* go = object(path);
        return go ? go->GetComponent<widgets::UILabel>() : nullptr;
    };
    if (engine::GameObject* go = object("PropPic")) m_propPic = go->transform();
    m_propName = label("NameBg/LabelName");
    m_propNum = label("LabNum");
    m_unitPrice = object("UnitPrice");
    m_UPrice = label("UnitPrice/UPrice");
    m_line = object("Line");
    m_btnClose = object("ButtonClose");
    m_kOperate = object("BtnUse");
    m_btnAdd = object("BtnAdd");
    m_btnReduce = object("BtnReduce");
    m_btnMax = object("BtnMax");
    m_btnMin = object("BtnMin");
    m_kTitle = label("Bg2/LabelTitle");
    m_sellPrice = object("SellPrice");
    m_SPrice = label("SellPrice/SPrice");
    m_numShow = label("NumShow");
}

void OperateBagItemPanel::ShowAmount() {
    XmlFile& tables = XmlFile::Instance();
    if (m_numShow) m_numShow->set_text(tables.GetText("bag_detail_9", {std::to_string(num), std::to_string(count)}));
    // Widened before multiplying, because the total can pass the 32-bit limit: 100000 items at
    // 50000 give 5000000000, above 2147483647.
    if (m_SPrice) m_SPrice->set_text(std::to_string(static_cast<int64_t>(num) * sellPrice));
}

void OperateBagItemPanel::SetOperateData(const BagItemRe& itemRe) {
    Bind();
    // The panel keeps its own copy, so OnOperateHandler can read the id, number and type later
    // without relying on the caller's object still being alive.
    bagItemRe = std::make_shared<BagItemRe>(itemRe);
    XmlFile& tables = XmlFile::Instance();
    const PropInfo* row = tables.GetPropInfo(itemRe.getItemNo());
    if (!row) {
        Logger::LogWarning("OperateBagItemPanel: item " + std::to_string(itemRe.getItemNo()) + " has no Prop row");
        return;
    }
    sellPrice = row->sellPrice;
    count = itemRe.getItemNum();
    // Set before ShowAmount runs, so the amount chosen for an earlier item does not carry over.
    num = 1;
    if (m_propPic) {
        // The cell stays under m_propPic until OnCloseUseHandler detaches and destroys it.
        if (CommonItemShow* cell = CommonItemShow::Create(m_propPic.get(), 1, row->no, 0, 0, false, -1, false, false, nullptr))
            cell->transform()->set_localPosition(engine::Vector3::zero);
    }
    if (m_propName) m_propName->set_text(CommonUtilsDisplay::GetItemColorStr(row->color) + row->name);
    if (m_propNum) m_propNum->set_text(tables.GetText("bag_detail_1", {std::to_string(count)}));
    if (m_UPrice) m_UPrice->set_text(std::to_string(sellPrice));
    ShowAmount();
    widgets::UILabel* caption = nullptr;
    if (m_kOperate)
        if (engine::Transform* t = m_kOperate->transform()->Find("BtnSp/Label")) caption = t->gameObject()->GetComponent<widgets::UILabel>();
    const int32_t type = BagItemData::Instance().get_OperateType();
    // A sale shows both price groups and hides the line; a use does the reverse. Another type
    // leaves the captions and the visibility as they were.
    if (type == kUse || type == kSell) {
        const bool sell = type == kSell;
        if (caption) caption->set_text(tables.GetText(sell ? "bag_detail_3" : "bag_detail_2"));
        if (m_kTitle) m_kTitle->set_text(tables.GetText(sell ? "bag_sell_3" : "bag_use_3"));
        if (m_line) m_line->SetActive(!sell);
        if (m_unitPrice) m_unitPrice->SetActive(sell);
        if (m_sellPrice) m_sellPrice->SetActive(sell);
    }
    if (auto* l = Listener(m_btnClose.get())) l->onClick = {this, &OperateBagItemPanel::OnCloseUseHandler};
    if (auto* l = Listener(m_kOperate.get())) l->onClick = {this, &OperateBagItemPanel::OnOperateHandler};
    if (auto* l = Listener(m_btnAdd.get())) {
        l->onClick += {this, &OperateBagItemPanel::OnAddBtnClick};
        l->onPress += {this, &OperateBagItemPanel::OnAddBtnPress};
    }
    if (auto* l = Listener(m_btnReduce.get())) {
        l->onClick += {this, &OperateBagItemPanel::OnReduceBtnClick};
        l->onPress += {this, &OperateBagItemPanel::OnReduceBtnPree};
    }
    if (auto* l = Listener(m_btnMax.get())) l->onClick = {this, &OperateBagItemPanel::OnMaxBtnClick};
    if (auto* l = Listener(m_btnMin.get())) l->onClick = {this, &OperateBagItemPanel::OnMinBtnClick};
}

void OperateBagItemPanel::OnAddBtnClick(engine::GameObject*) { UpdateAddNum(); }
void OperateBagItemPanel::UpdateAddNum() {
    // Also the tick of the repeat timer, which keeps running at the limit until release. With
    // count 5, a tick at 4 gives 5 and later ticks return here without redrawing.
    if (num >= count) return;
    ++num;
    ShowAmount();
}
void OperateBagItemPanel::OnReduceBtnClick(engine::GameObject*) { UpdateReduceNum(); }
void OperateBagItemPanel::UpdateReduceNum() {
    // The lower bound for clicks and ticks alike: 2 becomes 1, and 1 stays.
    if (num < 2) return;
    --num;
    ShowAmount();
}
void OperateBagItemPanel::OnMaxBtnClick(engine::GameObject*) {
    // An item record with a count of 0 would make this 0, which OnOperateHandler refuses to send.
    num = count;
    ShowAmount();
}
void OperateBagItemPanel::OnMinBtnClick(engine::GameObject*) {
    num = 1;
    ShowAmount();
}

// While the button is down its click handler is detached, so a click cannot step the amount on top
// of the hold. A release within 1.0 s cancels the check and no repeat starts; a hold of 1.8 s
// leaves 0.8 s of repeating, roughly ten steps of 0.08 s.
void OperateBagItemPanel::OnAddBtnPress(engine::GameObject*, bool isPressed) {
    widgets::UIEventListener* l = Listener(m_btnAdd.get());
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    if (isPressed) {
        if (l) l->onClick -= {this, &OperateBagItemPanel::OnAddBtnClick};
        if (timers) timers->AddTimer("CheckAddPressTime", kHold, {this, &OperateBagItemPanel::CheckAddPressTime});
        return;
    }
    // The release may come before or after the hand-over from one timer to the other, so both keys
    // are stopped.
    StopTimer("CheckAddPressTime");
    StopTimer("UpdateAddNum");
    if (l) l->onClick += {this, &OperateBagItemPanel::OnAddBtnClick};
}

void OperateBagItemPanel::CheckAddPressTime() {
    StopTimer("CheckAddPressTime");
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    // The IsRunning test keeps a second repeat from starting under the same key, which would make
    // the amount climb faster.
    if (timers && !timers->IsRunning("UpdateAddNum"))
        timers->AddTimerRepeat("UpdateAddNum", kRepeat, {this, &OperateBagItemPanel::UpdateAddNum});
}

// Works like OnAddBtnPress but with its own keys, so releasing one button does not stop the repeat
// of the other.
void OperateBagItemPanel::OnReduceBtnPree(engine::GameObject*, bool isPressed) {
    widgets::UIEventListener* l = Listener(m_btnReduce.get());
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    if (isPressed) {
        if (l) l->onClick -= {this, &OperateBagItemPanel::OnReduceBtnClick};
        if (timers) timers->AddTimer("CheckReducePressTime", kHold, {this, &OperateBagItemPanel::CheckReducePressTime});
        return;
    }
    StopTimer("CheckReducePressTime");
    StopTimer("UpdateReduceNum");
    if (l) l->onClick += {this, &OperateBagItemPanel::OnReduceBtnClick};
}

void OperateBagItemPanel::CheckReducePressTime() {
    StopTimer("CheckReducePressTime");
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    if (timers && !timers->IsRunning("UpdateReduceNum"))
        timers->AddTimerRepeat("UpdateReduceNum", kRepeat, {this, &OperateBagItemPanel::UpdateReduceNum});
}

void OperateBagItemPanel::OnOperateHandler(engine::GameObject* go) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200068);
    // A zero amount or a missing item leaves the panel open and sends nothing.
    if (num == 0 || !bagItemRe) return;
    const int32_t type = BagItemData::Instance().get_OperateType();
    if (type == kUse && CommonUtils::IsProp(bagItemRe->getItemNo())) {
        const PropInfo* row = XmlFile::Instance().GetPropInfo(bagItemRe->getItemNo());
        // A useCondition of 0 means no second item is needed; another value is the number of the
        // item that must also be in the bag.
        if (row && row->useCondition == 0) {
            BagMsgSender::UseProp(bagItemRe->getItemId(), bagItemRe->getItemNo(), num);
        } else if (row) {
            if (const BagItemRe* condition = BagItemData::Instance().GetBagItemByNo(row->useCondition)) {
                // The amount is cut to what the condition item covers: choosing 5 while holding 3
                // of it sends 3.
                BagMsgSender::UseProp(bagItemRe->getItemId(), bagItemRe->getItemNo(), std::min(num, condition->getItemNum()));
            } else {
                Logger::Log("The UseCondition Prop Is Not Exist In The Bag.");
                // The needed item's own row supplies the name in the dialog; without that row the
                // name is empty. The panel still closes afterwards.
                const PropInfo* needed = XmlFile::Instance().GetPropInfo(row->useCondition);
                if (UIMgr* mgr = UIMgr::Instance())
                    mgr->ShowDialog(XmlFile::Instance().GetText("bag_use_conditionInsufficient", {needed ? needed->name : std::string()}));
            }
        }
    } else if (type == kSell) {
        BagMsgSender::SellProp(bagItemRe->getItemId(), num, bagItemRe->getItemType());
    }
    OnCloseUseHandler(go);
}

// Serves the close button and the end of OnOperateHandler. The pressed object is not used, so null
// is accepted.
void OperateBagItemPanel::OnCloseUseHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200068);
    if (m_propPic)
        while (m_propPic->childCount() > 0) {
            engine::Transform* child = m_propPic->GetChild(0);
            // Detaching lowers childCount at once, so the loop ends even if Destroy removes the
            // object later.
            child->SetParent(nullptr);
            engine::Destroy(child->gameObject());
        }
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance()) {
        if (screen->herosProp) screen->herosProp->ClickGridItemEvent();
        if (screen->herosChip) screen->herosChip->ClickGridItemEvent();
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void OperateBagItemPanel::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // The timers hold callbacks into this panel, so they are stopped before anything else is
    // released.
    for (const char* key : {"CheckAddPressTime", "UpdateAddNum", "CheckReducePressTime", "UpdateReduceNum"}) StopTimer(key);
    // Cleared only when it still points here, so a newer panel that has already bound itself stays
    // reachable.
    if (gInstance == this) gInstance = nullptr;
    if (auto* l = Listener(m_btnClose.get())) l->onClick = nullptr;
    if (auto* l = Listener(m_kOperate.get())) l->onClick = nullptr;
    if (auto* l = Listener(m_btnAdd.get())) {
        l->onClick -= {this, &OperateBagItemPanel::OnAddBtnClick};
        l->onPress -= {this, &OperateBagItemPanel::OnAddBtnPress};
    }
    if (auto* l = Listener(m_btnReduce.get())) {
        l->onClick -= {this, &OperateBagItemPanel::OnReduceBtnClick};
        l->onPress -= {this, &OperateBagItemPanel::OnReduceBtnPree};
    }
    if (auto* l = Listener(m_btnMax.get())) l->onClick = nullptr;
    if (auto* l = Listener(m_btnMin.get())) l->onClick = nullptr;
}

}  // namespace game
