/*
 * Sets up a battle scene, steps it each frame and takes it down again. Awake publishes the
 * instance, records the spawn points and stores the battle kind, which then picks the PVE or the
 * PVP set-up. Init can come straight from Awake or later through the callback given to
 * PassManager, so armies may already be updating while the state machine and the joystick do not
 * exist yet. Once Init has made the move controller, its events become target positions for the
 * selected army's hero. The fight record and several mode managers are shared beyond this object,
 * so OnDestroy has to clear them by hand.
 */
#include "battle/flow/FightMain.h"

#include <charconv>
#include <string>

#include "battle/flow/BallisticPool.h"
#include "battle/flow/BattleFieldPicture.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleStateManager.h"
#include "battle/flow/FightData.h"
#include "battle/flow/MoveControler.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/SkillFireControler.h"
#include "battle/flow/TriggerService.h"
#include "battle/units/Troops.h"
#include "battle/units/WarriorMoveObstacleDetector.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/pve/CampaignFight.h"
#include "model/CampaignData.h"
#include "features/pve/DefendManager.h"
#include "features/pve/WorldBossManager.h"
#include "features/pvp/AsyncPvpFight.h"
#include "model/AsyncPvpData.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/AttackMutualPvpManager.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/MoneyActivityData.h"
#include "features/stages/PassManager.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/MineFight.h"
#include "model/MineRobData.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/SyncPvpData.h"
#include "protocol/fight/NetworkTransformManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "platform/kits/TouchGestures.h"
#include "net/records/FightServerRecords.h"
#include "platform/widgets/UIRenderer.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FightMain);

namespace {

// A static inside a function is built on the first call, so the instance can be asked for at any
// moment without depending on the order in which other statics are initialised.
engine::Ref<FightMain>& TheInstance() {
    static engine::Ref<FightMain> instance;
    return instance;
}

constexpr const char* kQuickMoveKey = "Condition437";
// How far ahead the joystick sends the hero, by path finding, when a wall blocks its step.
constexpr float kJoystickDetour = 20.0f;

}  // namespace

// The registry exists from construction on, which lets getBattleWarriors return a reference
// without a null check, even before Awake.
FightMain::FightMain() : m_eBattleWarriors(std::make_unique<BattleWarriors>()) {}
// Defined here because the header merely forward-declares BattleStateManager, and unique_ptr needs
// the complete type to delete it.
FightMain::~FightMain() = default;

FightMain* FightMain::s_instance() {
    return TheInstance().get();
}

StateID FightMain::getCurrentBattleState() const {
    return m_kStateMgr ? m_kStateMgr->getCurrentStateID() : StateID::BT_SID_SHOW_AROUND;
}

