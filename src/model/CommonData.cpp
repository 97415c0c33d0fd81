/*
 * Passes every switch and the sound volume straight through to the engine preferences or the UI
 * toolkit, so no copy in memory can go stale. Only the graphics preset is cached, in graphicsInfo;
 * together with the inspected hero record and the static tip index it is the state that Reset
 * drops.
 */
#include "model/CommonData.h"

#include <string_view>

#include "net/MessageBody.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/NGUITools.h"

namespace game {

namespace {

constexpr int32_t kOn = 1;
constexpr int32_t kOff = 0;

// The default goes through the same comparison as a stored value, so an absent key reads as on
// exactly when the caller passes kOn.
bool GetSwitch(std::string_view key, int32_t defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue) == kOn;
}
void SetSwitch(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? kOn : kOff);
}

}  // namespace

CommonData& CommonData::Instance() {
    static CommonData instance;
    return instance;
}

bool CommonData::get_m_fMusicVolume() const {
    return GetSwitch("Music", kOn);
}
void CommonData::set_m_fMusicVolume(bool value) {
    SetSwitch("Music", value);
}
bool CommonData::get_m_DontPlayGetHeroAni() const {
    return GetSwitch("DontPlayGetHeroAni", kOff);
}
void CommonData::set_m_DontPlayGetHeroAni(bool value) {
    SetSwitch("DontPlayGetHeroAni", value);
}
bool CommonData::get_IsInstallWechat() const {
    return GetSwitch("isInstallWechat", kOff);
}
void CommonData::set_IsInstallWechat(bool value) {
    SetSwitch("isInstallWechat", value);
}
bool CommonData::get_m_lockJoystick() const {
    return GetSwitch("LockJoystick", kOn);
}
void CommonData::set_m_lockJoystick(bool value) {
    SetSwitch("LockJoystick", value);
}

float CommonData::get_m_fSoundVolume() const {
    return widgets::NGUITools::soundVolume();
}
void CommonData::set_m_fSoundVolume(float value) {
    widgets::NGUITools::set_soundVolume(value);
}

const GraphicsInfo* CommonData::get_m_nGraphicsInfo() {
    if (!graphicsInfo)
        graphicsInfo = GraphicsInfo::ResolveStr(engine::PlayerPrefs::GetString("GraphicsInfo", ""));
    // The pointer refers to the value inside graphicsInfo: a later set_m_nGraphicsInfo changes
    // what it shows, and Reset ends its life. Use it at once rather than keep it.
    return graphicsInfo ? &*graphicsInfo : nullptr;
}

void CommonData::Reset() {
    otherHeroInfoRe.reset();
    graphicsInfo.reset();
    mLoadingIndex = 0;
}

}  // namespace game
