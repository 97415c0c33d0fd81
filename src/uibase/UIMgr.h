#pragma once
// UIMgr: the panel manager, a behaviour on the scene's UI root. Every screen is a panel: the
// prefab "UI/Panel/<Name>" whose root carries a UIPanel and a behaviour of the same name.
// UIMgr opens panels by name under the UI camera, keeps the open panels in opening order (the
// last is the front one), gives each a depth band and a z position by its place in that list,
// hides and shows them, closes them, and refuses panels whose function is still locked.
//
// Depths: list position i gives the panel's UIPanels the band i * PANEL_DEPTH_SPACE (their own
// depth modulo the band is kept); a root depth of 6000 or more, or a DontResetUIDepth on the
// root, keeps the panel's depths. The panel's local z is -PANEL_Z_SPACE_FACTOR * its root depth.
//
// Subscribers of m_OnPanelDepthChanged (panels whose parts must not show through a covering
// panel) are told after depths were reassigned, a panel closed, or panels were hidden or shown
// together; they ask IsUIInFront with their own name.
//
// One UI root for the run: the first manager that wakes keeps its root object across scene
// loads and stays the instance; a UI root that a later scene brings stands down (deactivated and
// destroyed at once). A scene change therefore closes no panel: panels close through CloseUI and
// CloseAllUI, which the screens that change the scene call (the battle and world-map roots, log
// out, role creation, reconnection), and the loading panel closes itself at the end of a load.
//
// Sections: instance | opening and closing | hiding | queries | function locks | hooks
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "uibase/SystemInfoPanel.h"

namespace widgets {
class UICamera;
class TweenPosition;
}  // namespace widgets

namespace game {

class UIMgr : public engine::Behaviour {
public:
    // Callback of the depth event: no arguments.
    using OnPanelDepthChanged = engine::Event<void()>;

    // The depth bands: the panel at list position i gets depths i * PANEL_DEPTH_SPACE plus its
    // own depth's remainder, so a panel's sub-panels (depth offsets below 500) stay inside its
    // band and never cross the next panel's.
    static constexpr int PANEL_DEPTH_SPACE = 500;   // depth band of one list position
    static constexpr int PANEL_Z_SPACE_FACTOR = 3;  // local z = -3 * depth: deeper panels nearer
    // Root depths from here keep their depths: the fixed-depth panels (the tutorial's dialog at
    // 6666, the tips) stay in front of every band.
    static constexpr int kKeepDepthFrom = 6000;

    // ---- instance ----
    // The kept manager, or nullptr when no UI root with one has woken (or it was destroyed).
    static UIMgr* Instance();
    // True for the manager of a later scene's UI root, which stood down in Awake.
    bool IsStandingDown() const;

    // ---- fields (set in the scene or by Awake) ----
    engine::Ref<engine::Transform> uiCamera;                      // every panel is parented here
    std::vector<engine::Ref<engine::Transform>> allOpendUIList;   // open panels, opening order
    std::unordered_map<std::string, bool> funcLimitDic;           // panel name -> may open
    engine::Ref<engine::GameObject> clickEffect_Res;              // the click-effect prefab
    engine::Ref<engine::GameObject> clickEffect;                  // the effect of the current touch
    engine::Ref<widgets::UICamera> camera;                        // the event camera on uiCamera
    engine::Ref<engine::GameObject> backgroundUI;                 // "Texture" of the sliding panel
    std::unordered_map<std::string, bool> m_NeedOpenUISoundDict;  // panels with open/close sounds
    OnPanelDepthChanged m_OnPanelDepthChanged;
    engine::Ref<engine::GameObject> m_InvisibleCamera;  // child "InVisibleCamera"

    // ---- opening and closing ----
    // Opens the panel of that prefab name, or moves the open one to the front. An empty name,
    // a locked function (word tip "function_not_over") or a missing prefab (logged) give
    // nullptr. openStye "LeftToCenter" / "RightToCenter" slides the new panel in from the side;
    // any other text means no slide. With fixDepth the panel's root gets `depth` and only its z
    // changes; otherwise every open panel's depth and z follow its list position. `effect` is
    // accepted and does nothing.
    engine::Transform* OpenUI(std::string_view uiName, bool effect = false, std::string_view openStye = {},
                              bool fixDepth = false, int depth = 0);
    // Closes the first open panel of that name (destroyed at the end of the frame), unloads
    // unused assets and raises the depth event (also when nothing was open). Other panels keep
    // their depths and z.
    void CloseUI(std::string_view uiName);
    // Closes every open panel except "LoadingPanel" (which keeps its place), without close
    // sounds; unloads unused assets and raises the depth event.
    void CloseAllUI();