void FightMain::Awake() {
    // Comes first so that code called by the set-up below can already reach this root through
    // s_instance().
    TheInstance() = this;
    // Pictures of the battle's screens show its field beneath them.
    widgets::UIRenderer::SetScenePainter([](engine::PixelImage& image) { BattleFieldPicture::Paint(image); });
    kits::TouchGestures::instance()->set_enable(true);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseAllUI();
    m_bFightingIsPausing = false;
    m_kSoldrieRoot = engine::GameObject::Create("0-soldriesRoot");
    createBattleMap();
    // The registry keeps the battle kind: the switch below reads it back from there, and so does
    // StartUsingHelperSkill when it chooses a side's list.
    m_eBattleWarriors->SetBattleState(RoleData::Instance().get_CurrentBattleState());
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("FightPanel", false, "", false, 0);
    ReadQuickMoveCD();
    BattleCameraManager& camera = BattleCameraManager::Instance();
    // A camera that already exists is kept as it is; Feature mode applies just to one created
    // here.
    if (!camera.HasCamera()) camera.Create(BattleCameraMode::Feature);
    battleCameraManager = &camera;

    switch (m_eBattleWarriors->GetBattleState()) {
        case BattleState::PVE:
            SetUpPve();
            // Within Awake only a PVE battle subscribes to the pause event. pauseSubscribed_
            // remembers it, so OnDestroy removes the handler exactly when it was added.
            MessageDispatcher::Instance().m_kPauseOrResumeFight +=
                MessageDispatcher::PauseOrResumeFight(this, &FightMain::OnPauseOrResumeFight);
            pauseSubscribed_ = true;
            break;
        case BattleState::PVP: {
            // A new battle's own armies start from their spawn states.
            if (NetworkTransformManager* positions = NetworkTransformManager::Instance()) positions->lastStateDic.clear();
            const auto& resp = RoleData::Instance().get_RolePvpCreateBattleData();
            // The reply may be null: the call then logs and returns without building armies, which
            // is why the next line tests resp again.
            OnPvpBattleDataInit(resp.get());
            if (resp && FightData::Instance().typeNumber() == 14) AttackMutualPvpManager::Init(resp->getNpcGwNo());
            break;
        }
        default: Logger::LogError("Fight State Is Null!"); break;
    }

    if (Warrior* selected = m_eBattleWarriors->get_SelectedWarrior())
        if (BattleCamera* follow = camera.getBattleCamera()) follow->setFollowWarrior(selected);

    UserGuide* guide = UserGuide::get_Instance();
    bool tutorialPending = guide && (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide);
    // A pending tutorial takes over only when a UG_Main exists; without one, control falls through
    // to the type test. Type 1 is left out there because its set-up goes through the default case
    // of SetUpPve, whose callback calls Init itself.
    if (UG_Main* tutorial = UG_Main::Instance(); tutorial && tutorialPending) {
        Logger::Log("go into new guide");
        tutorial->CheckBeforeFightMainInit();
    } else if (FightData::Instance().typeNumber() != 1) {
        Init();
    }
    MessageDispatcher::Instance().BeginWarriorsMapInfo();
}

// Any failure here is logged and leaves the cool-down at its earlier value, so a bad table row
// does not stop the battle from loading.
void FightMain::ReadQuickMoveCD() {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(kQuickMoveKey);
    if (!row) {
        Logger::LogError(std::string("Base row missing, quick-move cool-down unchanged: ") + kQuickMoveKey);
        return;
    }
    float value = 0;
    const char* begin = row->Amount.data();
    const char* end = begin + row->Amount.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be a number. "1.5" passes; "1.5s" fails because parsing stops before
    // the end, and " 1.5" fails because from_chars skips no leading blanks. Unlike stream parsing,
    // the result does not depend on the locale's decimal sign.
    if (row->Amount.empty() || ec != std::errc() || ptr != end) {
        Logger::LogError(std::string("Base row not a number, quick-move cool-down unchanged: ") + kQuickMoveKey + " = \"" +
                         row->Amount + "\"");
        return;
    }
    FightData::Instance().set_QuickMoveCDTime(value);
}

// Chooses the set-up by fight type. Types that share a case share the whole set-up, while 11 and
// 13 run the one of 2 and 8 and then add their scene elements.
void FightMain::SetUpPve() {
    FightData& record = FightData::Instance();
    switch (record.typeNumber()) {
        case 2:
        case 8: AsyncPvpFight::InitFightData(); break;
        // Type 3 needs no set-up at this point, but must be listed, or it would fall into the
        // default case and start a stage.
        case 3: break;
        case 4: ExpActivityData::InitFightData(); break;
        case 5: MoneyActivityData::Instance().InitFightData(); break;
        case 6: CampaignFight::InitFightData(CampaignData::Instance()); break;
        case 7:
            record.set_Time(1800);
            PassInitData::InitHeroData(engine::Vector3(-15, 0, 60), 0);
            PassInitData::InitMonsterData(WorldMapMain::WorldMapFightGw, 0, PassInitData::BATTLE_TYPE::BT_NONE, false);
            break;
        case 10:
        case 12: DefendManager::Instance().Init(); break;
        case 11:
        case 13:
            AsyncPvpFight::InitFightData();
            AttackMutualManager::get_Instance().InitSceneElement();
            break;
        case 15: WorldBossManager::get_Instance().Init(); break;
        case 18:
        case 19: MineFight::InitFightData(MineRobData::Instance()); break;
        default: {  // the stage, and every type without its own set-up
            // PassManager may call back after this scene has gone, so the lambda holds a Ref
            // rather than a bare this and calls Init only if the Ref still yields an object.
            engine::Ref<FightMain> self(this);
            PassManager::Instance().Init([self] {
                if (FightMain* root = self.get()) root->Init();
            });
            break;
        }
    }
}

