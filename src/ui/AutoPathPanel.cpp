/*
 * Puts an auto-walk prompt on one of two HUDs and animates it by cutting its text to a changing
 * length. Show picks the host, and ShowHint either reactivates the hint held in that host's static
 * handle or has CreateUI build one. Start takes the full prompt from the label before shortening
 * it, and Update cuts that saved text again at each step. The cutting helpers walk UTF-8 bytes but
 * count UTF-16 units, so no character is split.
 */
#include "ui/AutoPathPanel.h"

#include <algorithm>
#include <string_view>

#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "features/worldmap/WorldMapPanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "startup/ResourcesManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AutoPathPanel);

namespace {

constexpr int kAnimatedUnits = 3;  // the dots at the end of the prompt

// Bytes of the UTF-8 sequence that starts with b (1 for a stray byte).
size_t SequenceBytes(unsigned char b) {
    // Tested from the highest lead byte down, as each test relies on the larger ones having
    // failed. For example, 0xE5 gives 3, and a continuation byte such as 0x90 falls through to 1,
    // so the walk always advances.
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// Length in UTF-16 units: characters beyond the basic plane count two.
int Utf16Units(std::string_view text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceBytes(static_cast<unsigned char>(text[i]));
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

// The first `units` UTF-16 units; a character that would be cut in half is left out.
std::string Utf16Prefix(std::string_view text, int units) {
    // For "寻路..." (9 bytes, 5 units) and units = 3, the two characters and one dot are taken, i
    // ends at 7 and the result is "寻路.".
    size_t i = 0;
    int taken = 0;
    while (i < text.size()) {
        size_t n = SequenceBytes(static_cast<unsigned char>(text[i]));
        int w = n == 4 ? 2 : 1;
        if (taken + w > units) break;
        taken += w;
        i = std::min(text.size(), i + n);
    }
    return std::string(text.substr(0, i));
}

// The handle is taken by reference so that a new hint lands in the panel's static member. An
// existing hint is only activated and keeps its parent. If CreateUI fails, the handle stays empty
// and the next Show tries again.
void ShowHint(engine::Ref<engine::GameObject>& hint, engine::Transform* host) {
    if (hint) {
        hint->SetActive(true);
        return;
    }
    if (engine::Transform* made = AutoPathPanel::CreateUI(host)) hint = made->gameObject();
}

}  // namespace

void AutoPathPanel::Show(bool mainCity) {
    if (mainCity) {
        MainUIPanel* host = MainUIPanel::get_Instance();
        if (!host) {
            Logger::LogError("当前无法显示自动寻路提示UI 1");
            return;
        }
        ShowHint(scenePanel, host->transform());
    } else {
        WorldMapPanel* host = WorldMapPanel::get_Instance();
        if (!host) {
            Logger::LogError("当前无法显示自动寻路提示UI 2");
            return;
        }
        ShowHint(worldmapPanel, host->transform());
    }
}

void AutoPathPanel::UnShow() {
    if (scenePanel) scenePanel->SetActive(false);
    if (worldmapPanel) worldmapPanel->SetActive(false);
}

engine::Transform* AutoPathPanel::CreateUI(engine::Transform* parent) {
    engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIPrefab("AutoPathPanel");
    if (!prefab) {
        Logger::LogError("AutoPathPanel: the UI prefab \"AutoPathPanel\" is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(prefab);
    go->AddComponent<AutoPathPanel>();
    engine::Transform* t = go->transform();
    t->SetParent(parent, false);
    widgets::UIPanel* own = go->GetComponent<widgets::UIPanel>();
    widgets::UIPanel* host = parent ? parent->gameObject()->GetComponent<widgets::UIPanel>() : nullptr;
    if (own && host) own->set_depth(host->depth());
    t->set_localPosition(engine::Vector3::zero);
    t->set_localScale(engine::Vector3::one);
    return t;
}

void AutoPathPanel::Start() {
    engine::Transform* t = transform()->Find("Anchor/Label");
    contentLabel = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    if (!contentLabel) return;
    // Must come before the label is shortened, since Update rebuilds every step from this copy.
    content = contentLabel->text();
    contentLabel->set_text(Utf16Prefix(content, std::max(0, Utf16Units(content) - 2)));
}

void AutoPathPanel::Update() {
    if (!contentLabel) return;
    time += engine::Time::deltaTime();
    if (time <= kDotSeconds) return;
    // Subtracting keeps the surplus: at 0.62 s, 0.12 s carries over. A long frame still makes one
    // step, and the rest is worked off in the following frames.
    time -= kDotSeconds;
    const int full = Utf16Units(content);
    int shown = Utf16Units(contentLabel->text());
    // The label's own text holds the state. With a full length of 6, the lengths run 4, 5, 6, 3,
    // 4. The last three characters must be one unit each for the count to grow by one. max keeps
    // prompts shorter than three units from going negative.
    shown = shown < full ? shown + 1 : std::max(0, full - kAnimatedUnits);
    contentLabel->set_text(Utf16Prefix(content, shown));
}

}  // namespace game
