/*
 * Fills and drives the equipment pop-up. An entry call, SetEquipDetailInfo or
 * SetOtherEquipDetailInfo, binds the widgets, settles which record is shown and which buttons fit,
 * then hands over to ShowEquipDetail, which writes the header and lays out the main list.
 * PropertyList builds the texts of both lists and records the heading positions that the shared
 * layout needs, so the texts have to be built before the layout runs. Clicks come in through
 * OnBuildClick and OnBuildClick2, which work from the id, number, flag and record that the entry
 * call stored. Wearing and taking off send a request and close the pop-up; the shown record is not
 * changed here.
 */
#include "features/equip/EquipDetailShow.h"

#include <utility>

#include "audio/AudioManager.h"
#include "battle/hud/BRSuccessPanel.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/HerosProp.h"
#include "features/shop/VIP.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/BagItemData.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/hero/HeroMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipDetailShow);

namespace {

engine::Ref<EquipDetailShow> mInstance;

// These values arrive as the flag of SetEquipDetailInfo. SetOtherEquipDetailInfo does not touch
// m_flag, so on a fresh object it stays 0, which matches none of the three.
constexpr uint8_t kFromBag = 1, kWorn = 2, kPreview = 3;
constexpr int32_t kWear = 1, kTakeOff = 2;
// Refine levels below this show no badge: level 3 leaves the badge sprite unset, level 5 picks
// "jinglian-5".
constexpr int32_t kRefineBadgeFrom = 4;
constexpr int32_t kSkipRefineType = 99;
// Distance of a panel from the middle when two stand side by side. A bag piece puts the main panel
// at x -255 and the full list at 255; a worn piece mirrors that.
constexpr float kSide = 255.0f;
constexpr int32_t kBattleMaskWidth = 508;

const engine::Vector3 kMainListAt{-230.0f, -75.0f, 0.0f};
const engine::Vector3 kFullListAt{-220.0f, 190.0f, 0.0f};

enum class Button { Close, Equip, Strengthen, Offload, TheQuery, Unknown };

// Buttons are told apart by their game object names, so a button renamed in the prefab without a
// change to this table becomes Unknown and does nothing but play the click sound.
Button ButtonOf(const std::string& name) {
    static const std::pair<const char*, Button> kButtons[] = {{"CloseButton", Button::Close},
                                                              {"BtnEquip", Button::Equip},
                                                              {"BtnStrengthen", Button::Strengthen},
                                                              {"BtnOffload", Button::Offload},
                                                              {"TheQueryButton", Button::TheQuery}};
    for (const auto& [text, button] : kButtons)
        if (name == text) return button;
    return Button::Unknown;
}

void Play(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

void Dialog(const char* key) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText(key));
}

// Gives 0 when the hero screen is not open, and the hero lookups and requests below then run with
// hero id 0.
int32_t ShownHeroId() {
    HeroDetailPanel* screen = HeroDetailPanel::Instance();
    return screen ? screen->getHeroId() : 0;
}

// The first entry of a hero's list with that equipment number.
std::shared_ptr<EquipDetailRe> EntryOfNumber(const HeroDetailRe* hero, int32_t equipNo) {
    if (!hero) return nullptr;
    // Entries without a record are skipped. When two entries share the number the earlier one
    // wins, since the search goes by kind and not by piece id.
    for (const auto& entry : hero->getEquipList())
        if (entry && entry->getEquipInfo() && entry->getEquipInfo()->getEquipNo() == equipNo) return entry;
    return nullptr;
}

// A missing path is logged and gives null, as does an object without a T, though the latter is not
// logged. Whoever uses the bound widgets therefore checks them first, and a prefab lacking one
// part still shows the rest.
template <class T>
T* Widget(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) Logger::LogError(std::string("EquipDetailShow: the prefab lacks \"") + path + "\"");
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) Logger::LogError(std::string("EquipDetailShow: the prefab lacks \"") + path + "\"");
    return t ? t->gameObject() : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Places the object at {x, 0, 0}: any y or z offset it had in the prefab is lost as well.
