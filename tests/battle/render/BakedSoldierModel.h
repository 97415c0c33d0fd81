#pragma once
// A soldier model built in code for the baked-animation tests: a root with a legacy animation,
// the skeleton "Bip01" / "Bip01/Bip01 Spine", a "Weapon" child and a skinned "Body" of `vertices`
// vertices on a strip of triangles (vertex i, i + 1, i + 2). Even vertices follow Bip01, odd ones
// the spine. Every clip moves the spine by a known function of clip time: (0, t, 0) for "idle"
// (1.0 s, Loop), (t, 0, 0) for "run" (2.0 s, Loop), (0, 0, t) for "attack" (0.5 s, Once), and
// "stand" has length 0. So vertex i at clip time t sits at (i / 100, 0, 0) plus that offset when
// i is odd.
#include <memory>
#include <string>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Transform.h"

namespace rendertest {

inline engine::Vector3 SpineOffset(const std::string& clip, float t) {
    if (clip == "idle") return {0, t, 0};
    if (clip == "run") return {t, 0, 0};
    if (clip == "attack") return {0, 0, t};
    return {0, 0, 0};
}

inline engine::Vector3 KnownVertex(int i, const std::string& clip, float t) {
    engine::Vector3 base(static_cast<float>(i) / 100.0f, 0, 0);
    return i % 2 ? base + SpineOffset(clip, t) : base;
}

inline std::shared_ptr<engine::AnimationClip> MovingClip(const std::string& name, float length, engine::WrapMode mode) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = mode;
    engine::BoneCurve curve;
    curve.path = "Bip01/Bip01 Spine";
    curve.position = {{0.0f, SpineOffset(name, 0.0f)}, {length, SpineOffset(name, length)}};
    clip->curves.push_back(curve);
    return clip;
}

inline engine::GameObject* BakedSoldierModel(const std::string& name, int vertices,
                                             std::shared_ptr<engine::Material> material = nullptr) {
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::GameObject* bip = engine::GameObject::Create("Bip01");
    bip->transform()->SetParent(root->transform(), false);
    engine::GameObject* spine = engine::GameObject::Create("Bip01 Spine");
    spine->transform()->SetParent(bip->transform(), false);
    engine::GameObject* weapon = engine::GameObject::Create("Weapon");
    weapon->transform()->SetParent(root->transform(), false);
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    body->set_layer(9);

    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<int> triangles;
    for (int i = 0; i < vertices; ++i) {
        mesh->vertices.push_back(KnownVertex(i, "", 0));
        mesh->normals.push_back({0, 0, 1});
        mesh->uv.push_back({static_cast<float>(i) / static_cast<float>(vertices), 0.5f});
        engine::BoneWeight w;
        w.boneIndex = {i % 2, 0, 0, 0};
        w.weight = {1, 0, 0, 0};
        mesh->boneWeights.push_back(w);
        if (i + 2 < vertices) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    }
    mesh->set_triangles(triangles);
    mesh->bindposes = {engine::Matrix4x4::identity, engine::Matrix4x4::identity};
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->set_sharedMesh(mesh);
    skin->set_bones({engine::Ref<engine::Transform>(bip->transform()), engine::Ref<engine::Transform>(spine->transform())});
    if (!material) material = std::make_shared<engine::Material>(engine::Shader::Declare("Soldier/Body", {}));
    skin->set_sharedMaterial(material);

    auto* animation = root->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(MovingClip("idle", 1.0f, engine::WrapMode::Loop), "idle");
    animation->AddClip(MovingClip("run", 2.0f, engine::WrapMode::Loop), "run");
    animation->AddClip(MovingClip("attack", 0.5f, engine::WrapMode::Once), "attack");
    animation->AddClip(MovingClip("stand", 0.0f, engine::WrapMode::Once), "stand");
    return root;
}

}  // namespace rendertest
