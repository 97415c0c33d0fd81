/*
 * Builds one battle army from its record and runs it frame by frame. The order inside init
 * matters: the formations read the commander's position, and the models take their places from the
 * formations. Skills in flight enter through addReleaseSkill, are cut short by being marked dead,
 * and leave the list in Update once their death state is reached. The soldiers share one opaque
 * and one translucent material, and setTranslucent swaps between them. The exit event drops those
 * materials while the units stay until the destructor, so code that runs late must expect null
 * materials.
 */
#include "battle/units/Warrior.h"

#include <set>
#include <sstream>

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/PreLoadManager.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/SkillService.h"
#include "battle/flow/TriggerService.h"
#include "battle/render/FrameMeshAnimationCulling.h"
#include "battle/render/GhostShadow.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/HeroTransparentBuilding.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/units/Skill.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "core/SceneBehaviours.h"
#include "features/hero/HeroAvatarMgr.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "protocol/fight/NetworkTransformManager.h"
#include "protocol/fight/NetworkTransformSender.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "net/records/HeroRecords.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game {

using engine::Vector3;

// ---- record ----

const char* Warrior::SideName(ESide side) {
    // There is no default case, so a value outside the three enumerators reaches the last return
    // and reads like SIDE_None.
    switch (side) {
        case ESide::SIDE_Blue: return "SIDE_Blue";
        case ESide::SIDE_Red: return "SIDE_Red";
        case ESide::SIDE_None: return "SIDE_None";
    }
    return "SIDE_None";
}

// Only SIDE_Blue picks the blue texture; SIDE_None counts as red. A soldierNo of "101" at step 2
// on the blue side gives "101_2_blue". Number and step without the colour also name the soldier
// model in init.
std::string Warrior::SoldierTextureName(const WarriorData& data) {
    return data.soldierNo + "_" + std::to_string(data.soldierStep) +
           (data.side != ESide::SIDE_Blue ? "_red" : "_blue");
}

// The side goes in by its enumerator text: army "7" on the red side becomes
// "Soldier_Commander_SIDE_Red_7".
std::string Warrior::CommanderName(const WarriorData& data) {
    return std::string("Soldier_Commander_") + SideName(data.side) + "_" + data.armyId;
}

// ---- creation ----

Warrior::Warrior(const WarriorData& data) {
    // The map must exist before init runs, because createHeroModel writes into it without a null
    // check.
    heroMaterialMap = std::make_unique<std::map<int, std::shared_ptr<engine::Material>>>();
    init(data, data.spawnPosition, data.spawnRotation);
}

// Same build as above, but the pose comes from the caller and the record's own spawn position and
// rotation are not used.
Warrior::Warrior(const WarriorData& data, Vector3 spawnPosition, engine::Quaternion spawnRotation) {
    heroMaterialMap = std::make_unique<std::map<int, std::shared_ptr<engine::Material>>>();
    init(data, spawnPosition, spawnRotation);
}

// Leaves the commander, the hero, the materials and heroMaterialMap null and subscribes to
// nothing, so a method that may be called on such an army has to test these first.
Warrior::Warrior() = default;

// The exit handler is removed only while still registered, since OnExitBattleHandler may already
// have taken it off. Left in place, it would let the dispatcher call into a destroyed army.
Warrior::~Warrior() {
    if (exitSubscribed_)
        MessageDispatcher::Instance().m_kExitBattle -=
            MessageDispatcher::ExitBattle(this, &Warrior::OnExitBattleHandler);
    // The hero object may outlive the army: its synchronisation parts forget it.
    NetworkTransformManager::DetachSync(*this);
    // Units before the commander: their states may still read it.
    releaseSkillList.clear();
    // hero points at a unit owned by this list and is not cleared with it, so later teardown must
    // not read it.
    soldierList.clear();
    troops.reset();
}

