/*
 * Shows the battle's map picture with one pooled dot per warrior and slides the picture so that
 * the selected warrior's spot lies at the origin. Awake sets up the picture and listens for
 * messages only if there is one. InitWarriorsMapInfo then builds the dot pools and sets
 * pointsReady_, and until that is done UpdateSpecifyWarrior draws nothing. Each refresh moves the
 * map before the dots, because a dot's place is computed from the map's current offset. pointMap
 * holds the dot each warrior has at the moment.
 */
#include "battle/hud/MiniMapPanel.h"

#include <algorithm>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourcesManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniMapPanel);

using engine::GameObject;
using engine::Vector3;

namespace {

GameObject* ChildOf(engine::Transform* t, std::string_view path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject() : nullptr;
}

// A warrior without troops counts as dead, and so gets no new dot and loses the one it has.
bool Living(const Warrior* w) { return w && w->getTroops() && !w->getTroops()->GetDeath(); }

int FightType() { return static_cast<int>(FightData::Instance().get_type()); }

bool NoDot(EMiliType t) {
    switch (t) {
        case EMiliType::MT_Building:
        case EMiliType::MT_BingYing:
        case EMiliType::MT_Quanshui:
        case EMiliType::MT_ZhaLan:
        case EMiliType::MT_JiSuiWu:
        case EMiliType::MT_Baoxiang: return true;
        default: return false;
    }
}

}  // namespace

// Pairs of a piece of the scene name and the name of its map picture. The match is case-sensitive
// and the first pair that fits wins, so a key contained in another would have to stand after it.
const std::vector<std::pair<std::string, std::string>>& MiniMapPanel::MapNames() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"HuLaoGuan", "huLaoGuang"},         {"luoyangcheng", "luoYangCheng"},
        {"duigong", "duiGong"},              {"Tongyong", "tongYong"},
        {"lianbingchang", "lianBingChang"},  {"heliuxianjing", "heLiuXianJing"},
        {"fangshou", "fangShou"},            {"jingjichang", "jingJiChang"},
        {"chuanzhan", "chuanZhan"},          {"HuoDong_Guowuguan", "guoWuGuang"},
        {"HuoDong_Wzyhkm", "wuZhangYuan"},
    };
    return names;
}

// A scene name containing "duigong" gives "duiGong". With no match the result is empty, which Init
// takes as no map.
std::string MiniMapPanel::MapNameFor(const std::string& sceneName) {
    for (const auto& [key, texture] : MapNames())
        if (sceneName.find(key) != std::string::npos) return texture;
    return {};
}

bool MiniMapPanel::IsFangshou() const {
    return engine::SceneManager::GetActiveScene().name.find("fangshou") != std::string::npos;
}

void MiniMapPanel::Awake() {
    Init();
    if (!map_) return;  // no picture for this battle: the map stays as it is
    MessageDispatcher& d = MessageDispatcher::Instance();
    d.m_kWarriorsMapInfo += MessageDispatcher::warriorsMapInfo(this, &MiniMapPanel::InitWarriorsMapInfo);
    d.m_kRefreshWarriorMapInfo += MessageDispatcher::refreshWarriorMapInfo(this, &MiniMapPanel::UpdateSpecifyWarrior);
    // Remembered so that OnDestroy removes the handlers only if they were added.
    listening_ = true;
}

