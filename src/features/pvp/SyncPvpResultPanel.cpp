/*
 * Shows the outcome of a fight and then leaves it. Awake looks the widgets up once and registers
 * the panel; a caller then fills it through one of the two init forms, and both end by scheduling
 * OnQuitPvpFight, which closes the panels and asks for the next scene. A widget that was not found
 * stays null and is skipped, so a changed prefab costs a picture or a text but not the exit.
 * pvpState, stored by the full form, carries the outcome from the filling to the exit.
 */
#include "features/pvp/SyncPvpResultPanel.h"

#include <memory>

#include "audio/AudioManager.h"
#include "battle/flow/FightData.h"
#include "core/Logger.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/NetworkTimeManager.h"
#include "net/records/FightServerRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SyncPvpResultPanel);

namespace {

SyncPvpResultPanel* g_instance = nullptr;

// Null when the root, the path or the component is absent, so Awake can run through its lookups
// without checks and the users of each field test it instead.
template <class T>
T* At(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The hero number of the role's last main army, or 0.
int32_t MainHeroOf(const RoleInfoVo& role) {
    int32_t heroNo = 0;
    for (const auto& w : role.getWarriorDataList())
        if (w && w->getIsMain() == 1) heroNo = w->getHeroNo();
    return heroNo;
}

}  // namespace

SyncPvpResultPanel* SyncPvpResultPanel::Instance() {
    return g_instance;
}

void SyncPvpResultPanel::Awake() {
    g_instance = this;
    engine::Transform* real = transform()->Find("RealPanel");
    m_winOrLose = At<widgets::UISprite>(real, "WinOrLose");
    leftMilitary = At<widgets::UISprite>(real, "Left/levelIcon");
    rightMilitary = At<widgets::UISprite>(real, "Right/levelIcon");
    leftMilitaryBg = At<widgets::UISprite>(real, "Left/levelIconBg");
    rightMilitaryBg = At<widgets::UISprite>(real, "Right/levelIconBg");
    leftName = At<widgets::UILabel>(real, "Left/Name");
    rightName = At<widgets::UILabel>(real, "Right/Name");
    leftRoleTexture = At<widgets::UITexture>(real, "Left/role");
    rightRoleTexture = At<widgets::UITexture>(real, "Right/role");
    if (engine::Transform* t = real ? real->Find("zhezhao") : nullptr) bg = t->gameObject();
}

void SyncPvpResultPanel::Start() {
    if (NetworkTimeManager* clock = NetworkTimeManager::Instance()) clock->Stop();
}

// The comparison matters when a second panel woke before this one is destroyed: the newer one has
// taken g_instance and must stay registered.
void SyncPvpResultPanel::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (g_instance == this) g_instance = nullptr;
}

// Hero number 0 skips the table lookup and ends in the same warning as an unknown hero. In both
// cases the texture widget is left as it was, not cleared.
void SyncPvpResultPanel::SetPicture(widgets::UITexture* texture, int32_t heroNo, bool pixelPerfect) const {
    if (!texture) return;
    const HeroInfo* hero = heroNo != 0 ? XmlFile::Instance().GetHeroInfo(heroNo) : nullptr;
    if (!hero) {
        Logger::LogWarning("SyncPvpResultPanel: hero " + std::to_string(heroNo) + " has no Hero row: no picture");
        return;
    }
    const std::string name = hero->Icon + "_b";
    if (auto loaded = ResourcesManager::get_Instance().GetHeroTexture(name, false))
        texture->set_mainTexture(std::shared_ptr<engine::Texture>(loaded));
    else
        texture->set_mainTexture(name);  // shown as a missing texture
    // Comes after the texture is set, because the size is taken from the picture then shown.
    if (pixelPerfect) texture->MakePixelPerfect();
}

void SyncPvpResultPanel::ShowBadge(bool left, bool shown) const {
    for (const auto& sprite : {left ? leftMilitary : rightMilitary, left ? leftMilitaryBg : rightMilitaryBg})
        if (sprite) sprite->gameObject()->SetActive(shown);
}

