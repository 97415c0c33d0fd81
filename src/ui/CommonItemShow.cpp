/*
 * Draws one item square for equipment, magic, heroes, props, currencies or an empty slot, and
 * opens the matching detail when it is tapped. Create places and binds the prefab, stores the
 * equipment data, then calls Init, which picks the kind from the item number and hands over to
 * ShowEquip, ShowHero or ShowProp. The number kept in itemNo later decides what ShowItemTips
 * opens. A cell can be filled again, so Init first resets the shared parts and each kind then
 * switches on its own. Clicks go through a single listener on the cell, whose handler is replaced
 * and not added to.
 */
#include "ui/CommonItemShow.h"

#include "core/CommonUtils.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/equip/EquipDetailShow.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/magic/MagicDetailShow.h"
#include "login/OtherRoleCheckPanel.h"
#include "model/ActivityData.h"
#include "model/BagItemData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIWidget.h"
#include "net/records/EquipRecords.h"
#include "net/records/MagicRecords.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"
#include "ui/UIPrefabs.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonItemShow);

namespace {

constexpr int32_t kFirstChargeSlot = 8;      // the equipment type that advertises the first charge
constexpr uint8_t kFirstChargeTaken = 2;     // ActivityData: the first-charge reward was taken
constexpr int32_t kRefineMarkFrom = 4;       // refine levels from here show "jinglian-" + level
constexpr uint8_t kEquipDetailFromCell = 3;  // EquipDetailShow's display mode for a cell's tap
constexpr const char* kFirstChargePanel = "FirstChargeUIPanel";
constexpr const char* kSnatchPiece = "SnatchPatch";

void SetObjectActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

// The third "_" field of a snatch piece's name ("" when it has fewer fields).
std::string_view ThirdField(std::string_view name) {
    // Two fields are cut from the front, then the rest is read up to the next "_".
    // "SnatchPatch_12_1" becomes "12_1" and then "1"; "SnatchPatch_12" runs out at the second cut
    // and gives an empty view.
    for (int skip = 0; skip < 2; ++skip) {
        const size_t cut = name.find('_');
        if (cut == std::string_view::npos) return {};
        name.remove_prefix(cut + 1);
    }
    // With no further "_" the search gives npos, and substr then takes the whole rest. The result
    // points into the caller's string, which has to outlive it.
    return name.substr(0, name.find('_'));
}

// The text without its last `units` UTF-16 units (a character beyond the basic plane is two).
std::string DropLastUtf16Units(const std::string& text, int units) {
    // Walks back one whole UTF-8 character at a time, so the cut never falls inside one. Dropping
    // 2 units from a text that ends in two three-byte characters removes 6 bytes; a text that is
    // too short becomes empty.
    size_t end = text.size();
    while (units > 0 && end > 0) {
        size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        // Four UTF-8 bytes mean a surrogate pair in UTF-16. If just one unit is left to drop, such
        // a character still goes whole and units ends at -1, which stops the loop.
        units -= (end - start) == 4 ? 2 : 1;
        end = start;
    }
    return text.substr(0, end);
}

// Opens a pop-up by name through the panel manager and gives its component.
template <class T>
T* OpenPopUp(const char* name) {
    // The result is nullptr when there is no panel manager, when the panel does not open or when
    // it lacks the component, so callers test one pointer for all three.
    UIMgr* mgr = UIMgr::Instance();
    engine::Transform* t = mgr ? mgr->OpenUI(name, true, "", false, 0) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

engine::Transform* CommonItemShow::CreatePrefab(engine::Transform* parent) {
    engine::GameObject* go = PlaceUIPrefab("CommonItemShow", kPrefabName, parent);
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    // Binding is done here so that a cell made without Create can be given to Init directly.
    go->AddComponent<CommonItemShow>()->FindChildObjs();
    return t;
}

CommonItemShow* CommonItemShow::Create(engine::Transform* parent, int32_t addDepth, int32_t itemNo,
                                       int32_t count, int32_t id, bool setClick, int32_t type, bool snatch,
                                       bool isEquiped, std::shared_ptr<EquipInfoRe> equipedInfoRe) {
    engine::Transform* t = CreatePrefab(parent);
    if (!t) return nullptr;
    // Drawn above the panel the cell is put in, hidden parts included for when they show.
    for (widgets::UIWidget* w : t->gameObject()->GetComponentsInChildren<widgets::UIWidget>(true))
        w->set_depth(w->depth() + addDepth);
    auto* cell = t->gameObject()->GetComponent<CommonItemShow>();
    // These fields are stored before Init because ShowEquip reads them to choose the frame mark;
    // set later, they would not show until the next Init.
    cell->isEquiped = isEquiped;
    cell->equipInfoRe = std::move(equipedInfoRe);
    cell->id = id;
    cell->itemType = type;
    // The empty name means that a number of 0 or less gives the empty square. A currency needs its
    // own Init call with number 0 and the name.
    cell->Init(itemNo, "");
    // Comes after Init, since the empty square resets the count to 0 and would wipe a number set
    // earlier.
    cell->SetCount(count, snatch);
    if (setClick) cell->SetDefaultOnClickEvent();
    return cell;
}

CommonItemShow* CommonItemShow::Create(engine::Transform* parent, int32_t addDepth, int32_t itemNo,
                                       int32_t count, const VoidDelegate& onClick, int32_t id, int32_t type,
                                       bool isEquiped, std::shared_ptr<EquipInfoRe> equipedInfoRe) {
    CommonItemShow* cell =
        Create(parent, addDepth, itemNo, count, id, true, type, false, isEquiped, std::move(equipedInfoRe));
    // Replaces the default tap that the other Create has just set. An empty delegate therefore
    // leaves the cell without a tap, not with the default one.
    if (cell) cell->SetOnClickEvent(onClick);
    return cell;
}

CommonItemShow* CommonItemShow::CreateEmptyEquip(engine::Transform* parent, int32_t addDepth,
                                                 int32_t equipType, const VoidDelegate& onClick,
                                                 bool isEquiped, uint8_t wearType) {
    // Number 0 builds the plain empty square first, and SetEmptyEquipType then dresses it as a
    // slot of the given type.
    CommonItemShow* cell = Create(parent, addDepth, 0, 0, -1, true, -1, false, false, nullptr);
    if (!cell) return nullptr;
    cell->SetEmptyEquipType(equipType, wearType);
    cell->SetOnClickEvent(onClick);
    // Stored last because an empty slot has no record to draw; the flag matters once the cell is
    // given equipment through Init.
    cell->isEquiped = isEquiped;
    return cell;
}

// Each missing child is logged and its reference left null; the drawing methods test for that, so
// one missing part does not stop the rest.
void CommonItemShow::FindChildObjs() {
    engine::Transform* root = transform();
    auto child = [&](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        if (!t) engine::Debug::LogError(std::string("CommonItemShow: child \"") + path + "\" is missing");
        return t ? t->gameObject() : nullptr;
    };
    auto sprite = [&](const char* path) -> widgets::UISprite* {
        engine::GameObject* go = child(path);
        return go ? go->GetComponent<widgets::UISprite>() : nullptr;
    };
    bg = sprite("Bg");
    equipSideSp = sprite("EquipSide");
    icon = sprite("Icon");
    emptyEquipIcon = sprite("EmptyEquipIcon");
    engine::GameObject* z = child("ZhanQi");
    zhanqi = z ? z->GetComponent<widgets::UITexture>() : nullptr;
    engine::GameObject* num = child("Num");
    countLabel = num ? num->GetComponent<widgets::UILabel>() : nullptr;
    selectSp = child("Selected");
    // The listener sits on the cell's own root object, so this reference does not depend on a
    // child being found.
    btn = widgets::UIEventListener::Get(gameObject());
    heroSoul = child("Hero");
    chipFlag = child("ChipFlag");
}

// ---- showing -------------------------------------------------------------------------------

void CommonItemShow::SetCount(int32_t count, bool snatch) {
    if (!countLabel) return;
    countLabel->set_text(std::to_string(count));
    // The text is set in any case but shown from 1 up, or always for a snatch piece: count 0 with
    // snatch true displays "0", and without it the label is hidden.
    countLabel->gameObject()->SetActive(count >= 1 || snatch);
}

void CommonItemShow::SetSelected(bool select) {
    if (selectSp) selectSp->SetActive(select);
}

bool CommonItemShow::IsNull() const {
    // Judged by the icon and not by itemNo, so a currency cell, whose number is 0, does not count
    // as empty.
    return !icon || !icon->gameObject()->activeSelf();
}

void CommonItemShow::SetHeroTexture(std::string_view name) {
    engine::Transform* t = heroSoul ? heroSoul->transform()->Find("Texture") : nullptr;
    auto* texture = t ? t->gameObject()->GetComponent<widgets::UITexture>() : nullptr;
    if (texture)
        texture->set_mainTexture(
            std::shared_ptr<engine::Texture>(ResourcesManager::get_Instance().GetHeroHeadTexture(name)));
}

// Decides by number first and by name second: a number of 0 or less without a name is the empty
// square, any other nonzero number goes to its kind, and 0 with a name is a currency. The count is
// left to the caller except on the empty square.
void CommonItemShow::Init(int32_t no, std::string_view itemName) {
    itemNo = no;
    SetSelected(false);
    // Off for every kind at the start; ShowProp switches it on again for chips, and ShowItemName
    // later reads it.
    if (chipFlag) chipFlag->SetActive(false);

    if (itemNo <= 0 && itemName.empty()) {  // the empty square
        if (bg) bg->set_spriteName("grid_bg");
        if (heroSoul) heroSoul->SetActive(false);
        SetObjectActive(icon.get(), false);
        SetObjectActive(equipSideSp.get(), false);
        SetCount(0, false);
        return;
    }

    // What every kind starts from; the hero holder, stone mark and stars are the kinds' own.
    SetObjectActive(equipSideSp.get(), false);
    if (icon) {
        // The icon may have been hidden by an earlier empty, hero or hero stone filling, and its
        // place and scale may have been changed, so all three are restored.
        icon->gameObject()->SetActive(true);
        icon->transform()->set_localPosition(engine::Vector3::zero);
        icon->transform()->set_localScale(engine::Vector3::one);
    }
    SetObjectActive(emptyEquipIcon.get(), false);
    SetObjectActive(zhanqi.get(), false);

    if (itemNo != 0) {
        // Equipment, magic and heroes are recognised by their number; whatever is left is taken as
        // a prop, so an unknown number ends up as a logged missing prop.
        if (CommonUtils::IsEquip(itemNo)) {
            ShowEquip();
        } else if (CommonUtils::IsMagic(itemNo)) {
            const MagicInfo* row = XmlFile::Instance().GetMagicInfo(itemNo);
            if (!row) {
                engine::Debug::LogError("Magic_" + std::to_string(itemNo) + " is not exsit");
                return;
            }
            if (icon) {
                // The atlas goes first because a sprite name is looked up in the current atlas.
                icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(row->icon));
                icon->set_spriteName(row->icon);
            }
            if (bg) bg->set_spriteName("sbBg_" + std::to_string(row->color));
        } else if (CommonUtils::IsHero(itemNo)) {
            ShowHero();
        } else {
            ShowProp();
        }
        return;
    }

    // Number 0 with a name: a currency.
    if (bg) bg->set_spriteName("grid_bg");
    if (icon) {
        // These two names double as sprite names in the common atlas. Another name leaves the icon
        // on the sprite it had.
        if (itemName == "gold" || itemName == "money") {
            // The atlas is switched only when the common icons can be had; otherwise the icon
            // keeps its present one.
            if (ResourcesManager::get_Instance().GetItemIcon("Common"))
                icon->set_atlas(widgets::UIAtlas::Load("ItemIconAtlas/Common"));
            icon->set_spriteName(std::string(itemName));
        }
        icon->MakePixelPerfect();
    }
}

void CommonItemShow::ShowEquip() {
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(itemNo);
    if (!row) {
        engine::Debug::LogError("Equip_" + std::to_string(itemNo) + " is not exsit");
        return;
    }
    // Init has just hidden this frame, and equipment is the kind for which it is shown again.
    SetObjectActive(equipSideSp.get(), true);
    if (icon) {
        icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(std::to_string(row->No)));
        icon->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(itemNo));
    }
    if (bg) bg->set_spriteName("gridBg_" + std::to_string(row->Quality));
    if (!equipSideSp) return;
    std::string side;
    // A worn piece is described by the record handed to Create, any other by the bag. At refine
    // level 5 both show "jinglian-5"; at level 2 a worn piece of quality 3 shows "frame_3", while
    // a piece in the bag gets no mark.
    if (isEquiped) {
        const int32_t r = equipInfoRe ? equipInfoRe->getRefineLv() : 0;
        side =
            r >= kRefineMarkFrom ? "jinglian-" + std::to_string(r) : "frame_" + std::to_string(row->Quality);
    } else {
        const BagItemData& bag = BagItemData::Instance();
        // An id picks out one particular piece in the bag; with id 0 the bag is asked by item
        // number instead.
        BagItemData::EquipRecord entry =
            id != 0 ? bag.GetEquipDetailById(id) : bag.GetEquipDetailByNo(itemNo);
        const EquipInfoRe* info = entry ? entry->getEquipInfo().get() : nullptr;
        // A piece the bag does not know, or one without details, counts as refine level 0 and so
        // gets no refine mark.
        const int32_t r = info ? info->getRefineLv() : 0;
        if (r >= kRefineMarkFrom) side = "jinglian-" + std::to_string(r);
    }
    equipSideSp->set_spriteName(side);
}