// Both constructors end here. Each step relies on earlier ones: Troops needs the commander object,
// the formations need Troops, the banner and the move effect hang under its sub root, and the hero
// model comes before the soldiers because its success decides their first slot. A refused soldier
// number or a missing model leaves a gap in the army but does not stop the build.
void Warrior::init(const WarriorData& data, Vector3 spawnPosition, engine::Quaternion spawnRotation) {
    // 1. the record
    createTime = engine::Time::time();
    // The base record is cloned before the build changes anything; setters such as set_CurrHp
    // write to warriorData alone.
    warriorData = data;
    baseWarriorData = warriorData.Clone();

    // 2. the arm type's attack effects wait in their pool before the first attack
    PreLoadManager::preLoadAttackEffect(warriorData.miliType, warriorData.isLoopAttack, warriorData.attackEffect);

    // 3. the soldier texture
    if (BattleModelManager::IsSafeName(warriorData.soldierNo)) {
        // The number becomes part of a resource path, so it is tested first. When it is refused,
        // soldierTexture stays null and the build goes on with untextured materials.
        ResourceObject tex = ResourcesManager::get_Instance().LoadPrefabForLocal(
            SoldierTextureName(warriorData), "Model/Soldiers/" + warriorData.soldierNo, true);
        soldierTexture = tex.texture();
    } else {
        Logger::LogError("army " + warriorData.armyId + ": soldier number refused: " +
                         warriorData.soldierNo);
    }

    // 4. the shared soldier materials
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    // Without a quality manager the army is treated as not high and gets the second shader.
    bool high = quality && quality->textureQuality() == GraphicsQualityManager::TextureQuality::High;
    soldierOpaqueMaterial = std::make_shared<engine::Material>(engine::Shader::Find(
        high ? "Velmoran/Other/VirDiffuse" : "Velmoran/Texture/Texture_Color_Intensity"));
    soldierTransparentMaterial =
        std::make_shared<engine::Material>(engine::Shader::Find("Velmoran/Texture/Texture_Alpha_Color_Intensity"));
    // A lower queue draws earlier: a shader whose queue is 3000 would draw at 2000 here.
    soldierTransparentMaterial->set_renderQueue(soldierTransparentMaterial->renderQueue() - 1000);
    soldierTransparentMaterial->set_mainTexture(soldierTexture);
    // 140 / 255 is an alpha of about 0.55. The same value is set again after the property copy
    // below and in setTranslucent, so the three places have to change together.
    soldierTransparentMaterial->SetColor("_Color", engine::Color(1, 1, 1, 140.0f / 255.0f));
    soldierOpaqueMaterial->set_mainTexture(soldierTexture);

    // 5, 6. the commander object under the soldier root
    soldierList.clear();
    FightMain* fight = FightMain::s_instance();
    // Without a running FightMain the root stays null, and that null is handed on as the parent.
    engine::GameObject* root = fight ? fight->get_m_kSoldrieRoot() : nullptr;
    engine::Transform* rootTransform = root ? root->transform() : nullptr;
    engine::GameObject* go = engine::GameObject::Create(CommanderName(warriorData));
    go->transform()->SetParent(rootTransform, false);
    // Comes after SetParent, because parenting with false keeps the local values and lets the
    // root's transform move the object; setting the pose last puts the commander exactly on the
    // spawn point.
    go->transform()->SetPositionAndRotation(spawnPosition, spawnRotation);
    commander = go;

    // 7. the main army's commander: see-through buildings and the listener
    if (warriorData.isMain) {
        go->AddComponent<HeroTransparentBuilding>();
        go->AddComponent<engine::AudioListener>();
    }

    // 8. the commander unit
    troops = std::make_unique<Troops>(go, this);
    // 8b. a real-time battle's position exchange and relayed events
    if (RoleData::Instance().get_CurrentBattleState() == BattleState::PVP) NetworkTransformManager::AttachSync(*this);

    // 10. formations on the commander
    formation = Formation(warriorData.miliType, troops->GetPos(), troops->GetDir(), 1.0f, warriorData.num, false);
    // Differs from formation in the last argument only. Both are laid out around the commander's
    // current position and direction.
    moveFormation = Formation(warriorData.miliType, troops->GetPos(), troops->GetDir(), 1.0f, warriorData.num, true);

    // 11. the banner
    if (warriorData.num >= 1 && !isFightBuilding()) createWarriorQizi();

    // 12. the move effect
    if (GraphicsQualityManager* q = GraphicsQualityManager::instance();
        q && q->hpTipsLevel() == GraphicsQualityManager::HpTipsLevel::High && isArmy() && !warriorData.isSingleSoldier)
        createMoveEffect();

    // 13. the hero model
    int first = 0;
    // first becomes 1 only when the hero model was really made. With art named but no model built,
    // slot 0 goes to a soldier.
    if (!warriorData.heroArt.empty()) {
        createHeroModel(spawnRotation);
        if (hero) first = 1;
    }

    // 14. the soldiers, all drawing with the one opaque material
    for (int i = first; i <= warriorData.num; ++i) {
        // Slots run up to num inclusive: with num 6 that is 1 to 6 behind a hero model, or 0 to 6
        // without one.
        std::string name = warriorData.soldierNo + "_" + std::to_string(warriorData.soldierStep);
        engine::GameObject* model =
            BattleModelManager::Instance().CreateModel(BattleModelManager::ModelType::Soldiers, warriorData.soldierNo,
                                                       name, 0, rootTransform, formation.GetPosG(i), Vector3::forward);
        // A missing model skips just this slot. Each unit carries its own slot number i, so a
        // position in soldierList need not equal the soldier's index.
        if (!model) {
            Logger::LogError("army " + warriorData.armyId + ": no soldier model " + name);
            continue;
        }
        if (auto* renderer = model->GetComponentInChildren<engine::Renderer>(true)) {
            if (auto shared = renderer->sharedMaterial()) {
                // The copy brings over the model's texture and colour too, so the army's own
                // texture and the translucent alpha are put back right after it.
                soldierOpaqueMaterial->CopyPropertiesFromMaterial(*shared);
                soldierTransparentMaterial->CopyPropertiesFromMaterial(*shared);
                engine::Color c = soldierTransparentMaterial->color();
                c.a = 140.0f / 255.0f;
                soldierTransparentMaterial->SetColor("_Color", c);
                soldierOpaqueMaterial->set_mainTexture(soldierTexture);
                soldierTransparentMaterial->set_mainTexture(soldierTexture);
            }
            renderer->set_sharedMaterial(soldierOpaqueMaterial);
        }
        placeModel(model, spawnRotation);
        soldierList.push_back(std::make_unique<Soldier>(model, this, i));
    }

    // 15. the exit handler
    MessageDispatcher::Instance().m_kExitBattle += MessageDispatcher::ExitBattle(this, &Warrior::OnExitBattleHandler);
    // Remembers the registration so that the exit handler and the destructor between them remove
    // it once.
    exitSubscribed_ = true;

    // 16. the world-boss buff, or the boss shield
    if (FightData::Instance().get_type() == FightData::FightType::FIGHT_TYPE_15 && warriorData.isDefaultControl) {
        // Returns before the boss shield code, so in this fight type currBossShield is not filled
        // here and no shield change is raised, even for a boss.
        addBuff(kShieldBuff);
        return;
    }
    if (warriorData.bossShield > 0 && warriorData.isBoss) {
        currBossShield = warriorData.bossShield;
        // Current and full amount are equal because the shield starts full: a bossShield of 500 is
        // sent as 500 and 500.
        MessageDispatcher::Instance().FireShieldChange(currBossShield, warriorData.bossShield);
        addBuff(kShieldBuff);
    }
}

