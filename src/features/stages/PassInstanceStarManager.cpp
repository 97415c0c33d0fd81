/*
 * Turns a stage's star conditions into rows cloned from a template and keeps them current during a
 * fight. CreateRows hands each clone to InitInstanceStar, which looks up the widgets, writes the
 * starting state and sets isInitComplete. From then on Update calls ChargeInstanceStar in the
 * fighting state, which recounts the condition from the armies, the kill counters or the fight
 * clock and redraws text and bar. m_isReach, fixed at initialisation, says whether the star starts
 * as held; m_isQuitChargeCondition stops the tracking once the row is settled.
 */
#include "features/stages/PassInstanceStarManager.h"

#include <cmath>
#include <optional>
#include <string>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Soldier.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "ui/StringUtils.h"
#include "features/pve/DefendManager.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/AttackMutualTipsManager.h"
#include "features/stages/PassDetailPanel.h"
#include "features/stages/PassManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIWidget.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PassInstanceStarManager);

namespace {

constexpr const char* kHeld = "star_1";
constexpr const char* kLost = "star_2";
// For type 7, this Param selects the MT_JianTa buildings; other values select MT_BingYing.
constexpr int32_t kTowerParam = 4;

// Gives an empty Ref when the child is missing instead of failing, so HasWidgets can judge the
// whole row afterwards.
template <typename T>
engine::Ref<T> Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

// An army without a hero object counts as not dead, so a null here never costs or earns a star.
bool HeroDead(const Warrior* w) {
    const Soldier* hero = w ? w->getHero() : nullptr;
    return hero && hero->GetDeath();
}

}  // namespace

int32_t PassInstanceStarManager::CreateRows(engine::Transform* templateRow) {
    const PassInfo* pass = PassDetailPanel::passInfo;
    if (!templateRow || !pass) return 0;
    int32_t made = 0;
    const engine::Vector3 origin = templateRow->localPosition();
    // The made counter drives both the row's name and its offset, so a skipped condition leaves no
    // gap: the third row built sits 80 units below the template's position.
    for (const int32_t no : pass->starConditionList) {
        const InstanceStarInfo* info = XmlFile::Instance().GetInstanceStarInfo(no);
        if (!info) {
            Logger::LogError("InstanceStar.xml has not this no, no: " + std::to_string(no));
            continue;
        }
        engine::GameObject* row = engine::Instantiate(templateRow->gameObject(), templateRow->parent(), false);
        row->set_name("StarCondition" + std::to_string(made));
        row->transform()->set_localPosition(origin + engine::Vector3(0, -kRowSpacing * static_cast<float>(made), 0));
        // Activated explicitly, so a hidden template still yields visible rows.
        row->SetActive(true);
        row->AddComponent<PassInstanceStarManager>()->InitInstanceStar(info);
        ++made;
    }
    return made;
}

void PassInstanceStarManager::InitUI() {
    engine::Transform* root = transform();
    m_starIcon = Find<widgets::UISprite>(root, "star");
    m_descLabel = Find<widgets::UILabel>(root, "desc");
    m_numLabel = Find<widgets::UILabel>(root, "num");
    m_slider = Find<widgets::UISlider>(root, "Slider");
    engine::Transform* effect = root->Find("effect_ui_star_disappear");
    m_starDisappear = effect ? effect->gameObject() : nullptr;
    // Holds Update back until InitInstanceStar has run to its end, also when a row is initialised
    // again.
    isInitComplete = false;
}

bool PassInstanceStarManager::HasWidgets() const {
    return m_starIcon && m_descLabel && m_numLabel && m_slider && m_starDisappear;
}

// Needs m_slider to be set, which callers ensure through HasWidgets. The foreground is switched
// off at zero or below, so an empty bar shows no remnant of it.
void PassInstanceStarManager::SetBar(float value) {
    m_slider->set_value(value);
    if (widgets::UIWidget* fg = m_slider->foregroundWidget.get()) fg->gameObject()->SetActive(value > 0);
}