void MiniMapPanel::Init() {
    pointMap.clear();
    GameObject* tex = ChildOf(transform(), "Direction/Texture");
    auto* widget = tex ? tex->GetComponent<widgets::UITexture>() : nullptr;
    std::string name = MapNameFor(engine::SceneManager::GetActiveScene().name);
    auto picture = name.empty() ? nullptr : ResourcesManager::get_Instance().GetSmallMap(name);
    // map_ is assigned only past this check, so a set map_ means that both widget and picture were
    // found; ready() and the other methods rely on that.
    if (!picture || widget == nullptr) {
        // No map for this battle: its frame stays empty, so it is not shown either.
        if (GameObject* frame = ChildOf(transform(), "Frame")) frame->SetActive(false);
        return;
    }
    map_ = widget;
    map_->set_mainTexture(std::shared_ptr<engine::Texture>(picture));
    map_->set_width(picture->width());
    map_->set_height(picture->height());
    mapPos = Vector3::zero;
    // These children are the templates the dots are copied from. One that is missing leaves its
    // kind of warrior without dots.
    mainHeroPoint = ChildOf(transform(), "Direction/Points/me");
    bossPoint = ChildOf(transform(), "Direction/Points/boss");
    myOtherPoint = ChildOf(transform(), "Direction/Points/green");
    bossOtherPoint = ChildOf(transform(), "Direction/Points/smallRed");
    pointParent = ChildOf(transform(), "Direction/Points");
    direction = ChildOf(transform(), "Direction");
}

void MiniMapPanel::OnDestroy() {
    pointMap.clear();
    smallRedPool = bigRedPool = yellowPool = greenPool = nullptr;
    if (!listening_) return;
    listening_ = false;
    MessageDispatcher& d = MessageDispatcher::Instance();
    d.m_kWarriorsMapInfo -= MessageDispatcher::warriorsMapInfo(this, &MiniMapPanel::InitWarriorsMapInfo);
    d.m_kRefreshWarriorMapInfo -= MessageDispatcher::refreshWarriorMapInfo(this, &MiniMapPanel::UpdateSpecifyWarrior);
}

bool MiniMapPanel::ready() const { return map_.get() != nullptr; }

GameObject* MiniMapPanel::dotOf(const Warrior* w) const {
    auto it = pointMap.find(w);
    return it == pointMap.end() ? nullptr : it->second.get();
}

void MiniMapPanel::InitWarriorsMapInfo() {
    FightMain* root = FightMain::s_instance();
    if (!map_ || root == nullptr) return;
    BattleWarriors& reg = root->getBattleWarriors();
    m_player = reg.get_SelectedWarrior();
    // Side, pools and dots all depend on the selected warrior, so without one nothing is set up
    // and pointsReady_ is not set here.
    if (m_player == nullptr) return;
    mySide = m_player->getWarriorData().side;
    if (IsFangshou()) {
        Vector3 p = transform()->localPosition();
        transform()->set_localPosition(Vector3(p.x - 140, p.y, p.z));
    }
    struct Pool {
        engine::Ref<GameObject>* tmpl;
        const char* name;
        engine::Ref<kits::SpawnPool>* pool;
        int preload;
    } pools[] = {{&mainHeroPoint, "YellowPoint", &yellowPool, 3},
                 {&myOtherPoint, "GreenPoint", &greenPool, 6},
                 {&bossPoint, "BigRedPoint", &bigRedPool, 3},
                 {&bossOtherPoint, "SmallRedPoint", &smallRedPool, 10}};
    for (Pool& p : pools) {
        if (!*p.tmpl) continue;
        kits::SpawnPool* pool = FightPanel::CreatePool((*p.tmpl)->transform(), p.name, p.preload);
        *p.pool = pool;
        if (pool) pool->transform()->set_localRotation(engine::Quaternion::identity);
    }
    // Must be set before the calls below, which would otherwise return at once.
    pointsReady_ = true;
    UpdateSpecifyWarrior(m_player);
    // The loops run over copies, so a change to the registry's lists during a refresh does not
    // disturb them.
    for (Warrior* w : std::vector<Warrior*>(reg.getRedWarriorList())) UpdateSpecifyWarrior(w);
    for (Warrior* w : std::vector<Warrior*>(reg.getBlueWarriorList())) UpdateSpecifyWarrior(w);

    float angle = m_player->getWarriorData().spawnRotation.eulerAngles().y;
    int type = FightType();
    // For these fight types the turn comes from the dots instead of the spawn rotation. The first
    // enemy that has a dot is compared with the selected warrior's: from 0, an enemy at x 35 gives
    // 90 degrees and one at -35 gives -90; equal x gives 90. This needs the dots placed by the
    // refreshes above.
    if (type == 9 || type == 2 || type == 17 || type == 16) {
        if (GameObject* me = dotOf(m_player)) initYellowPos = me->transform()->localPosition();
        const auto& enemies = mySide == ESide::SIDE_Red ? reg.getBlueWarriorList() : reg.getRedWarriorList();
        for (Warrior* e : enemies)
            if (GameObject* dot = dotOf(e)) {
                initRedPos = dot->transform()->localPosition();
                break;
            }
        angle = initRedPos.x >= initYellowPos.x ? 90.0f : -90.0f;
    }
    Vector3 own = transform()->localEulerAngles();
    // Only z is turned. Picture and dots both lie under this object, so they turn together and
    // keep their places relative to each other.
    if (direction) direction->transform()->set_localEulerAngles(Vector3(own.x, own.y, angle));
}

