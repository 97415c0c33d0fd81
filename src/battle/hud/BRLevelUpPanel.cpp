/*
 * Works out how many levels the gained experience buys and plays the result as a short sequence of
 * appearing parts. Start looks up the child objects, lets Init compute the numbers and write the
 * texts, and then starts ShowAnim, which hides the parts and brings them back one by one. That
 * order matters, since both later steps use the references found first. The flag showAnim links
 * the tap handler to the running coroutine: clearing it removes the waits that are still ahead.
 */
#include "battle/hud/BRLevelUpPanel.h"

#include <string>

#include "battle/hud/BRBattleReportPanel.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/hero/HeroMsgSender.h"
#include "net/records/HeroRecords.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BRLevelUpPanel);

engine::Ref<BRLevelUpPanel> BRLevelUpPanel::_instance;

namespace {

using Click = widgets::UIEventListener::VoidDelegate;
using engine::Vector3;
// Seconds for one step, used both as the length of a tween and as the pause that lets it finish.
constexpr float kSlide = 0.15f;

// Logs the missing path and returns null, so a changed layout shows up in the log while the panel
// keeps running without that part.
engine::Transform* Path(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    if (!t) Logger::LogError("BRLevelUpPanel: no \"" + path + "\"");
    return t;
}

// Only a missing object is logged; an object that lacks the component gives null silently.
template <class T>
T* Comp(engine::Transform* root, const std::string& path) {
    engine::Transform* t = Path(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// Searches the scene only while no instance is stored, for example before Awake has run. The
// result can be null.
BRLevelUpPanel* BRLevelUpPanel::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<BRLevelUpPanel>();
    return _instance.get();
}

void BRLevelUpPanel::Awake() { _instance = this; }

void BRLevelUpPanel::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so the late end of an old panel
    // doesn't wipe out a newer one.
    if (_instance.get() == this) _instance = nullptr;
}

void BRLevelUpPanel::FindChildObjs() {
    engine::Transform* root = transform();
    roleTex = Comp<widgets::UITexture>(root, "RealPanel/Role/Right/RoleTex");
    light = Path(root, "RealPanel/Role/Light");
    nameLabel = Comp<widgets::UILabel>(root, "RealPanel/Role/Right/Name");
    nameBg = Comp<widgets::UISprite>(root, "RealPanel/Role/Right/Name/Bg");
    lvGrid = Comp<widgets::UIGrid>(root, "RealPanel/Role/lvBg/lv");
    lvBg = Path(root, "RealPanel/Role/lvBg");
    lvEffect = Path(root, "RealPanel/Role/LvEffect");
    for (int i = 0; i < 6; ++i) {
        tipLabels[i] = Comp<widgets::UILabel>(root, "RealPanel/Role/Grid/" + std::to_string(i));
        tipEffects[i] = Path(root, "RealPanel/Role/TipEffect/Effect" + std::to_string(i));
    }
    if (engine::Transform* tex = Path(root, "Texture"))
        widgets::UIEventListener::Get(tex->gameObject())->onClick = Click::Handler(this, &BRLevelUpPanel::OnNextBRPanel);
}

void BRLevelUpPanel::Start() {
    FindChildObjs();
    Init();
    StartCoroutine(ShowAnim());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_FightOverNew);
}

