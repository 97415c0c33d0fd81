// The battle panel's vice-hero heads and the skill-group switch: heads laid out in two rows by
// group, a tap on a head of the group not in use switches groups (in a real-time battle through
// the fight server), after which a 30-second count-down blocks further switches.
#include <algorithm>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "ui/StringUtils.h"
#include "battle/hud/FightPanel.h"
#include "battle/units/Warrior.h"
#include "model/HeroData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/fight/PVPMsgSender.h"
#include "net/records/HeroRecords.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector3;
using Listener = widgets::UIEventListener;

// Heads of group 3 sit this far below those of group 2, and switchSkillLogic moves the count-down
// label by the same amount so that it stays level with its row.
constexpr float kRowOffset = -130.0f;
constexpr float kSecondHeadX = 100.0f;
constexpr int kWideRow = 236;

// Yields null for a null object as well as for a path that finds nothing, so callers can pass
// _head.get() without testing it first.
GameObject* ChildOf(GameObject* go, std::string_view path) {
    engine::Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// An army without full HP shows an empty bar, not a bar of NaN.
float Ratio(float cur, float full) { return full > 0 ? cur / full : 0; }

// A skill icon from the table names a picture under "Skill/", nothing else.
bool SafeSkillIcon(const std::string& name) {
    // The name is appended to "Skill/", so one that climbs out of the folder, starts at a root or
    // holds a colon is refused. For example, "a/b" passes while "a/../b" does not.
    return !name.empty() && name.find("..") == std::string::npos && name.front() != '/' && name.front() != '\\' &&
           name.find(':') == std::string::npos;
}

}  // namespace

// ---- ViceWarriorInfoBar ----

FightPanel::ViceWarriorInfoBar::ViceWarriorInfoBar(GameObject* head, bool hole, uint8_t index) : _group(index) {
    // A bar built without a template has an empty _head, and its update methods then find no child
    // and do nothing.
    if (head == nullptr) return;
    // The copy gets the template's own parent, so the positions set below count from the same
    // origin for both rows. For example, the second head of group 3 lands at (100, -130, 0). A
    // group other than 2 or 3 gets no position here.
    _head = engine::Instantiate(head, head->transform()->parent());
    float x = hole ? kSecondHeadX : 0;
    if (index == 2) _head->transform()->set_localPosition(Vector3(x, 0, 0));
    if (index == 3) _head->transform()->set_localPosition(Vector3(x, kRowOffset, 0));
    _head->transform()->set_localScale(Vector3::one);
    _head->SetActive(true);
}

widgets::UISlider* FightPanel::ViceWarriorInfoBar::Slider(std::string_view child) const {
    GameObject* go = ChildOf(_head.get(), child);
    return go ? go->GetComponent<widgets::UISlider>() : nullptr;
}

void FightPanel::ViceWarriorInfoBar::UpdateHeadPic(const std::string& textureName) {
    GameObject* go = ChildOf(_head.get(), "head");
    auto* pic = go ? go->GetComponent<widgets::UITexture>() : nullptr;
    if (pic) pic->set_mainTexture(ResourcesManager::get_Instance().GetHeroHeadTexture(textureName));
}

void FightPanel::ViceWarriorInfoBar::UpdateHeroColor(int32_t quality) {
    GameObject* go = ChildOf(_head.get(), "color");
    if (auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr) s->set_spriteName("gridBg_" + std::to_string(quality));
}

// Despite its name, percent is a fraction: callers pass 1 for a full bar, or the result of a
// division such as Ratio.
void FightPanel::ViceWarriorInfoBar::UpdateHpBar(float percent) {
    if (auto* s = Slider("HpBar")) s->set_value(percent);
}

void FightPanel::ViceWarriorInfoBar::UpdateSoldierHpBar(float percent) {
    if (auto* s = Slider("SoldierHpBar")) s->set_value(percent);
}

// Fills the cover over the head, from 0 for none to 1 for full. The group switch and the revival
// count-down both write this one sprite, so the last writer wins.
void FightPanel::ViceWarriorInfoBar::UpdateCDTime(float percent) {
    GameObject* go = ChildOf(_head.get(), "time");
    if (auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr) s->set_fillAmount(percent);
}

float FightPanel::ViceWarriorInfoBar::cover() const {
    GameObject* go = ChildOf(_head.get(), "time");
    auto* s = go ? go->GetComponent<widgets::UISprite>() : nullptr;
    return s ? s->fillAmount() : 0;
}

