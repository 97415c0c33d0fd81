/*
 * Keeps an on/off state, shows it through a sprite's alpha and keeps groups of toggles to one
 * choice. The toggles share a list, filled in Awake and emptied in OnDestroy, which is searched
 * for members of the same group. Clicks go through set_value, which applies the group's rule and
 * passes on to Set. Until Start has run, changes go to startsActive, which Start then takes over
 * without calling onChange.
 */
#include "platform/widgets/UIToggle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/InstanceList.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

ENGINE_REGISTER_COMPONENT(UIToggle);

UIToggle* UIToggle::current = nullptr;

namespace {
// Built on first use, so it does not depend on the order in which statics of different source
// files are initialised.
InstanceList<UIToggle>& Toggles() {
    static InstanceList<UIToggle> list;
    return list;
}
}  // namespace

const std::vector<UIToggle*>& UIToggle::list() { return Toggles().items(); }

// Returns the first match in list order; group 0 matches ungrouped toggles.
UIToggle* UIToggle::GetActiveToggle(int g) {
    for (UIToggle* t : Toggles().items())
        if (t->group == g && t->value()) return t;
    return nullptr;
}

void UIToggle::Awake() {
    Toggles().Add(this, listIndex_);
    ShowState();  // the state shows from the moment the toggle is seen, not only once it starts
}
void UIToggle::OnDestroy() { Toggles().Remove(listIndex_); }

void UIToggle::Start() {
    if (mStarted) return;
    mIsActive = startsActive;
    mStarted = true;
    ShowState();
}

void UIToggle::ShowState() {
    if (UIWidget* w = activeSprite.get()) w->set_alpha(value() ? 1.0f : 0.0f);
}

void UIToggle::set_value(bool v) {
    if (!mStarted) {
        startsActive = v;
        if (group != 0 && v) {
            // Options of a group that have not started yet still keep the group to one.
            for (UIToggle* t : std::vector<UIToggle*>(Toggles().items()))
                if (t != this && t->group == group && t->value()) t->Set(false);
        }
        return;
    }
    // Turning off a grouped toggle is ignored unless optionCanBeNone is set, so clicking the
    // chosen option leaves it on.
    if (group == 0 || v || optionCanBeNone) Set(v);
}

void UIToggle::Set(bool state, bool notify) {
    // Both fields are written so that Start, which copies startsActive, does not undo this state.
    // Neither the group nor onChange is involved yet.
    if (!mStarted) {
        mIsActive = state;
        startsActive = state;
        ShowState();
        return;
    }
    if (mIsActive == state) return;
    if (group != 0 && state) {
        // Walks a copy because listeners run by the nested Set may add or remove toggles. The
        // others go off first, so their listeners run while this toggle is still off.
        for (UIToggle* t : std::vector<UIToggle*>(Toggles().items()))
            if (t != this && t->group == group) t->Set(false, notify);
    }
    mIsActive = state;
    ShowState();
    // While one toggle's listeners run, current is set, so changes they make to toggles update
    // state and sprite without calling onChange again.
    if (notify && current == nullptr && !onChange.empty()) {
        CurrentScope scope(current, this);
        EventDelegate::Execute(onChange);
    }
}

void UIToggle::OnClick() {
    if (enabled()) set_value(!value());
}

void UIToggle::OnCloned(const engine::CloneContext& context) {
    activeSprite = context.Map(activeSprite);
    for (EventDelegate& d : onChange) d.target = context.Map(d.target);
}

void UIToggle::Deserialize(const engine::Properties& p) {
    group = p.GetInt("group", group);
    startsActive = p.GetBool("startsActive", startsActive);
    optionCanBeNone = p.GetBool("optionCanBeNone", optionCanBeNone);
    instantTween = p.GetBool("instantTween", instantTween);
    if (p.Has("activeSprite")) activeSprite = p.GetComponent<UIWidget>("activeSprite");
    // Entries are added to those already in onChange; one without a target or method is skipped.
    for (const engine::Properties& e : p.GetObjectArray("onChange")) {
        engine::GameObject* target = e.GetGameObject("target");
        std::string method = e.GetString("method");
        if (target != nullptr && !method.empty()) onChange.emplace_back(target, method);
    }
}

}  // namespace widgets
