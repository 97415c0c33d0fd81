/*
 * Fills the screen from two sources: the blue side from the player's own hero data in Start, the
 * red side from each opponent reply in OnRespRedHeroesInfo. Both sides take the main hero out of
 * the list, draw the rest as copies of one template cell and pad the row up to four cells. Awake
 * must have looked up the scene objects before either side is drawn. The reply's role id is kept
 * for the start button, and its heroes go to AttackMutualManager. The entry screen is hidden, not
 * closed, since the change and close buttons still use it.
 */
#include "features/pvp/AttackMutualPanel.h"

#include <any>
#include <algorithm>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/pvp/AttackMutualChoosePanel.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/stages/PanelChildren.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/ArenaRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/TrainingRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/training/TrainingMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "ui/QLXJoystick.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualPanel);

namespace {

constexpr const char* kPanelName = "AttackMutualPanel";
constexpr int32_t kGuideStep = 44;
constexpr size_t kFirstFive = 5;
constexpr size_t kCells = 4;      // cells 0 to 3 of every side
// The highest index the position tables hold, as each has five entries; ShowHeroesInfoByIndex
// refuses anything above it and so does not read past them.
constexpr int32_t kLastCell = 4;  // the red side may draw a fifth
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

engine::Ref<AttackMutualPanel> gInstance;

// Compares the decimal text, not a range, so 30, 3001 and 300012 all match while 1300 does not.
bool IsMainHeroNo(int32_t heroNo) {
    return std::to_string(heroNo).rfind("30", 0) == 0;
}

// Hides each child before destroying it, so the old cells do not show beside the new ones that the
// callers add right afterwards. A missing grid is ignored.
void ClearGrid(engine::Transform* grid) {
    if (!grid) return;
    for (engine::Transform* child : grid->children()) {
        child->gameObject()->SetActive(false);
        engine::Destroy(child->gameObject());
    }
}

void ShowMainHero(widgets::UISprite* sprite, widgets::UILabel* name, int32_t heroNo, const std::string& roleName) {
    if (sprite) {
        sprite->set_spriteName(std::to_string(heroNo));
        sprite->MakePixelPerfect();
    }
    if (name) name->set_text(roleName);
}

void CloseDialog(std::any) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SystemInfoPanel");
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AttackMutualPanel::kClickSound);
}

void SetJoystick(bool on) {
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(on);
}

}  // namespace

AttackMutualPanel* AttackMutualPanel::Instance() {
    return gInstance.get();
}

// Looks up the children by their fixed paths in the prefab, so a node that is renamed or moved
// there must be changed here too. The code that uses these fields tests them for null first, so an
// empty one costs only its own part of the screen.
void AttackMutualPanel::Awake() {
    gInstance = this;
    m_Transform = transform();
    engine::Transform* root = transform();
    m_StartFightButton = panel::Child(root, "RealPanel/MatchUI/Down/StartFightButton");
    m_ChangeFighterButton = panel::Child(root, "RealPanel/MatchUI/Down/ChangeFighterButton");
    m_CloseButton = panel::Child(root, "RealPanel/MatchUI/Up/CloseButton");
    m_BluePlayerFightValue = panel::Child(root, "RealPanel/MatchUI/Left/BluePlayerInfos/BluePlayerFightValue");
    m_RedPlayerFightValue = panel::Child(root, "RealPanel/MatchUI/Right/RedPlayerInfos/RedPlayerFightValue");
    m_BlueHerosGrid = root->Find("RealPanel/MatchUI/Left/BlueHeroesInfos");
    m_RedHerosGrid = root->Find("RealPanel/MatchUI/Right/RedHeroesInfos");
    m_HeroInfo = panel::Child(root, "RealPanel/MatchUI/HeroesInfos/HeroInfo0");
    m_TimeLabel = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/MatchUI/Down/Labels/RemainTimeLabel");
    m_TotalLabel = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/MatchUI/Down/Labels/Label");
    m_BlueMainHero = panel::ChildComponent<widgets::UISprite>(root, "RealPanel/MatchUI/Left/BlueMainHero");
    m_RedMainHero = panel::ChildComponent<widgets::UISprite>(root, "RealPanel/MatchUI/Right/RedMainHero");
    m_BlueName = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/MatchUI/Left/Name");
    m_RedName = panel::ChildComponent<widgets::UILabel>(root, "RealPanel/MatchUI/Right/Name");
    m_Up = panel::Child(root, "RealPanel/MatchUI/Up");
    m_Down = panel::Child(root, "RealPanel/MatchUI/Down");
    m_Left = panel::Child(root, "RealPanel/MatchUI/Left");
    m_Right = panel::Child(root, "RealPanel/MatchUI/Right");
    m_VS = panel::Child(root, "RealPanel/MatchUI/Backgrounds/VS");
}