    // ---- hiding ----
    // Activate / deactivate every open panel of that name; no depth change, no event.
    void ShowUI(std::string_view uiName);
    void HideUI(std::string_view uiName);
    // Deactivates every open panel whose name is none of the ","-separated names (not trimmed),
    // then raises the depth event.
    void HideAllUIExcept(std::string_view strException);
    // Activates every open panel, then raises the depth event.
    void ShowAllUI();

    // ---- queries ----
    // The last open panel of that name, or nullptr.
    engine::Transform* GetOpenUI(std::string_view uiName) const;
    // Whether the named panel's root depth equals the highest root depth among the active open
    // panels (a name that is not open counts as depth 0).
    bool IsUIInFront(std::string_view strPanelName) const;
    int GetAllOpenedUICount() const { return static_cast<int>(allOpendUIList.size()); }
    // Switches the child "InVisibleCamera"; false when the root has none.
    bool SetInvisibleCameraOnOff(bool isActive);

    // ---- tips ----
    // A floating tip: opens "SystemInfoWordTipsPanel" and shows the text; it fades and closes
    // by itself.
    void ShowWordTips(std::string_view text);

    // ---- dialogs ----
    using PromptHandler = SystemInfoPanel::PromptHandler;
    // The dialog "SystemInfoPanel": OK (okHandler with param), an optional Cancel
    // (cancelHandler), captions (null keeps the panel's). With no handler, no Cancel and no
    // caption it is a word tip instead. bringToFrontInUserGuide: while the tutorial camera is
    // showing and enabled, the dialog takes depth 6666 (fixed) and the "UserGuide" layer.
    void ShowDialog(std::string_view text, PromptHandler okHandler = {}, std::any param = {}, bool showCancel = false,
                    PromptHandler cancelHandler = {}, std::optional<std::string> okStr = std::nullopt,
                    std::optional<std::string> cancenStr = std::nullopt, bool bringToFrontInUserGuide = false,
                    bool fixDepth = false, int depth = 0);
    // The short forms; the others are null, no tutorial front.
    void ShowDialog(std::string_view text, PromptHandler okHandler, std::any param, bool showCancel, bool fixDepth,
                    int depth);
    void ShowDialog(std::string_view text, PromptHandler okHandler, std::any param, bool showCancel,
                    std::optional<std::string> okStr, std::optional<std::string> cancelStr, bool fixDepth, int depth);
    void ShowDialog(std::string_view text, PromptHandler okHandler, std::string okStr, bool fixDepth, int depth);

    // ---- function locks ----
    // Reads the locks from the Base rows "Condition203" to "Condition224": an Amount of the
    // form "<PanelName>_<flag>" locks that panel unless the flag is "1". Needs the Base table.
    void InitFuncLimitDic();
    // True when the panel may open: no lock entry, or an entry whose flag was "1".
    bool JudgeFuncNotLimit(std::string_view uiName) const;

    // ---- hooks ----
    UIMgr();
    ~UIMgr() override;  // the instance goes with it
    void Deserialize(const engine::Properties& properties) override;  // "uiCamera" (reference)
    void OnCloned(const engine::CloneContext& context) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Shows the sliding panel's background again (run 0.2 s into a slide).
    void SetBgTextureVisible();

private:
    void ResetUIDepth(widgets::TweenPosition* tween);
    void ResetUiZ(size_t index, widgets::TweenPosition* tween);
    void InitNeedOpenUISoundDict();
    void PlayPanelSound(const std::string& uiName, int audioType) const;
    void RaiseDepthChanged();
    std::vector<engine::Ref<engine::Transform>> Snapshot() const;

    bool pointerWasDown_ = false;  // the primary pointer's state at the last Update
    bool standingDown_ = false;    // a later scene's root: gone at once, never the instance
};

}  // namespace game
