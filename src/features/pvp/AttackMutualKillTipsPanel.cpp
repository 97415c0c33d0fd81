/*
 * Plays queued kill tips one after another on a single banner. AddKillTip finds or opens the panel
 * and queues the tip, and Update takes the queue forward: it waits while a tip is on show, starts
 * the next through ShowNext, or closes the panel once nothing is left. ShowNext always goes
 * through Clear, which binds the widgets on first use and wipes what the previous tip left behind.
 */
#include "features/pvp/AttackMutualKillTipsPanel.h"

#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualKillTipsPanel);

namespace {

// Used to find, open and close the panel, so the three calls have to agree on it.
constexpr const char* kPanelName = "AttackMutualKillTipsPanel";

// Returns the component T at the path, or nullptr when the object or the component is absent. root
// itself must not be null.
template <class T>
T* Part(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetActive(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

// The caption key of an achievement kind; nullptr for the kinds without one.
const char* CaptionKey(uint8_t flag) {
    switch (flag) {
        case 2: return "warrior_get_first_blood";
        case 3: return "warrior_kill_sequential";
        case 4: return "warrior_kill_name";
        default: return nullptr;
    }
}

// Hides the plate for an empty name, leaving the old label text untouched because it is out of
// sight.
void ShowPlate(engine::GameObject* plate, widgets::UILabel* label, const std::string& name) {
    if (!plate) return;
    plate->SetActive(!name.empty());
    if (!name.empty() && label) label->set_text(name);
}

}  // namespace

void AttackMutualKillTipsPanel::AddTips(Tips tips) {
    queue.push_back(std::move(tips));
}

// Looks the widgets up once, whether Start or Clear gets here first. The flag is set before the
// lookups, so a widget that is not found stays null and is not searched for again.
void AttackMutualKillTipsPanel::Bind() {
    if (bound) return;
    bound = true;
    engine::Transform* root = transform();
    m_tweenPosition = gameObject()->GetComponent<widgets::TweenPosition>();
    m_tweenScale = gameObject()->GetComponent<widgets::TweenScale>();
    m_MyHead = root->Find("MyHead");
    m_Kill = root->Find("Kill");
    m_Achieve = root->Find("Achieve");
    m_MyHeadTexture = Part<widgets::UITexture>(root, "MyHead/MyselfHeadImage");
    m_EnemyHeadTexture = Part<widgets::UITexture>(root, "Kill/EnemyHead/MyselfHeadImage");
    m_label = Part<widgets::UILabel>(root, "Achieve/Label");
    m_sprite = Part<widgets::UISprite>(root, "Achieve/Sprite");
    if (engine::Transform* t = root->Find("MyHead/Name")) myName = t->gameObject();
    if (engine::Transform* t = root->Find("Kill/EnemyHead/Name")) enemyName = t->gameObject();
    myNameLabel = Part<widgets::UILabel>(root, "MyHead/Name/Label");
    enemyNameLabel = Part<widgets::UILabel>(root, "Kill/EnemyHead/Name/Label");
}

void AttackMutualKillTipsPanel::Start() {
    Bind();
}

// Brings the banner to a neutral state that ShowNext can build on. Both tweens must be rewound
// here, or PlayForward would have nothing left to play for a second tip.
void AttackMutualKillTipsPanel::Clear() {
    Bind();
    if (m_tweenPosition) m_tweenPosition->ResetToBeginning();
    if (m_tweenScale) m_tweenScale->ResetToBeginning();
    SetActive(m_Kill.get(), false);
    SetActive(m_Achieve.get(), false);
    if (m_MyHeadTexture) m_MyHeadTexture->set_mainTexture(std::shared_ptr<engine::Texture>());
    if (m_EnemyHeadTexture) m_EnemyHeadTexture->set_mainTexture(std::shared_ptr<engine::Texture>());
    if (m_label) m_label->set_text("");
    if (m_sprite) m_sprite->set_spriteName("");
}

void AttackMutualKillTipsPanel::Update() {
    if (isShow) {
        // With a position tween of 0.5 s the tip stays for 0.5 + 1.5 = 2 s. Without the tween only
        // the extra 1.5 s remain.
        const float span = (m_tweenPosition ? m_tweenPosition->duration : 0.0f) + kExtraShowTime;
        if (engine::Time::time() - time > span) {
            // If tips are waiting, the panel stays open and the next one starts on the following
            // Update, since this branch returns either way.
            isShow = false;
            if (queue.empty())
                if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
        }
        return;
    }
    if (!queue.empty()) ShowNext();
}

void AttackMutualKillTipsPanel::ShowNext() {
    Clear();
    if (m_tweenPosition) m_tweenPosition->PlayForward();
    if (m_tweenScale) m_tweenScale->PlayForward();
    isShow = true;
    time = engine::Time::time();
    // The tip is moved into current before the pop, because the queue's front element dies with
    // it. The reference taken below stays valid for the rest of the method.
    current = std::move(queue.front());
    queue.pop_front();
    const Tips& tip = current;
    ResourcesManager& res = ResourcesManager::get_Instance();
    if (m_MyHeadTexture) m_MyHeadTexture->set_mainTexture(res.GetHeroTexture(tip.myHeadIcon + "_s", true));
    ShowPlate(myName.get(), myNameLabel.get(), tip.myName);
    ShowPlate(enemyName.get(), enemyNameLabel.get(), tip.enemyName);
    // Kind 1 turns on the kill part, and kinds with a caption turn on the achievement part. For
    // the rest neither branch runs and both parts stay hidden, as Clear left them.
    if (tip.flag == 1) {
        if (m_EnemyHeadTexture) m_EnemyHeadTexture->set_mainTexture(res.GetHeroTexture(tip.enemyHeadIcon + "_s", true));
        SetActive(m_Kill.get(), true);
        SetActive(m_Achieve.get(), false);
    } else if (const char* key = CaptionKey(tip.flag)) {
        if (m_label) m_label->set_text(XmlFile::Instance().GetText(key));
        if (m_sprite) {
            m_sprite->set_spriteName(tip.content);
            // Has to follow the sprite name, because the size is taken from the picture now set.
            m_sprite->MakePixelPerfect();
        }
        SetActive(m_Kill.get(), false);
        SetActive(m_Achieve.get(), true);
    }
}

void AttackMutualKillTipsPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    queue.clear();
}

// Hands a tip to the banner from anywhere in the battle code. The tip is dropped without a log
// when there is no UIMgr, the panel cannot be opened or it lacks the component.
void AddKillTip(AttackMutualKillTipsPanel::Tips tips) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    engine::Transform* panel = ui->GetOpenUI(kPanelName);
    // An open banner is reused, so tips arriving close together share one queue.
    if (!panel) panel = ui->OpenUI(kPanelName, false, "", false, 0);
    auto* tipsPanel = panel ? panel->gameObject()->GetComponent<AttackMutualKillTipsPanel>() : nullptr;
    if (tipsPanel) tipsPanel->AddTips(std::move(tips));
}

}  // namespace game
