#pragma once
// CommonData: the player's client settings, kept across runs in the preference store (music,
// the new-hero animation switch, the joystick lock, whether the chat app for sharing is
// installed, the graphics preset), and two values screens hand to each other (the inspected
// player's hero record, the next loading tip). Settings belong to the device: nothing here is
// cleared on log-out. Main thread only.
//
// Switch keys hold 1 (on) or 0 (off); any other stored value reads as off.
//   "Music" (default 1), "DontPlayGetHeroAni" (0), "isInstallWechat" (0), "LockJoystick" (1),
//   "GraphicsInfo" (text, default empty).
#include <cstdint>
#include <memory>
#include <optional>

#include "model/GraphicsInfo.h"

namespace game {

class MessageBody;

class CommonData {
public:
    static CommonData& Instance();

    // Index of the next loading tip; the loading panel rotates it across scene changes.
    static inline int32_t mLoadingIndex = 0;

    bool get_m_fMusicVolume() const;  // background music plays
    void set_m_fMusicVolume(bool value);
    bool get_m_DontPlayGetHeroAni() const;  // skip the new-hero animation after chest draws
    void set_m_DontPlayGetHeroAni(bool value);
    bool get_IsInstallWechat() const;  // the chat app used for sharing is installed
    void set_IsInstallWechat(bool value);
    bool get_m_lockJoystick() const;
    void set_m_lockJoystick(bool value);

    // The UI toolkit's global sound volume (every sound effect), 0 to 1.
    float get_m_fSoundVolume() const;
    void set_m_fSoundVolume(float value);

    // The current graphics preset: read from "GraphicsInfo" on first use; null while the stored
    // text is missing or unreadable (the next call reads it again).
    const GraphicsInfo* get_m_nGraphicsInfo();
    // Makes `info` current (GraphicsInfoApply::SaveAndApply stores and applies it).
    void set_m_nGraphicsInfo(const GraphicsInfo& info) { graphicsInfo = info; }

    // The hero record of the player being inspected; null when none.
    const std::shared_ptr<MessageBody>& get_OtherHeroInfoRe() const { return otherHeroInfoRe; }
    void set_OtherHeroInfoRe(std::shared_ptr<MessageBody> value) { otherHeroInfoRe = std::move(value); }

    // Forgets the values held in memory, as a new run starts (tests); the preferences stay.
    void Reset();

private:
    CommonData() = default;

    std::shared_ptr<MessageBody> otherHeroInfoRe;
    std::optional<GraphicsInfo> graphicsInfo;
};

}  // namespace game
