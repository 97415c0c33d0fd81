#include "features/hero/NewHeroCommonHeadShow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewHeroCommonHeadShow);

namespace {

NewHeroCommonHeadShow* Make(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Head");
    go->transform()->SetParent(parent, false);
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    go->transform()->set_localScale(engine::Vector3(1, 1, 1));
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform()->SetParent(go->transform(), false);
    label->AddComponent<widgets::UILabel>();
    return go->AddComponent<NewHeroCommonHeadShow>();
}

}  // namespace

NewHeroCommonHeadShow* NewHeroCommonHeadShow::Create(engine::Transform* parent, int32_t no, uint8_t q, uint8_t s,
                                                     const std::string& text) {
    NewHeroCommonHeadShow* head = Make(parent);
    head->Init(no, q, s, text);
    return head;
}

NewHeroCommonHeadShow* NewHeroCommonHeadShow::CreateEmpty(engine::Transform* parent, const std::string& text) {
    NewHeroCommonHeadShow* head = Make(parent);
    head->Init(0, 0, 0, text);
    return head;
}

void NewHeroCommonHeadShow::Init(int32_t no, uint8_t q, uint8_t s, const std::string& text) {
    heroNo = no;
    quality = q;
    star = s;
    label = text;
    gameObject()->set_name(no ? std::to_string(no) : text);
    if (engine::Transform* t = transform()->Find("Label"))
        if (auto* l = t->gameObject()->GetComponent<widgets::UILabel>()) l->set_text(text);
}

}  // namespace game