void Warrior::addBuff(const std::string& buffNo) {
    const BuffXMLInfo* row = XmlFile::Instance().GetBuffXMLInfo(buffNo);
    if (!row) {
        // No buff without its row; a shield comes back often, so the gap is told once a run.
        static std::set<std::string> logged;
        if (logged.insert(buffNo).second) Logger::LogError("army " + warriorData.armyId + ": no buff row " + buffNo);
        return;
    }
    BuffInfo buff;
    // The buff refers to the table row instead of copying it, so the table has to outlive the
    // buff.
    buff.buffXMLInfo = row;
    buff.buffNo = row->no;
    buff.createTime = engine::Time::time();
    BuffService::addBuff(this, this, std::move(buff));
}

void Warrior::removeAllBuff() {
    while (!currBuffList.empty()) {
        // The buff is moved out and erased before the event goes out, so a listener sees a list
        // that no longer holds it. The loop tests the list afresh each round, so a buff added by a
        // listener is removed as well.
        BuffInfo buff = std::move(currBuffList.front());
        currBuffList.erase(currBuffList.begin());
        MessageDispatcher::Instance().FireRemoveBuff(this, &buff);
    }
}

// Adds the angles axis by axis to the rotation the model came with: a model turned 90 degrees
// about y in a spawn turned 180 ends at 270. Calling it twice on one model turns it twice.
void Warrior::placeModel(engine::GameObject* model, engine::Quaternion spawnRotation) {
    engine::Transform* t = model->transform();
    t->set_rotation(engine::Quaternion::Euler(t->eulerAngles() + spawnRotation.eulerAngles()));
}

namespace {

// Compared as text, so a number written with leading zeros does not match.
bool IsPlayableHero(const std::string& heroNo) {
    return heroNo == "30000001" || heroNo == "30000002" || heroNo == "30000004" || heroNo == "30000005";
}

// stoi throws on empty text, on text that does not start with a number and on values out of range;
// all of these become 0. Trailing letters are ignored, so "12a" gives 12.
int32_t HeroNumber(const std::string& heroNo) {
    try {
        return std::stoi(heroNo);
    } catch (...) {
        return 0;
    }
}

// The art text of a base-model number: "_LOD" appended unless it is empty or "0".
std::string ArtPart(int32_t number, bool lod) {
    std::string text = std::to_string(number);
    return lod && text != "0" ? text + "_LOD" : text;
}

}  // namespace

