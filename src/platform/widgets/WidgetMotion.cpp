/*
 * Decides whether a widget is moving by comparing screen positions noted frame by frame, and by
 * looking for running tweens. AfterFrame has to run once per frame: it records each live widget's
 * corners, stamps the time of a change and drops widgets it did not meet. Moved then reads those
 * notes, compares them with the present position, and last searches the widget's ancestors for a
 * tween.
 */
#include "platform/widgets/WidgetMotion.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Tween.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

namespace {

// A move or scale under way on the object: a tween of the toolkit or of the kits.
bool Carried(const engine::GameObject& go) {
    // Other toolkit tweens, and these two while disabled, do not count as movement.
    for (UITweener* tw : go.GetComponents<UITweener>())
        if (tw->isActiveAndEnabled() && (dynamic_cast<TweenPosition*>(tw) != nullptr || dynamic_cast<TweenScale*>(tw) != nullptr))
            return true;
    for (kits::Tween* tw : go.GetComponents<kits::Tween>()) {
        // For the kits' tweens the test is the reverse: every running kind counts except Value and
        // Fade.
        const kits::Tween::Kind kind = tw->kind();
        if (tw->isActiveAndEnabled() && tw->isRunning() && kind != kits::Tween::Kind::Value && kind != kits::Tween::Kind::Fade)
            return true;
    }
    return false;
}

}  // namespace

WidgetMotion::Place WidgetMotion::PlaceOf(const UIWidget& widget) {
    const UICamera* camera = UICamera::mainCamera();
    std::optional<engine::CameraProjection> projection;
    if (camera != nullptr) projection = camera->projection();
    const std::vector<engine::Vector3> corners = widget.worldCorners();
    Place place{};
    // Corners 0 and 2 are opposite, giving {x0, y0, x2, y2}. Without a camera the world
    // coordinates are used unprojected.
    for (size_t i = 0; i < 2; ++i) {
        const engine::Vector3 at = projection ? projection->WorldToScreenPoint(corners[i * 2]) : corners[i * 2];
        for (size_t k = 0; k < 2; ++k) {
            const float v = k == 0 ? at.x : at.y;
            // Rounding to quarters hides tiny jitter: 10.30 gives 41 and 10.40 gives 42. A
            // non-finite value gets a fixed marker, because llround has no defined result for it
            // and NaN would never compare equal to itself.
            place[i * 2 + k] = std::isfinite(v) ? std::llround(static_cast<double>(v) * 4.0) : INT64_MIN;
        }
    }
    return place;
}

void WidgetMotion::AfterFrame() {
    ++frames_;
    const double now = engine::Time::pacedTimeAsDouble();
    const UICamera* camera = UICamera::mainCamera();
    const engine::Transform* root = camera != nullptr ? camera->transform()->root() : nullptr;
    for (UIPanel* panel : UIPanel::list()) {
        if (!panel->gameObject()->activeInHierarchy()) continue;
        // With a main camera present, panels under another root are left out.
        if (root != nullptr && panel->transform()->root() != root) continue;
        for (UIWidget* w : panel->widgets()) {
            if (!w->enabled() || !w->gameObject()->activeInHierarchy()) continue;
            const Place place = PlaceOf(*w);
            auto [it, fresh] = seen_.try_emplace(w->GetInstanceID());
            Seen& s = it->second;
            // At another place than in the note before (a widget out of view is forgotten, so
            // one coming into view stands where it appears).
            if (!fresh && s.place != place) s.movedAt = now;
            s.place = place;
            s.frame = frames_;
        }
    }
    // Entries without this frame's stamp were not met above. Dropping them makes a returning
    // widget count as fresh, so its reappearance is no move.
    std::erase_if(seen_, [&](const auto& entry) { return entry.second.frame != frames_; });
}

bool WidgetMotion::Moved(const UIWidget& widget) const {
    if (const auto it = seen_.find(widget.GetInstanceID()); it != seen_.end()) {
        // The small margin keeps a move exactly 0.25 seconds old inside the window despite
        // rounding. A widget that has not moved holds -1e300 and fails this test.
        if (engine::Time::pacedTimeAsDouble() - it->second.movedAt <= kSeconds + 1e-9) return true;
        if (it->second.place != PlaceOf(widget)) return true;
    }
    // The walk goes up to the root, as a tween on a parent carries everything below it.
    for (const engine::Transform* t = widget.transform(); t != nullptr; t = t->parent())
        if (Carried(*t->gameObject())) return true;
    return false;
}

}  // namespace widgets