// Can run more than once for one death, since showHpTips calls it on a hit that leaves no HP and
// warriorDeath calls it too. IsDeath also makes OnSwitchHeroHandler ignore taps on this head.
void FightPanel::ViceWarriorInfoBar::Death() {
    IsDeath = true;
    GameObject* go = ChildOf(_head.get(), "head");
    setDisableShader(go ? go->GetComponent<widgets::UITexture>() : nullptr);
    if (GameObject* fg = ChildOf(_head.get(), "HpBar/Foreground")) fg->SetActive(false);
}

void FightPanel::ViceWarriorInfoBar::Revive() {
    IsDeath = false;
    GameObject* go = ChildOf(_head.get(), "head");
    if (auto* pic = go ? go->GetComponent<widgets::UITexture>() : nullptr) {
        setEnableShader(pic);
        pic->set_enabled(false);  // redrawn with its new shader
        pic->set_enabled(true);
    }
    if (GameObject* fg = ChildOf(_head.get(), "HpBar/Foreground")) fg->SetActive(true);
    // Both bars go to full without reading the army's HP; the next showHpTips for this army writes
    // the real ratios.
    UpdateHpBar(1);
    UpdateSoldierHpBar(1);
}

void FightPanel::ViceWarriorInfoBar::showSkillEffect(const std::string& skillIcon) {
    if (!_head || !SafeSkillIcon(skillIcon)) return;
    // The icon and the effect are both fetched before anything is instantiated, so a missing one
    // leaves no half-built frame on the head.
    std::shared_ptr<engine::Texture2D> icon = ResourcesManager::get_Instance().LoadUITexture("Skill/" + skillIcon);
    if (!icon) return;
    GameObject* effect = ResourcesManager::get_Instance().GetUIEffect("effect_ui_jinengkuang-1");
    if (effect == nullptr) return;
    GameObject* frame = engine::Instantiate(effect, _head->transform());
    frame->transform()->set_localPosition(Vector3::zero);
    frame->transform()->set_localScale(Vector3::one);
    GameObject* iconGo = ChildOf(frame, "icon");
    engine::Renderer* r = iconGo ? iconGo->GetComponent<engine::Renderer>() : nullptr;
    if (r && r->material()) r->material()->set_mainTexture(icon);
}

void FightPanel::ViceWarriorInfoBar::clean() { _head = nullptr; }

// ---- panel ----

const FightPanel::ViceWarriorInfoBar* FightPanel::GetViceHead(const Warrior* warrior) const {
    // Compares addresses only and does not read the army, so a pointer without an entry, null
    // included, simply gives null.
    for (const auto& [w, head] : viceWarriorInfoBarMap)
        if (w == warrior) return head.get();
    return nullptr;
}

FightPanel::ViceWarriorInfoBar* FightPanel::FindHead(const Warrior* warrior) {
    // Casting const away is sound here because this method is not const itself and the map holds
    // heads that can be changed.
    return const_cast<ViceWarriorInfoBar*>(GetViceHead(warrior));
}

void FightPanel::setRowEmphasis(uint8_t group) {
    // The row in use is drawn over the other.
    bool three = group != 2;
    if (ViceHeadBk1) {
        ViceHeadBk1->set_spriteName(three ? "318 (5)" : "318 (6)");
        ViceHeadBk1->set_depth(three ? 10 : -1);
    }
    if (ViceHeadBk2) {
        ViceHeadBk2->set_spriteName(three ? "318 (6)" : "318 (5)");
        ViceHeadBk2->set_depth(three ? -1 : 10);
    }
}

// Shared by createViceHead and createFightHeroHeads. It places the head, counts it in its group,
// shows the row's background and hooks up the tap; the caller fills in the picture and bars and
// stores the head. Returns null when the template can't be found.
std::unique_ptr<FightPanel::ViceWarriorInfoBar> FightPanel::makeViceHead(uint8_t g) {
    if (!viceHeadTemplate) viceHeadTemplate = Child("AnchorTopLeft/ViceHeads/ViceHead");
    if (!viceHeadTemplate) return nullptr;
    auto count = std::find_if(viceWarriorHoleMap.begin(), viceWarriorHoleMap.end(),
                              [g](const auto& e) { return e.first == g; });
    bool second = count != viceWarriorHoleMap.end();
    int heads = 1;
    if (second) {
        // The first head of a group finds no entry, so heads stays 1 and x is 0. The next one
        // raises the count to 2, moves to x 100 and widens the background to 236.
        heads = ++count->second;
    } else {
        // Appending may invalidate the iterator count, so the code below relies on heads and
        // second only.
        viceWarriorHoleMap.emplace_back(g, 1);
    }
    auto head = std::make_unique<ViceWarriorInfoBar>(viceHeadTemplate, second, g);
    head->UpdateHeroGroup(g);
    widgets::UISprite* bk = g == 2 ? ViceHeadBk1.get() : (g == 3 ? ViceHeadBk2.get() : nullptr);
    if (bk) {
        bk->gameObject()->SetActive(true);
        if (heads == 2) bk->set_width(kWideRow);
    }
    if (GameObject* go = head->Head())
        Listener::Get(go)->onClick += Listener::VoidDelegate::Handler(this, &FightPanel::OnSwitchHeroHandler);
    return head;
}