// The first source that applies is final, even when it yields null: a failed avatar is not
// followed by the pooled art. name is filled before each attempt, so createHeroModel can log what
// was asked for.
engine::GameObject* Warrior::buildHeroModel(engine::Transform* root, Vector3 position, std::string& name) {
    const std::string& art = warriorData.heroArt;
    int32_t heroNo = HeroNumber(warriorData.heroNo);
    // The four parts of the hero's base model row; false (logged) when the table has none.
    auto baseAvatar = [&](bool lod, bool pooled) -> engine::GameObject* {
        // The lookup uses the converted number, so a heroNo that cannot be read searches for hero
        // 0.
        const BaseHerModel* row = XmlFile::Instance().GetBaseHeroModelByHeroNo(heroNo);
        if (!row) {
            name = "base model of hero " + warriorData.heroNo;
            return nullptr;
        }
        name = ArtPart(row->HeroArt, lod);
        return HeroAvatarMgr::Avatar(name, ArtPart(row->LeftArms, lod), ArtPart(row->RightArms, lod),
                                     ArtPart(row->Wings, lod), pooled, root, position);
    };
    if (warriorData.isMain) {
        std::string equip;
        if (auto main = HeroData::Instance().GetMainHeroInfo())
            equip = HeroAvatarMgr::GetAvatarEquipInfo(main->getEquipList());
        // equip is empty both when the main hero wears nothing that counts and when there is no
        // main hero record; either way the base parts are used.
        if (equip.empty()) return baseAvatar(true, true);
        name = "avatar " + equip;
        return HeroAvatarMgr::GetHeroAvatarModel(equip, heroNo, true, root, position);
    }
    if (!warriorData.equipNoStr.empty()) {
        name = "avatar " + warriorData.equipNoStr;
        return HeroAvatarMgr::GetHeroAvatarModel(warriorData.equipNoStr, heroNo, true, root, position);
    }
    // A boss gets the parts without the "_LOD" suffix and not pooled; other armies get the
    // reverse. The fallback below makes the same choice of suffix for the art.
    if (IsPlayableHero(warriorData.heroNo)) return baseAvatar(!warriorData.isBoss, !warriorData.isBoss);
    name = warriorData.isBoss ? art : art + "_LOD";
    return BattleModelManager::Instance().CreateModel(BattleModelManager::ModelType::Heros, art, name, 0, root,
                                                      position, Vector3::forward);
}

void Warrior::createHeroModel(engine::Quaternion spawnRotation) {
    FightMain* fight = FightMain::s_instance();
    engine::GameObject* root = fight ? fight->get_m_kSoldrieRoot() : nullptr;
    std::string name;
    // Slot 0 of the formation is the hero's place, which is why init lays out the formation first.
    engine::GameObject* model = buildHeroModel(root ? root->transform() : nullptr, formation.GetPosG(0), name);
    if (!model) {
        // The army goes on without hero art: its soldiers start at slot 0.
        Logger::LogError("army " + warriorData.armyId + ": no hero model " + name);
        return;
    }
    // Multiplies the scale the model came with: 1.2 on the model and 1.5 in the record give 1.8.
    model->transform()->set_localScale(model->transform()->localScale() * warriorData.scale);
    if (warriorData.isSingleSoldier)
        if (auto* renderer = model->GetComponentInChildren<engine::Renderer>(true))
            renderer->set_sharedMaterial(soldierOpaqueMaterial);
    // Runs after the single-figure material swap, so the saved copies match what the renderers
    // show at spawn. A negative layer means no such layer exists; nothing is saved then, and
    // setTranslucent leaves the hero's materials alone.
    int shadowLayer = engine::LayerMask::NameToLayer("Shadow");
    for (engine::Renderer* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) {
        if (dynamic_cast<engine::TrailRenderer*>(renderer)) continue;
        auto shared = renderer->sharedMaterial();
        engine::GameObject* owner = renderer->gameObject();
        // Tested first, since a model that already carries the component would otherwise get a
        // second one, and isHpBarVisible asks every one it finds.
        if (!owner->GetComponent<FrameMeshAnimationCulling>()) owner->AddComponent<FrameMeshAnimationCulling>();
        // The saved material is a copy, so later changes to the renderer's material do not reach
        // it. emplace keeps the first entry if an object has two renderers.
        if (shared && shadowLayer >= 0 && owner->layer() == shadowLayer)
            heroMaterialMap->emplace(owner->GetInstanceID(), std::make_shared<engine::Material>(*shared));
    }
    if (warriorData.isBoss) {
        auto* ghost = model->AddComponent<GhostShadow>();
        ghost->interval = 0.6f;
        ghost->shadowLifeCycle = 3.0f;
        ghost->lifeCycle = 10000.0f;
        // Left switched off here; ghost images need something else to enable the component.
        ghost->set_enabled(false);
    }
    placeModel(model, spawnRotation);
    auto unit = std::make_unique<Soldier>(model, this, 0);
    // The raw pointer is taken before the move and stays valid, because the unit keeps its address
    // when the unique_ptr enters the list and when the list grows.
    hero = unit.get();
    soldierList.push_back(std::move(unit));
}

