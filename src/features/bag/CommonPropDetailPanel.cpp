/*
 * Fills the item pop-up, lays out its buttons and carries out their taps. An opener calls one of
 * the setters after opening the panel; each setter resolves the bindings itself, so it may run
 * before Start. The setters that store a selected entry also unlock OnClickHandler, which tells
 * the buttons apart by object name. The icon cell leads on to a further detail screen: OnClick
 * goes by the cell's id, or, when that is 0, by the item number that ShowIcon's caller wrote into
 * the cell's name. Texts and rows come from the tables, held counts from the bag data.
 */
#include "features/bag/CommonPropDetailPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/bag/OperateBagItemPanel.h"
#include "features/equip/EquipDetailShow.h"
#include "features/hero/AwakenMaterialDetailUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/HeroSoulPanel.h"
#include "features/hero/HerosChip.h"
#include "features/magic/MagicDetailShow.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/shop/VIP.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "battle/hud/BRSuccessPanel.h"
#include "model/ItemTablesCompose.h"
#include "net/records/MagicRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/bag/BagMsgSender.h"
#include "tables/EquipRows.h"
#include "tables/HeroRows.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonPropDetailPanel);

namespace {

engine::Ref<CommonPropDetailPanel> gInstance;

constexpr int32_t kOpenSound = 200067, kButtonSound = 200068;
constexpr int32_t kTutorialEndStep = 44;
// Both ends are included. SetBagItemInfo tests this range before useParam, so an item inside it
// gets the source button alone even when it could be used.
constexpr int32_t kFirstSourceOnly = 38300016, kLastSourceOnly = 38300020;
constexpr float kKindOffset = 280.0f;
constexpr uint8_t kShowFromCompose = 3;  // EquipDetailShow: a piece shown from its chips
// Local positions used for equipment in SetItemInfo only; the other kinds pass no icon position
// and leave the content label where it is.
const engine::Vector3 kEquipIconAt{50.0f, 0.0f, 0.0f}, kEquipContentAt{100.0f, 0.0f, 0.0f};
constexpr const char* kGainPanel = "PackageGainPanel";
constexpr const char* kContent = "[5c3409]";

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Place(engine::GameObject* go, const engine::Vector3& at) {
    if (go) go->transform()->set_localPosition(at);
}
void Tip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}
void PlaySound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}
// Gives null when there is no UI manager, when the panel does not open, or when its object lacks a
// T, so callers test the result before filling the screen.
template <class T>
T* Open(const char* name, bool effect = true) {
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* t = mgr ? mgr->OpenUI(name, effect, "", false, 0) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
// Tells SetItemInfo which store holds the count: these three kinds are looked up in the chip list,
// other props in the bag list.
bool IsChipKind(int32_t no) {
    return CommonUtils::IsEquipChip(no) || CommonUtils::IsMagicChip(no) || CommonUtils::IsAwakeningChip(no);
}

}  // namespace

// Searches the scene only while nothing is cached; FindBindings also fills the cache, and
// OnDestroy empties it.
CommonPropDetailPanel* CommonPropDetailPanel::get_Instance() {
    if (!gInstance) gInstance = engine::FindObjectOfType<CommonPropDetailPanel>();
    return gInstance.get();
}

// Takes the table's PropType as a number. A value outside 1 to 8 gives an empty string, which
// leaves the kind label blank.
std::string CommonPropDetailPanel::GetPropType(int32_t type) {
    switch (type) {
        case 1: return "装备";
        case 2: return "宝物";
        case 3: return "星石";
        case 4: return "宝石";
        case 5: return "消耗品";
        case 6: return "材料";
        case 7: return "神石";
        case 8: return "碎片";
        default: return "";
    }
}

// ---- set-up -----------------------------------------------------------------------------------

