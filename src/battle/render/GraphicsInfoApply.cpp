// Stores a graphics preset and has the running quality manager apply it.
#include "battle/render/GraphicsInfoApply.h"

#include <string>
#include <string_view>

#include "battle/render/GraphicsQualityManager.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

namespace {
constexpr std::string_view kPreferenceKey = "GraphicsInfo";  // as model/CommonData.cpp reads it
}  // namespace

void GraphicsInfoApply::SaveAndApply(const GraphicsInfo& info) {
    std::string text = info.ToString();
    CommonData::Instance().set_m_nGraphicsInfo(info);
    engine::PlayerPrefs::SetString(kPreferenceKey, text);
    if (GraphicsQualityManager* manager = GraphicsQualityManager::instance()) manager->ApplySetting(info);
}

}  // namespace game