void Warrior::createWarriorQizi() {
    // An army without a hero number gets no banner, and nothing is logged; warriorQizi then stays
    // null.
    if (warriorData.heroNo.empty()) return;
    engine::GameObject* sub = troops->GetSubRoot();
    std::string name = warriorData.side != ESide::SIDE_Blue ? "WarriorQizi_Red" : "WarriorQizi_Blue";
    engine::GameObject* banner = BattleModelManager::Instance().CreateModel(
        BattleModelManager::ModelType::Units, "", name, 0, sub->transform(), Vector3::zero, Vector3::forward);
    if (!banner) {
        Logger::LogError("army " + warriorData.armyId + ": no banner model " + name);
        return;
    }
    banner->transform()->set_localPosition(Vector3(0, 0.5f, -1.5f));
    banner->transform()->set_localEulerAngles(Vector3(0, 180, 0));
    warriorQizi = banner;
}

void Warrior::createMoveEffect() {
    std::string name = warriorData.miliType == EMiliType::MT_QiBing ? "81006031" : "81006031_other";
    engine::GameObject* effect = BattleEffectManager::Instance().CreateEffect(
        BattleEffectManager::EffectType::Common, name, 0, troops->GetSubRoot()->transform(), Vector3::zero,
        Vector3::forward, nullptr);
    // A missing effect is not logged and leaves moveEffect null, so its users have to test it.
    if (!effect) return;
    effect->SetActive(false);
    effect->transform()->set_localEulerAngles(Vector3::zero);
    moveEffect = effect;
}

// ---- kinds ----

namespace {
// The tests below compare kinds by number, so inserting or reordering values in EMiliType changes
// their answers.
int Kind(const WarriorData& d) {
    return static_cast<int>(d.miliType);
}
}  // namespace

bool Warrior::isArmy() const {
    int k = Kind(warriorData);
    return k >= 1 && k <= 5;
}
// Together with isArmy this covers 1 to 16; kind 0 and kinds above 16 are neither army nor
// building.
bool Warrior::isFightBuilding() const {
    int k = Kind(warriorData);
    return k >= 6 && k <= 16;
}
// Written by exclusion, so troop kinds and unlisted numbers answer true. Kind 12 is excluded here
// but not in isSkillCanAttack.
bool Warrior::isDeathHide() const {
    int k = Kind(warriorData);
    return k != 8 && k != 9 && k != 10 && k != 12 && k != 16;
}
bool Warrior::isIgnoreAttackWarrior() const {
    int k = Kind(warriorData);
    return k == 11 || k == 15;
}
// Not every fighting building qualifies: kinds 6, 7, 15 and 16 answer false.
bool Warrior::isShowFightBuildingHpBar() const {
    int k = Kind(warriorData);
    return k >= 8 && k <= 14;
}
bool Warrior::isSkillCanAttack() const {
    int k = Kind(warriorData);
    return k != 8 && k != 9 && k != 10 && k != 16;
}

// ---- whole army ----

Soldier* Warrior::getHero() const {
    return hero;
}

// The commander is a unit outside soldierList, so it has to be paused on its own; Resume mirrors
// this.
void Warrior::Pause() {
    if (troops) troops->Pause();
    for (auto& u : soldierList) u->Pause();
}

void Warrior::Resume() {
    if (troops) troops->Resume();
    for (auto& u : soldierList) u->Resume();
}

// Reaches the model units, dead ones included, and leaves the commander as it is.
void Warrior::setAnimSpeed(float speed) {
    for (auto& u : soldierList) u->SetAnimSpeed(speed);
}

void Warrior::set_Selected(bool value) {
    for (auto& u : soldierList)
        if (!u->GetDeath()) u->set_Selected(value);
}

// ---- life ----

void Warrior::addReleaseSkill(std::shared_ptr<Unit> skill) {
    if (!skill) return;
    // Runs before the new skill joins the list, otherwise a skill with isCoexist 0 would cut
    // itself.
    breakReleaseSkillNotCoexist();
    releaseSkillList.push_back(std::move(skill));
}

namespace {
// isBreak is set before SetDeath, so whatever the change of state runs can already see that the
// skill was broken. The list is not touched, which lets the callers loop over it while cutting.
void CutShort(Skill* skill) {
    skill->isBreak = true;
    skill->SetDeath();
    Warrior::StopSkillAudio(skill);
}
}  // namespace

