#pragma once
// AwakenComposeUIPanel: the awakening-compose screen. So far only what the compose checks of
// the table store use: whether the screen is open, and its list of compose steps (each item
// that has to be made or is lacking, with the count needed), in the order they were reported.
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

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

    // Appends one step.
    void AddComposePorecessNo(int32_t propNo, int32_t needNum) {
        composeProcessList.push_back({propNo, needNum});
    }
    const std::vector<ComposeStep>& GetComposeProcessList() const { return composeProcessList; }
    void ClearComposeProcess() { composeProcessList.clear(); }

private:
    std::vector<ComposeStep> composeProcessList;
};

}  // namespace game