void SetX(engine::GameObject* go, float x) {
    if (go) go->transform()->set_localPosition({x, 0.0f, 0.0f});
}

}  // namespace

EquipDetailShow* EquipDetailShow::get_Instance() { return mInstance.get(); }

void EquipDetailShow::set_Instance(EquipDetailShow* value) { mInstance = value; }

// Runs at the head of both entry calls instead of in Start, because the header is written within
// the entry call itself and needs the widgets by then. bound_ turns later calls into a plain
// return, so the handles and click handlers are set up once for each object.
void EquipDetailShow::FindChildObjs() {
    if (bound_) return;
    bound_ = true;
    mInstance = this;
    m_myTrans = transform();
    engine::Transform* root = transform();
    panelOne = Child(root, "RealPanel/PanelOne");
    mUIGrid = Child(root, "RealPanel/PanelOne/UIGrid");
    m_btnClose = Child(root, "RealPanel/PanelOne/CloseButton");
    m_btnTheQuery = Child(root, "RealPanel/PanelOne/TheQueryButton");
    m_btnEquip = Child(root, "RealPanel/PanelOne/UIRight/BtnEquip");
    m_btnStrengthen = Child(root, "RealPanel/PanelOne/UIRight/BtnStrengthen");
    m_btnOffload = Child(root, "RealPanel/PanelOne/UIRight/BtnOffload");
    mEquipColor = Widget<widgets::UISprite>(root, "RealPanel/PanelOne/UIRight/EquipInfo/EquipColor");
    mEquipQuality = Widget<widgets::UISprite>(root, "RealPanel/PanelOne/UIRight/EquipInfo/Quality");
    mEquipIcon = Widget<widgets::UISprite>(root, "RealPanel/PanelOne/UIRight/EquipInfo/EquipIcon");
    mEquipName = Widget<widgets::UILabel>(root, "RealPanel/PanelOne/UIRight/EquipInfo/EquipName");
    mFightValue = root->Find("RealPanel/PanelOne/UIRight/EquipInfo/FightValue");
    mEquipProperty = Widget<widgets::UILabel>(root, "RealPanel/PanelOne/UIRight/EquipInfo/EquipProperty");
    mEquipPosition = Widget<widgets::UILabel>(root, "RealPanel/PanelOne/UIRight/EquipInfo/EquipPosition");
    mEquipPropertyPanel = Child(root, "RealPanel/PanelOne/UIRight/EquipPropertyPanel");
    mEnhancedlevel = root->Find("RealPanel/PanelOne/UIRight/Enhancedlevel");
    panelTwo = Child(root, "RealPanel/PanelTwo");
    mUIGrid2 = Child(root, "RealPanel/PanelTwo/UIGrid2");
    m_btnClose2 = Child(root, "RealPanel/PanelTwo/CloseButton2");
    mEquipPropertyPanel2 = Child(root, "RealPanel/PanelTwo/UIRight/EquipPropertyPanel2");
    mEnhancedlevel2 = root->Find("RealPanel/PanelTwo/UIRight/Enhancedlevel2");
    if (mEquipQuality) mEquipQuality->set_spriteName("");
    // The full list stays hidden until the query button asks for it. Its close button is still
    // wired below, as binding happens just once.
    SetActive(panelTwo.get(), false);
    for (engine::GameObject* button :
         {m_btnClose.get(), m_btnTheQuery.get(), m_btnEquip.get(), m_btnStrengthen.get(), m_btnOffload.get()})
        if (button) widgets::UIEventListener::Get(button)->onClick = {this, &EquipDetailShow::OnBuildClick};
    // The second close button gets its own handler because it hides the full list and leaves the
    // pop-up open.
    if (m_btnClose2) widgets::UIEventListener::Get(m_btnClose2.get())->onClick = {this, &EquipDetailShow::OnBuildClick2};
}