void Warrior::breakReleaseSkillNotCoexist() {
    for (auto& unit : releaseSkillList)
        if (auto* skill = dynamic_cast<Skill*>(unit.get()); skill && skill->skillInfo && skill->skillInfo->isCoexist == 0)
            CutShort(skill);
}

void Warrior::breakReleaseSkill() {
    for (auto& unit : releaseSkillList) {
        auto* skill = dynamic_cast<Skill*>(unit.get());
        // A unit that is not a Skill, or has no skill row, cannot be interrupted and keeps flying.
        if (!skill || !skill->skillInfo || skill->skillInfo->skillBreak != 1) continue;
        CutShort(skill);
        if (troops) troops->blockTargetAttack = false;
    }
    if (currentSkill && currentSkill->csvSkillInfo && currentSkill->csvSkillInfo->powerTime > 0) {
        // The event comes before the reset because it is given the raw pointer; the other way
        // round, listeners would get null.
        MessageDispatcher::Instance().FireReleaseSkill(1, this, currentSkill.get());
        currentSkill.reset();
    }
}

void Warrior::StopSkillAudio(Unit* unit) {
    auto* skill = dynamic_cast<Skill*>(unit);
    AudioManager* audio = AudioManager::get_Instance();
    if (!skill || !skill->skillInfo || !audio) return;
    audio->StopSkillAudio(skill->skillInfo->no, skill->GetTransform());
}

// ---- targets and skills ----

void Warrior::setTargetAttackWarrior(Warrior* warrior) {
    MessageDispatcher& hub = MessageDispatcher::Instance();
    if (warrior) {
        if (warriorData.isMain) {
            // The old marker goes off before the new one goes on, so choosing the same army again
            // leaves it selected.
            if (targetAttackWarrior && targetAttackWarrior->troops) targetAttackWarrior->troops->set_Selected(false);
            if (warrior->troops) warrior->troops->set_Selected(true);
            hub.FireUpdateAttackTarget(warrior);
        }
        targetAttackWarrior = warrior;
        return;
    }
    if (warriorData.isMain && targetAttackWarrior) {
        if (targetAttackWarrior->troops) targetAttackWarrior->troops->set_Selected(false);
        hub.FireUpdateAttackTarget(nullptr);
    }
    // Without a commander there is no counter-attack to respect, so the target is dropped.
    if (!troops || !troops->isCounterAttack) targetAttackWarrior = nullptr;
}

void Warrior::attackCurrentTarget() {
    if (troops) troops->isAttackCommand = true;
}

void Warrior::setCurrentSkill(int skillNo, bool powerEnd) {
    if (!warriorData.warriorSkillList) return;
    for (const auto& skill : *warriorData.warriorSkillList) {
        if (!skill || skill->skillNo != skillNo) continue;
        // Moves on instead of returning, so a later entry with the same number can still be
        // chosen. A skill without csvSkillInfo counts as not passive.
        if ((skill->csvSkillInfo && skill->csvSkillInfo->type == 2) || skill->disable || skill->isReleasing) continue;
        currentSkill = skill;
        if (troops) troops->isSkillPowerEnd = powerEnd;
        return;
    }
}

// Unlike setCurrentSkill, this ignores disable and isReleasing, and it leaves currentSkill alone.
void Warrior::setCurrentSkillInPvp(int skillNo) {
    if (!warriorData.warriorSkillList) return;
    for (const auto& skill : *warriorData.warriorSkillList) {
        if (!skill || skill->skillNo != skillNo) continue;
        if (skill->csvSkillInfo && skill->csvSkillInfo->type == 2) continue;
        currentPvpSkill = skill;
        return;
    }
}

bool Warrior::isSkillRepeat(int no) const {
    if (!warriorData.warriorSkillList) return false;
    // With a cd of 8 and a release at 100, the skill still repeats at 105 (8 > 5) and is ready at
    // 108 (8 > 8 fails).
    float now = engine::Time::time();
    for (const auto& skill : *warriorData.warriorSkillList)
        if (skill && skill->skillNo == no && skill->lastReleaseTime > 0 && skill->cd > now - skill->lastReleaseTime)
            return true;
    return false;
}

// A skill without csvSkillInfo counts as one that may not fly with others.
bool Warrior::isSkillReleasing() const {
    if (!warriorData.warriorSkillList) return false;
    for (const auto& skill : *warriorData.warriorSkillList)
        if (skill && skill->isReleasing && !(skill->csvSkillInfo && skill->csvSkillInfo->isCoexist == 1)) return true;
    return false;
}

