#pragma once
// AwakenComposeUIPanel: the pop-up of one awakening slot (prefab "AwakenComposeUIPanel").
// Sections: opening and the left half (the slot's material, its wear / show-compose button);
// the right half (a recipe browser with a row of visited materials, the compose sequence);
// one-key compose (a plan of every short composition, one request, the plan replayed as an
// animation after the reply); the drop sources of a material without a recipe, whose go
// buttons send the player away and leave a return record (AdvancedEquipTipData).
//
// The panel is open from Awake to OnDestroy; meanwhile the table store's compose planning
// reports its steps here (ItemTablesCompose::SetComposeStepReport). Sequence entries, son material
// objects and their icons are created once and refilled afterwards. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace widgets {
class UIEventListener;
class UILabel;
class UIGrid;
class UIScrollView;
}  // namespace widgets

namespace game {

class HeroInfoRe;

class AwakenComposeUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "AwakenComposeUIPanel";
    static constexpr const char* kEffectName = "effect_ui_kuangtexiao";
    static constexpr float kStepPeriod = 0.6f;  // one planned composition per step
    static constexpr float kFlightTime = 0.3f;  // the son sprites' flight
    static constexpr float kEffectTime = 0.55f;

    struct ComposeStep {
        int32_t propNo = 0;
        int32_t needNum = 0;
    };

    // ---- opening ----
    // The open panel, or nullptr.
    static AwakenComposeUIPanel* Instance();
    // Opens the panel through the panel manager (a bare object named after the prefab when
    // there is none, as in table and message tests) and returns it; Close closes it.
    static AwakenComposeUIPanel& Open();
    static void Close();

    // The hero whose material is shown; set before Init.
    void SetHeroInfoRe(std::shared_ptr<HeroInfoRe> heroInfoRe);
    // Shows the slot of material type `type`: nextFlag 0 the current quality with the left
    // button, 1 the next quality without it, 2 the current quality without it.
    void Init(int32_t type, uint8_t nextFlag);

    // ---- the right half ----
    // Shows propNo (0: the selected entry's material) and appends it to the sequence.
    void InitRightPanel(int32_t propNo, bool isRefreshShow, bool isSonClick);
    // Opens the right half on the slot's material.
    void BackRightPanel();
    // The item number of the selected sequence entry; 0 when none.
    int32_t GetSelectMaterialNo() const;
    // The owned count shown beside one son material; a short supply of an item listed in
    // several slots fills the earlier slots first.
    int32_t CallShowMaterialNum(int32_t chipNo, int32_t chipCount,
                                std::map<int32_t, int32_t>& sameMaterialNeedNum,
                                std::map<int32_t, int32_t>& sameMaterialUsedNum) const;
    // Owned count on the right half: the chip bag for awakening chips, else the prop bag.
    static int32_t OwnedCount(int32_t itemNo);
    void RefreshComposeItemBtn(bool flag);

    // ---- the compose plan and its run ----
    void AddComposePorecessNo(int32_t propNo, int32_t needNum);
    void ClearComposeProcessList();
    // Starts the animated run after a successful compose reply.
    void ComposePocess();
    void MovePropIcon();
    engine::Coroutine NextCompose(float delaTime, std::vector<engine::Ref<engine::GameObject>> objList,
                                  int32_t index);
    void NextComposeShowRefresh(int32_t index, bool isRefreshShow);
    void RefreshWearBtn();

    // ---- click handlers ----
    void OnShowRightHandle(engine::GameObject* go);
    void OnCloseHandle(engine::GameObject* go);
    void OnCloseRightPanelHandle(engine::GameObject* go);
    void OnComposeItemHandle(engine::GameObject* go);
    void OnSonMaterialHandle(engine::GameObject* go);
    void OnMaterialHandle(engine::GameObject* go);
    void OnMaterialBackHandle(engine::GameObject* go);

    // ---- drop sources ----
    void RefreshFbData(int32_t propNo);
    void OnGotoFBHandler(engine::GameObject* go);
    engine::Coroutine DelayOpenFbUI(engine::Ref<engine::GameObject> go);
    engine::Coroutine DelayOpenShopUI(int32_t type);
    // Closes the hero screens and this panel.
    void CloseAssociatedUI();
    // A stage of that challenge type is open: the role has a record of it in that type.
    static bool StageOpen(uint8_t challengeType, int32_t chapter, int32_t gate);

    // ---- tutorial hooks ----
    void CheckUserGuideTrigger();
    void CheckUserGuideTrigger_OnClose();

    // ---- what tests and callers read ----
    const std::shared_ptr<HeroInfoRe>& GetHeroInfoRe() const { return heroInfoRe; }
    // The arguments of the last Init.
    int32_t GetEquipType() const { return initType; }
    int32_t GetNextFlag() const { return initNextFlag; }
    // The item numbers of the used sequence entries, in order.
    std::vector<int32_t> GetRightPanelMaterials() const;
    std::vector<ComposeStep> GetComposeProcessList() const;
    int32_t composeProgressed = 0;      // runs started
    bool composeButtonEnabled = false;  // the right compose button's collider as last set

    // ---- fields ----
    engine::Ref<engine::Transform> realPanel, leftPanel, rightPanel;
    engine::Ref<widgets::UIEventListener> closeBtn, composeShowBtn, closeRightBtn, composeItemBtn, backBtn;
    engine::Ref<widgets::UILabel> labelDesc, labelName, labelNum, labelProperty, labelMaterialName,
        labelNoWay;
    engine::Ref<engine::GameObject> itemHeadParent, composeSequenceObj, composeItemParent, sonMaterialObj;
    engine::Ref<engine::GameObject> fourSonMaterials, threeSonMaterials, oneSonMaterials, effectObj,
        fbItemObj;
    engine::Ref<widgets::UIGrid> composeSequenceGrid;
    engine::Ref<widgets::UIScrollView> topScrollView, scrollView;
    engine::Ref<engine::Transform> fbItemParent;
    int32_t materialType = 0;
    int32_t materialNo = 0;
    int32_t selectMaterialIndex = 0;
    std::shared_ptr<HeroInfoRe> heroInfoRe;
    std::vector<int32_t> composeProcessNoList;
    std::vector<int32_t> composeProcessNumList;
    bool isInitComponent = false;
    bool isProcess = false;
    bool m_IsFirstCheck = true;
    bool m_FirstCheck_OnClose = true;

    void Awake() override;
    void OnDestroy() override;

private:
    void InitCompenent();
    void InitEventListener();
    void UnEventListener();
    // Entry k's icon refilled with item 0 and hidden, for every entry from k on.
    void FreeEntriesFrom(int32_t k);
    int32_t EntryItemNo(int32_t k) const;
    int32_t EntryCount() const;
    void ShowSonSlot(engine::Transform* slot, int32_t chipNo, int32_t chipCount, bool isRefreshShow,
                     std::map<int32_t, int32_t>& need, std::map<int32_t, int32_t>& used);
    // The slot of son material i of a recipe of c son materials.
    engine::Transform* SonSlot(size_t c, size_t i) const;
    void ToggleCollider(engine::GameObject* go, bool flag);
    void WriteReturnRecord(int32_t heroNo);

    int32_t initType = 0;
    int32_t initNextFlag = 0;
};

}  // namespace game