void CommonPropDetailPanel::FindBindings() {
    // The setters and Start all come through here, in whichever order they run, and only the first
    // call does the lookups. A node the prefab lacks is logged once and its member stays null,
    // which is why the code below tests each button and label before using it.
    if (found_) return;
    found_ = true;
    gInstance = this;
    engine::Transform* root = transform();
    auto object = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        if (!t) Logger::LogWarning(std::string("CommonPropDetailPanel: the prefab has no \"") + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    auto label = [&object](const char* path) -> widgets::UILabel* {
        engine::GameObject* go = object(path);
        return go ? go->GetComponent<widgets::UILabel>() : nullptr;
    };
    m_labelContent = label("RealPanel/Info/LabelContent");
    m_propName = label("RealPanel/Info/LabelName");
    m_type = label("RealPanel/Info/LabelType");
    m_propPic = object("RealPanel/Info/Pic");
    m_btnFrom = object("RealPanel/Info/ButtonFrom");
    m_btnCompose = object("RealPanel/Info/ButtonCompose");
    m_btnUSe = object("RealPanel/Info/ButtonUse");
    m_btnSnatch = object("RealPanel/Info/ButtonSnatch");
    m_btnDetail = object("RealPanel/Info/ButtonDetail");
    m_btnClose = object("RealPanel/ButtonClose");
}

void CommonPropDetailPanel::BindHandlers() {
    // The guard matters because += adds a handler each time: a second pass would make one tap run
    // the handler twice. The snatch button and the backdrop use plain assignment, which replaces
    // whatever handler was there.
    if (bound_) return;
    bound_ = true;
    for (engine::GameObject* b : {m_btnFrom.get(), m_btnCompose.get(), m_btnUSe.get(), m_btnDetail.get()})
        if (b) widgets::UIEventListener::Get(b)->onClick += {this, &CommonPropDetailPanel::OnClickHandler};
    if (m_btnSnatch) widgets::UIEventListener::Get(m_btnSnatch.get())->onClick = {this, &CommonPropDetailPanel::OnSnatch};
    if (m_btnClose) widgets::UIEventListener::Get(m_btnClose.get())->onClick += {this, &CommonPropDetailPanel::OnCloseHandler};
    // The dimmed backdrop closes the pop-up as the close button does.
    if (engine::Transform* bg = transform()->Find("RealPanel/Background"))
        widgets::UIEventListener::Get(bg->gameObject())->onClick = {this, &CommonPropDetailPanel::OnCloseHandler};
}

void CommonPropDetailPanel::Start() {
    PlaySound(kOpenSound);
    FindBindings();
    BindHandlers();
    // The tutorial hook runs only when both singletons exist and either the tutorial step still
    // has to be shown or a function guide is waiting to be checked.
    UserGuide* guide = UserGuide::get_Instance();
    if (UG_Main* tutorial = UG_Main::get_Instance(); tutorial && guide &&
        (guide->NeedShowOut(kTutorialEndStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterCommonPropDetailPanel();
    // Over a won battle's result the pop-up sits higher and its backdrop covers the result.
    if (BRSuccessPanel* result = BRSuccessPanel::Instance(); result && result->gameObject()->activeInHierarchy()) {
        // Only the height changes; x and z keep the prefab's values. The mask likewise keeps its
        // y, its z and its z scale.
        engine::Vector3 at = transform()->localPosition();
        at.y = 70.0f;
        transform()->set_localPosition(at);
        if (engine::Transform* mask = transform()->Find("EarlyZ_Mask")) {
            engine::Vector3 p = mask->localPosition();
            p.x = 13.0f;
            mask->set_localPosition(p);
            mask->set_localScale({510.0f, 310.0f, mask->localScale().z});
        }
        // An equipment detail screen left open from the result would share the space with this
        // pop-up, so it is closed first if it is open.
        if (UIMgr* mgr = UIMgr::Instance(); mgr && mgr->GetOpenUI(EquipDetailShow::kPanelName))
            mgr->CloseUI(EquipDetailShow::kPanelName);
    }
}

void CommonPropDetailPanel::OnDestroy() {
    // Clears the cache only if it still points here, so a pop-up that has since replaced this one
    // stays reachable.
    if (gInstance.get() == this) gInstance = nullptr;
}

// Reads the button's own active flag, so a hidden parent does not change the answer.
bool CommonPropDetailPanel::detailShown() const { return m_btnDetail && m_btnDetail->activeSelf(); }

// ---- what is shown ----------------------------------------------------------------------------

void CommonPropDetailPanel::ShowIcon(int32_t no, int32_t count, int32_t id, int32_t type, const std::string& name,
                                     const engine::Vector3* position) {
    if (!m_propPic) return;
    engine::Transform* holder = m_propPic->transform();
    // Runs from the last child down because DestroyImmediate removes a child at once and shifts
    // the later ones: with three children it takes 2, 1, 0, while counting up would skip one.
    for (int i = holder->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(holder->GetChild(i)->gameObject());
    CommonItemShow* cell = CommonItemShow::Create(holder, 1, no, count, CommonItemShow::VoidDelegate(this, &CommonPropDetailPanel::OnClick),
                                                  id, type, false, nullptr);
    if (!cell) return;
    // The name is data for OnClick, not just a label. An empty name keeps the one the cell was
    // created with.
    if (!name.empty()) cell->gameObject()->set_name(name);
    if (position) cell->transform()->set_localPosition(*position);
}

void CommonPropDetailPanel::SetTexts(const std::string& content, const std::string& name, const std::string& kind) {
    if (m_labelContent) m_labelContent->set_text(content);
    if (m_propName) m_propName->set_text(name);
    if (m_type) {
        m_type->set_text(kind);
        if (m_propName) {
            // The two labels share the parent RealPanel/Info, so their local positions can be
            // compared. The kind goes 280 units right of the name at the same height: a name at x
            // = -100 puts it at 180.
            engine::Vector3 at = m_propName->transform()->localPosition();
            at.x += kKindOffset;
            m_type->transform()->set_localPosition(at);
        }
    }
}

// With flag true the id is looked up in the bag list, otherwise in the chip list. The entry is
// stored before that check. An id that is no longer held closes the pop-up; a held item without a
// Prop row returns early and leaves the previous icon, texts and buttons.
void CommonPropDetailPanel::SetBagItemInfo(const BagItemInfo& selectItem, bool flag) {
    FindBindings();
    m_selectItem = selectItem;
    hasSelectItem = true;
    const BagItemData& bag = BagItemData::Instance();
    const BagItemRe* record = flag ? bag.GetBagItem(selectItem.Id) : bag.GetChipListItem(selectItem.Id);
    if (!record) {
        Logger::LogWarning("CommonPropDetailPanel: bag entry " + std::to_string(selectItem.Id) + " is not held; the pop-up closes");
        OnCloseHandler(nullptr);
        return;
    }
    const PropInfo* row = XmlFile::Instance().GetPropInfo(record->getItemNo());
    if (!row) return;
    itemNo = row->no;
    snatch = selfHave = have = false;
    displayRealNum = true;
    buttons = ButtonRow::None;
    // Here the second field is the colour, not the item number: colour 4 and entry 57 give
    // "1-4-57". A tap on this cell therefore has to be resolved through the entry id passed to
    // ShowIcon, not through the name.
    ShowIcon(row->no, record->getItemNum(), record->getItemId(), record->getItemType(),
             "1-" + std::to_string(row->color) + "-" + std::to_string(record->getItemId()), nullptr);
    SetTexts(kContent + row->explain, CommonUtilsDisplay::GetItemColorStr(row->color) + row->name, GetPropType(static_cast<int32_t>(row->type)));

    const int32_t no = row->no;
    // Items other than chips start from the source button alone, and the chain below adds at most
    // one more: use or detail. The first match wins, so an awakening material with a useParam gets
    // the use button and no detail button.
    if (row->type != PropInfo::PropType::Chip) {
        Show(m_btnFrom.get(), true);
        Show(m_btnCompose.get(), false);
        Show(m_btnDetail.get(), false);
        Show(m_btnUSe.get(), false);
        if (no >= kFirstSourceOnly && no <= kLastSourceOnly) {
            Place(m_btnFrom.get(), ONE_BTN);
        } else if (row->useParam != 0) {
            Place(m_btnFrom.get(), TWO_BTNS[0]);
            Place(m_btnUSe.get(), TWO_BTNS[1]);
            Show(m_btnUSe.get(), true);
        } else if (row->type == PropInfo::PropType::Material && row->subType == PropInfo::PropSubType::AwakenMaterial) {
            Show(m_btnDetail.get(), true);
            Show(m_btnSnatch.get(), false);
        } else {
            Place(m_btnFrom.get(), ONE_BTN);
        }
        return;
    }
    Show(m_btnFrom.get(), true);
    Show(m_btnUSe.get(), false);
    Show(m_btnDetail.get(), false);
    // Only an equipment chip with a non-zero count gets past this test and is offered composing;
    // every other chip shows the centred source button alone.
    if (CommonUtils::IsMagicChip(no) || CommonUtils::IsAwakeningChip(no) || record->getItemNum() == 0 || !CommonUtils::IsEquipChip(no)) {
        Place(m_btnFrom.get(), ONE_BTN);
        Show(m_btnCompose.get(), false);
        return;
    }
    Place(m_btnFrom.get(), TWO_BTNS[0]);
    Place(m_btnCompose.get(), TWO_BTNS[1]);
    Show(m_btnCompose.get(), true);
    // The compose button is shown either way. The result is kept so that a tap with too few chips
    // brings up a tip instead of a request.
    m_canCompose = ItemTablesCompose::CheckIsCanComposeByChipNo(XmlFile::Instance(), no) == 1;
}

// Sorts the number into equipment, hero, magic item or, failing those, any Prop row. A number
// without a row leaves the icon and texts as they were, though the button part still runs. It
// stores no selected entry and does not touch the detail button, so an opener that wants the
// source or detail button calls one of the ShowFrom methods afterwards.
void CommonPropDetailPanel::SetItemInfo(int32_t no, bool isSnatch, bool isSelfHave, bool isHave, bool realNum) {
    FindBindings();
    itemNo = no;
    snatch = isSnatch;
    selfHave = isSelfHave;
    have = isHave;
    displayRealNum = realNum;
    buttons = ButtonRow::None;
    XmlFile& tables = XmlFile::Instance();
    const BagItemData& bag = BagItemData::Instance();
    if (CommonUtils::IsEquip(no)) {
        if (const EquipInfo* row = tables.GetEquipInfo(no)) {
            // The item number is the second field, where OnClick reads it: number 1001 with
            // quality 3 gives "0-1001-3". The id is passed as 0 so that OnClick turns to the name.
            ShowIcon(row->No, 0, 0, -1, "0-" + std::to_string(row->No) + "-" + std::to_string(row->Quality), &kEquipIconAt);
            // For equipment the labels change roles: the content line carries the item's name and
            // "x 1", the name label carries the "snatch_get" text, and the kind is blank.
            SetTexts(kContent + CommonUtilsDisplay::GetEquipName(row->No, -1) + "[ca3601] x 1", tables.GetText("snatch_get"), "");
            if (m_labelContent) m_labelContent->transform()->set_localPosition(kEquipContentAt);
        }
    } else if (CommonUtils::IsHero(no)) {
        if (const HeroInfo* row = tables.GetHeroInfo(no)) {
            for (engine::GameObject* b : {m_btnFrom.get(), m_btnCompose.get(), m_btnSnatch.get(), m_btnUSe.get()}) Show(b, false);
            SetTexts(kContent + row->Desc, row->Name, "武将");
            ShowIcon(no, 0, 0, -1, "", nullptr);
        }
    } else if (CommonUtils::IsMagic(no)) {
        if (const MagicInfo* row = tables.GetMagicInfo(no)) {
            // Without realNum, or when nothing is held, the cell is given a count of 0.
            const BagItemRe* held = realNum ? bag.GetChipByNo(no) : nullptr;
            ShowIcon(row->no, held ? held->getItemNum() : 0, 0, -1, "1-" + std::to_string(row->no) + "-" + std::to_string(row->color), nullptr);
            SetTexts(kContent + row->explain, row->name, "神石");
        }
    } else if (const PropInfo* row = tables.GetPropInfo(no)) {
        const BagItemRe* held = !realNum ? nullptr : IsChipKind(no) ? bag.GetChipByNo(no) : bag.GetBagItemByNo(no);
        ShowIcon(row->no, held ? held->getItemNum() : 0, 0, -1, "1-" + std::to_string(row->no) + "-" + std::to_string(row->color), nullptr);
        SetTexts(kContent + row->explain, row->name, GetPropType(static_cast<int32_t>(row->type)));
    }
    // Buttons.
    if (isSnatch) {
        // Kept apart from itemNo because OnSnatch reads this field when it asks for players.
        stoneNo = no;
        snatchHave = isHave;
        Show(m_btnSnatch.get(), true);
        if (m_btnSnatch) {
            // A piece the player already owns keeps its snatch button visible but disabled, with
            // grey text in place of brown. The channels are 0 to 255 values scaled to 0 to 1, so
            // 78 becomes about 0.31.
            if (auto* button = m_btnSnatch->GetComponent<widgets::UIButton>()) button->set_isEnabled(!isSelfHave);
            if (engine::Transform* l = m_btnSnatch->transform()->Find("Label"))
                if (auto* text = l->gameObject()->GetComponent<widgets::UILabel>())
                    text->set_color(isSelfHave ? engine::Color{78 / 255.0f, 78 / 255.0f, 78 / 255.0f, 1.0f}
                                               : engine::Color{110 / 255.0f, 62 / 255.0f, 32 / 255.0f, 1.0f});
        }
    } else {
        Show(m_btnSnatch.get(), false);
    }
    // Runs for every kind of item, so a ShowFrom call made before SetItemInfo would have its
    // source button hidden again here.
    for (engine::GameObject* b : {m_btnFrom.get(), m_btnCompose.get(), m_btnUSe.get()}) Show(b, false);
}

void CommonPropDetailPanel::ShowFromBtnMid(int32_t no) {
    FindBindings();
    itemNo = no;
    buttons = ButtonRow::FromMid;
    // Without a detail row the source button is centred and stands alone. With one, the detail
    // button joins it and the source button keeps its current position.
    if (!XmlFile::Instance().GetAwakenMaterialDetailInfo(no)) {
        Place(m_btnFrom.get(), ONE_BTN);
        Show(m_btnDetail.get(), false);
    } else {
        Show(m_btnDetail.get(), true);
    }
    Show(m_btnFrom.get(), true);
    // Entry id 0 stands for an item chosen by number rather than from the bag. The source and
    // detail handlers need only the number, and setting the flag lets their taps through.
    m_selectItem = BagItemInfo{0, no, {}};
    hasSelectItem = true;
}

void CommonPropDetailPanel::ShowFromBtnAndDetailBtn(int32_t no) {
    FindBindings();
    itemNo = no;
    buttons = ButtonRow::FromAndDetail;
    // Both buttons depend on the same row: an item without awakening-material detail shows neither
    // of them.
    const bool material = XmlFile::Instance().GetAwakenMaterialDetailInfo(no) != nullptr;
    Show(m_btnDetail.get(), material);
    Show(m_btnFrom.get(), material);
    m_selectItem = BagItemInfo{0, no, {}};
    hasSelectItem = true;
}

void CommonPropDetailPanel::SetCampaignItemPreShow() {
    FindBindings();
    XmlFile& tables = XmlFile::Instance();
    if (m_labelContent) m_labelContent->set_text(tables.GetText("campaign_prize_content"));
    if (m_propName) m_propName->set_text(tables.GetText("campaign_prize_title"));
    if (m_propPic) {
        engine::Transform* holder = m_propPic->transform();
        for (int i = holder->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(holder->GetChild(i)->gameObject());
        // The cell gets item number 0 and an empty delegate, since it stands for an unknown prize
        // and has no detail to open.
        if (CommonItemShow* cell = CommonItemShow::Create(holder, 1, 0, 0, CommonItemShow::VoidDelegate(), 0, -1, false, nullptr))
            if (engine::Transform* t = cell->transform()->Find("Icon"))
                if (auto* icon = t->gameObject()->GetComponent<widgets::UISprite>()) {
                    t->gameObject()->SetActive(true);
                    // The atlas is set before the sprite name, which is looked up in it, and
                    // MakePixelPerfect comes last because it sizes the widget from the chosen
                    // sprite.
                    icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo("SpecialItem_"));
                    icon->set_spriteName("SpecialItem_wenhao");
                    icon->MakePixelPerfect();
                }
    }
    if (m_type) m_type->gameObject()->SetActive(false);
    for (engine::GameObject* b : {m_btnFrom.get(), m_btnCompose.get(), m_btnUSe.get()}) Show(b, false);
}

// ---- handlers -----------------------------------------------------------------------------------

void CommonPropDetailPanel::OnClickHandler(engine::GameObject* go) {
    // Taps are ignored until a setter has stored an entry; SetItemInfo alone does not do so.
    if (!hasSelectItem || !go) return;
    PlaySound(kButtonSound);
    const std::string& name = go->name();
    XmlFile& tables = XmlFile::Instance();
    const BagItemData& bag = BagItemData::Instance();
    // Copied because the branches below close the pop-up first and still need the entry
    // afterwards.
    const BagItemInfo selected = m_selectItem;
    if (name == "ButtonFrom") {
        CloseUIHandler(go);
        const PropInfo* row = tables.GetPropInfo(selected.No);
        // The pop-up is already closed here, so an item without a Prop row ends with no screen
        // opened.
        if (!row) return;
        if (auto* sources = Open<HeroSoulPanel>("HeroSoulPanel", false)) {
            sources->SetParam(row->no, 0, HeroSoulPanel::GetType::MATERIAL);
            sources->RefreshFbData();
        }
    } else if (name == "ButtonCompose") {
        // A full bag is refused before the chips are considered: with a limit of 100, 100 props
        // are refused and 99 go on. Both refusals leave the pop-up open.
        if (bag.GetPropsNumInBag() >= VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_BagNum)) {
            Tip(tables.GetText("HeroDetailPanel_BagIsFullTwo"));
            return;
        }
        if (!m_canCompose) {
            Tip(tables.GetText("HeroDetailPanel_ChipNotEnough"));
            return;
        }
        const BagItemRe* chip = bag.GetChipListItem(selected.Id);
        if (!chip) return;
        // The recipe is found by the chip's number, but the request carries the recipe's own
        // number, which ShowComposeTarget treats as the item being made.
        if (const ChipComposeInfo* recipe = tables.GetChipComposeMapInfo(chip->getItemNo())) {
            BagMsgSender::ComposeChip(recipe->No);
            CloseUIHandler(go);
        }
    } else if (name == "ButtonUse") {
        OnCloseHandler(go);
        // OnCloseHandler leaves this flag set while the gain panel is open, so using an item
        // clears it here in any case.
        if (HeroDetailPanel* screen = HeroDetailPanel::Instance(); screen && screen->herosProp)
            screen->herosProp->CommonPropDetailPanelShow = false;
        BagItemData::Instance().set_OperateType(1);
        const BagItemRe* item = bag.GetBagItem(selected.Id);
        if (!item) {
            Logger::LogWarning("The Prop Is Not Exist In The Bag.");
            return;
        }
        // Holding five opens the amount screen, which then takes over; a single item goes on to
        // the checks below and is used at once with a count of 1.
        if (item->getItemNum() >= 2) {
            if (auto* amount = Open<OperateBagItemPanel>(OperateBagItemPanel::kPanelName)) amount->SetOperateData(*item);
            return;
        }
        if (!CommonUtils::IsProp(item->getItemNo())) return;
        const PropInfo* row = tables.GetPropInfo(item->getItemNo());
        // A non-zero useCondition is the number of another item that must be in the bag. The tip
        // names that item, or gives its number when it has no Prop row.
        if (row && row->useCondition != 0 && !bag.GetBagItemByNo(row->useCondition)) {
            Logger::LogWarning("The UseCondition Prop Is Not Exist In The Bag.");
            const PropInfo* condition = tables.GetPropInfo(row->useCondition);
            Tip(tables.GetText("bag_use_conditionInsufficient", {condition ? condition->name : std::to_string(row->useCondition)}));
            return;
        }
        BagMsgSender::UseProp(item->getItemId(), item->getItemNo(), 1);
    } else if (name == "ButtonDetail") {
        OnCloseHandler(go);
        if (auto* detail = Open<AwakenMaterialDetailUIPanel>(AwakenMaterialDetailUIPanel::kPanelName)) detail->Init(selected.No);
    }
}

void CommonPropDetailPanel::OnSnatch(engine::GameObject* go) {
    // Read before closing, so the number does not depend on the pop-up still existing when the
    // snatch screen asks for players.
    const int32_t no = stoneNo;
    OnCloseHandler(go);
    if (SnatchTreasureUI* snatchScreen = SnatchTreasureUI::Instance()) snatchScreen->GetPlayers(no);
}

void CommonPropDetailPanel::ShowMagicDetail(int32_t magicNo) { MagicDetailShow::ShowUnheldItem(magicNo); }

// Opens the detail of what a chip composes into, chosen by the kind of the recipe's number; a chip
// without a recipe opens nothing. A prop target is shown in this same panel, with no snatch button
// and a count of 0.
void CommonPropDetailPanel::ShowComposeTarget(int32_t chipNo) {
    const ChipComposeInfo* recipe = XmlFile::Instance().GetChipComposeMapInfo(chipNo);
    if (!recipe) return;
    const int32_t target = recipe->No;
    if (CommonUtils::IsEquip(target)) {
        if (auto* show = Open<EquipDetailShow>(EquipDetailShow::kPanelName)) show->SetEquipDetailInfo(0, target, kShowFromCompose);
    } else if (CommonUtils::IsMagic(target)) {
        ShowMagicDetail(target);
    } else if (CommonUtils::IsProp(target)) {
        if (auto* pop = Open<CommonPropDetailPanel>(kPanelName)) pop->SetItemInfo(target, false, false, false, false);
    }
}

void CommonPropDetailPanel::OnClick(engine::GameObject* go) {
    if (!go) return;
    XmlFile& tables = XmlFile::Instance();
    // The magic item a magic-item chip stands for: the number in its Prop row's icon.
    auto magicOfChip = [&tables](int32_t chipNo) {
        const PropInfo* row = tables.GetPropInfo(chipNo);
        // An icon that is not a number, or a number that is no magic item, gives 0, which the
        // callers below take as nothing to open.
        const auto target = row ? ParseInt32(row->icon) : std::nullopt;
        return target && CommonUtils::IsMagic(*target) ? *target : 0;
    };
    const CommonItemShow* cell = go->GetComponent<CommonItemShow>();
    // A non-zero id means a held entry, looked up in the chip list only. An id not found there
    // does nothing, and the name is never tried as a fallback.
    if (cell && cell->get_Id() != 0) {
        const BagItemRe* chip = BagItemData::Instance().GetChipListItem(cell->get_Id());
        if (!chip) return;
        if (CommonUtils::IsEquipChip(chip->getItemNo())) ShowComposeTarget(chip->getItemNo());
        else if (CommonUtils::IsMagicChip(chip->getItemNo())) {
            if (const int32_t magic = magicOfChip(chip->getItemNo())) ShowMagicDetail(magic);
        }
        return;
    }
    // "0-1001-3" splits into "0", "1001" and "3", and the second part is the item number. A name
    // with fewer than two parts, or with no number there, is logged and ignored.
    const std::vector<std::string> parts = SplitStrings(go->name(), '-');
    const auto n = parts.size() >= 2 ? ParseInt32(parts[1]) : std::nullopt;
    if (!n) {
        Logger::LogWarning("CommonPropDetailPanel: icon name \"" + go->name() + "\" names no item number");
        return;
    }
    // Only equipment, magic items and their chips lead on to a further screen; for a number of
    // another kind the tap does nothing.
    if (CommonUtils::IsEquip(*n)) {
        if (auto* show = Open<EquipDetailShow>(EquipDetailShow::kPanelName)) show->SetEquipDetailInfo(0, *n, kShowFromCompose);
    } else if (CommonUtils::IsMagic(*n)) {
        ShowMagicDetail(*n);
    } else if (CommonUtils::IsEquipChip(*n)) {
        ShowComposeTarget(*n);
    } else if (CommonUtils::IsMagicChip(*n)) {
        if (const int32_t magic = magicOfChip(*n)) ShowMagicDetail(magic);
    }
}

// The argument is unused, so SetBagItemInfo can pass null when it closes the pop-up without a tap.
void CommonPropDetailPanel::OnCloseHandler(engine::GameObject*) {
    PlaySound(kButtonSound);
    UIMgr* mgr = UIMgr::Instance();
    if (mgr) mgr->CloseUI(kPanelName);
    HeroDetailPanel* screen = HeroDetailPanel::Instance();
    // While the gain panel is open the hero screen's tabs keep their flags, so they still count
    // the pop-up as showing.
    if (!screen || (mgr && mgr->GetOpenUI(kGainPanel))) return;
    if (screen->herosProp) screen->herosProp->CommonPropDetailPanelShow = false;
    if (screen->herosChip) screen->herosChip->CommonPropDetailPanelShow = false;
}

// Closes the panel and nothing else: no sound, and the hero screen's flags stay as they are.
void CommonPropDetailPanel::CloseUIHandler(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
