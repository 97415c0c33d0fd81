/*
 * Lets prefab objects set themselves up from table rows and scales backgrounds to the screen. The
 * label and sound components do their work in Awake, each looking up its row through XmlFile. The
 * background component waits for a call to Scale, which hands its object to the one
 * ScreenAutoManager. That manager takes the screen size once, when it is created, and derives
 * every scale from it.
 */
#include "uibase/ScreenFit.h"

#include <memory>

#include "core/Logger.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FixedTextShow);
ENGINE_REGISTER_COMPONENT(AudioEffectSource);
ENGINE_REGISTER_COMPONENT(AutoFitBG);

// ---- FixedTextShow ----

void FixedTextShow::Deserialize(const engine::Properties& p) {
    fixedTextKey = p.GetString("fixedTextKey", fixedTextKey);
    doAwake = p.GetBool("doAwake", doAwake);
}

void FixedTextShow::Awake() {
    // Reset runs through here too, so a cleared flag blocks both ways of setting the caption.
    if (!doAwake) return;
    if (fixedTextKey.empty()) {
        Logger::Log("请设置 " + gameObject()->name() + "  的fixedTextKey");
        return;
    }
    if (auto* label = GetComponent<widgets::UILabel>()) label->set_text(XmlFile::Instance().GetFixedText(fixedTextKey));
}

void FixedTextShow::Reset() {
    Awake();
}

// ---- AudioEffectSource ----

void AudioEffectSource::Awake() {
    // An instantiated copy is named "<prefab>(Clone)": the key is the name before the first
    // "(", unless the name starts with it.
    const std::string& name = gameObject()->name();
    size_t paren = name.find('(');
    // "fx_hit(Clone)" gives the key "fx_hit", while "(fx)" is kept whole because cutting at
    // position 0 would leave an empty key.
    std::string key = paren != std::string::npos && paren > 0 ? name.substr(0, paren) : name;
    const SoundInfo* row = XmlFile::Instance().GetSoundInfoObject(key);
    if (!row) {
        engine::Debug::Log("请配置 " + name + "  的soundName");
        return;
    }
    auto clip = engine::AudioClip::Load("Audio/Unit/" + row->sound);
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    source->set_clip(clip);
    source->set_volume(row->vol);
    source->Play();
    source->set_rolloffMode(engine::AudioRolloffMode::Custom);
    // The loop flag comes from a separate lookup by the same key, and only the value 1 makes the
    // sound loop.
    source->set_loop(XmlFile::Instance().GetSoundLoopFlag(key) == 1);
}

// ---- AutoFitBG ----

void AutoFitBG::Scale() {
    ScreenAutoManager::Instance().AutoFitWidthBG(gameObject());
}

// ---- ScreenAutoManager ----

namespace {
// The slot lives inside a function so that it is constructed on first use, whatever the order of
// static initialisation. Reset destroys the manager, so references taken from Instance before it
// must not be used afterwards.
std::unique_ptr<ScreenAutoManager>& Slot() {
    static std::unique_ptr<ScreenAutoManager> slot;
    return slot;
}
}  // namespace

ScreenAutoManager& ScreenAutoManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<ScreenAutoManager>();
        slot->sw = static_cast<float>(engine::Screen::width());
        slot->sh = static_cast<float>(engine::Screen::height());
    }
    return *slot;
}

void ScreenAutoManager::Reset() {
    Slot().reset();
}

float ScreenAutoManager::Compute() const {
    if (!(sh > 0)) return 1.0f;  // no screen size: keep the design size
    // The design aspect is 1136 / 640 = 1.775. A 960 x 640 screen has 1.5, so its scale is 960 x
    // 640 / 1136 / 640, about 0.845; a 1280 x 640 screen has 2.0 and keeps 1.
    if (sw / sh > selfPercent) return 1.0f;
    return (sw * static_cast<float>(StandHeight) / static_cast<float>(StandWidth)) / sh;
}

float ScreenAutoManager::GetScale() {
    // Once cached, the scale no longer follows changes to sw, sh or selfPercent, whereas
    // AutoFitWidthBG does, because it calls Compute directly.
    if (m_ScaleSize > 0.001f) return m_ScaleSize;
    m_ScaleSize = Compute();
    return m_ScaleSize;
}

void ScreenAutoManager::AutoFitWidthBG(engine::GameObject* go) const {
    if (!go) return;
    float s = Compute();
    go->transform()->set_localScale(engine::Vector3(s, s, s));
}

}  // namespace game
