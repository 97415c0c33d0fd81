/*
 * Switches a model's effect objects on and off by matching a condition text against their keys.
 * Two parallel lists are paired into one map, by Awake when both hold something or later by Init,
 * and the direct calls and the two text messages all work on that map. A message's text is parsed
 * first and then goes through the same containment match. On destruction the component destroys
 * the mapped objects, except while the application quits.
 */
#include "battle/render/GameObjectEffects.h"

#include <algorithm>
#include <charconv>

#include "battle/render/EffectPlayer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameObjectEffects);

GameObjectEffects::GameObjectEffects() {
    RegisterMessage("EnableByCondition", &GameObjectEffects::OnEnableMessage);
    RegisterMessage("DisableByCondition", &GameObjectEffects::OnDisableMessage);
}

void GameObjectEffects::Awake() {
    if (!m_effectCondition.empty() && !m_effectPrefab.empty()) BuildMap();
}

// Lets a caller that fills the lists in code build the map afterwards, since Awake leaves built_
// false when either list is empty. Once a map has been built this does nothing.
void GameObjectEffects::Init() {
    if (!built_) BuildMap();
}

void GameObjectEffects::BuildMap() {
    built_ = true;
    m_effectMap.clear();
    // Pairing stops at the shorter list: three conditions and two objects give two entries.
    const size_t count = std::min(m_effectCondition.size(), m_effectPrefab.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string& key = m_effectCondition[i];
        bool repeated = false;
        for (const auto& entry : m_effectMap) repeated = repeated || entry.first == key;
        if (repeated) {
            engine::Debug::LogError("GameObjectEffects on " + gameObject()->name() + ": the condition \"" + key +
                                    "\" is listed twice; the later entry is ignored");
            continue;
        }
        m_effectMap.emplace_back(key, m_effectPrefab[i]);
    }
}

// An empty condition is contained in every key, so it switches all entries.
void GameObjectEffects::EnableByCondition(const std::string& condition, engine::WrapMode wrapMode, float time) {
    for (const auto& [key, go] : m_effectMap) {
        if (!go || key.find(condition) == std::string::npos) continue;
        go->SetActive(true);
        if (auto* player = go->GetComponent<EffectPlayer>()) {
            player->Play(wrapMode);
            // Written after Play, so this value stands whatever Play does to the time.
            player->m_playTime = time;
        }
    }
}

void GameObjectEffects::DisableByCondition(const std::string& condition) {
    for (const auto& [key, go] : m_effectMap)
        if (go && key.find(condition) != std::string::npos) go->SetActive(false);
}

void GameObjectEffects::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    for (const auto& entry : m_effectMap)
        if (entry.second) engine::Destroy(entry.second.get());
    m_effectMap.clear();
}

// The text "fire,2,1.5" is cut at positions 4 and 6 into the condition "fire", mode 2 and time
// 1.5.
void GameObjectEffects::OnEnableMessage(const std::string& text) {
    const size_t comma = text.find(',');
    const std::string condition = text.substr(0, comma);
    int mode = static_cast<int>(engine::WrapMode::Once);
    float time = 0.0f;
    if (comma != std::string::npos) {
        const size_t second = text.find(',', comma + 1);
        const std::string modeText = text.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1);
        const std::string timeText = second == std::string::npos ? std::string() : text.substr(second + 1);
        auto [p1, e1] = std::from_chars(modeText.data(), modeText.data() + modeText.size(), mode);
        auto [p2, e2] = std::from_chars(timeText.data(), timeText.data() + timeText.size(), time);
        // With a single comma, as in "fire,2", timeText is empty and from_chars reports an error,
        // so mode and time come together or not at all. A negative time is refused too, and
        // nothing is switched.
        if (e1 != std::errc() || e2 != std::errc() || time < 0.0f) {
            engine::Debug::LogError("GameObjectEffects: \"" + text + "\" is not \"condition,wrapMode,time\"");
            return;
        }
        (void)p1;
        (void)p2;
        EnableByCondition(condition, static_cast<engine::WrapMode>(mode), time);
        return;
    }
    // No mode given: the objects are switched on and their players keep their own settings.
    for (const auto& [key, go] : m_effectMap) {
        if (!go || key.find(condition) == std::string::npos) continue;
        go->SetActive(true);
        if (auto* player = go->GetComponent<EffectPlayer>()) player->Play();
    }
}

void GameObjectEffects::OnDisableMessage(const std::string& text) { DisableByCondition(text); }

void GameObjectEffects::Deserialize(const engine::Properties& p) {
    m_effectCondition = p.GetStringArray("m_effectCondition");
    // Cleared first because entries are appended; the map itself is left to Awake or Init.
    m_effectPrefab.clear();
    for (engine::GameObject* go : p.GetGameObjectArray("m_effectPrefab")) m_effectPrefab.emplace_back(go);
}

}  // namespace game
