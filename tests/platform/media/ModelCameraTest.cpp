// A hero model shown through a model camera: the model prefab plays and cross-fades its clips,
// the camera renders into a texture shown by a widget, and the camera places the model's head
// on its screen.
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "support/UIWorld.h"

namespace model_camera_test {

namespace {

using engine::GameObject;
using engine::Vector3;

class HitCounter : public engine::Behaviour {
public:
    int hits = 0;
    HitCounter() { RegisterMessage("OnAttackHit", &HitCounter::OnAttackHit); }
    void OnAttackHit(const std::string&) { ++hits; }
};
ENGINE_REGISTER_COMPONENT(HitCounter);

TEST(ModelCamera, AModelPlaysCrossFadesAndHasItsHeadWhereTheCameraSays) {
    servicestest::TempFolder res;
    res.Write("Model/Heros/TestHero/attack.anim.json", R"({ "name": "attack", "length": 0.5, "wrapMode": "Once",
        "events": [ { "time": 0.25, "functionName": "OnAttackHit" } ] })");
    res.Write("Model/Heros/TestHero.prefab.json", R"({ "name": "TestHero",
        "components": [ { "type": "HitCounter" },
                        { "type": "Animation", "clip": "idle",
                          "clips": [ { "name": "idle", "length": 1.0, "wrapMode": "Loop" },
                                     { "path": "Model/Heros/TestHero/attack" } ] } ],
        "children": [ { "name": "Head", "position": [0, 1.8, 0] } ] })");
    res.Write("Model/ModelCamera.prefab.json", R"({ "name": "ModelCamera", "position": [0, 1, -5],
        "components": [ { "type": "Camera", "fieldOfView": 60, "near": 0.3, "far": 50, "clearFlags": "SolidColor",
                          "targetTexture": { "name": "HeroTexture", "width": 512, "height": 512, "depth": 16 } } ],
        "children": [ { "name": "Card", "position": [0, -1, 5] } ] })");
    widgets::testing::UIWorld::Options o;
    o.resourcesRoot = res.path();
    o.frameTime = 0.125f;
    widgets::testing::UIWorld world(o);

    GameObject* cameraObject = engine::Instantiate(engine::Resources::Load("Model/ModelCamera"));
    ASSERT_NE(cameraObject, nullptr);
    auto* camera = cameraObject->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->targetTexture(), nullptr);
    GameObject* card = cameraObject->transform()->Find("Card")->gameObject();
    GameObject* hero = engine::Instantiate(engine::Resources::Load("Model/Heros/TestHero"), card->transform());
    ASSERT_NE(hero, nullptr);

    GameObject* root = world.CreateUIRoot();
    GameObject* panel = widgets::NGUITools::AddChild(root);
    panel->set_name("HeroPanel");
    panel->AddComponent<widgets::UIPanel>();
    GameObject* view = widgets::NGUITools::AddChild(panel);
    view->set_name("Model");
    auto* shown = view->AddComponent<widgets::UITexture>();
    shown->set_mainTexture(camera->targetTexture());
    shown->MakePixelPerfect();

    // idle plays by itself; attack cross-fades in over 0.25 s, hits once, and hands back to idle
    auto* anim = hero->GetComponent<engine::Animation>();
    ASSERT_NE(anim, nullptr);
    world.Step(2);
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 0.25f);
    anim->CrossFade("attack", 0.25f);
    anim->PlayQueued("idle");
    world.Step();
    EXPECT_FLOAT_EQ(anim->GetState("attack")->weight(), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetState("idle")->weight(), 0.5f);
    world.Step();
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(anim->GetState("attack")->time(), 0.25f);
    EXPECT_EQ(hero->GetComponent<HitCounter>()->hits, 1);
    world.Step(2);  // attack ends at 0.5 s: the queued idle starts over
    EXPECT_FALSE(anim->IsPlaying("attack"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 0.0f);
    EXPECT_EQ(hero->GetComponent<HitCounter>()->hits, 1);

    camera->Render();
    EXPECT_EQ(camera->targetTexture()->renderCount(), 1);
    EXPECT_NE(world.Dump().find("Model UITexture [312 64 512 512] \"HeroTexture\""), std::string::npos)
        << world.Dump();

    // The model stands on the card at the world's origin. The head, 1.8 up, 5 in front of a camera 1 up with a 60 degree view on 512 px:
    // 256 + 0.8 * 512 / (2 * 5 * tan 30) = 326.945 px.
    engine::Transform* head = hero->transform()->Find("Head");
    Vector3 onScreen = camera->WorldToScreenPoint(head->position());
    EXPECT_NEAR(onScreen.x, 256.0f, 1e-3f);
    EXPECT_NEAR(onScreen.y, 326.945f, 1e-2f);
    EXPECT_NEAR(onScreen.z, 5.0f, 1e-4f);

    // Put the head at the centre of the picture: move the model by what the camera says.
    Vector3 target = camera->ScreenToWorldPoint(Vector3(256, 256, 5));
    hero->transform()->set_position(hero->transform()->position() + (target - head->position()));
    Vector3 centred = camera->WorldToScreenPoint(head->position());
    EXPECT_NEAR(centred.x, 256.0f, 1e-3f);
    EXPECT_NEAR(centred.y, 256.0f, 1e-3f);
    engine::Ray ray = camera->ScreenPointToRay(Vector3(256, 256, 0));
    Vector3 toHead = head->position() - ray.origin;
    EXPECT_LT((toHead - ray.direction * Vector3::Dot(toHead, ray.direction)).magnitude(), 1e-4f);
}

}  // namespace

}  // namespace model_camera_test