void CommonItemShow::ShowHero() {
    SetObjectActive(icon.get(), false);
    if (heroSoul) {
        heroSoul->SetActive(true);
        // The holder is shared with hero stones, so the mark that tells a stone from a hero has to
        // be switched off here; ShowProp switches it on.
        if (engine::Transform* stone = heroSoul->transform()->Find("Stone"))
            stone->gameObject()->SetActive(false);
    }
    // The head picture is requested by the hero's number, so it is set even when the table has no
    // row; only the stars need the row.
    SetHeroTexture(std::to_string(itemNo));
    if (const HeroInfo* row = XmlFile::Instance().GetHeroInfo(itemNo); row && heroSoul) {
        if (engine::Transform* stars = heroSoul->transform()->Find("StarGrid")) {
            // Bounded by the children as well as by the table, so a hero with more stars than the
            // row has places does not reach past the end.
            for (int i = 0; i < row->Star && i < stars->childCount(); ++i)
                stars->GetChild(i)->gameObject()->SetActive(true);
        }
    }
    if (bg) bg->set_spriteName("gridBg_1");
}

void CommonItemShow::ShowProp() {
    const PropInfo* row = XmlFile::Instance().GetPropInfo(itemNo);
    if (!row) {
        engine::Debug::LogError("Prop_" + std::to_string(itemNo) + " is not exsit");
        return;
    }
    // Chips and ordinary props draw a sprite in the icon, while hero stones use the hero holder.
    // The background is named from the row's colour in each case.
    switch (row->type) {
        case PropInfo::PropType::Chip:
            if (icon) {
                icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(row->icon));
                icon->set_spriteName(row->icon);
            }
            if (chipFlag) chipFlag->SetActive(true);
            // Colour 1 uses the plain square; colour 3, for example, gives "sbBg_3".
            if (bg)
                bg->set_spriteName(row->color == 1 ? std::string("grid_bg")
                                                   : "sbBg_" + std::to_string(row->color));
            break;
        case PropInfo::PropType::HeroStone:
            // A hero stone shows a head texture, not an atlas sprite, so the icon gives way to the
            // hero holder and row->icon names the head.
            SetObjectActive(icon.get(), false);
            if (heroSoul) {
                heroSoul->SetActive(true);
                if (engine::Transform* stone = heroSoul->transform()->Find("Stone"))
                    stone->gameObject()->SetActive(true);
            }
            SetHeroTexture(row->icon);
            if (bg) bg->set_spriteName("gridBg_" + std::to_string(row->color));
            break;
        default:
            if (icon) {
                icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(row->icon));
                icon->set_spriteName(row->icon);
                // Special props are drawn at their sprite's own size; the other kinds keep the
                // size the icon widget has.
                if (row->type == PropInfo::PropType::Special) icon->MakePixelPerfect();
            }
            if (bg) bg->set_spriteName("gridBg_" + std::to_string(row->color));
            break;
    }
}