void Warrior::controlSkills(uint8_t flag, bool disable) {
    MessageDispatcher& hub = MessageDispatcher::Instance();
    auto fire = [&](int32_t no) {
        if (disable) hub.FireDisableSkill(this, no);
        else hub.FireEnableSkill(this, no);
    };
    if ((flag == 1 || flag == 2) && warriorData.warriorSkillList) {
        FightMain* fight = FightMain::s_instance();
        for (const auto& skill : *warriorData.warriorSkillList) {
            if (!skill) continue;
            // Only an owner that is found and has a dead commander protects the skill; when no
            // owner is found, the skill is changed like the rest.
            Warrior* owner = fight ? fight->getBattleWarriors().getWarrior(skill->armyId, true) : nullptr;
            if (owner && owner->troops && owner->troops->GetDeath()) continue;
            if (skill->inBackStage) continue;
            skill->disable = disable;
            fire(skill->skillNo);
        }
    }
    // Automatic control holds back enabling as well as disabling. The normal attack has no stored
    // flag here, just the event with number 0.
    if ((flag == 0 || flag == 2) && !(troops && troops->get_Auto())) fire(0);
}

// ---- visibility of the units ----

void Warrior::setTranslucent(bool includeHero, bool on) {
    int shadowLayer = engine::LayerMask::NameToLayer("Shadow");
    for (auto& unit : soldierList) {
        if (unit->GetDeath()) continue;
        bool isHero = unit.get() == hero;
        if (isHero && !includeHero) continue;
        engine::GameObject* go = unit->GetGameObject();
        if (!go) continue;
        for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>(true)) {
            if (dynamic_cast<engine::TrailRenderer*>(r) || !r->sharedMaterial()) continue;
            if (!isHero) {
                r->set_sharedMaterial(on ? soldierTransparentMaterial : soldierOpaqueMaterial);
                continue;
            }
            engine::GameObject* owner = r->gameObject();
            // heroMaterialMap is null after the exit event. A hero renderer with no saved material
            // is skipped in both directions, since it could be made translucent but not restored.
            if (shadowLayer < 0 || owner->layer() != shadowLayer || !heroMaterialMap) continue;
            auto saved = heroMaterialMap->find(owner->GetInstanceID());
            if (saved == heroMaterialMap->end()) continue;
            if (on) {
                // material() gives the renderer an instance of its own, so other users of the same
                // shared material keep their look.
                auto own = r->material();
                own->set_shader(engine::Shader::Find("Velmoran/Texture/Texture_Alpha_Color_Intensity"));
                own->SetColor("_Color", engine::Color(1, 1, 1, 140.0f / 255.0f));
            } else if (saved->second) {
                // A copy: the next cloak changes the renderer's own material in place, and the
                // saved one must stay as it was for every later uncloak.
                r->set_material(std::make_shared<engine::Material>(*saved->second));
            }
        }
    }
}

void Warrior::tanslucenceAllSoldier(bool includeHero) {
    setTranslucent(includeHero, true);
}

void Warrior::showTanslucenceAllSoldier(bool includeHero) {
    setTranslucent(includeHero, false);
}

void Warrior::hideAllSoldier(bool includeHero) {
    for (auto& unit : soldierList) {
        if (unit->GetDeath() || (unit.get() == hero && !includeHero)) continue;
        unit->Hide(true);
    }
}

// Takes no hero flag: the hero model is shown again too, whether or not it was hidden.
void Warrior::showAllSoldier() {
    for (auto& unit : soldierList)
        if (!unit->GetDeath()) unit->Show();
}

void Warrior::tansposeSoldierIndex() {
    static constexpr int kCavalry[7] = {0, 5, 6, 4, 3, 1, 2};
    static constexpr int kOther[7] = {0, 2, 1, 4, 3, 6, 5};
    // Both tables swap in pairs, so a second call restores the order: cavalry slot 1 goes to 5,
    // and 5 goes back to 1.
    const int* table = warriorData.miliType == EMiliType::MT_QiBing ? kCavalry : kOther;
    for (auto& unit : soldierList) {
        int i = unit->getIndex();
        // Slot 0 and slots above 6 keep their index; the test also keeps the lookup inside the
        // seven entries.
        if (i >= 1 && i <= 6) unit->setIndex(table[i]);
    }
}

