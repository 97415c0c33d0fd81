// Meshes, skinning, renderers, materials and shaders: combining with and without matrices,
// baking a posed skin, material copies, properties by shader, global values, mesh files.
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UITexture.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace mesh_material_test {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Shader;
using engine::Vector3;

// Compares each axis apart within eps, since rotated and skinned points are not exact in floats.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A quad from (0, 0) to (1, 1) in the plane z = 0, facing -z, as two triangles that share the
// diagonal from corner 0 to corner 2.
std::shared_ptr<Mesh> UnitQuad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    m->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    m->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Comes after the vertices, because indices are refused while the mesh has no vertices to
    // point at.
    m->set_triangles({0, 1, 2, 0, 2, 3});
    // The vertices are written straight into a field, so the bounds are worked out in a call of
    // their own once they are in place.
    m->RecalculateBounds();
    return m;
}

TEST(MeshCombine, KeepsVertexCountsAndBoundsWithAndWithoutMatrices) {
    auto quad = UnitQuad();
    Mesh plain;
    // The last two arguments merge the parts into one submesh and ignore the matrices. That is why
    // the copy moved by 5 still lies between 0 and 1.
    plain.CombineMeshes({{quad, 0, engine::Matrix4x4::Translate({5, 0, 0})}, {quad, 0, engine::Matrix4x4::identity}}, true,
                        false);
    EXPECT_EQ(plain.vertexCount(), 8);
    EXPECT_EQ(plain.subMeshCount(), 1);
    // The indices of the second instance are raised by the 4 vertices before it: 0, 1, 2 become 4,
    // 5, 6.
    EXPECT_EQ(plain.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    ExpectNear(plain.bounds().min(), {0, 0, 0});
    ExpectNear(plain.bounds().max(), {1, 1, 0});
    EXPECT_EQ(plain.uv.size(), 8u);

    Mesh placed;
    // The other way round: one submesh for each instance, with the matrices applied.
    placed.CombineMeshes({{quad, 0, engine::Matrix4x4::Translate({5, 0, 0})},
                          {quad, 0, engine::Matrix4x4::TRS({0, 0, 2}, engine::Quaternion::Euler(0, 90, 0), {2, 2, 2})}},
                         false, true);
    EXPECT_EQ(placed.vertexCount(), 8);
    EXPECT_EQ(placed.subMeshCount(), 2);
    // A submesh of its own still indexes the common vertex list, so it starts at 4 and not at 0.
    EXPECT_EQ(placed.GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
    ExpectNear(placed.vertices[2], {6, 1, 0});
    ExpectNear(placed.vertices[6], {0, 2, 0});  // (1, 1, 0) scaled, turned to -z, moved
    // The normal (0, 0, -1) is turned by 90 degrees to -x and keeps length 1, although the matrix
    // also scales by 2.
    ExpectNear(placed.normals[4], {-1, 0, 0});
    ExpectNear(placed.bounds().min(), {0, 0, 0});
    // The first quad reaches x = 5 + 1 = 6; the second, scaled by 2 and turned on edge, reaches y
    // = 2 and z = 2.
    ExpectNear(placed.bounds().max(), {6, 2, 2});

    testsupport::LogCapture logs;
    Mesh skipped;
    // An instance without a mesh is logged with its index and skipped; the rest are still
    // combined.
    skipped.CombineMeshes({{nullptr, 0, engine::Matrix4x4::identity}, {quad, 0, engine::Matrix4x4::identity}});
    EXPECT_EQ(skipped.vertexCount(), 4);
    EXPECT_TRUE(logs.Contains("instance 0 has no mesh"));
    skipped.Clear();
    EXPECT_EQ(skipped.vertexCount(), 0);
    EXPECT_TRUE(skipped.triangles().empty());
    EXPECT_FALSE(skipped.set_triangles({0, 1, 2}));  // no vertices to index
}

TEST(SkinnedMesh, BakeMeshPosesTheVerticesByTheirBones) {
    engine::testing::World world;
    GameObject* body = GameObject::Create("Body");
    GameObject* hip = GameObject::Create("Hip");
    hip->transform()->SetParent(body->transform(), false);
    GameObject* knee = GameObject::Create("Knee");
    knee->transform()->SetParent(hip->transform(), false);
    // The knee is the child of the hip, one unit above it; this is the pose in which the mesh was
    // modelled.
    knee->transform()->set_localPosition({0, 1, 0});

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 2, 0}, {0, 1, 0}};
    mesh->set_triangles({0, 1, 2});
    // The three vertices follow the hip alone, the knee alone, and both by half. Each boneIndex
    // points into the lists of bones and bind poses, where 0 is the hip and 1 the knee, so both
    // lists must keep that order.
    engine::BoneWeight toHip, toKnee, half;
    toHip.weight = {1, 0, 0, 0};
    toKnee.boneIndex = {1, 0, 0, 0};
    toKnee.weight = {1, 0, 0, 0};
    half.boneIndex = {0, 1, 0, 0};
    half.weight = {0.5f, 0.5f, 0, 0};
    mesh->boneWeights = {toHip, toKnee, half};
    // Taken while the bones stand in the modelling pose. A bind pose takes a vertex into the space
    // of its bone; if read after the knee has moved, it would cancel the movement.
    mesh->bindposes = {hip->transform()->worldToLocalMatrix(), knee->transform()->worldToLocalMatrix()};

    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->set_sharedMesh(mesh);
    skin->set_bones({hip->transform(), knee->transform()});
    Mesh baked;
    skin->BakeMesh(baked);
    ExpectNear(baked.vertices[1], {0, 2, 0});  // bind pose: as authored

    // Moves the knee by 1 along x. The vertex bound to it follows in full, from (0, 2, 0) to (1,
    // 2, 0); the shared one goes half way, to x = 0.5.
    knee->transform()->set_localPosition({1, 1, 0});
    skin->BakeMesh(baked);
    // Baking into the same mesh again replaces its content and does not add to it.
    ASSERT_EQ(baked.vertexCount(), 3);
    ExpectNear(baked.vertices[0], {0, 0, 0});
    ExpectNear(baked.vertices[1], {1, 2, 0});
    ExpectNear(baked.vertices[2], {0.5f, 1, 0});
    EXPECT_EQ(baked.triangles(), mesh->triangles());
    // With one bone the first entry counts in full: the shared vertex stays at (0, 1, 0) with the
    // hip. Its weight of 0.5 is not used as it stands, or the vertex would shrink towards the
    // origin.
    skin->quality = engine::SkinQuality::Bone1;
    skin->BakeMesh(baked);
    ExpectNear(baked.vertices[2], {0, 1, 0});  // the first bone only
    // The bones hang below the body and move along, so nothing changes relative to the renderer
    // and the baked vertices stay as they were.
    body->transform()->set_position({10, 0, 0});
    skin->BakeMesh(baked);
    ExpectNear(baked.vertices[1], {1, 2, 0});  // in the renderer's own space
}