// The three modes find their record in different ways: a bag piece by equipId, a worn piece by
// equipNo on the shown hero, and a preview by building a record on the spot. The number and id are
// stored before the lookup, since the button handlers search again with them when clicked.
void EquipDetailShow::SetEquipDetailInfo(int32_t equipId, int32_t equipNo, uint8_t flag) {
    FindChildObjs();
    m_flag = flag;
    m_equipId = equipId;
    m_equipNo = equipNo;
    const XmlFile& tables = XmlFile::Instance();
    const EquipInfo* row = nullptr;
    if (flag == kFromBag || flag == kWorn) {
        std::shared_ptr<EquipDetailRe> entry;
        if (flag == kFromBag) entry = BagItemData::Instance().GetEquipDetailById(equipId);
        else entry = EntryOfNumber(HeroData::Instance().GetDetailHeroInfo(ShownHeroId()).get(), equipNo);
        if (!entry || !entry->getEquipInfo()) {
            Logger::LogError("EquipDetailShow: no piece " + std::to_string(flag == kFromBag ? equipId : equipNo) +
                             (flag == kFromBag ? " in the bag" : " on the shown hero") + "; the pop-up closes");
            // Leaves before the header is drawn and before the tutorial check, so m_IsFirstCheck
            // is still set for a later call on the same object.
            OnCloseHandler();
            return;
        }
        m_equipInfoRe = entry->getEquipInfo();
        // The row is looked up with the record's own number and not the argument, because a bag
        // piece is identified by id alone.
        row = tables.GetEquipInfo(m_equipInfoRe->getEquipNo());
        // The main panel moves to the side at once, which leaves the opposite side free for the
        // full list.
        SetX(panelOne.get(), flag == kFromBag ? -kSide : kSide);
        SetActive(m_btnEquip.get(), flag == kFromBag);
        SetActive(m_btnStrengthen.get(), true);
        SetActive(m_btnOffload.get(), flag == kWorn);
    } else if (flag == kPreview) {
        // A preview has no owned piece behind it, so a local record stands in at level 0 and
        // refine level 0 with no hero. Its fight value is calculated from the kind. The rest of
        // the class can then treat it like any owned piece.
        auto piece = std::make_shared<EquipInfoRe>();
        piece->setEquipId(equipId);
        piece->setHeroId(0);
        piece->setEquipNo(equipNo);
        piece->setLevel(0);
        piece->setExp(0);
        piece->setFightValue(CommonUtilsEquipRules::CalcEquipFightValue(equipNo));
        piece->setRefineLv(0);
        m_equipInfoRe = std::move(piece);
        row = tables.GetEquipInfo(equipNo);
        SetActive(m_btnEquip.get(), false);
        SetActive(m_btnStrengthen.get(), false);
        SetActive(m_btnOffload.get(), false);
        BRSuccessPanel* result = BRSuccessPanel::Instance();
        // With the battle result panel showing, the preview's mask is centred and set to 508 wide
        // and its collider grows to 3000 by 2000. Only x changes on the mask; y and z keep their
        // prefab values. The prop detail panel is closed as well.
        if (result && result->gameObject()->activeSelf() && panelOne) {
            if (engine::Transform* mask = panelOne->transform()->Find("EarlyZ_Mask")) {
                const engine::Vector3 p = mask->localPosition();
                mask->set_localPosition({0.0f, p.y, p.z});
                const engine::Vector3 s = mask->localScale();
                mask->set_localScale({static_cast<float>(kBattleMaskWidth), s.y, s.z});
            }
            if (auto* box = panelOne->GetComponent<widgets::BoxCollider>()) box->size = {3000.0f, 2000.0f, 1.0f};
            if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("CommonPropDetailPanel");
        }
    }
    // Any other flag keeps the piece shown before and reads no row: the header is cleared and
    // the list rebuilt from that piece (nothing to show before a first piece).
    if (m_equipInfoRe) ShowEquipDetail(row, m_equipInfoRe->getRefineLv(), nullptr);
    CheckUserGuideTrigger();
}