// pvpState is stored first and kept, since OnQuitPvpFight reads it when the delay has passed.
// Roles are taken in list order and null entries skipped; a null list leaves both sides as they
// were but still schedules the exit.
void SyncPvpResultPanel::init(uint8_t state) {
    pvpState = state;
    if (m_winOrLose) {
        // State 3, for example, gives no picture name: the sprite keeps its current one and is
        // merely resized.
        const char* picture = state == 0 ? "pvp_Lose" : state == 1 ? "pvp_win" : state == 2 ? "pvp_Ping" : nullptr;
        if (picture) m_winOrLose->set_spriteName(picture);
        m_winOrLose->MakePixelPerfect();
    }
    const XmlFile& xml = XmlFile::Instance();
    if (const auto& roles = RoleData::Instance().RoleInfoList)
        for (const auto& role : *roles) {
            if (!role) continue;
            const bool left = role->getSide() == 0;
            if (widgets::UILabel* name = left ? leftName.get() : rightName.get()) name->set_text(role->getNickName());
            const int32_t heroNo = MainHeroOf(*role);
            if (heroNo == 0) Logger::LogWarning("SyncPvpResultPanel: " + role->getNickName() + " has no main army: no picture");
            else SetPicture(left ? leftRoleTexture.get() : rightRoleTexture.get(), heroNo, true);
            const KuafuLevelInfo* rank = xml.GetKuafuLevelInfo(role->getStage());
            if (rank) {
                if (widgets::UISprite* badge = left ? leftMilitary.get() : rightMilitary.get()) {
                    badge->set_spriteName(rank->icon);
                    badge->MakePixelPerfect();
                }
            } else {
                Logger::LogWarning("SyncPvpResultPanel: military rank " + std::to_string(role->getStage()) +
                                   " has no KuafuLevel row: its badge is hidden");
            }
            // Called for each role, also with true, so a badge hidden by an earlier role of the
            // same side comes back when a later one has a rank row.
            ShowBadge(left, rank != nullptr);
        }
    Invoke(&SyncPvpResultPanel::OnQuitPvpFight, kQuitDelay);
}

// Leaves pvpState alone: at its default of 0, OnQuitPvpFight goes by JoinScene whatever isWin
// says. Without an own main hero, 0 is passed on and the left picture stays unchanged.
void SyncPvpResultPanel::init(bool isWin, int32_t heroNo, const std::string& name) {
    if (m_winOrLose) m_winOrLose->set_spriteName(isWin ? "pvp_win" : "pvp_Lose");
    const auto own = HeroData::Instance().GetMainHeroInfoRe();
    SetPicture(leftRoleTexture.get(), own ? own->getHeroNo() : 0, false);
    SetPicture(rightRoleTexture.get(), heroNo, false);
    if (leftName)
        if (const auto& role = RoleData::Instance().get_RoleInfoResp()) leftName->set_text(role->getRoleName());
    if (rightName) rightName->set_text(name);
    ShowBadge(true, false);
    ShowBadge(false, false);
    // Music and battle sounds are stopped before the outcome sound starts, so it is neither
    // covered by them nor cut off by the stop calls.
    if (AudioManager* audio = AudioManager::get_Instance()) {
        audio->StopBgMusic();
        audio->StopAllBattleAudio();
        audio->PlayUIAudio(isWin ? kWinSound : kLoseSound);
    }
    Invoke(&SyncPvpResultPanel::OnQuitPvpFight, kQuitDelay);
}

void SyncPvpResultPanel::OnQuitPvpFight() {
    // Decided before the panel closes: nothing of it is read afterwards.
    const bool toWorldMap = FightData::Instance().typeNumber() == 16 && (pvpState == 1 || pvpState == 2);
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->CloseUI("FightPanel");
        ui->CloseUI(kPanelName);
    }
    // Example: type 16 with state 2 returns to the world map; type 16 with state 0, or another
    // type with state 1, joins the scene.
    if (toWorldMap)
        SceneMsgSender::WorldMapFightReturn();
    else
        SceneMsgSender::JoinScene(false, 0);
}

}  // namespace game