void Warrior::Update(float fDelta) {
    float now = engine::Time::time();
    // time jumps to now instead of advancing by 0.3, so a one-second frame causes one slow tick,
    // not three.
    if (now - time > 0.3f) {
        SkillService::autoReleasePassivitySkill(this);
        SkillService::releaseAISkill(this);
        BuffService::checkBuff(this);
        checkLiveTime();
        time = now;
    }
    // Set before the commander's update so that it works with this frame's value. With a cool-down
    // of 5 and a dash at 100, the flag holds up to and including 105.
    if (troops) troops->isQuickMoveCD = FightData::Instance().get_QuickMoveCDTime() >= now - lastQuickMoveTime;
    BuffService::triggerLastingEffect(this);
    TriggerService::Instance().trigger(this);
    // Comes before the unit updates, so hits that have landed are applied before the commander and
    // the soldiers act in this frame.
    calDefend();
    if (troops) {
        troops->Update(fDelta);
        troops->isSkillCanReleaseInPvp();
        troops->isCommonAttackCanReleaseInPvp();
    }
    for (size_t i = 0; i < soldierList.size(); ++i) soldierList[i]->Update(fDelta);
    for (size_t i = 0; i < releaseSkillList.size();) {
        // An update may add a skill and make the list reallocate, so the element is looked up
        // again by index. After an erase i stays, because the next skill has moved into its place.
        releaseSkillList[i]->Update(fDelta);
        if (releaseSkillList[i]->GetCurrentStateID() == StateID::SKILL_SID_DEATH)
            releaseSkillList.erase(releaseSkillList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void Warrior::checkLiveTime() {
    // A liveTime of 0 or less means no time limit. With createTime 50 and liveTime 20, the army
    // expires at the first slow tick after 70.
    if (liveTime <= 0 || !troops || troops->GetDeath()) return;
    if (engine::Time::time() - createTime <= liveTime) return;
    // Cleared first, so the expiry runs once even when a death skill keeps the commander alive.
    liveTime = 0;
    // A hook that is set replaces the service call instead of adding to it.
    bool kept = deathTriggerSkill ? deathTriggerSkill(this) : SkillService::deathTriggerSkill(this, true);
    if (!kept) troops->SetDeath();
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.FireWarriorDeath(this);
    if (!hub.m_kRefreshWarriorMapInfo.Empty()) hub.m_kRefreshWarriorMapInfo(this);
    removeEffectInTarget(this);
    PlayDeathAudio(this);
    for (auto& u : soldierList) u->SetDeath();
}

void Warrior::removeEffectInTarget(Warrior* target) {
    // Does nothing while the target's commander lives, so a caller has to mark it dead first.
    if (!target || !target->troops || !target->troops->GetDeath()) return;
    engine::Transform* t = target->troops->GetTransform();
    if (!t) return;
    for (AutoDistory* effect : t->GetComponentsInChildren<AutoDistory>(true)) effect->distoryTime = 0;
}

namespace {
// Searches the hero's hierarchy again on each call. No hero, or a hero without an object, gives an
// empty list, which both callers below treat as visible.
std::vector<FrameMeshAnimationCulling*> Cullings(const Soldier* hero) {
    engine::GameObject* go = hero ? hero->GetGameObject() : nullptr;
    return go ? go->GetComponentsInChildren<FrameMeshAnimationCulling>(true) : std::vector<FrameMeshAnimationCulling*>{};
}
}  // namespace

bool Warrior::isHpBarVisible() const {
    for (FrameMeshAnimationCulling* c : Cullings(hero))
        if (!c->get_isVisible()) return false;
    return true;
}

// With two of three components visible this answers true, while isHpBarVisible answers false. The
// empty list needs its own test here because the loop alone would end in false.
bool Warrior::isRendererVisible() const {
    auto all = Cullings(hero);
    if (all.empty()) return true;
    for (FrameMeshAnimationCulling* c : all)
        if (c->get_isVisible()) return true;
    return false;
}

void Warrior::PlayDeathAudio(Warrior* warrior) {
    AudioManager* audio = AudioManager::get_Instance();
    if (!audio || !warrior || !warrior->troops) return;
    audio->PlayWarriorEffectAudio(warrior, WarriorEffectAudioType_Death, warrior->troops->GetTransform(), 1, 1);
}

void Warrior::addNetWorkTransform(engine::GameObject* warriorGO) {
    if (!warriorGO) return;
    auto* sender = warriorGO->AddComponent<NetworkTransformSender>();
    sender->setWarrior(this);
    // Sending is switched on last, once the sender knows its army.
    sender->SetSendTransformState(true);
}

void Warrior::OnExitBattleHandler() {
    // The flag makes a second call harmless and tells the destructor that there is nothing left to
    // unsubscribe.
    if (exitSubscribed_) {
        MessageDispatcher::Instance().m_kExitBattle -=
            MessageDispatcher::ExitBattle(this, &Warrior::OnExitBattleHandler);
        exitSubscribed_ = false;
    }
    soldierOpaqueMaterial.reset();
    soldierTransparentMaterial.reset();
    // The pointer itself is reset, not just the contents, and setTranslucent tests it before
    // looking up a hero material.
    if (heroMaterialMap) {
        heroMaterialMap->clear();
        heroMaterialMap.reset();
    }
}

}  // namespace game