// Shows a record handed in by the caller, so nothing is looked up in the bag or on the shown hero.
// The hero is passed on for the suit lines of the main list and is not stored, which is why the
// full list is built without it. A null record returns after binding and leaves the display as it
// was.
void EquipDetailShow::SetOtherEquipDetailInfo(std::shared_ptr<EquipInfoRe> infoRe,
                                              std::shared_ptr<HeroDetailRe> heroDetailRe) {
    FindChildObjs();
    if (!infoRe) return;
    // Number and id are read before the record is moved into the member; after the move infoRe is
    // empty.
    m_equipNo = infoRe->getEquipNo();
    m_equipId = infoRe->getEquipId();
    m_equipInfoRe = std::move(infoRe);
    SetActive(m_btnEquip.get(), false);
    SetActive(m_btnStrengthen.get(), false);
    SetActive(m_btnOffload.get(), false);
    ShowEquipDetail(XmlFile::Instance().GetEquipInfo(m_equipNo), m_equipInfoRe->getRefineLv(), heroDetailRe.get());
}

// A null row means the kind has no table entry or the flag was unknown. The header texts are then
// cleared, but the list is still rebuilt from m_equipInfoRe, which must be set before this is
// called.
void EquipDetailShow::ShowEquipDetail(const EquipInfo* row, int32_t refineLv, const HeroDetailRe* heroDetailRe) {
    XmlFile& tables = XmlFile::Instance();
    if (row) {
        if (mEquipQuality)
            mEquipQuality->set_spriteName(refineLv >= kRefineBadgeFrom ? "jinglian-" + std::to_string(refineLv) : "");
        if (mEquipColor) mEquipColor->set_spriteName("gridBg_" + std::to_string(row->Quality));
        if (mEquipIcon) mEquipIcon->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(row->No));
        if (mEquipName) {
            mEquipName->set_text(CommonUtilsDisplay::GetEquipName(row->No, -1));
            // A quality without a colour of its own leaves the label in the colour it already had.
            if (auto colour = EquipQualityColor(row->Quality)) mEquipName->set_color(*colour);
        }
        if (mEquipProperty) mEquipProperty->set_text(tables.GetText("Character") + std::to_string(row->Character));
        SetCombatNum(std::to_string(m_equipInfoRe->getFightValue()));
        if (mEquipPosition) mEquipPosition->set_text(SetEquipType(row->Type));
    } else {
        if (mEquipColor) mEquipColor->set_spriteName("");
        if (mEquipIcon) mEquipIcon->set_spriteName("");
        if (mEquipName) mEquipName->set_text("");
        if (mEquipProperty) mEquipProperty->set_text("");
        if (mEquipPosition) mEquipPosition->set_text("");
        SetCombatNum("");
    }
    // The argument is evaluated first, and building it fills mHeaders; the layout call then reads
    // mHeaders. Lines built elsewhere would be laid out with stale heading positions.
    ShowEquipPropertyPanel(GetEquipPropertyList(heroDetailRe));
}

// The digits are children named "1", "2" and so on. With six children and "4820", children 1 to 4
// show the sprites for 4, 8, 2 and 0, and 5 and 6 are hidden. Characters beyond the last child are
// not shown, and an empty text hides every digit.
void EquipDetailShow::SetCombatNum(const std::string& fightValue) {
    if (!mFightValue) return;
    const int count = mFightValue->childCount();
    for (int i = 0; i < count; ++i) {
        engine::Transform* digit = mFightValue->Find(std::to_string(i + 1));
        if (!digit) continue;
        const bool shown = i < static_cast<int>(fightValue.size());
        digit->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (auto* sprite = digit->gameObject()->GetComponent<widgets::UISprite>())
            sprite->set_spriteName(std::string("zhandouli_") + fightValue[static_cast<size_t>(i)]);
    }
}

std::string EquipDetailShow::SetEquipType(int32_t equipType) {
    static const char* const kKeys[] = {"EquipWeapon", "EquipArmor",  "EquipHelmet", "EquipWrist",
                                        "EquipCloak",  "EquipBoots",  "EquipAmulet", "EquipWings"};
    // Types count from 1 while the array counts from 0, so type 3 reads index 2, "EquipHelmet".
    // Types 0 and 9 fall outside and give an empty text.
    if (equipType < 1 || equipType > static_cast<int32_t>(std::size(kKeys))) return "";
    return XmlFile::Instance().GetText(kKeys[equipType - 1]);
}

