#pragma once
// Small builders for widget tests: panels, sprites with colliders, and a component that
// records the toolkit events it receives.
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIEvents.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"

namespace widgettest {

// Writes "Name:Event" lines for every event its object receives.
class EventRecorder : public engine::Behaviour, public widgets::UIEventHandler {
public:
    std::vector<std::string>* log = nullptr;
    void Put(const std::string& e) {
        if (log != nullptr) log->push_back(gameObject()->name() + ":" + e);
    }
    void OnPress(bool p) override { Put(p ? "Press" : "Release"); }
    void OnClick() override { Put("Click"); }
    void OnDoubleClick() override { Put("DoubleClick"); }
    void OnLongPress() override { Put("LongPress"); }
    void OnDragStart() override { Put("DragStart"); }
    void OnDragEnd() override { Put("DragEnd"); }
    void OnDrop(engine::GameObject* g) override { Put(std::string("Drop ") + (g ? g->name() : "null")); }
};

inline engine::GameObject* AddPanel(engine::GameObject* parent, const std::string& name, int depth) {
    engine::GameObject* go = widgets::NGUITools::AddChild(parent);
    go->set_name(name);
    go->AddComponent<widgets::UIPanel>()->set_depth(depth);
    return go;
}

// A sprite widget of w x h at (x, y) with a collider of the same size.
inline engine::GameObject* AddBox(engine::GameObject* parent, const std::string& name, float x, float y, int w, int h,
                                  int depth, std::vector<std::string>* log = nullptr) {
    engine::GameObject* go = widgets::NGUITools::AddChild(parent);
    go->set_name(name);
    go->transform()->set_localPosition(engine::Vector3(x, y, 0));
    auto* s = go->AddComponent<widgets::UISprite>();
    s->SetDimensions(w, h);
    s->set_depth(depth);
    auto* c = go->AddComponent<widgets::BoxCollider>();
    c->size = engine::Vector3(static_cast<float>(w), static_cast<float>(h), 0);
    if (log != nullptr) go->AddComponent<EventRecorder>()->log = log;
    return go;
}

}  // namespace widgettest
