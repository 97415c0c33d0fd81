// GraphicsInfo::SaveAndApply: stores the preset and has the running quality manager apply it, so
// it lives beside the manager; the preset itself is model/GraphicsInfo.cpp.
#include "model/GraphicsInfo.h"

#include <string>
#include <string_view>

#include "battle/render/GraphicsQualityManager.h"
#include "model/CommonData.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

namespace {
constexpr std::string_view kPreferenceKey = "GraphicsInfo";  // as model/CommonData.cpp reads it
}  // namespace

void GraphicsInfo::SaveAndApply() const {
    std::string text = ToString();
    CommonData::Instance().set_m_nGraphicsInfo(*this);
    engine::PlayerPrefs::SetString(kPreferenceKey, text);
    if (GraphicsQualityManager* manager = GraphicsQualityManager::instance()) manager->ApplySetting(*this);
}

}  // namespace game