void FightPanel::createViceHead(Warrior* warrior) {
    if (!viceHeadTemplate) viceHeadTemplate = Child("AnchorTopLeft/ViceHeads/ViceHead");
    if (!viceHeadTemplate) return;
    const WarriorData& d = warrior->getWarriorData();
    uint8_t g = d.group;
    // An army of group 2 makes that group the one in use as soon as its head is created. Without
    // such an army currentGroup keeps the value it had.
    if (g == 2) {
        currentGroup = 2;
        setRowEmphasis(2);
    }
    auto head = makeViceHead(g);
    if (!head) return;
    head->UpdateHeadPic(d.heroHead);
    head->UpdateHeroColor(d.heroQuality);
    head->UpdateHpBar(Ratio(warrior->get_CurrHp(), d.hp));
    head->UpdateSoldierHpBar(Ratio(warrior->get_CurrSoldierHp(), d.soldierHp));
    viceWarriorInfoBarMap.emplace_back(warrior, std::move(head));
}

void FightPanel::createFightHeroHeads() {
    // Deploy positions 2 and 3 form group 2, 4 and 5 group 3; the group in use stays as it is.
    for (const auto& hero : HeroData::Instance().GetFightHeros()) {
        const HeroInfoRe* info = hero ? hero->getHeroInfo().get() : nullptr;
        if (info == nullptr) continue;
        int16_t status = info->getDeployStatus();
        // For example, status 3 gives group 2 and status 5 gives group 3; status 1 gives 0 and the
        // hero gets no head.
        uint8_t g = (status == 2 || status == 3) ? 2 : ((status == 4 || status == 5) ? 3 : 0);
        if (g == 0) continue;
        auto head = makeViceHead(g);
        // Ends the whole loop, because makeViceHead fails only for want of the template, which the
        // remaining heroes would lack as well.
        if (!head) return;
        if (const HeroInfo* row = XmlFile::Instance().GetHeroInfo(info->getHeroNo())) {
            head->UpdateHeadPic(row->Icon);
        } else {
            // The head still switches its group; it only lacks its picture.
            engine::Debug::LogError("Fight hero head without a hero row, heroNo: " + std::to_string(info->getHeroNo()));
        }
        // No army stands behind these heads, so colour and bars get fixed values. They go into
        // viceInfoBarList, which FindHead does not search, so hits and revivals don't reach them
        // through it.
        head->UpdateHeroColor(1);
        head->UpdateHpBar(1);
        head->UpdateSoldierHpBar(1);
        viceInfoBarList.push_back(std::move(head));
    }
}

// Fight type 14 takes its heads from the hero list, other types from the army map. The pointers
// are borrowed, so use them at once and don't keep them.
std::vector<FightPanel::ViceWarriorInfoBar*> FightPanel::switchHeads() {
    std::vector<ViceWarriorInfoBar*> heads;
    if (static_cast<int>(FightData::Instance().get_type()) == 14) {
        for (auto& head : viceInfoBarList) heads.push_back(head.get());
    } else {
        for (auto& [w, head] : viceWarriorInfoBarMap) heads.push_back(head.get());
    }
    return heads;
}

void FightPanel::OnSwitchHeroHandler(GameObject* go) {
    const ViceWarriorInfoBar* tapped = nullptr;
    for (ViceWarriorInfoBar* head : switchHeads())
        if (go && head->Head() == go) tapped = head;
    if (tapped == nullptr || tapped->IsDeath) return;  // a tap on nothing known counts as a dead head
    uint8_t g = tapped->Group();
    // Taps are dropped for the group already in use and while the count-down started by
    // switchSkillLogic is running.
    if (g == currentGroup || !isCountDownOver) return;
    FightMain* root = FightMain::s_instance();
    BattleState kind = root ? root->getBattleWarriors().GetBattleState() : BattleState::None;
    if (kind == BattleState::PVE) {
        // Must be set before the call, since switchSkillLogic reads currentGroup to decide which
        // heads to cover. In PVP it stays unchanged here until the server has answered.
        currentGroup = g;
        switchSkillLogic();
    } else if (kind == BattleState::PVP) {
        PVPMsgSender::SwitchSkillGroupReq();  // the server answers with the switch event
    }
}

