#pragma once
// LoadingPanel: the loading screen of scene changes and of the first table load (panel
// "LoadingPanel"): a background picture, a progress bar with a percentage, a step text and a tip
// (a random text tip, or the next picture tip in turn across loads). Opening it stops the music.
//
// Children: "AnchorBottonCenter" (the bottom group) with "PtgLabel", "Label" (the percentage's
// caption), "Desc", "ClipPanel" (UIPanel) with "ClipPanel/Foreground" (UISprite, the fill) and
// "ClipPanel/Thumb2" (UISprite), "Thumb", "LoadingTips" (picture tips: children named "<a>_<b>";
// the text tip "LoadingTips/Tips" with its "Label"); "Texture" (UITexture, the background).
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

enum LoadingTipsType : int32_t { LoadingTipsType_Text = 1, LoadingTipsType_Pic = 2 };

class LoadingPanel : public engine::Behaviour {
public:
    engine::Ref<widgets::UILabel> ptgLabel;
    engine::Ref<widgets::UILabel> ptgBg;
    engine::Ref<widgets::UILabel> loadingdesc;
    engine::Ref<widgets::UISprite> fgSprite;
    engine::Ref<widgets::UIPanel> clipPanel;
    engine::Ref<engine::Transform> thumb;
    engine::Ref<widgets::UISprite> thumb2;
    engine::Ref<widgets::UITexture> bgTex;
    engine::Ref<engine::Transform> m_LoadingTips;
    std::vector<engine::Ref<engine::GameObject>> m_TipsList;  // picture tips, child order
    engine::Ref<engine::GameObject> m_LoadingTextTips;
    engine::Ref<engine::GameObject> anchorParent;

    // Percentage (whole percent, truncated) and bar; 1 = done, more counts as 1.
    void updateProgress(float percent);
    // The bar and its thumbs only.
    void UpdateOnlySlider(float percent);
    void SetPtgBg();  // an empty caption becomes GlobalData::LOADING_ADVANCE
    void UpdateLoadingDesc(const std::string& name);
    void UseLoginBg();
    void ShowLoadingTips(int32_t type);
    void OpenOnlyPanel();
    void Close();  // closes the panel 0.3 s later
    void AutoClose();

    void Awake() override;

private:
    void FindChildren();
};

}  // namespace game