// Turns the cell into an empty equipment slot: the type picks the silhouette, a nonzero wearType
// picks the other set of pictures, and the first-charge slot may carry an advertisement over it.
// Clearing itemNo also makes ShowItemTips do nothing, so a useful tap has to come from
// SetOnClickEvent.
void CommonItemShow::SetEmptyEquipType(int32_t equipType, uint8_t wearType) {
    // The empty square of Init(0, ""), except its background and frame, set below: a widget
    // switched off and on again, or renamed and named back, is drawn anew.
    itemNo = 0;
    SetSelected(false);
    if (chipFlag) chipFlag->SetActive(false);
    if (heroSoul) heroSoul->SetActive(false);
    SetObjectActive(icon.get(), false);
    SetCount(0, false);
    SetObjectActive(emptyEquipIcon.get(), true);
    if (zhanqi) {
        // The advertisement belongs to slot type 8 and stays until the first-charge reward has
        // been taken; for other types, or once the state is 2, it is hidden.
        const bool advertise = equipType == kFirstChargeSlot &&
                               ActivityData::get_Instance().get_State_FirstCharge() != kFirstChargeTaken;
        zhanqi->gameObject()->SetActive(advertise);
        // The advertisement has a listener of its own, apart from the cell's. Assigning with =
        // keeps a repeated call from stacking the handler, which would open the panel more than
        // once.
        if (advertise)
            widgets::UIEventListener::Get(zhanqi->gameObject())->onClick =
                VoidDelegate(this, &CommonItemShow::ClickZhanQiHandler);
    }
    // For type 5 this gives "baowu_5" when wearType is nonzero and "5" when it is 0.
    if (emptyEquipIcon)
        emptyEquipIcon->set_spriteName(wearType != 0 ? "baowu_" + std::to_string(equipType)
                                                     : std::to_string(equipType));
    if (equipSideSp) {
        equipSideSp->gameObject()->SetActive(true);
        equipSideSp->set_spriteName("frame_1");
    }
    if (bg) bg->set_spriteName("equipBg");
}