// Builds the lines in a fixed order: type heading, base attributes, strengthen heading and
// specials, refine heading and specials, then the suit. full selects between every special and the
// shorter main list. Without a table row only the three headings remain, and headers is still
// filled completely.
std::vector<std::string> EquipDetailShow::PropertyList(const EquipProperyCal& cal, const EquipInfoRe& piece,
                                                       bool full, const HeroDetailRe* heroDetailRe,
                                                       EquipListHeaders& headers) const {
    XmlFile& tables = XmlFile::Instance();
    const int32_t level = piece.getLevel();
    const int32_t refine = piece.getRefineLv();
    const EquipInfo* row = tables.GetEquipInfo(piece.getEquipNo());
    std::vector<std::string> lines;
    lines.push_back(tables.GetText("EquipType_34"));
    if (row)
        for (std::string& line : cal.ShowRefFoundationPro(level, refine, *row, true)) lines.push_back(std::move(line));
    // Each heading position is the line count just before the heading is added, which makes it
    // that line's index. With the type heading and three base attributes it is 4; two strengthen
    // specials then take 5 and 6, and the refine heading lands on 7.
    headers.strengthen = static_cast<int32_t>(lines.size());
    lines.push_back(tables.GetText("StrengLevel") + std::to_string(level));
    // An empty text means there is nothing to show for that entry. It adds no line and returns
    // false, which is how the main list's walk learns whether an entry counted.
    auto add = [&lines](std::string text) {
        if (text.empty()) return false;
        lines.push_back(std::move(text));
        return true;
    };
    // Each section's walk: the reached specials, then (main list) the first one still locked.
    if (row) {
        const auto& strengthens = row->EquipStrengthenList;
        // Index just past the last entry that gave a line, not a count of lines. If entries 0 and
        // 1 give text and entry 2 gives none, next ends at 2 and entry 2 is the locked one added
        // after the loop.
        size_t next = 0;
        for (size_t i = 0; i < strengthens.size(); ++i) {
            const auto& e = strengthens[i];
            if (full) {
                add(cal.ShowRefineType(e.Lv, e.RefineType, e.Effect, level < e.Lv, 1, true, false, true, false));
            } else if (add(cal.ShowRefineType(e.Lv, e.RefineType, e.Effect, level < e.Lv, 1, true, false, false, false))) {
                next = i + 1;
            }
        }
        // When the last entry also gave a line, next equals the list size and no locked line is
        // added; without the check the read would run past the end.
        if (!full && next < strengthens.size()) {
            const auto& e = strengthens[next];
            add(cal.ShowRefineType(e.Lv, e.RefineType, e.Effect, level < e.Lv, 1, true, false, true, false));
        }
    }
    headers.refine = static_cast<int32_t>(lines.size());
    lines.push_back(tables.GetText("RefininfLevel") + std::to_string(refine));
    if (row) {
        const auto& refines = row->EquipRefineList;
        size_t next = 0;
        for (size_t i = 0; i < refines.size(); ++i) {
            const auto& e = refines[i];
            if (full) {
                add(cal.ShowRefineType(e.Lv, e.RefineType, e.Effect, refine < e.Lv, 2, true, false, true, false));
                continue;
            }
            if (add(cal.ShowRefineType(e.Lv, e.RefineType, e.Effect, refine < e.Lv, 2, true, false, false, false)))
                next = i + 1;
            // An entry of this type moves next on by one more, so it is not picked as the locked
            // line. If entry 0 gives text, next is 1; if entry 1 is of this type and gives none,
            // next becomes 2 and entry 2 is offered instead.
            if (e.RefineType == kSkipRefineType) ++next;
        }
        if (!full && next < refines.size()) {
            const auto& e = refines[next];
            add(cal.ShowRefineType(e.Lv, e.RefineType, e.Effect, refine < e.Lv, 2, false, false, true, false));
        }
    }
    const EquipSuitInfo* suit = row ? tables.GetEquipSuitInfo(row->Suit) : nullptr;
    if (!suit) {
        // Without a suit the position equals the line count, one past the last index, so no line
        // is taken for a suit heading.
        headers.suit = static_cast<int32_t>(lines.size());
        return lines;
    }
    headers.suit = static_cast<int32_t>(lines.size());
    lines.push_back(tables.GetText("EquipSuitEffect"));
    // The hero is passed on for the main list alone, and is non-null there only for a piece shown
    // through SetOtherEquipDetailInfo.
    for (std::string& line : cal.SetEffectInfo(&piece, *suit, true, full ? nullptr : heroDetailRe))
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> EquipDetailShow::GetEquipPropertyList(const HeroDetailRe* heroDetailRe) {
    if (!m_equipInfoRe) return {};
    return PropertyList(mEquipProperyCal, *m_equipInfoRe, false, heroDetailRe, mHeaders);
}

std::vector<std::string> EquipDetailShow::GetEquipPropertyList2() {
    if (!m_equipInfoRe2) return {};
    return PropertyList(mEquipProperyCal2, *m_equipInfoRe2, true, nullptr, mHeaders2);
}

void EquipDetailShow::ShowEquipPropertyPanel(const std::vector<std::string>& lines) {
    auto* view = mEquipPropertyPanel ? mEquipPropertyPanel->GetComponent<widgets::UIScrollView>() : nullptr;
    LayOutEquipPropertyList(m_propertyContainer, mUIGrid.get(), view, mEnhancedlevel.get(), kMainListAt, lines, mHeaders);
}

// The record is stored first because GetEquipPropertyList2 reads it from the member. A null record
// clears the member and returns before the layout, so lines laid out earlier are left alone.
void EquipDetailShow::ShowEquipPropertyPanel(std::shared_ptr<EquipInfoRe> equipInfoRe) {
    m_equipInfoRe2 = std::move(equipInfoRe);
    if (!m_equipInfoRe2) return;
    const std::vector<std::string> lines = GetEquipPropertyList2();
    auto* view = mEquipPropertyPanel2 ? mEquipPropertyPanel2->GetComponent<widgets::UIScrollView>() : nullptr;
    LayOutEquipPropertyList(m_propertyContainer2, mUIGrid2.get(), view, mEnhancedlevel2.get(), kFullListAt, lines,
                            mHeaders2);
}

void EquipDetailShow::OnBuildClick(engine::GameObject* button) {
    switch (button ? ButtonOf(button->name()) : Button::Unknown) {
        case Button::Close:
            Play(AudioType_SecondClassUIButtonClick);
            OnCloseHandler();
            break;
        case Button::Equip:
            Play(AudioType_PutOnEquip);
            Wear();
            break;
        case Button::Strengthen: Strengthen(); break;
        case Button::Offload:
            Play(AuidoType_GetOffEquip);
            TakeOff();
            break;
        case Button::TheQuery:
            // The pop-up sound plays on the first query click and then stays silent, as m_click is
            // cleared here and set again in OnBuildClick2. Repeated clicks still lay the list out
            // again.
            if (m_click) {
                Play(AudioType_SecondClassUIPopUp);
                m_click = false;
            }
            OpenFullList();
            break;
        case Button::Unknown: Play(AudioType_SecondClassUIButtonClick); break;
    }
}

void EquipDetailShow::Wear() {
    // The piece is looked up again at the click, since the bag may have changed while the pop-up
    // was open. If it is gone, nothing is sent and the pop-up stays open.
    const auto entry = BagItemData::Instance().GetEquipDetailById(m_equipId);
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(m_equipNo);
    const int32_t heroId = ShownHeroId();
    if (!entry) {
        Logger::LogError("EquipDetailShow: piece " + std::to_string(m_equipId) + " left the bag; nothing is worn");
        return;
    }
    // A kind without a table row is checked against level 0. When the hero's level is too low, the
    // dialog appears and the pop-up stays open.
    if (HeroData::Instance().CheckHeroLevel(row ? row->Level : 0)) {
        HeroMsgSender::OperateEquipReq(std::to_string(entry->getEquipId()), heroId, kWear, 0);
        OnCloseHandler();
        return;
    }
    Dialog("rolelv_not_enough");
}

void EquipDetailShow::Strengthen() {
    std::shared_ptr<EquipInfoRe> piece;
    if (m_flag == kWorn) {
        if (auto entry = EntryOfNumber(HeroData::Instance().GetMainHeroInfo().get(), m_equipNo)) piece = entry->getEquipInfo();
    } else if (m_flag == kFromBag) {
        const auto entry = BagItemData::Instance().GetEquipDetailById(m_equipId);
        if (entry && entry->getEquipInfo()) piece = entry->getEquipInfo();
        else Dialog("NoEquipStreng");
    }
    // The forge opens only with a piece to put into it, whereas the hero screen below is closed in
    // either case.
    if (piece) {
        UIMgr* mgr = UIMgr::Instance();
        engine::Transform* forge = mgr ? mgr->OpenUI(NewEquipBuildUIPanel::kPanelName, false, "", false, 0) : nullptr;
        if (auto* panel = forge ? forge->gameObject()->GetComponent<NewEquipBuildUIPanel>() : nullptr)
            panel->SetStrEquipInfo(piece);
    }
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance()) screen->OnCloseHandler(nullptr);
}

