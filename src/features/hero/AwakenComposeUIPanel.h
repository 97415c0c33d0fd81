#pragma once
// AwakenComposeUIPanel: the awakening-compose screen's state (the screen's prefab is
// "AwakenComposeUIPanel"). So far what the compose checks of the table store and the awakening
// return use: whether the screen is open, its list of compose steps (each item that has to be
// made or is lacking, with the count needed) in the order they were reported, the hero and
// equipment type it was filled for, and the materials of its right-hand panel in the order
// they were shown.
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class HeroInfoRe;

class AwakenComposeUIPanel {
public:
    struct ComposeStep {
        int32_t propNo = 0;
        int32_t needNum = 0;
    };

    // The open screen, or nullptr.
    static AwakenComposeUIPanel* Instance();
    // Opens the screen (a fresh step list) and returns it; Close drops it.
    static AwakenComposeUIPanel& Open();
    static void Close();
    // The close button: closes the screen (this object is gone afterwards).
    void OnCloseHandle(const void* go) {
        (void)go;
        Close();
    }

    // Appends one step.
    void AddComposePorecessNo(int32_t propNo, int32_t needNum) {
        composeProcessList.push_back({propNo, needNum});
    }
    const std::vector<ComposeStep>& GetComposeProcessList() const { return composeProcessList; }
    void ClearComposeProcess() { composeProcessList.clear(); }
    // A compose reply: success moves to the next queued step (counted); a failure enables the
    // compose button again and drops the queued steps.
    void ComposePocess() { ++composeProgressed; }
    void RefreshComposeItemBtn(bool enabled) { composeButtonEnabled = enabled; }
    void ClearComposeProcessList() { composeProcessList.clear(); }
    int32_t composeProgressed = 0;
    bool composeButtonEnabled = false;

    // The hero whose awakening material is composed.
    void SetHeroInfoRe(std::shared_ptr<HeroInfoRe> heroInfoRe) { heroInfo = std::move(heroInfoRe); }
    // Fills the screen for an equipment type.
    void Init(uint8_t type, int32_t flag) {
        equipType = type;
        nextFlag = flag;
        ++initCount;
    }
    // Resets the right-hand material panel.
    void BackRightPanel() { rightPanelMaterials.clear(); }
    // Shows a material in the right-hand panel, one level deeper.
    void InitRightPanel(int32_t propNo, bool isRefreshShow, bool isSonClick) {
        (void)isRefreshShow;
        (void)isSonClick;
        rightPanelMaterials.push_back(propNo);
    }

    const std::shared_ptr<HeroInfoRe>& GetHeroInfoRe() const { return heroInfo; }
    uint8_t GetEquipType() const { return equipType; }
    int32_t GetNextFlag() const { return nextFlag; }
    int GetInitCount() const { return initCount; }
    const std::vector<int32_t>& GetRightPanelMaterials() const { return rightPanelMaterials; }

private:
    std::vector<ComposeStep> composeProcessList;
    std::shared_ptr<HeroInfoRe> heroInfo;
    uint8_t equipType = 0;
    int32_t nextFlag = 0;
    int initCount = 0;
    std::vector<int32_t> rightPanelMaterials;
};

}  // namespace game