void CommonItemShow::ShowItemName(int32_t no) {
    // Looked up at each call and not bound in FindChildObjs, so a cell without a name label is
    // passed over without an error in the log.
    engine::Transform* t = transform()->Find("name");
    auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    if (!label) return;
    // Hidden before anything can fail, so that the early returns below never leave the name of an
    // earlier item standing.
    label->gameObject()->SetActive(false);
    if (no <= 0) return;

    const XmlFile& tables = XmlFile::Instance();
    std::string name;
    int32_t colour = 0;
    // Same order of kinds as in Init, so the name and the picture come from the same table. A
    // number without a row just leaves the label hidden.
    if (CommonUtils::IsEquip(no)) {
        const EquipInfo* row = tables.GetEquipInfo(no);
        if (!row) return;
        name = CommonUtilsDisplay::GetEquipName(row->No, -1);
        colour = row->Quality;
    } else if (CommonUtils::IsMagic(no)) {
        const MagicInfo* row = tables.GetMagicInfo(no);
        if (!row) return;
        name = row->name;
        colour = row->color;
    } else if (CommonUtils::IsHero(no)) {
        const HeroInfo* row = tables.GetHeroInfo(no);
        if (!row) return;
        name = row->Name;
        colour = row->Color;
    } else {
        const PropInfo* row = tables.GetPropInfo(no);
        if (!row) return;
        name = row->name;
        colour = row->color;
    }
    label->gameObject()->SetActive(true);
    const PropInfo* prop = tables.GetPropInfo(no);
    // Chip names lose their last two UTF-16 units while the chip mark is on. The mark is set by
    // Init, so Init has to run for this item before ShowItemName; otherwise the full name appears.
    if (prop && prop->type == PropInfo::PropType::Chip && chipFlag && chipFlag->activeSelf())
        name = DropLastUtf16Units(name, 2);
    label->set_text(name);
    CommonUtilsDisplay::ApplyFontStyleByItemColor(colour, label, true);
}