void AttackMutualPanel::Start() {
    ShowBlueSide();
    auto bind = [this](engine::GameObject* go, void (AttackMutualPanel::*handler)(engine::GameObject*)) {
        if (go) Listener::Get(go)->onClick += Click(this, [this, handler](engine::GameObject* g) { (this->*handler)(g); });
    };
    bind(m_StartFightButton.get(), &AttackMutualPanel::OnStartFight);
    bind(m_ChangeFighterButton.get(), &AttackMutualPanel::OnChangeFighter);
    bind(m_CloseButton.get(), &AttackMutualPanel::OnClose);
    StartCoroutine(DongHua());
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    if (tutorial && guide && (guide->NeedShowOut(kGuideStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterAttackMutualPanel();
}

engine::Transform* AttackMutualPanel::Grid(ESide side) const {
    return side == ESide::SIDE_Blue ? m_BlueHerosGrid.get() : m_RedHerosGrid.get();
}

// Five heroes with the main one at index 2 leave four in the list, which fill cells 0 to 3. With
// only two left, cells 0 and 1 are filled and FillEmptyCells draws 2 and 3. Without a main hero
// among the first five nothing is taken out, and the first four heroes get the cells.
void AttackMutualPanel::ShowBlueSide() {
    HeroData& heroes = HeroData::Instance();
    ShowFightValue(std::to_string(heroes.GetAllFightHeroFightValue()), ESide::SIDE_Blue);
    HeroData::HeroDetailList list = heroes.GetFightHerosFromOneToFive();
    // Entries without hero info are dropped before anything is indexed, since both loops below
    // dereference getHeroInfo without a test.
    std::erase_if(list, [](const auto& h) { return !h || !h->getHeroInfo(); });
    ClearGrid(m_BlueHerosGrid.get());
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    const std::string roleName = info ? info->getRoleName() : std::string();
    for (size_t i = 0; i < list.size() && i < kFirstFive; ++i) {
        const int32_t no = list[i]->getHeroInfo()->getHeroNo();
        if (!IsMainHeroNo(no)) continue;
        ShowMainHero(m_BlueMainHero.get(), m_BlueName.get(), no, roleName);
        // Erasing shifts the later heroes down by one, so the loop must stop here; a second "30"
        // hero stays in the list and gets an ordinary cell.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    for (size_t i = 0; i < list.size() && i < kCells; ++i) {
        const HeroInfoRe& hero = *list[i]->getHeroInfo();
        // The local hero is copied into the record type that the opponent's reply uses, so both
        // sides share one drawing method.
        FightDeployDetailRe re;
        re.setHeroNo(hero.getHeroNo());
        re.setHeroLevel(hero.getHeroLevel());
        re.setFightValue(hero.getFightValue());
        re.setQuality(hero.getQuality());
        // Only the low byte of the deploy status is kept as the position, for example 0x0103 gives
        // 3.
        re.setDeployPos(static_cast<uint8_t>(hero.getDeployStatus() & 0xFF));
        ShowHeroesInfoByIndex(ESide::SIDE_Blue, static_cast<int32_t>(i), re, roleName);
    }
    if (list.size() <= kCells - 1) FillEmptyCells(ESide::SIDE_Blue, list.size());
}

// Runs for the first opponent and again for each change, so it replaces the red content instead of
// adding to it. A reply without heroes still updates the name, id and fight value, but ends in a
// dialog with the start button off; a usable one ends by handing its heroes to the lane battle.
void AttackMutualPanel::OnRespRedHeroesInfo(std::shared_ptr<AttackAnotherMatchResp> resp) {
    if (!resp) return;
    if (AttackMutualChoosePanel* entry = AttackMutualChoosePanel::Instance()) entry->gameObject()->SetActive(false);
    if (m_TimeLabel) m_TimeLabel->set_text(std::to_string(resp->getRemainTime()));
    if (m_TotalLabel) m_TotalLabel->set_text(XmlFile::Instance().GetFixedText("AttackMutual_4"));
    m_iRedRoleId = resp->getSideRoleId();
    m_iRedRoleName = resp->getSideRoleName();
    ShowFightValue(std::to_string(resp->getSideRoleFightValue()), ESide::SIDE_Red);
    ClearGrid(m_RedHerosGrid.get());
    auto* start = m_StartFightButton ? m_StartFightButton->GetComponent<widgets::UIButton>() : nullptr;
    if (resp->getMatchHeroListSize() < 1) {
        // The opponent's name stays readable beside the dialog.
        if (m_RedName) m_RedName->set_text(m_iRedRoleName);
        if (UIMgr* ui = UIMgr::Instance())
            ui->ShowDialog(XmlFile::Instance().GetFixedText("AttackMutual_3"), UIMgr::PromptHandler(&CloseDialog), {},
                           false, {}, std::nullopt, std::nullopt, false, false, 0);
        if (start) start->set_isEnabled(false);
        return;
    }
    if (start) start->set_isEnabled(true);
    std::vector<std::shared_ptr<FightDeployDetailRe>> list;
    for (const auto& entry : resp->getMatchHeroList())
        if (entry) list.push_back(entry);
    if (list.empty()) return;
    for (size_t i = 0; i < list.size() && i < kFirstFive; ++i) {
        if (!IsMainHeroNo(list[i]->getHeroNo())) continue;
        ShowMainHero(m_RedMainHero.get(), m_RedName.get(), list[i]->getHeroNo(), m_iRedRoleName);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    for (size_t k = 0; k < list.size(); ++k)
        ShowHeroesInfoByIndex(ESide::SIDE_Red, static_cast<int32_t>(k), *list[k], m_iRedRoleName);
    if (list.size() <= kCells - 1) FillEmptyCells(ESide::SIDE_Red, list.size());
    // The heroes are handed on without the main one taken out above, in the order of their cells.
    // StartFight later gets only the role id, so the opponent's details must reach the manager
    // here.
    MatchPlayerInfo info;
    info.roleId = m_iRedRoleId;
    info.roleName = resp->getSideRoleName();
    info.roleLevel = resp->getSildeRoleLevel();
    info.roleFightValue = resp->getSideRoleFightValue();
    AttackMutualManager::get_Instance().MatchPlayer(info, std::vector<std::shared_ptr<MessageBody>>(list.begin(), list.end()));
}

// Pads a row from the first free index up to cell 3 with copies of the template at half opacity. A
// start at 1 draws cells 1, 2 and 3; a start at 4 or more draws none, so the fifth red cell is not
// padded.
void AttackMutualPanel::FillEmptyCells(ESide side, size_t from) {
    engine::Transform* grid = Grid(side);
    if (!grid || !m_HeroInfo) return;
    const auto& positions = side == ESide::SIDE_Blue ? m_BlueHerosPos : m_RedHerosPos;
    for (size_t index = from; index < kCells; ++index) {
        engine::GameObject* cell = engine::Instantiate(m_HeroInfo.get(), grid);
        cell->set_name("HeroInfo" + std::to_string(index));
        cell->transform()->set_localPosition(positions[index]);
        cell->transform()->set_localScale(engine::Vector3(1, 1, 1));
        cell->SetActive(true);
        for (widgets::UISprite* sprite : cell->GetComponentsInChildren<widgets::UISprite>(true)) {
            engine::Color c = sprite->color();
            c.a = 0.5f;
            sprite->set_color(c);
        }
    }
}

// Copies the template into the side's grid and fills its children by name, so their order in the
// prefab does not matter but their names do. Without a Hero row the cell still appears with its
// level, and with the role name if it is a main hero.
void AttackMutualPanel::ShowHeroesInfoByIndex(ESide side, int32_t index, const FightDeployDetailRe& re,
                                              const std::string& roleName) {
    engine::Transform* grid = Grid(side);
    if (index < 0 || index > kLastCell || !grid || !m_HeroInfo) return;
    const auto& positions = side == ESide::SIDE_Blue ? m_BlueHerosPos : m_RedHerosPos;
    engine::GameObject* cell = engine::Instantiate(m_HeroInfo.get(), grid);
    cell->set_name("HeroInfo" + std::to_string(index));
    cell->transform()->set_localPosition(positions[static_cast<size_t>(index)]);
    cell->transform()->set_localScale(engine::Vector3(1, 1, 1));
    const bool main = IsMainHeroNo(re.getHeroNo());
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(re.getHeroNo());
    if (!row) Logger::LogError("AttackMutualPanel: no Hero row " + std::to_string(re.getHeroNo()) + "; its cell has no name or picture");
    for (engine::Transform* child : cell->transform()->children()) {
        const std::string& name = child->gameObject()->name();
        if (name == "Name") {
            if (auto* label = child->gameObject()->GetComponent<widgets::UILabel>())
                label->set_text(main ? roleName : row ? row->Name : std::string());
        } else if (name == "LV") {
            if (auto* label = child->gameObject()->GetComponent<widgets::UILabel>())
                label->set_text(std::to_string(re.getHeroLevel()));
        } else if (name == "Icon") {
            if (auto* icon = child->gameObject()->GetComponent<widgets::UITexture>(); icon && row) {
                icon->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(row->Icon + "_s", false));
                icon->MakePixelPerfect();
            }
        } else if (name == "NameBg" || name == "LVBg") {
            child->gameObject()->SetActive(true);
        }
    }
    cell->SetActive(true);
}

// The holder's children are named from "1" upwards, one sprite per digit. For "4520" on the blue
// side with six children, 1 to 4 show g_4, g_5, g_2 and g_0, while 5 and 6 are hidden.
void AttackMutualPanel::ShowFightValue(const std::string& fightValue, ESide side) {
    if (fightValue.empty()) return;
    const std::string prefix = side == ESide::SIDE_Blue ? "g_" : "r_";
    engine::GameObject* holder = side == ESide::SIDE_Blue ? m_BluePlayerFightValue.get() : m_RedPlayerFightValue.get();
    if (!holder) return;
    const int32_t n = holder->transform()->childCount();
    // A number with more digits than slots is not cut off, since a shortened value would read as a
    // different one; the old digits stay.
    if (static_cast<size_t>(n) < fightValue.size()) return;
    for (int32_t i = 0; i < n; ++i) {
        engine::Transform* slot = holder->transform()->Find(std::to_string(i + 1));
        if (!slot) continue;
        if (static_cast<size_t>(i) < fightValue.size()) {
            slot->gameObject()->SetActive(true);
            if (auto* sprite = slot->gameObject()->GetComponent<widgets::UISprite>())
                sprite->set_spriteName(prefix + fightValue[static_cast<size_t>(i)]);
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
}

void AttackMutualPanel::OnStartFight(engine::GameObject*) {
    PlayClick();
    // The id is 0 until a reply has come, so an early click only plays the sound.
    if (m_iRedRoleId > 0) AttackMutualManager::get_Instance().StartFight(m_iRedRoleId);
}

void AttackMutualPanel::OnChangeFighter(engine::GameObject*) {
    PlayClick();
    AttackMutualChoosePanel* entry = AttackMutualChoosePanel::Instance();
    if (!entry) {
        Logger::LogError("AttackMutualPanel: no entry screen, so no difficulty to ask a new opponent for");
        return;
    }
    // The difficulty is not stored in this panel but read from the hidden entry screen; the new
    // opponent is then drawn by OnRespRedHeroesInfo.
    TrainingMsgSender::AttackMutualReq(entry->currentType());
}

void AttackMutualPanel::OnClose(engine::GameObject*) {
    if (AttackMutualChoosePanel* entry = AttackMutualChoosePanel::Instance()) entry->gameObject()->SetActive(true);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    SetJoystick(true);
}

// Left and right slide in during the first 0.2 s, top and bottom start after them, and VS appears
// at about 0.3 s and scales over another 0.2 s. The four sides move to their local origin, so
// where they start from is set by the prefab.
engine::Coroutine AttackMutualPanel::DongHua() {
    // Both locals live in the coroutine's frame, so the reference that move holds stays valid
    // across the waits.
    const engine::Vector3 home(0, 0, 0);
    auto move = [&home](engine::GameObject* go) {
        if (go)
            kits::Tween::MoveTo(go, kits::Hash("isLocal", true, "position", home, "time", 0.2f, "easetype",
                                               kits::EaseType::linear));
    };
    move(m_Left.get());
    move(m_Right.get());
    co_await engine::WaitForSeconds(0.2f);
    move(m_Up.get());
    move(m_Down.get());
    co_await engine::WaitForSeconds(0.1f);
    if (engine::GameObject* vs = m_VS.get()) {
        vs->SetActive(true);
        kits::Tween::ScaleTo(vs, kits::Hash("isLocal", true, "scale", engine::Vector3(1.5f, 1.5f, 1.5f), "time", 0.2f,
                                            "easetype", kits::EaseType::easeInOutCubic));
    }
}

void AttackMutualPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // A newer panel may have registered itself in Awake already; its entry must not be wiped by
    // the old one's destruction.
    if (gInstance.get() == this) gInstance = nullptr;
    m_StartFightButton = m_ChangeFighterButton = m_CloseButton = nullptr;
    m_BluePlayerFightValue = m_RedPlayerFightValue = m_HeroInfo = nullptr;
    m_Up = m_Down = m_Left = m_Right = m_VS = nullptr;
    m_BlueHerosGrid = m_RedHerosGrid = m_Transform = nullptr;
}

}  // namespace game