void FightPanel::switchSkillLogic() {
    std::vector<ViceWarriorInfoBar*> others;
    for (ViceWarriorInfoBar* head : switchHeads()) {
        if (head->Group() == currentGroup) {
            head->UpdateCDTime(0);
        } else {
            head->UpdateCDTime(1);
            others.push_back(head);
            // Set only if some head lies outside the group in use; switchRockonStep sets it back
            // to true when the seconds run out.
            isCountDownOver = false;
        }
    }
    if (FightMain* root = FightMain::s_instance()) root->StartUsingHelperSkill(currentGroup);
    cdTime = engine::Time::time();
    setRowEmphasis(currentGroup);
    if (!others.empty() && countDownTimeLabel) {
        float y = others.front()->Head() && others.front()->Head()->transform()->parent()
                      ? others.front()->Head()->transform()->parent()->localPosition().y
                      : 0;
        uint8_t other = currentGroup == 3 ? 2 : 3;
        auto count = std::find_if(viceWarriorHoleMap.begin(), viceWarriorHoleMap.end(),
                                  [other](const auto& e) { return e.first == other; });
        if (count != viceWarriorHoleMap.end()) {
            // The label goes beside the row not in use, to the right of its heads: one head gives
            // x 80, two give 120. With group 3 in use it takes the y of the heads' parent,
            // otherwise 130 below that.
            float x = 40.0f * static_cast<float>(count->second) + 40.0f;
            countDownTimeLabel->transform()->set_localPosition(Vector3(x, currentGroup == 3 ? y : y + kRowOffset, 0));
        }
    }
    if (countDownTimeLabel) {
        countDownTimeLabel->set_text(std::to_string(static_cast<int>(SWITCH_CD_TIME)));
        countDownTimeLabel->gameObject()->SetActive(true);
    }
    switchTime_ = static_cast<int>(SWITCH_CD_TIME);
}

// Takes off at most one second per call, however long the frame was.
void FightPanel::switchRockonStep() {
    if (isCountDownOver || switchTime_ <= 0) return;
    if (engine::Time::time() - cdTime < 1.0f) return;
    --switchTime_;
    // The next second counts from now, not from when the last one was due, so any overrun of a
    // frame is not carried over.
    cdTime = engine::Time::time();
    if (countDownTimeLabel) countDownTimeLabel->set_text(std::to_string(switchTime_));
    if (switchTime_ == 0) {
        isCountDownOver = true;
        if (countDownTimeLabel) countDownTimeLabel->gameObject()->SetActive(false);
    }
}

void FightPanel::OnBeginCountDownReviveTime(Warrior* warrior, int32_t reviveNeedTime) {
    int type = static_cast<int>(FightData::Instance().get_type());
    if (type != 11 && type != 13 && type != 14) return;
    ReviveCountDown c;
    c.warrior = warrior;
    c.total = c.time = reviveNeedTime;
    c.lastTick = engine::Time::time();
    FightMain* root = FightMain::s_instance();
    // Only the selected army's count-down gets a label. The label also marks the entry that opened
    // revivePanel, so other armies' count-downs neither write to the panel nor close it.
    if (warrior && root && warrior == root->getBattleWarriors().get_SelectedWarrior() && revivePanel) {
        revivePanel->SetActive(true);
        c.label = Label("AnchorCenter/RevivePanel/Value");
    }
    if (c.label) c.label->set_text(StringUtils::convertTime(c.time, false));
    // A count-down of less than a second has nothing to count: it ends at once.
    if (c.time < 1) {
        if (c.label && revivePanel) revivePanel->SetActive(false);
        return;
    }
    // Here time is at least 1, so reviveRockonStep never divides by a total of zero.
    revives_.push_back(c);
}

// Only runs the display: it does not revive the army, which is up to warriorRevive.
void FightPanel::reviveRockonStep() {
    float now = engine::Time::time();
    for (size_t i = 0; i < revives_.size();) {
        ReviveCountDown& c = revives_[i];
        if (now - c.lastTick >= 1.0f) {
            c.lastTick = now;
            --c.time;
            if (c.label) c.label->set_text(StringUtils::convertTime(c.time, false));
            // With a total of 10, the cover stands at 0.7 after three ticks and reaches 0 on the
            // last, just before the entry is removed.
            if (ViceWarriorInfoBar* head = FindHead(c.warrior))
                head->UpdateCDTime(static_cast<float>(c.time) / static_cast<float>(c.total));
        }
        if (c.time <= 0) {
            if (c.label && revivePanel) revivePanel->SetActive(false);
            // Erasing moves the next entry to index i, so the loop goes on without advancing. The
            // reference c no longer names this entry afterwards, which is why the panel is closed
            // first.
            revives_.erase(revives_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

}  // namespace game