// ---- clicks --------------------------------------------------------------------------------

void CommonItemShow::SetOnClickEvent(const VoidDelegate& onClick) {
    if (!btn) return;
    // Assigned and not added, so the cell has one click handler at a time and an empty delegate
    // clears it.
    if (onClick)
        btn->onClick = onClick;
    else
        btn->onClick = nullptr;
}

void CommonItemShow::SetDefaultOnClickEvent() {
    if (btn) btn->onClick = VoidDelegate(this, &CommonItemShow::ShowItemTips);
}

// Picks the pop-up from the kind of the stored number. For props the name of the tapped object
// matters too: owners mark snatch pieces and display-only cells through it, so renaming such
// objects changes what opens.
void CommonItemShow::ShowItemTips(engine::GameObject* go) {
    // Empty squares, empty slots and currencies have number 0 and no detail to open.
    if (itemNo == 0) return;
    if (CommonUtils::IsHero(itemNo)) {
        if (auto* panel = OpenPopUp<CommonPropDetailPanel>(CommonPropDetailPanel::kPanelName))
            panel->SetItemInfo(itemNo, false, false, false, false);
        return;
    }
    if (CommonUtils::IsProp(itemNo)) {
        auto* panel = OpenPopUp<CommonPropDetailPanel>(CommonPropDetailPanel::kPanelName);
        if (!panel) return;
        // A null object counts as unnamed and gets the ordinary prop view. The snatch branch needs
        // a non-empty name, so go is not null there.
        const std::string name = go ? go->name() : std::string();
        if (name.find(kSnatchPiece) != std::string::npos) {
            // Anything but "0" counts as owned, a missing third field included.
            const bool selfHave = ThirdField(name) != "0";
            bool have = false;
            engine::Transform* parent = go->transform()->parent();
            if (parent) {
                // Looks for one owned piece among the cells of the same parent, the tapped one
                // included. If "SnatchPatch_7_0" is tapped next to "SnatchPatch_8_1", selfHave is
                // false and have is true.
                for (engine::Transform* sibling : parent->children()) {
                    const std::string& n = sibling->gameObject()->name();
                    if (n.find(kSnatchPiece) != std::string::npos && ThirdField(n) == "1") {
                        have = true;
                        break;
                    }
                }
            } else {
                // Without a parent there are no neighbours to ask, so the piece answers for
                // itself.
                have = ThirdField(name) == "1";
            }
            panel->SetItemInfo(itemNo, true, selfHave, have, false);
        } else {
            panel->SetItemInfo(itemNo, false, false, false, false);
            // The item is set first and the button layout chosen after it: display-only cells get
            // one form, all other props the middle one.
            if (name.find("OnlyDisplayItem") != std::string::npos)
                panel->ShowFromBtnAndDetailBtn(itemNo);
            else
                panel->ShowFromBtnMid(itemNo);
        }
        return;
    }
    if (CommonUtils::IsEquip(itemNo)) {
        // The cell passes 0 and the item number, so the detail is asked for by number and not for
        // one particular piece.
        if (auto* panel = OpenPopUp<EquipDetailShow>(EquipDetailShow::kPanelName))
            panel->SetEquipDetailInfo(0, itemNo, kEquipDetailFromCell);
        return;
    }
    if (CommonUtils::IsMagic(itemNo)) {
        const MagicInfo* row = XmlFile::Instance().GetMagicInfo(itemNo);
        if (!row) {  // no record to show: nothing opens
            engine::Debug::LogError("Magic_" + std::to_string(itemNo) + " is not exsit");
            return;
        }
        // The detail panel takes a record, but a cell knows only the number, so one is made up
        // from the table: weapon id 0, level 1 and the row's exp.
        auto record = std::make_shared<RoleWeaponInfoRe>();
        record->setWeaponId(0);
        record->setExp(row->exp);
        record->setLevel(1);
        record->setPosition(0);
        record->setWeaponNo(itemNo);
        record->magicInfo = *row;
        if (auto* panel = OpenPopUp<MagicDetailShow>(MagicDetailShow::kPanelName))
            panel->SetMagicItemInfo(record, row->type, false);
    }
}

void CommonItemShow::ClickZhanQiHandler(engine::GameObject*) {
    // Taken once up front, so the two branches below can drop the handler after closing a screen
    // without reading the reference again.
    engine::GameObject* ad = zhanqi ? zhanqi->gameObject() : nullptr;
    if (HeroDetailPanel* hero = HeroDetailPanel::Instance()) {
        hero->OnCloseHandler(nullptr);
        // The handler is removed only when a screen was closed, so another tap on that
        // advertisement cannot open the panel a second time. With neither screen open it stays in
        // place and can be used again.
        if (ad) widgets::UIEventListener::Get(ad)->onClick = nullptr;
    }
    if (OtherRoleCheckPanel* other = OtherRoleCheckPanel::Instance()) {
        other->CloseUI(nullptr);
        if (ad) widgets::UIEventListener::Get(ad)->onClick = nullptr;
    }
    // Opened last, after the screens that may carry the advertisement have been told to close.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(kFirstChargePanel, true, "", false, 0);
}

}  // namespace game