void MiniMapPanel::UpdateSpecifyWarrior(Warrior* w) {
    FightMain* root = FightMain::s_instance();
    if (w == nullptr || !pointsReady_ || !map_ || m_player == nullptr || root == nullptr ||
        root->getBattleCameraManager() == nullptr)
        return;
    // A panel kept open into the next battle still names the last battle's army until the new
    // one's armies are known: nothing is drawn for that army, which is gone.
    const auto& armies = root->getBattleWarriors().GetWarriorList();
    // m_player is only compared here, not read, so this test has to stay ahead of
    // UpdateMapPositions, which reads it.
    if (std::find(armies.begin(), armies.end(), m_player) == armies.end()) return;
    const WarriorData& d = w->getWarriorData();
    // A dead main warrior's dot is hidden but stays in pointMap, and the map stays where it is. If
    // the warrior lives again, HandleOneWarriorPos shows the same dot. Other warriors' dots go
    // back to their pool on death.
    if (d.isMain && !Living(w)) {
        if (GameObject* dot = dotOf(w); dot && dot->activeSelf()) dot->SetActive(false);
        return;
    }
    UpdateMapPositions();
    if (NoDot(d.miliType)) return;
    if (!d.isMain) {
        HandleOneWarriorPos(w);
        return;
    }
    Troops* hero = w->getTroops();
    int type = FightType();
    // A main warrior moved neither by joystick nor by Auto needs just its own dot redone, except
    // in fight types 9 and 17.
    if (hero && !hero->isJoystickMove && !hero->Auto && type != 9 && type != 17) {
        HandleOneWarriorPos(w);
        return;
    }
    BattleWarriors& reg = root->getBattleWarriors();
    const auto& mine = reg.getWarriorList(mySide);
    const auto& other = mySide == ESide::SIDE_Red ? reg.getBlueWarriorList() : reg.getRedWarriorList();
    // Every dot was placed with the map offset of its last refresh. Now that the map has moved,
    // the others must be placed again or they would drift against the picture.
    RefeshTotalStaticThings(std::vector<Warrior*>(mine), std::vector<Warrior*>(other));
    HandleOneWarriorPos(w);
}

void MiniMapPanel::UpdateMapPositions() {
    Troops* hero = m_player ? m_player->getTroops() : nullptr;
    if (hero == nullptr || !map_) return;
    Vector3 p = hero->GetPos();
    // The picture moves opposite to the warrior, and world z becomes map y: a warrior at x 30, z
    // -12 puts the picture at (-30, 12). One world unit is one map unit.
    mapPos = Vector3(-p.x, -p.z, mapPos.z);
    map_->transform()->set_localPosition(mapPos);
}

void MiniMapPanel::RefeshTotalStaticThings(const std::vector<Warrior*>& myWarriors,
                                           const std::vector<Warrior*>& otherWarriors) {
    for (Warrior* w : otherWarriors) HandleOneWarriorPos(w);
    RefreshMyStaticThings(myWarriors);
}