void BRLevelUpPanel::Init() {
    BRBattleReportPanel::SetMainHeroTexture(roleTex.get());
    if (const auto& info = RoleData::Instance().get_RoleInfoResp(); info && nameLabel) {
        nameLabel->set_text(info->getRoleName());
        const int chars = widgets::Utf16Length(info->getRoleName());
        // The background is widened by one font size for each character beyond two. A name of five
        // characters at font size 20 adds 60. The length is counted in UTF-16 units, not in bytes,
        // so a Chinese character counts once.
        if (chars > 2 && nameBg) nameBg->set_width(nameBg->width() + (chars - 2) * nameLabel->fontSize());
    }
    std::shared_ptr<HeroInfoRe> hero = HeroData::Instance().GetMainHeroInfoRe();
    // Without a hero, or without a row for the next level below, Init ends early: levels stays 0
    // and the digits and tips keep their present content.
    if (!hero) return;
    const int32_t level = hero->getHeroLevel();
    const XmlFile& t = XmlFile::Instance();
    const HeroUpInfo::UpgradeInfo* first = t.GetHeroUpgradeInfo(1, level + 1);
    if (!first) return;
    // The first level is granted without a test, even if rest is negative here. Example: level 10
    // with 50 experience and 500 gained, and rows 11, 12 and 13 costing 300, 200 and 400. Rest
    // goes 250, 50, -350, so levels ends at 2 and newLevel at 12. The sum is done in 64 bits so
    // that it can't overflow.
    int64_t rest = int64_t{hero->getHeroExp()} + BRBattleReportPanel::GainedExp() - first->Exp;
    levels = 1;
    stamina = first->RecoverSp;
    for (;;) {
        const HeroUpInfo::UpgradeInfo* row = t.GetHeroUpgradeInfo(1, level + levels + 1);
        if (!row) break;
        rest -= row->Exp;
        if (rest < 0) break;
        stamina += row->RecoverSp;
        ++levels;
    }
    newLevel = level + levels;
    const std::string digits = std::to_string(newLevel);
    if (lvGrid) {
        engine::Transform* grid = lvGrid->transform();
        // One digit per place from the left, and places left over are hidden: level 12 on three
        // places shows "1" and "2". The grid is laid out again after that.
        for (int j = 0; j < grid->childCount(); ++j) {
            engine::GameObject* place = grid->GetChild(j)->gameObject();
            if (static_cast<size_t>(j) < digits.size()) {
                if (auto* sprite = place->GetComponent<widgets::UISprite>()) sprite->set_spriteName(std::string(1, digits[j]));
            } else {
                place->SetActive(false);
            }
        }
        lvGrid->Reposition();
    }
    // The numbers are appended to the text already in the labels, so running Init a second time
    // would append them twice. Label 0 keeps its text as it is.
    for (int i = 1; i <= 4; ++i)
        if (tipLabels[i]) tipLabels[i]->set_text(tipLabels[i]->text() + std::to_string(levels));
    if (tipLabels[5]) tipLabels[5]->set_text(tipLabels[5]->text() + std::to_string(stamina));
}

// The flag is read again at every step, so a tap in the middle drops the remaining pauses and
// gives later tweens a length of zero. The first pause of 0.2 seconds always runs.
engine::Coroutine BRLevelUpPanel::ShowAnim() {
    Show(roleTex.get(), false);
    Show(light.get(), false);
    Show(nameLabel.get(), false);
    Show(lvBg.get(), false);
    Show(lvEffect.get(), false);
    for (int i = 0; i < 6; ++i) {
        Show(tipLabels[i].get(), false);
        Show(tipEffects[i].get(), false);
    }
    co_await engine::WaitForSeconds(0.2f);
    Show(nameLabel.get(), true);
    if (showAnim) co_await engine::WaitForSeconds(kSlide);
    Show(lvBg.get(), true);
    Show(lvEffect.get(), true);
    if (lvBg) {
        lvBg->set_localScale(Vector3::zero);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_BattleSettlement_8);
        widgets::TweenScale::Begin(lvBg->gameObject(), showAnim ? kSlide : 0.0f, Vector3::one);
    }
    if (showAnim) co_await engine::WaitForSeconds(kSlide);
    for (int i = 0; i < 6; ++i) {
        if (widgets::UILabel* tip = tipLabels[i].get()) {
            tip->gameObject()->SetActive(true);
            // The resting place is read before the label is moved 80 units to the left, because
            // the tween needs it as its target.
            const Vector3 home = tip->transform()->localPosition();
            tip->transform()->set_localPosition(home - Vector3(80, 0, 0));
            widgets::TweenPosition::Begin(tip->gameObject(), showAnim ? kSlide : 0.0f, home);
        }
        Show(tipEffects[i].get(), true);
        if (showAnim) co_await engine::WaitForSeconds(kSlide);
    }
}

// A tap while the flag is set is used up by clearing it. The next one closes the report panel
// together with this one, as the report is still open underneath.
void BRLevelUpPanel::OnNextBRPanel(engine::GameObject*) {
    if (showAnim) {
        showAnim = false;
        return;
    }
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->CloseUI(BRBattleReportPanel::kPanelName);
        ui->CloseUI(kPanelName);
    }
    HeroMsgSender::ReqQueryHero();
    BRBattleReportPanel::BackCity();
}

}  // namespace game