void EquipDetailShow::TakeOff() {
    const int32_t allowance = VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_BagNum);
    // The piece needs a free place in the bag, so an equal count already refuses: with an
    // allowance of 50, 49 items let it through and 50 do not.
    if (BagItemData::Instance().GetPropsNumInBag() >= allowance) {
        Dialog("HeroDetailPanel_BagIsFull");
        return;
    }
    const int32_t heroId = ShownHeroId();
    // The request carries the entry's piece id, found through the number. If the hero no longer
    // wears such a piece, nothing is sent, but the pop-up closes all the same.
    if (auto entry = EntryOfNumber(HeroData::Instance().GetDetailHeroInfo(heroId).get(), m_equipNo))
        HeroMsgSender::OperateEquipReq(std::to_string(entry->getEquipId()), heroId, kTakeOff, 0);
    OnCloseHandler();
}

void EquipDetailShow::OpenFullList() {
    SetActive(panelTwo.get(), true);
    if (m_flag == kWorn) {
        SetX(panelTwo.get(), -kSide);
    } else if (m_flag == kFromBag) {
        SetX(panelTwo.get(), kSide);
    } else {
        // A preview or another player's piece has not been moved to a side by its entry call, so
        // the main panel makes room here. OnCloseHandler2 moves it back to 0 for these same modes.
        SetX(panelOne.get(), -kSide);
        SetX(panelTwo.get(), kSide);
    }
    ShowEquipPropertyPanel(m_equipInfoRe);
}

