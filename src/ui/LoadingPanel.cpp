/*
 * Drives the loading screen: bar, percentage, step text, tip and background. Awake binds the
 * children before anything is drawn, sets the progress to zero and stops the music. Progress
 * reports go through updateProgress, which writes the text and passes the clamped value to
 * UpdateOnlySlider for the bar. The turn of the picture tips is kept in CommonData, outside the
 * panel, so it carries on from one panel to the next. Close only schedules AutoClose, which does
 * the closing through UIMgr.
 */
#include "ui/LoadingPanel.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "model/CommonData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LoadingPanel);

namespace {

// Gives null when either the child or its component is missing; the methods below check their
// references before use.
template <class T>
T* ChildComponent(engine::Transform* root, std::string_view path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Whether the name splits at "_" into exactly two parts (a picture tip).
bool IsPictureTipName(const std::string& name) {
    // A name like "a_b" passes, while "Tips" and "a_b_c" do not. This keeps the text tip, a
    // sibling of the picture tips, out of m_TipsList.
    size_t first = name.find('_');
    return first != std::string::npos && name.find('_', first + 1) == std::string::npos;
}

// Shows the picture NAME of FOLDER ("UI/Texture/Loading") on the background; a picture the
// resources lack keeps its full path, so the missing file is named where it is looked for.
void ShowBackground(widgets::UITexture* tex, std::string_view name, std::string_view folder) {
    if (tex == nullptr) return;
    if (auto picture = ResourcesManager::get_Instance().LoadPrefabForLocal(name, folder, false).texture())
        tex->set_mainTexture(std::shared_ptr<engine::Texture>(std::move(picture)));
    else
        tex->set_mainTexture(std::string(folder) + "/" + std::string(name));
}

constexpr std::string_view kLoadingFolder = "UI/Texture/Loading";
constexpr std::string_view kLoginFolder = "UI/Texture/Login";

}  // namespace

void LoadingPanel::FindChildren() {
    engine::Transform* root = transform();
    ptgLabel = ChildComponent<widgets::UILabel>(root, "AnchorBottonCenter/PtgLabel");
    ptgBg = ChildComponent<widgets::UILabel>(root, "AnchorBottonCenter/Label");
    loadingdesc = ChildComponent<widgets::UILabel>(root, "AnchorBottonCenter/Desc");
    fgSprite = ChildComponent<widgets::UISprite>(root, "AnchorBottonCenter/ClipPanel/Foreground");
    clipPanel = ChildComponent<widgets::UIPanel>(root, "AnchorBottonCenter/ClipPanel");
    thumb = root->Find("AnchorBottonCenter/Thumb");
    thumb2 = ChildComponent<widgets::UISprite>(root, "AnchorBottonCenter/ClipPanel/Thumb2");
    bgTex = ChildComponent<widgets::UITexture>(root, "Texture");
    m_LoadingTips = root->Find("AnchorBottonCenter/LoadingTips");
    // Cleared first, so binding again does not list the same tips twice.
    m_TipsList.clear();
    if (m_LoadingTips) {
        for (engine::Transform* child : m_LoadingTips->children())
            if (IsPictureTipName(child->gameObject()->name())) m_TipsList.emplace_back(child->gameObject());
    }
    if (engine::Transform* t = root->Find("AnchorBottonCenter/LoadingTips/Tips")) m_LoadingTextTips = t->gameObject();
    if (engine::Transform* t = root->Find("AnchorBottonCenter")) anchorParent = t->gameObject();
}

void LoadingPanel::Awake() {
    FindChildren();
    updateProgress(0);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->StopBgMusic();
}

void LoadingPanel::updateProgress(float percent) {
    SetPtgBg();
    // NaN counts as 0 and the rest is held between -1 and 1 before the cast to int: 0.456 gives
    // "45%", 7 gives "100%" and -5 gives "-100%".
    float p = std::isnan(percent) ? 0.0f : std::min(percent, 1.0f);
    p = std::max(p, -1.0f);  // a bad negative report must not overflow the text
    if (ptgLabel) ptgLabel->set_text(std::to_string(static_cast<int>(p * 100.0f)) + "%");
    UpdateOnlySlider(p);
}

void LoadingPanel::SetPtgBg() {
    // Only an empty caption is filled, so a text already set survives each report. After
    // OpenOnlyPanel has emptied it, the next updateProgress brings it back.
    if (ptgBg && ptgBg->text().empty()) ptgBg->set_text(GlobalData::LOADING_ADVANCE);
}

void LoadingPanel::UpdateOnlySlider(float percent) {
    if (!fgSprite) return;
    // Checked again because OpenOnlyPanel calls this method directly, without going through
    // updateProgress.
    float p = std::isnan(percent) ? 0.0f : std::min(percent, 1.0f);
    const int w = fgSprite->width();
    const float filled = p * static_cast<float>(w);
    if (clipPanel) clipPanel->set_clipOffset(engine::Vector2(filled, 0));
    // The thumb is placed relative to the bar's middle: with a width of 400 and progress 0.25,
    // filled is 100 and x becomes 100 - 200 = -100. Its own y is kept.
    if (thumb) thumb->set_localPosition(engine::Vector3(filled - static_cast<float>(w / 2), thumb->localPosition().y, 0));
    // The second thumb moves only once the filled part is wider than itself. At filled 100 and a
    // thumb width of 30 it sits at 70; below that it stays where it was.
    if (thumb2 && filled > static_cast<float>(thumb2->width()))
        thumb2->transform()->set_localPosition(engine::Vector3(filled - static_cast<float>(thumb2->width()), 0, 0));
}

void LoadingPanel::UpdateLoadingDesc(const std::string& name) {
    // OpenOnlyPanel may have hidden the bottom group, and a step text inside it would not be seen.
    if (anchorParent && !anchorParent->activeSelf()) anchorParent->SetActive(true);
    if (loadingdesc) loadingdesc->set_text(name);
}

void LoadingPanel::UseLoginBg() {
    ShowBackground(bgTex, "LoginBg", kLoginFolder);
    if (anchorParent) anchorParent->SetActive(true);
}

void LoadingPanel::ShowLoadingTips(int32_t type) {
    if (type == LoadingTipsType_Pic) {
        // A reference to the shared counter, so the increment below outlives this panel. With
        // three tips the turns are 0, 1, 2, and then 3 is out of range and wraps to 0; this also
        // covers a panel with fewer tips than the last.
        int32_t& index = CommonData::mLoadingIndex;
        const int32_t count = static_cast<int32_t>(m_TipsList.size());
        if (index >= count || index < 0) index = 0;
        // A panel without picture tips shows none (but still its background and bottom group).
        if (count > 0) {
            if (m_TipsList[static_cast<size_t>(index)]) m_TipsList[static_cast<size_t>(index)]->SetActive(true);
            ++index;
        }
        ShowBackground(bgTex, "loading_bg", kLoadingFolder);
        if (anchorParent) anchorParent->SetActive(true);
    } else if (type == LoadingTipsType_Text) {
        const auto& tips = XmlFile::Instance().GetLoadingTipsText();
        // With no texts this leaves at once, so the background and the bottom group stay as they
        // were.
        if (tips.empty()) return;
        if (m_LoadingTextTips) {
            m_LoadingTextTips->SetActive(true);
            // The pick is used directly as an index, so it depends on Range leaving out its upper
            // bound and on the list not being empty.
            int pick = engine::Random::Range(0, static_cast<int>(tips.size()));
            if (engine::Transform* t = m_LoadingTextTips->transform()->Find("Label"))
                if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>())
                    label->set_text(tips[static_cast<size_t>(pick)]);
        }
        ShowBackground(bgTex, "LoadingBg", kLoadingFolder);
        if (anchorParent) anchorParent->SetActive(true);
    }
}

void LoadingPanel::OpenOnlyPanel() {
    if (anchorParent) anchorParent->SetActive(false);
    // Fills the bar through UpdateOnlySlider because updateProgress would write "100%" and put the
    // caption back. The texts are emptied as well, so nothing old appears when the group is shown
    // again.
    UpdateOnlySlider(1.0f);
    if (loadingdesc) loadingdesc->set_text("");
    if (ptgBg) ptgBg->set_text("");
    if (ptgLabel) ptgLabel->set_text("");
}

void LoadingPanel::Close() {
    Invoke(&LoadingPanel::AutoClose, 0.3f);
}

void LoadingPanel::AutoClose() {
    // Closes by panel name when the delay set in Close is over; without a UIMgr nothing happens.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("LoadingPanel");
}

}  // namespace game
