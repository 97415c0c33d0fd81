#pragma once
// The toolkit's concrete tweens (see UITweener.h): each interpolates `from` to `to` and applies
// the value to its object.
//   TweenPosition  local (or world) position     TweenRotation  local rotation (Euler degrees)
//   TweenScale     local scale                    TweenAlpha     alpha of the widget or panel
//   TweenColor     colour of the widget           TweenWidth / TweenHeight  widget size
// Each has `value` (the object's current value) and a static Begin that starts a tween from the
// current value to a target; a duration of 0 or less applies the target at once and leaves
// the tween switched off.
#include "platform/engine/Math.h"
#include "platform/widgets/UITweener.h"

namespace widgets {

class UIWidget;

class TweenPosition : public UITweener {
public:
    engine::Vector3 from, to;
    bool worldSpace = false;
    engine::Vector3 value() const;
    void set_value(const engine::Vector3& v);
    static TweenPosition* Begin(engine::GameObject* go, float duration, const engine::Vector3& pos);
    static TweenPosition* Begin(engine::GameObject* go, float duration, const engine::Vector3& pos, bool worldSpace);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void Deserialize(const engine::Properties& properties) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenRotation : public UITweener {
public:
    engine::Vector3 from, to;  // Euler angles in degrees
    bool quaternionLerp = false;
    engine::Quaternion value() const;
    void set_value(const engine::Quaternion& q);
    static TweenRotation* Begin(engine::GameObject* go, float duration, const engine::Quaternion& rot);
    void SetStartToCurrentValue() override { from = value().eulerAngles(); }
    void SetEndToCurrentValue() override { to = value().eulerAngles(); }
    void Deserialize(const engine::Properties& properties) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public UITweener {
public:
    engine::Vector3 from = engine::Vector3::one, to = engine::Vector3::one;
    bool updateTable = false;  // ask the table (or grid) above to reposition
    engine::Vector3 value() const;
    void set_value(const engine::Vector3& v);
    static TweenScale* Begin(engine::GameObject* go, float duration, const engine::Vector3& scale);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void Deserialize(const engine::Properties& properties) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenAlpha : public UITweener {
public:
    float from = 1.0f, to = 1.0f;
    float value() const;
    void set_value(float a);
    static TweenAlpha* Begin(engine::GameObject* go, float duration, float alpha);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void Deserialize(const engine::Properties& properties) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenColor : public UITweener {
public:
    engine::Color from = engine::Color::white, to = engine::Color::white;
    engine::Color value() const;
    void set_value(const engine::Color& c);
    static TweenColor* Begin(engine::GameObject* go, float duration, const engine::Color& color);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void Deserialize(const engine::Properties& properties) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenWidth : public UITweener {
public:
    int from = 100, to = 100;
    bool updateTable = false;
    int value() const;
    void set_value(int w);
    static TweenWidth* Begin(UIWidget* widget, float duration, int width);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void Deserialize(const engine::Properties& properties) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenHeight : public UITweener {
public:
    int from = 100, to = 100;
    bool updateTable = false;
    int value() const;
    void set_value(int h);
    static TweenHeight* Begin(UIWidget* widget, float duration, int height);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void Deserialize(const engine::Properties& properties) override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
