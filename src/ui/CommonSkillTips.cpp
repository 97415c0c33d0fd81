/*
 * Runs a pop-up that explains one hero skill. Init first has FindChildObjs bind the widgets below
 * RealPanel, then looks up the skill's table row and writes icon, name, level and description into
 * them. The close button's click is wired during that binding, so the button does nothing before
 * the first Init or FindChildObjs. Close goes through UIMgr by panel name and does not touch the
 * widgets. get_Instance keeps the panel it found in a file-level reference shared by its callers.
 */
#include "ui/CommonSkillTips.h"

#include "battle/hud/SkillBar.h"
#include "audio/AudioManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonSkillTips);

namespace {
constexpr int32_t kSecondaryButtonSound = 200068;
engine::Ref<CommonSkillTips> _instance;
}  // namespace

CommonSkillTips* CommonSkillTips::get_Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<CommonSkillTips>();
    return _instance.get();
}

void CommonSkillTips::FindChildObjs() {
    if (bound_) return;  // each panel binds its own children once
    // Set before the lookups, so a child missing now stays null and is not searched for again.
    // Init therefore tests each widget before using it.
    bound_ = true;
    engine::Transform* root = transform();
    auto go = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(std::string("RealPanel/") + path);
        return t ? t->gameObject() : nullptr;
    };
    auto label = [&](const char* path) -> widgets::UILabel* {
        engine::GameObject* g = go(path);
        return g ? g->GetComponent<widgets::UILabel>() : nullptr;
    };
    m_btnClose = go("ButtonClose");
    m_labelContent = label("Info/LabelContent");
    m_labelName = label("Info/SkillName");
    m_labelLv = label("Info/SkillLv");
    if (engine::GameObject* g = go("Info/SkillSp/Texture")) m_skillSp = g->GetComponent<widgets::UITexture>();
    m_spDisable = go("Info/SkillSp/SpriteDisable");
    if (m_btnClose)
        widgets::UIEventListener::Get(m_btnClose.get())->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &CommonSkillTips::Close);
}

void CommonSkillTips::Init(int32_t skillNo, int32_t skillLv) {
    FindChildObjs();
    const XmlFile& tables = XmlFile::Instance();
    const CSVSkillInfo* row = tables.GetCSVSkillInfo(skillNo);
    // Checked before any widget is written, so a failed lookup never mixes two skills on the
    // panel.
    if (!row) {
        engine::Debug::LogError("CommonSkillTips: skill " + std::to_string(skillNo) + " has no row");
        return;
    }
    if (m_skillSp) {
        m_skillSp->set_mainTexture(std::shared_ptr<engine::Texture>(
            ResourcesManager::get_Instance().LoadUITexture("Skill/" + row->skillIcon)));
        m_skillSp->set_material(SkillBar::CreateSkillIconMaterialWithAlphaChannel(true, false));
    }
    if (m_labelName) m_labelName->set_text(row->name);
    if (m_labelLv) {
        m_labelLv->set_text(tables.GetText("level", {std::to_string(skillLv)}));
        // Both labels sit under Info, so their local positions share one frame. A name at x = -100
        // puts the level at x = 110; without a name label the offset starts from zero.
        const engine::Vector3 at =
            m_labelName ? m_labelName->transform()->localPosition() : engine::Vector3::zero;
        m_labelLv->transform()->set_localPosition(engine::Vector3(at.x + kLevelOffset, at.y, at.z));
    }
    if (m_labelContent) {
        std::string text = row->getExplain(skillLv);
        // A cool-down below 1 adds no line, and no trailing line break either.
        if (row->cd >= 1) text.append("\n").append(tables.GetText("hero_skill_2", {std::to_string(row->cd)}));
        m_labelContent->set_text(text);
    }
}

// The parameter is there to fit the click delegate and is not read.
void CommonSkillTips::Close(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kSecondaryButtonSound);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