// Redoes only some types of the own side: 1 to 5, 8 and 12, and in a "fangshou" scene 6 and 7 as
// well. Own warriors of other types wait for their own refresh.
void MiniMapPanel::RefreshMyStaticThings(const std::vector<Warrior*>& warriors) {
    const bool fangshou = IsFangshou();
    for (Warrior* w : warriors) {
        int t = static_cast<int>(w->getWarriorData().miliType);
        bool placed = (t >= 1 && t <= 5) || t == 8 || t == 12;
        if (placed || (fangshou && t >= 1 && t <= 7)) HandleOneWarriorPos(w);
    }
}

// Covers a dot's whole life: taken from a pool when a living warrior has none, moved on each call,
// and given back at death. A dead warrior without a dot is passed over.
void MiniMapPanel::HandleOneWarriorPos(Warrior* w) {
    if (w == nullptr) return;
    GameObject* dot = dotOf(w);
    if (dot == nullptr && Living(w)) {
        dot = GetOnePoint(w);
        if (dot) {
            dot->transform()->set_localScale(Vector3::one);
            dot->SetActive(true);
            pointMap[w] = dot;
        }
    }
    if (dot == nullptr) return;
    if (!Living(w)) {
        dot->SetActive(false);
        RecyclePointFromBattle(dot);
        // Without this, pointMap would still lead to a dot that the pool may since have given to
        // another warrior.
        pointMap.erase(w);
        return;
    }
    Troops* hero = w->getTroops();
    // A cloaked warrior keeps its dot, which is hidden yet still moved, so it reappears in the
    // right place.
    dot->SetActive(!hero->IsCloaking);
    Vector3 p = hero->GetPos();
    Vector3 m = map_->transform()->localPosition();
    // With the map at (-30, 12), a warrior at x 50, z 8 gets its dot at (20, 20), and the selected
    // one at x 30, z -12 gets (0, 0).
    dot->transform()->set_localPosition(Vector3(p.x + m.x, p.z + m.y, 0));
}

// The first matching case wins: main is yellow, then a boss of either side or a controlled enemy
// is big red, then the own side is green, and the rest are small red. Pool and template are chosen
// as a pair, which RecyclePointFromBattle must match.
GameObject* MiniMapPanel::GetOnePoint(Warrior* w) {
    if (mySide == ESide::SIDE_None) return nullptr;
    const WarriorData& d = w->getWarriorData();
    kits::SpawnPool* pool = nullptr;
    GameObject* tmpl = nullptr;
    if (d.isMain) pool = yellowPool.get(), tmpl = mainHeroPoint.get();
    else if (d.isBoss || (d.isUnderControl && d.side != mySide)) pool = bigRedPool.get(), tmpl = bossPoint.get();
    else if (d.side == mySide) pool = greenPool.get(), tmpl = myOtherPoint.get();
    else pool = smallRedPool.get(), tmpl = bossOtherPoint.get();
    if (pool == nullptr || tmpl == nullptr) return nullptr;
    engine::Transform* t = pool->Spawn(tmpl->transform());
    return t ? t->gameObject() : nullptr;
}

// The dot does not record its pool, so the pool is found by looking for a template's name inside
// the dot's name. A spawned copy's name must therefore contain its template's name. With no match
// the dot is not given back and just stays hidden.
void MiniMapPanel::RecyclePointFromBattle(GameObject* point) {
    const std::string& n = point->name();
    auto has = [&](const engine::Ref<GameObject>& tmpl) { return tmpl && n.find(tmpl->name()) != std::string::npos; };
    kits::SpawnPool* pool = has(mainHeroPoint) ? yellowPool.get()
                            : has(myOtherPoint) ? greenPool.get()
                            : has(bossPoint)    ? bigRedPool.get()
                            : has(bossOtherPoint) ? smallRedPool.get()
                                                  : nullptr;
    if (pool) pool->Despawn(point->transform());
}

}  // namespace game