void FightMain::createBattleMap() {
    engine::GameObject* blue = engine::GameObject::Find("Map/BirthPoint/Blue");
    if (!blue) return;
    FightData& record = FightData::Instance();
    // The key's number is the child's index under the side's root, so the third child of Blue
    // becomes "SIDE_Blue-2". Reordering the children in the scene therefore changes which spawn
    // point a key names.
    auto read = [&](engine::GameObject* root, ESide side) {
        engine::Transform* t = root->transform();
        for (int i = 0; i < t->childCount(); ++i)
            record.AddBirthPoint(std::string(Warrior::SideName(side)) + "-" + std::to_string(i), t->GetChild(i)->position());
    };
    read(blue, ESide::SIDE_Blue);
    if (engine::GameObject* red = engine::GameObject::Find("Map/BirthPoint/Red")) read(red, ESide::SIDE_Red);
}

// Each call builds a fresh state machine, but the components are added only if absent. This guard
// also keeps the joystick handlers from being subscribed twice, which would run them twice per
// event.
void FightMain::Init() {
    m_kStateMgr = std::make_unique<BattleStateManager>();
    engine::GameObject* root = gameObject();
    if (!ballisticPool) ballisticPool = root->AddComponent<BallisticPool>();
    if (!moveControler) {
        moveControler = root->AddComponent<MoveControler>();
        moveControler->OnMoving += engine::Delegate<void(float, float)>(this, &FightMain::OnMoving);
        moveControler->OnMoveStart += engine::Delegate<void()>(this, &FightMain::OnMoveStart);
        moveControler->OnMoveEnd += engine::Delegate<void()>(this, &FightMain::OnMoveEnd);
    }
    if (!skillFireContrler) skillFireContrler = root->AddComponent<SkillFireControler>();
}

void FightMain::Start() {
    m_eBattleWarriors->setSelectedWarriorAuto(false, TrusteeshipType::None);
}

void FightMain::Update() {
    if (m_bFightingIsPausing) return;
    float delta = engine::Time::deltaTime();
    // The state machine is null until Init has run, for example while a stage is still being set
    // up; armies are updated regardless, with the same delta.
    if (m_kStateMgr) m_kStateMgr->Update(delta);
    m_eBattleWarriors->UpdateFSM(delta);
    TriggerService::Instance().checkDestroy();
}

void FightMain::OnPauseOrResumeFight(uint8_t flag) {
    FightMain* root = s_instance();
    if (!root) return;
    if (flag == 1) root->m_bFightingIsPausing = true;
    else if (flag == 2) root->m_bFightingIsPausing = false;
    else root->m_bFightingIsPausing = !root->m_bFightingIsPausing;
    // Sent on each call, even if the flag changed nothing: flag 1 during a pause calls Pause on
    // the registry again.
    if (root->m_bFightingIsPausing) root->m_eBattleWarriors->Pause();
    else root->m_eBattleWarriors->Resume();
}

void FightMain::changeCamera() {
    if (battleCameraManager) battleCameraManager->changeMode();
}

void FightMain::OnMoveStart() {
    Warrior* army = m_eBattleWarriors->get_SelectedWarrior();
    Troops* hero = army ? army->getTroops() : nullptr;
    if (!hero) return;
    hero->isAttackCommand = false;
    hero->isJoystickMove = true;
}

