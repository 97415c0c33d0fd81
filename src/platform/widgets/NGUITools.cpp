/*
 * Builds and adjusts UI object trees through static helpers that keep no state between calls,
 * apart from sound. The tree helpers take a root object, treat null as nothing to do, and gather
 * the widgets or panels under it anew on each call. Sound requests are scaled by a volume stored
 * in the preferences, and the last one loud enough is kept in a single shared record that the
 * lastPlayed getters read.
 */
#include "platform/widgets/NGUITools.h"

#include <algorithm>
#include <limits>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

using engine::GameObject;

GameObject* NGUITools::AddChild(GameObject* parent) {
    GameObject* go = GameObject::Create("GameObject");
    if (parent != nullptr) {
        go->transform()->SetParent(parent->transform(), false);
        go->set_layer(parent->layer());
    }
    // Reset after parenting, so that these values are relative to the new parent.
    go->transform()->set_localPosition(engine::Vector3::zero);
    go->transform()->set_localRotation(engine::Quaternion::identity);
    go->transform()->set_localScale(engine::Vector3::one);
    return go;
}

GameObject* NGUITools::AddChild(GameObject* parent, const GameObject* prefab) {
    if (prefab == nullptr) return nullptr;
    GameObject* go = engine::Instantiate(prefab, parent != nullptr ? parent->transform() : nullptr);
    if (go == nullptr) return nullptr;
    if (parent != nullptr) go->set_layer(parent->layer());
    go->transform()->set_localPosition(engine::Vector3::zero);
    go->transform()->set_localRotation(engine::Quaternion::identity);
    go->transform()->set_localScale(engine::Vector3::one);
    return go;
}

void NGUITools::SetActive(GameObject* go, bool state) {
    if (go != nullptr) go->SetActive(state);
}

void NGUITools::SetActiveChildren(GameObject* go, bool state) {
    if (go == nullptr) return;
    // The object's own active flag is left alone.
    for (engine::Transform* t : go->transform()->children()) t->gameObject()->SetActive(state);
}

bool NGUITools::GetActive(const engine::Behaviour* b) {
    return b != nullptr && b->enabled() && b->gameObject()->activeInHierarchy();
}

std::string NGUITools::GetHierarchy(const GameObject* go) {
    if (go == nullptr) return {};
    std::string path = go->name();
    // Walks up to the root, prepending each name: "C" becomes "B/C", then "A/B/C".
    for (engine::Transform* t = go->transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

void NGUITools::MarkParentAsChanged(GameObject* go) {
    if (go == nullptr) return;
    for (UIWidget* w : go->GetComponentsInChildren<UIWidget>(true)) w->MarkAsChanged();
}

void NGUITools::AddWidgetCollider(GameObject* go) { UpdateWidgetCollider(go); }

void NGUITools::UpdateWidgetCollider(GameObject* go) {
    if (go == nullptr) return;
    BoxCollider* box = go->GetComponent<BoxCollider>();
    // An existing collider is reused, so repeated calls resize one box instead of stacking
    // several.
    if (box == nullptr) box = go->AddComponent<BoxCollider>();
    // The object is both the root searched and the space measured in, so the bounds fit the
    // collider's local centre and size.
    engine::Bounds b = NGUIMath::CalculateRelativeWidgetBounds(go->transform(), go->transform());
    box->center = b.center;
    box->size = engine::Vector3(b.size().x, b.size().y, 0.0f);
}

int NGUITools::CalculateNextDepth(const GameObject* go) {
    if (go == nullptr) return 0;
    // Starting at -1 makes an empty tree yield 0. Depths 2 and 5 yield 6, while a lone widget at
    // -4 also yields 0.
    int depth = -1;
    for (UIWidget* w : go->GetComponentsInChildren<UIWidget>(true)) depth = std::max(depth, w->depth());
    return depth + 1;
}

void NGUITools::AdjustDepth(GameObject* go, int amount) {
    if (go == nullptr || amount == 0) return;
    // Panels and widgets shift by the same amount, which keeps their relative order: 3 and 5
    // raised by 10 become 13 and 15.
    for (UIPanel* p : go->GetComponentsInChildren<UIPanel>(true)) p->set_depth(p->depth() + amount);
    for (UIWidget* w : go->GetComponentsInChildren<UIWidget>(true)) w->set_depth(w->depth() + amount);
}

namespace {
struct SoundState {
    std::string last;
    float volume = 0.0f;
};
SoundState& Sound() {
    static SoundState s;
    return s;
}
}  // namespace

// Clamped on reading too, so a stored 3.0 counts as 1. With nothing stored the volume is full.
float NGUITools::soundVolume() { return engine::Mathf::Clamp01(engine::PlayerPrefs::GetFloat("Sound", 1.0f)); }

void NGUITools::set_soundVolume(float volume) {
    engine::PlayerPrefs::SetFloat("Sound", engine::Mathf::Clamp01(volume));
}

void NGUITools::PlaySound(const std::string& clip, float volume, float) {
    float v = volume * soundVolume();
    // A request that is too quiet leaves the previous record in place: 0.1 at a setting of 0.05
    // gives 0.005 and is dropped.
    if (clip.empty() || v <= 0.01f) return;
    Sound().last = clip;
    Sound().volume = v;
}

const std::string& NGUITools::lastPlayedSound() { return Sound().last; }
float NGUITools::lastPlayedVolume() { return Sound().volume; }

UICamera* NGUITools::FindCameraForLayer(int layer) {
    // The mask has 32 bits, so other layers would make the shift invalid. Layer 5 tests the bit
    // with value 32.
    if (layer < 0 || layer > 31) return nullptr;
    const int bit = 1 << layer;
    for (UICamera* ui : UICamera::list())
        if (ui && ui->enabled() && (ui->eventReceiverMask & bit) != 0) return ui;
    return nullptr;
}

}  // namespace widgets
