/*
 * Turns the pixel size of the screen into a virtual height in UI units, and that height into a
 * uniform scale on the root's transform. The scale and the units-per-pixel ratio both derive from
 * activeHeight, so they agree with each other. Enabled roots register in a shared list and check
 * their scale again each frame, which picks up a resized screen or changed settings.
 */
#include "platform/widgets/UIRoot.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/InstanceList.h"

namespace widgets {

namespace {
InstanceList<UIRoot>& Roots() {
    static InstanceList<UIRoot> list;
    return list;
}
}  // namespace

int UIRoot::activeHeight() const {
    const int screenH = std::max(1, engine::Screen::height());
    const int screenW = std::max(1, engine::Screen::width());
    switch (scalingStyle) {
        case Scaling::Flexible:
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp does not allow. With the defaults, a screen 2048 pixels tall gives 1536.
            return std::clamp(screenH, minimumHeight, std::max(minimumHeight, maximumHeight));
        case Scaling::Constrained:
        case Scaling::ConstrainedOnMobiles: {
            const float aspect = static_cast<float>(screenW) / static_cast<float>(screenH);
            const float initial = static_cast<float>(manualWidth) / static_cast<float>(std::max(1, manualHeight));
            if (fitWidth && fitHeight) {
                // A screen narrower than the design gets a taller virtual screen so the full width
                // still fits: at 1024x768 the aspect is 1.333, below 1136/640 = 1.775, so the
                // height becomes 1136 / 1.333 = 852.
                if (aspect < initial) return static_cast<int>(std::nearbyint(manualWidth / aspect));
                return manualHeight;
            }
            if (fitWidth) return static_cast<int>(std::nearbyint(manualWidth / aspect));
            return manualHeight;
        }
    }
    return manualHeight;
}

float UIRoot::pixelSizeAdjustment() const {
    return static_cast<float>(activeHeight()) / static_cast<float>(std::max(1, engine::Screen::height()));
}

float UIRoot::GetPixelSizeAdjustment(const engine::GameObject* go) {
    if (go == nullptr) return 1.0f;
    UIRoot* root = go->GetComponentInParent<UIRoot>();
    return root != nullptr ? root->pixelSizeAdjustment() : 1.0f;
}

void UIRoot::UpdateScale() {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    // Half the virtual height must span one world unit: 640 gives 0.003125, and 320 units times
    // that is 1.
    const float s = 2.0f / static_cast<float>(std::max(1, activeHeight()));
    engine::Vector3 scale(s, s, s);
    if (t->localScale() != scale) t->set_localScale(scale);
}

const std::vector<UIRoot*>& UIRoot::list() { return Roots().items(); }

void UIRoot::OnEnable() {
    Roots().Add(this, listIndex_);
    UpdateScale();
}

void UIRoot::OnDisable() { Roots().Remove(listIndex_); }

void UIRoot::Update() { UpdateScale(); }

ENGINE_REGISTER_COMPONENT(UIRoot);

void UIRoot::Deserialize(const engine::Properties& p) {
    if (p.Has("scalingStyle")) {
        std::string s = p.GetString("scalingStyle");
        if (s == "Flexible") scalingStyle = Scaling::Flexible;
        else if (s == "Constrained") scalingStyle = Scaling::Constrained;
        else if (s == "ConstrainedOnMobiles") scalingStyle = Scaling::ConstrainedOnMobiles;
        else p.LogError("scalingStyle", "unknown scaling style " + s);
    }
    // Missing keys keep the current value; zero and negative sizes become 1.
    manualWidth = std::max(1, p.GetInt("manualWidth", manualWidth));
    manualHeight = std::max(1, p.GetInt("manualHeight", manualHeight));
    minimumHeight = std::max(1, p.GetInt("minimumHeight", minimumHeight));
    maximumHeight = std::max(1, p.GetInt("maximumHeight", maximumHeight));
    fitWidth = p.GetBool("fitWidth", fitWidth);
    fitHeight = p.GetBool("fitHeight", fitHeight);
}

}  // namespace widgets