// Keeps the info pointer rather than a copy, so the table row must outlive this component. A null
// info leaves isInitComplete false and the row idle.
void PassInstanceStarManager::InitInstanceStar(const InstanceStarInfo* info) {
    InitUI();
    if (!HasWidgets()) {
        if (!loggedMissing) Logger::LogError("PassInstanceStarManager: the star row " + gameObject()->name() + " lacks a child");
        loggedMissing = true;
        m_isQuitChargeCondition = true;
        return;
    }
    if (!info) return;
    m_instanceStarInfo = info;
    m_descLabel->set_text(info->Name);
    m_type = info->Type;
    m_isReach = true;
    const int32_t param = info->Param;
    // Writes the text for the moment before anything has happened. Conditions on losses, time or
    // building health start as held; types 4, 5 and 9 must be earned and start with an empty bar.
    switch (m_type) {
        case 1: m_numLabel->set_text(""); break;
        case 3: m_numLabel->set_text(std::to_string(param) + "/" + std::to_string(param)); break;
        case 4:
        case 5:
            m_numLabel->set_text("0/" + std::to_string(param));
            m_isReach = false;
            break;
        case 6:
            // Param is in seconds and the formatter takes milliseconds: 90 becomes 90000. Widening
            // to 64 bits first keeps a large Param from overflowing the multiplication.
            m_numLabel->set_text(StringUtils::secondsToStr2(static_cast<int64_t>(param) * 1000));
            m_totoalTime = param;
            break;
        case 7: m_numLabel->set_text("100/" + std::to_string(info->Value)); break;
        case 9:
            m_numLabel->set_text("0/1");
            m_isReach = false;
            break;
        default: break;
    }
    m_starIcon->set_spriteName(m_isReach ? kHeld : kLost);
    SetBar(m_isReach ? 1.0f : 0.0f);
    // Conditions whose bar would divide by zero keep their text and are not tracked.
    if ((m_type >= 3 && m_type <= 6 && param == 0) || (m_type == 7 && info->Value == 100)) {
        Logger::LogWarning("PassInstanceStarManager: condition " + std::to_string(info->No) +
                           " cannot be tracked (Param " + std::to_string(param) + ", Value " + std::to_string(info->Value) + ")");
        m_isQuitChargeCondition = true;
    }
    isInitComplete = true;
}

// Tracking runs only in the fighting state, so battle states before and after it can't change a
// star. A settled row costs just these checks.
void PassInstanceStarManager::Update() {
    FightMain* root = FightMain::s_instance();
    if (!root || m_isQuitChargeCondition || !isInitComplete) return;
    if (root->getCurrentBattleState() != StateID::BT_SID_FIGHTING) return;
    ChargeInstanceStar();
}

