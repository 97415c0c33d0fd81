/*
 * Runs a single scrolling bar that Show creates on demand and that two file-level references
 * track. A text waits in contentList until Update finds room and calls CreateLabelItem, which
 * turns it into a label at the back of moveLabelList. Update moves and retires those labels each
 * frame and destroys the bar's object once both lists are empty, after which OnDestroy clears the
 * references.
 */
#include "ui/SystemBulletinPanel.h"

#include "core/Logger.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SystemBulletinPanel);

namespace {
engine::Ref<engine::GameObject> gNewUI;
engine::Ref<SystemBulletinPanel> gInstance;
}  // namespace

SystemBulletinPanel* SystemBulletinPanel::Instance() {
    return gInstance.get();
}

void SystemBulletinPanel::Show(const std::string& content) {
    // Either reference being empty means there is no usable bar, so a new one is built and both
    // are set again.
    if (!gInstance || !gNewUI) {
        widgets::UICamera* camera = widgets::UICamera::mainCamera();
        engine::GameObject* prefab = engine::Resources::Load("UI/Panel/SystemBulletinPanel");
        if (!camera || !prefab) {
            Logger::Log("can't find ui : SystemBulletinPanel");
            return;
        }
        engine::GameObject* go = engine::Instantiate(prefab, camera->transform());
        go->set_name("SystemBulletinPanel");
        go->transform()->set_localPosition(engine::Vector3::zero);
        go->transform()->set_localScale(engine::Vector3::one);
        gNewUI = go;
        SystemBulletinPanel* bar = go->GetComponent<SystemBulletinPanel>();
        gInstance = bar ? bar : go->AddComponent<SystemBulletinPanel>();
    }
    gInstance->contentList.push_back(content);
}

void SystemBulletinPanel::Destroy() {
    if (!gNewUI) return;
    // Both references are dropped here rather than left to OnDestroy, so a Show that follows
    // builds a new bar.
    if (gInstance) gInstance->contentList.clear();
    engine::Destroy(gNewUI.get());
    gNewUI = nullptr;
    gInstance = nullptr;
}

void SystemBulletinPanel::Start() {
    if (engine::Transform* t = transform()->Find("Anchor/LabelItem")) item = t->gameObject();
    if (engine::Transform* t = transform()->Find("Anchor/Panel")) {
        itemParent = t;
        if (auto* panel = t->gameObject()->GetComponent<widgets::UIPanel>()) moveDis = panel->baseClipRegion().z;
    }
}

void SystemBulletinPanel::Update() {
    const float step = MOVE_SPEED * engine::Time::deltaTime();
    for (size_t i = 0; i < moveLabelList.size();) {
        engine::Transform* t = moveLabelList[i].get();
        if (!t) {
            // Erasing shifts the next label to index i, so i is not advanced.
            moveLabelList.erase(moveLabelList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Vector3 p = t->localPosition();
        if (p.x < -0.5f * moveDis) {
            engine::Destroy(t->gameObject());
            moveLabelList.erase(moveLabelList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        p.x -= step;
        t->set_localPosition(p);
        ++i;
    }
    if (!moveLabelList.empty()) {
        engine::Transform* newest = moveLabelList.back().get();
        // The last label is the newest and so the furthest right. With a width of 800 the next
        // line starts once it is left of 0.2 * 800 = 160; at most one line starts per frame.
        if (newest && newest->localPosition().x < (0.5f - MARGIN_RATIO) * moveDis && !contentList.empty())
            CreateLabelItem();
    } else if (!contentList.empty()) {
        CreateLabelItem();
    } else {
        engine::Destroy(gameObject());
    }
}

void SystemBulletinPanel::CreateLabelItem() {
    if (!item || !itemParent || contentList.empty()) {
        // Emptying the queue also lets Update reach the branch that destroys the bar.
        contentList.clear();  // no template: the lines cannot be shown
        return;
    }
    engine::GameObject* line = engine::Instantiate(item.get(), itemParent.get());
    line->transform()->set_localScale(engine::Vector3::one);
    line->SetActive(true);
    float width = 0;
    if (auto* label = line->GetComponent<widgets::UILabel>()) {
        label->set_text(contentList.front());
        width = label->printedSize().x;
    }
    // Half the width plus the text's own width: a 200 wide text on an 800 wide panel starts at 400
    // + 200 = 600. The text must be set first, as printedSize depends on it.
    line->transform()->set_localPosition(engine::Vector3(0.5f * moveDis + width, 0, 0));
    contentList.pop_front();
    moveLabelList.emplace_back(line->transform());
}

void SystemBulletinPanel::OnDestroy() {
    if (engine::Application::quitRequested()) return;
    // A bar already replaced by a newer one must not clear the newer one's references.
    if (gInstance.get() == this) {
        gInstance = nullptr;
        gNewUI = nullptr;
    }
}

}  // namespace game