void EquipDetailShow::OnBuildClick2(engine::GameObject* button) {
    Play(AudioType_SecondClassUIButtonClick);
    m_click = true;
    if (button && button->name() == "CloseButton2") OnCloseHandler2();
}

void EquipDetailShow::OnCloseHandler2() {
    SetActive(panelTwo.get(), false);
    if (m_flag != kFromBag && m_flag != kWorn) SetX(panelOne.get(), 0.0f);
}

void EquipDetailShow::OnCloseHandler(engine::GameObject*) {
    // The mark on the bag tab is cleared before the panel closes; without a hero screen there is
    // no mark to clear.
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance(); screen && screen->herosProp)
        screen->herosProp->EquipDeteilPanelShow = false;
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void EquipDetailShow::CheckUserGuideTrigger() {
    if (!m_IsFirstCheck) return;
    // Cleared before the guide objects are checked, so the hook gets one try for each pop-up
    // object even if either of them is absent.
    m_IsFirstCheck = false;
    UG_Main* guide = UG_Main::Instance();
    UserGuide* user = UserGuide::get_Instance();
    if (!guide || !user) return;
    if (user->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || user->needCheckFunctionGuide)
        guide->CheckAfterEnterEquipDetailShow();
}

void EquipDetailShow::Start() { Play(AudioType_SecondClassUIPopUp); }

}  // namespace game
