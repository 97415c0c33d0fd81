#include "features/hero/AwakenComposeUIPanel.h"

#include "tables/XmlFile.h"

namespace game {
namespace {

std::unique_ptr<AwakenComposeUIPanel>& Screen() {
    static std::unique_ptr<AwakenComposeUIPanel> screen;
    return screen;
}

// The table store's compose checks report their steps here while the screen is open.
void ReportComposeStep(int32_t itemNo, int32_t needNum) {
    if (AwakenComposeUIPanel* screen = AwakenComposeUIPanel::Instance()) screen->AddComposePorecessNo(itemNo, needNum);
}

}  // namespace

AwakenComposeUIPanel* AwakenComposeUIPanel::Instance() {
    return Screen().get();
}

AwakenComposeUIPanel& AwakenComposeUIPanel::Open() {
    Screen() = std::make_unique<AwakenComposeUIPanel>();
    XmlFile::SetComposeStepReport(&ReportComposeStep);
    return *Screen();
}

void AwakenComposeUIPanel::Close() {
    XmlFile::SetComposeStepReport(nullptr);
    Screen().reset();
}

}  // namespace game