TEST(Materials, MaterialCopiesOnceAndLeavesTheSharedOne) {
    engine::testing::World world;
    // Declared shaders and global values are kept for the whole process; Reset drops those of
    // earlier tests.
    Shader::Reset();
    Shader* diffuse = Shader::Declare("Test/Diffuse", {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                                                       {"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"}},
                                      2450);
    auto shared = std::make_shared<Material>(diffuse);
    shared->name = "Skin";
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<engine::MeshRenderer>();
    auto* rb = b->AddComponent<engine::MeshRenderer>();
    ra->set_sharedMaterial(shared);
    rb->set_sharedMaterial(shared);

    // The first call copies the shared material and puts the copy in its place on this renderer,
    // so sharedMaterial() returns the copy from then on. Colour changes to it do not reach the
    // other renderer.
    auto own = ra->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Skin (Instance)");
    own->set_color(Color::red);
    EXPECT_EQ(ra->material(), own);  // copied once
    EXPECT_EQ(ra->sharedMaterial(), own);
    EXPECT_EQ(rb->sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), Color::white);
    // The material sets no queue of its own, so the copy reports the 2450 of its shader.
    EXPECT_EQ(own->renderQueue(), 2450);

    // The same material in two slots gives two separate copies, and asking again returns those
    // same two.
    rb->set_sharedMaterials({shared, shared});
    auto list = rb->materials();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0], list[1]);
    EXPECT_EQ(rb->materials(), list);

    // A clone starts from the materials of the object it was cloned from and makes its own copy
    // on first access.
    GameObject* twin = engine::Instantiate(a);
    auto* rt = twin->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(rt->sharedMaterial(), own);
    // The clone must not take over the note that a copy was already made. If it did, it would hand
    // out the material of the first object, and painting it blue would change both.
    auto twinOwn = rt->material();
    EXPECT_NE(twinOwn, own);
    twinOwn->set_color(Color::blue);
    EXPECT_EQ(own->color(), Color::red);

    Material copy(*own);
    EXPECT_EQ(copy.color(), Color::red);
    Material other(diffuse);
    // Takes over the values only; the material had been built on the shader by itself.
    other.CopyPropertiesFromMaterial(copy);
    EXPECT_EQ(other.color(), Color::red);
    EXPECT_TRUE(other.SetPass(0));
    // The shader has one pass. Asking for a second fails and is not counted, so the count stays at
    // 1.
    EXPECT_FALSE(other.SetPass(1));
    EXPECT_EQ(other.setPassCount(), 1);
}