// Recounts from current battle data on each call instead of accumulating events, so a skipped
// frame loses nothing. Each tracked type produces a bar value, and the shared code at the end
// draws it and decides the star; type 1 leaves through the default case untouched.
void PassInstanceStarManager::ChargeInstanceStar() {
    FightMain* root = FightMain::s_instance();
    if (!root || !m_instanceStarInfo || m_isQuitChargeCondition || !HasWidgets()) return;
    BattleWarriors& registry = root->getBattleWarriors();
    const int32_t param = m_instanceStarInfo->Param;
    float value = m_slider->value();
    switch (m_type) {
        // Counts dead heroes on the blue side, leaving out scryed armies and those whose armyId
        // starts with "NPC". With Param 3 and one hero dead the text is "2/3" and the bar about
        // 0.67; the third death brings it to 0.
        case 3: {
            int32_t dead = 0;
            for (const Warrior* w : registry.getBlueWarriorList())
                if (w && !w->isScryed && !w->getWarriorData().armyId.starts_with("NPC") && HeroDead(w)) ++dead;
            m_numLabel->set_text(std::to_string(param - dead) + "/" + std::to_string(param));
            value = static_cast<float>(param - dead) / static_cast<float>(param);
            break;
        }
        case 4:
        case 5: {
            // The main hero's streaks of three kills (4) or its hero kills (5) in the mutual attack.
            const int32_t count = m_type == 4 ? AttackMutualTipsManager::threeKillNum : AttackMutualTipsManager::myKillHeroCount;
            m_numLabel->set_text(std::to_string(count) + "/" + std::to_string(param));
            value = static_cast<float>(count) / static_cast<float>(param);
            break;
        }
        case 6: {
            // The limit of the fight type's own mode; other types keep the seconds last counted.
            const FightData& fight = FightData::Instance();
            std::optional<int32_t> limit;
            switch (fight.typeNumber()) {
                case 1:
                    if (const PassInfo* stage = PassManager::Instance().passInfo) limit = stage->endTime;
                    break;
                case 10: limit = DefendManager::Instance().totalTime; break;
                case 13: limit = AttackMutualManager::get_Instance().totalTime; break;
                default: break;
            }
            if (limit) {
                // The fight clock counts down, so limit minus clock is the time used. With a limit
                // of 300, a clock at 240 and Param 90, 60 seconds are used, 30 remain and the bar
                // stands at a third.
                const double used = static_cast<double>(*limit) - fight.get_Time();
                // Converting a double that doesn't fit an int32_t is undefined, so a non-finite or
                // huge value is dropped and the last m_useTime stays.
                if (std::isfinite(used) && std::fabs(used) < 1e9) m_useTime = static_cast<int32_t>(used);
            }
            m_numLabel->set_text(StringUtils::secondsToStr2(static_cast<int64_t>(m_totoalTime - m_useTime) * 1000));
            value = static_cast<float>(m_totoalTime - m_useTime) / static_cast<float>(param);
            break;
        }
        case 7: {
            const auto kind = param == kTowerParam ? EMiliType::MT_JianTa : EMiliType::MT_BingYing;
            // The weakest building is the one with the lowest absolute health, not the lowest
            // share of its maximum. If none of the kind is in the list, the row is left as it was.
            const Warrior* weakest = nullptr;
            for (const Warrior* w : registry.getBlueWarriorList())
                if (w && w->getWarriorData().miliType == kind && (!weakest || w->get_CurrHp() < weakest->get_CurrHp()))
                    weakest = w;
            if (!weakest) return;
            const float full = weakest->getWarriorData().hp;
            const float ratio = full > 0 ? weakest->get_CurrHp() / full : 0.0f;
            const float need = static_cast<float>(m_instanceStarInfo->Value) / 100.0f;
            const double shown = static_cast<double>(ratio) * 100.0;
            m_numLabel->set_text(std::to_string(std::isfinite(shown) ? static_cast<int64_t>(shown) : 0) + "/" +
                                 std::to_string(m_instanceStarInfo->Value));
            // Rescales the bar so that the required share is its empty end and full health its
            // full end. With Value 40 and 70 percent health left it is (0.7 - 0.4) / 0.6 = 0.5.
            // InitInstanceStar settles Value 100 beforehand, which keeps the divisor from being 0.
            value = (ratio - need) / (1.0f - need);
            // One hit can jump past the threshold: 35 percent left with Value 40 gives about
            // -0.08, which the exact test for 0 further down doesn't match. The loss is therefore
            // settled here, with the text pinned to the threshold.
            if (value <= 0) {
                m_numLabel->set_text(std::to_string(m_instanceStarInfo->Value) + "/" + std::to_string(m_instanceStarInfo->Value));
                m_starIcon->set_spriteName(kLost);
                m_isQuitChargeCondition = true;
            }
            break;
        }
        case 9: {
            int32_t killed = 0;
            // heroNo is text in the warrior data, so Param is converted once before the loop.
            const std::string target = std::to_string(param);
            for (const Warrior* w : registry.getRedWarriorList())
                if (w && w->getWarriorData().heroNo == target && HeroDead(w)) killed = 1;
            m_numLabel->set_text(std::to_string(killed) + "/1");
            value = static_cast<float>(killed);
            break;
        }
        default: return;
    }
    SetBar(value);
    // m_isReach tells the two directions apart: a full bar is the normal state of a held star and
    // an empty one that of a star still to be earned. Equality holds at the ends because a count
    // divided by itself is exactly 1 and a zero count exactly 0.
    if (value == 1.0f && !m_isReach) {
        m_starIcon->set_spriteName(kHeld);
        m_isQuitChargeCondition = true;
    } else if (value == 0.0f && m_isReach) {
        m_starDisappear->SetActive(true);
        m_starIcon->set_spriteName(kLost);
        m_isQuitChargeCondition = true;
    }
}

}  // namespace game
