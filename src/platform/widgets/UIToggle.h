#pragma once
// UIToggle: a checkbox or, with a group number, one option of a radio group: turning one
// toggle of a group on turns the others off, and a click on the option that is on does
// nothing unless `optionCanBeNone`. Every change runs the onChange list with
// `UIToggle::current` set to the toggle that changed. The active sprite shows the state by
// its alpha.
//
// Prefab properties: "group", "startsActive", "optionCanBeNone", "activeSprite"
// (reference to an object with a widget), "instantTween".
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/InstanceList.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEvents.h"

namespace widgets {

class UIWidget;

class UIToggle : public engine::Behaviour, public UIEventHandler {
public:
    static UIToggle* current;  // the toggle whose onChange is running

    int group = 0;
    engine::Ref<UIWidget> activeSprite;
    bool startsActive = false;
    bool optionCanBeNone = false;
    bool instantTween = false;
    EventDelegateList onChange;

    bool value() const { return mStarted ? mIsActive : startsActive; }
    // Turns the toggle on or off (a group option cannot be turned off by itself unless
    // optionCanBeNone).
    void set_value(bool v);
    bool isChecked() const { return value(); }
    // Sets the state; with notify, runs onChange when it changed.
    void Set(bool state, bool notify = true);

    // Every toggle that has woken up, active or not.
    static const std::vector<UIToggle*>& list();
    // The toggle of the group that is on, or nullptr.
    static UIToggle* GetActiveToggle(int group);

    void OnClick() override;

    void Deserialize(const engine::Properties& properties) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneContext& context) override;

private:
    void ShowState();
    bool mIsActive = true;
    bool mStarted = false;
    ListSlot listIndex_;
};

}  // namespace widgets