// A value is read only if the shader declares the property. The material's own value comes first,
// then the global one, then the default of the shader.
TEST(Materials, PropertiesReadThroughTheShaderAndGlobalValues) {
    engine::testing::World world;
    Shader::Reset();
    testsupport::LogCapture logs;
    Shader* unlit = Shader::Declare("Test/Unlit", {{"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"},
                                                   {"_Intensity", engine::ShaderPropertyType::Float, {1.5f, 0, 0, 0}, ""},
                                                   {"_TintColor", engine::ShaderPropertyType::Color, {0.5f, 0.5f, 0.5f, 1}, ""}});
    EXPECT_EQ(Shader::Find("Test/Unlit"), unlit);
    EXPECT_EQ(Shader::Find("Test/Missing"), nullptr);
    // Asked twice so that the count below shows one message for each missing name.
    EXPECT_EQ(Shader::Find("Test/Missing"), nullptr);
    EXPECT_EQ(logs.Count("no shader \"Test/Missing\""), 1u);

    Material m(unlit);
    EXPECT_TRUE(m.HasProperty("_Intensity"));
    EXPECT_FALSE(m.HasProperty("_Color"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Intensity"), 1.5f);     // the shader's default
    m.set_color(Color::red);                             // not declared: kept but not read
    // An undeclared colour reads as clear and an undeclared float as 0, whatever was set before.
    EXPECT_EQ(m.color(), Color::clear);
    m.SetFloat("_Glow", 3.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.0f);
    // The declared default "white" is not handed out as a texture: an unset texture property reads
    // as nullptr.
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
    m.set_mainTexture(engine::Texture2D::whiteTexture());
    m.set_mainTextureScale({2, 3});
    EXPECT_EQ(m.mainTexture(), engine::Texture2D::whiteTexture());
    EXPECT_EQ(m.mainTextureScale(), engine::Vector2(2, 3));
    EXPECT_EQ(m.mainTextureOffset(), engine::Vector2(0, 0));
    // The shader was declared without a queue, which gives 2000; a queue set on the material goes
    // before it.
    EXPECT_EQ(m.renderQueue(), 2000);
    m.set_renderQueue(3000);
    EXPECT_EQ(m.renderQueue(), 3000);

    Shader::SetGlobalColor("_TintColor", Color::green);
    Shader::SetGlobalFloat("_LOD", 2.0f);
    EXPECT_EQ(m.GetColor("_TintColor"), Color::green);  // unset: the global value
    // From here on the material has its own colour and no longer sees the global green, which
    // itself stays unchanged.
    m.SetColor("_TintColor", Color::blue);
    EXPECT_EQ(m.GetColor("_TintColor"), Color::blue);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LOD"), 2.0f);
    EXPECT_EQ(Shader::GetGlobalColor("_TintColor"), Color::green);
    EXPECT_FALSE(Shader::HasGlobal("_Nothing"));
    Shader::SetGlobalMatrix("UI_CAM_MATRIX_VP", engine::Matrix4x4::Scale({2, 2, 2}));
    EXPECT_EQ(Shader::GetGlobalMatrix("UI_CAM_MATRIX_VP"), engine::Matrix4x4::Scale({2, 2, 2}));

    widgets::UITexture* tex = GameObject::Create("Tex")->AddComponent<widgets::UITexture>();
    auto shared = std::make_shared<Material>(unlit);
    shared->name = "HeroGlow";
    tex->set_material(shared);
    // The widget gives the name through material() and the object through materialObject(), and it
    // keeps the shared material without copying it.
    EXPECT_EQ(tex->material(), "HeroGlow");
    EXPECT_EQ(tex->materialObject(), shared);

    engine::RenderSettings::fog = true;
    engine::LightmapSettings::lightmaps.push_back({engine::Texture2D::whiteTexture(), nullptr});
    EXPECT_EQ(engine::LightmapSettings::lightmaps.size(), 1u);
    // These settings are static as well, so they are put back for the tests that follow.
    engine::RenderSettings::Reset();
    engine::LightmapSettings::Reset();
    EXPECT_FALSE(engine::RenderSettings::fog);
    engine::Graphics::Reset();
    engine::RenderTexture target(16, 16, 0);
    engine::Graphics::SetRenderTarget(&target);
    EXPECT_EQ(engine::RenderTexture::active(), &target);
    engine::Graphics::DrawMeshNow(*UnitQuad(), engine::Matrix4x4::identity);
    // Takes the target away while the texture still exists, since it is a local of this test.
    // Setting nullptr counts as a call too, which makes two.
    engine::Graphics::SetRenderTarget(nullptr);
    EXPECT_EQ(engine::Graphics::setRenderTargetCount(), 2);
    EXPECT_EQ(engine::Graphics::drawMeshNowCount(), 1);
    Shader::Reset();
}

// A mesh file with a fault gives no mesh at all. The message names the file and the place of the
// fault, down to the index or entry.
TEST(MeshFiles, DescriptorsLoadAndMalformedOnesAreRefusedWithFileAndPlace) {
    servicestest::TempFolder res;
    // Colours may have three or four numbers; with three the alpha becomes 1, so [1,0,0] reads as
    // opaque red.
    res.Write("Model/Ground.mesh.json", R"({ "vertices": [[0,0,0],[0,0,4],[4,0,4],[4,0,0]], "triangles": [0,1,2,0,2,3],
        "uv": [[0,0],[0,1],[1,1],[1,0]], "colors": [[1,0,0],[1,0,0,1],[1,1,1,1],[0,0,0,0.5]] })");
    // Four ways to be refused before the JSON itself fails: an index of 3 where 0 to 2 exist, two
    // indices that make no triangle, one normal for three vertices, and a vertex of two numbers.
    res.Write("Model/OutOfRange.mesh.json", R"({ "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,3] })");
    res.Write("Model/NotTriangles.mesh.json", R"({ "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1] })");
    res.Write("Model/Mismatch.mesh.json", R"({ "vertices": [[0,0,0],[1,0,0],[0,1,0]], "normals": [[0,1,0]], "triangles": [0,1,2] })");
    res.Write("Model/BadVertex.mesh.json", R"({ "vertices": [[0,0,0],[1,0],[0,1,0]], "triangles": [0,1,2] })");
    res.Write("Model/NotJson.mesh.json", R"({ "vertices": )");
    res.Write("Model/Shared.mat.json", R"({ "shader": "Test/Lit", "colors": { "_Color": [0, 1, 0, 1] } })");
    // The property with an unknown type is logged and left out, while the shader and its "_Color"
    // remain usable.
    res.Write("Shaders/Shaders.json", R"({ "shaders": [ { "name": "Test/Lit", "renderQueue": 2100,
        "properties": [ { "name": "_Color", "type": "Color" }, { "name": "_Bad", "type": "Sound" } ] } ] })");
    res.Write("Model/Floor.prefab.json", R"({ "name": "Floor", "position": [10, 0, 0], "components": [
        { "type": "MeshFilter", "mesh": "Model/Ground" }, { "type": "MeshRenderer", "materials": ["Model/Shared"] } ] })");
    // Meshes can also be written into the prefab. The child has an index beyond its single vertex,
    // and only its own collider goes without a mesh.
    res.Write("Model/Inline.prefab.json", R"({ "name": "Inline", "components": [ { "type": "MeshCollider",
        "meshData": { "vertices": [[0,0,0],[0,0,1],[1,0,0]], "triangles": [0,1,2] } } ],
        "children": [ { "name": "Broken", "components": [ { "type": "MeshCollider",
        "meshData": { "vertices": [[0,0,0]], "triangles": [0,0,5] } } ] } ] })");
    engine::testing::World::Options o;
    o.resourcesRoot = res.path();
    engine::testing::World world(o);
    // Clears what earlier tests declared, so "Test/Lit" can only come from the Shaders.json of
    // this folder.
    Shader::Reset();
    testsupport::LogCapture logs;
    GameObject* inline_ = engine::Instantiate(engine::Resources::Load("Model/Inline"));
    ASSERT_NE(inline_, nullptr);
    ASSERT_NE(inline_->GetComponent<engine::MeshCollider>()->sharedMesh(), nullptr);
    EXPECT_EQ(inline_->GetComponent<engine::MeshCollider>()->sharedMesh()->vertexCount(), 3);
    // The node and its collider are still built; just the mesh is missing. The message gives the
    // node by its path from the prefab's root.
    EXPECT_EQ(inline_->transform()->Find("Broken")->gameObject()->GetComponent<engine::MeshCollider>()->sharedMesh(), nullptr);
    EXPECT_TRUE(logs.Contains("node \"Inline/Broken\""));
    EXPECT_TRUE(logs.Contains("triangle index 2 is 5"));
    auto ground = Mesh::Load("Model/Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->vertexCount(), 4);
    EXPECT_EQ(ground->colors[0], Color::red);
    EXPECT_EQ(ground->colors[3], Color(0, 0, 0, 0.5f));
    ExpectNear(ground->bounds().center, {2, 0, 2});
    // A resource path together with a piece of the message that tells where the fault lies.
    struct Bad {
        const char* path;
        const char* place;
    };
    for (const Bad& bad : {Bad{"Model/OutOfRange", "triangle index 2 is 3"}, Bad{"Model/NotTriangles", "not a multiple of 3"},
                           Bad{"Model/Mismatch", "\"normals\" has 1 entries for 3 vertices"},
                           Bad{"Model/BadVertex", "\"vertices\" entry 1"}, Bad{"Model/NotJson", "not a JSON object"}}) {
        SCOPED_TRACE(bad.path);
        EXPECT_EQ(Mesh::Load(bad.path), nullptr);
        EXPECT_TRUE(logs.Contains(std::string(bad.path) + ".mesh.json\": ")) << bad.path;
        EXPECT_TRUE(logs.Contains(bad.place));
    }

    GameObject* floor = engine::Instantiate(engine::Resources::Load("Model/Floor"));
    ASSERT_NE(floor, nullptr);
    auto* renderer = floor->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    // The colour and the queue prove the whole chain: the prefab names the material, the material
    // names the shader, and the shader declares "_Color" and the queue 2100.
    EXPECT_EQ(renderer->sharedMaterial()->color(), Color::green);
    EXPECT_EQ(renderer->sharedMaterial()->renderQueue(), 2100);
    EXPECT_TRUE(logs.Contains("a property needs a name and a known type"));
    // Renderer bounds are in world space: the mesh centre (2, 0, 2) moved by the prefab's position
    // of 10 along x.
    ExpectNear(renderer->bounds().center, {12, 0, 2});
    auto* filter = floor->GetComponent<engine::MeshFilter>();
    // Works like material() on a renderer: the first call makes a copy for this filter, later
    // calls return it, and the loaded mesh stays as it was.
    auto own = filter->mesh();
    EXPECT_NE(own, ground);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(own->name, "Ground Instance");
    Shader::Reset();
}

// At the last frame the four positions are 0.75, 0.5, 0.25 and 0 s old. Two are left, so a
// position exactly as old as the trail's time is already dropped.
TEST(Trails, ATrailKeepsThePositionsOfItsTimeAndClears) {
    engine::testing::World::Options o;
    o.frameTime = 0.25f;
    engine::testing::World world(o);
    GameObject* blade = GameObject::Create("Blade");
    auto* trail = blade->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    for (int i = 0; i < 4; ++i) {
        // Moved before each step, so that every frame finds the blade at a new place.
        blade->transform()->set_position({static_cast<float>(i), 0, 0});
        world.Step();
    }
    EXPECT_EQ(trail->positionCount(), 2);  // the last 0.5 s
    // The newest position is last; index 0 is the oldest one still kept.
    ExpectNear(trail->GetPosition(1), {3, 0, 0});
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace

}  // namespace mesh_material_test