void FightMain::OnMoving(float x, float y) {
    Warrior* army = m_eBattleWarriors->get_SelectedWarrior();
    Troops* hero = army ? army->getTroops() : nullptr;
    if (!hero || !battleCameraManager) return;
    // The stick's y becomes the world's z, since armies move on the ground plane. A centred stick
    // gives a zero vector, which is dropped below because it has no direction to normalise.
    engine::Vector3 direction = battleCameraManager->getScreenMovementSpace() * engine::Vector3(x, 0, y);
    if (direction.sqrMagnitude() == 0) return;
    StateID state = hero->GetCurrentStateID();
    if (state == StateID::UNIT_SID_UNDER_ATTACK || state == StateID::UNIT_SID_QUICK_MOVE) return;
    WarriorData& record = army->getWarriorData();
    if (army->isAttack && record.isLongrang) army->isAttack = false;
    // A skill already being cast is left alone; one that is still waiting and cannot be released
    // now is dropped along with the path, so the hero follows the stick instead of the old route.
    // The PVP and PVE skills are separate fields with separate release tests, hence the two
    // blocks.
    if (army->currentPvpSkill && state != StateID::UNIT_SID_SKILL_ATTACK && !hero->isSkillCanReleaseInPvp()) {
        army->currentPvpSkill.reset();
        hero->ClearPathList();
    }
    if (army->currentSkill && state != StateID::UNIT_SID_SKILL_ATTACK && !hero->isSkillRelease()) {
        army->currentSkill.reset();
        hero->ClearPathList();
    }
    engine::Vector3 pos = hero->GetPos();
    engine::Vector3 way = direction.normalized();
    // The direction is normalised, so how far the stick is pushed does not change the speed. With
    // speed 5 and a frame of 0.02 s the step is 5 * 0.02 * 2 = 0.2 units.
    engine::Vector3 step = way * engine::Time::deltaTime() * record.speed * 2.0f;
    engine::Vector3 hit;
    if (WarriorMoveObstacleDetector::Detect(pos, pos + step, hit))
        hero->updateTargetPos(pos + way * kJoystickDetour, true, true);
    else
        hero->updateTargetPos(pos + step, false, true);
}

void FightMain::OnMoveEnd() {
    Warrior* army = m_eBattleWarriors->get_SelectedWarrior();
    Troops* hero = army ? army->getTroops() : nullptr;
    if (!hero) return;
    hero->updateTargetPos(hero->GetPos(), false, true);
    hero->isJoystickMove = false;
}

void FightMain::OnDestroy() {
    // The painter is shared by all scenes, so it is removed only while this root is still the
    // registered one; otherwise a newer root's painter would be lost. It stands before the quit
    // test so that it happens on quitting too.
    if (TheInstance().get() == this) widgets::UIRenderer::SetScenePainter(nullptr);
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (pauseSubscribed_) {
        MessageDispatcher::Instance().m_kPauseOrResumeFight -=
            MessageDispatcher::PauseOrResumeFight(this, &FightMain::OnPauseOrResumeFight);
        pauseSubscribed_ = false;
    }
    FightData::Instance().ResetFightData();
    // Listeners run after the fight record was reset but before the triggers and mode managers are
    // cleared, so they cannot count on the record for the finished battle's values.
    MessageDispatcher::Instance().FireExitBattle();
    TriggerService::Instance().clear();
    PassManager::Release();
    MoneyActivityData::Instance().Release();
    ExpActivityData::Release();
    DefendManager::Instance().Clear();
    AttackMutualManager::get_Instance().Clear();
    AttackMutualPvpManager::Clear();
    WorldBossManager::get_Instance().Clear();
    if (kits::PoolTable::Count() > 0) kits::PoolTable::DestroyAll();
    SyncPvpData::Instance().isFightEnd = false;
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetOpenUI("FightCheckDelayPanel")) ui->CloseUI("FightCheckDelayPanel");
    // Left until last so that the calls above can still find this root through s_instance(). The
    // comparison keeps a newer root registered.
    if (TheInstance() == this) TheInstance().reset();
}

}  // namespace game
