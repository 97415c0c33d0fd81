/*
 * Fades a building by swapping in a copy of its material and moving the alpha of that copy's
 * colour each frame. A request only sets the state on the last component of the replacement chain;
 * the Update of that component does the fade and, once opaque again, gives the renderer its
 * original material back. The shaders and the queue number are static and shared by all buildings,
 * so Start has to fill them before the first request builds a copy.
 */
#include "battle/render/TransparentBuilding.h"

#include <string_view>

#include "battle/render/GraphicsQualityManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "startup/GlobalData.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TransparentBuilding);

engine::Shader* TransparentBuilding::noAlphaChannelShader = nullptr;
engine::Shader* TransparentBuilding::alphaChannelShader = nullptr;
int TransparentBuilding::shaderRenderQueue = 0;

namespace {

// The length test comes first: subtracting a longer ending from the text's size would wrap around
// to a huge position, and substr would throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

void TransparentBuilding::Start() {
    thisGo = go ? go.get() : gameObject();
    // Looked up again by every building: a lookup by name is cheap, and a shader table that was
    // reloaded never leaves a stale pointer here.
    noAlphaChannelShader = engine::Shader::Find("Velmoran/Other/TransparentBuilding");
    alphaChannelShader = engine::Shader::Find("Velmoran/Other/TransparentBuildingAC");
    if (noAlphaChannelShader) shaderRenderQueue = noAlphaChannelShader->renderQueue();
    if (!noAlphaChannelShader || !alphaChannelShader) return;
    const int layer = engine::LayerMask::NameToLayer("Building");
    if (layer >= 0) {
        thisGo->set_layer(layer);
        gameObject()->set_layer(layer);
    }
    // If go has no such component, replacement stays empty and this component fades go itself
    // through thisGo.
    replacement = go ? go->GetComponent<TransparentBuilding>() : nullptr;
}

// The end of the replacement chain; a chain that comes back on itself stops where it loops.
TransparentBuilding* TransparentBuilding::Last() {
    TransparentBuilding* at = this;
    for (int steps = 0; steps < 64; ++steps) {
        TransparentBuilding* next = at->replacement.get();
        if (!next || next == at) break;
        at = next;
    }
    return at;
}

// isTransparent records the last request taken, not a finished fade, so repeated calls do nothing
// and an opposite call reverses a running fade at its present alpha. ToBeOpaque does not ask the
// quality switch, so a faded building can still return after fading has been forbidden.
void TransparentBuilding::ToBeTransparent() {
    if (GraphicsQualityManager* q = GraphicsQualityManager::instance(); q && !q->transparentBuilding()) return;
    TransparentBuilding* last = Last();
    if (last->isTransparent) return;
    last->InitMaterial();
    if (!last->effectMaterial) return;
    last->isTransparent = true;
    last->state = State::TweenToTransparent;
}

void TransparentBuilding::ToBeOpaque() {
    TransparentBuilding* last = Last();
    if (!last->isTransparent) return;
    last->InitMaterial();
    if (!last->effectMaterial) return;
    last->isTransparent = false;
    last->state = State::TweenToOpaque;
}

engine::Shader* TransparentBuilding::GetReplacementShader() const {
    return hasAlphaChannel ? alphaChannelShader : noAlphaChannelShader;
}

// Fades a copy because other renderers may share the original. hasAlphaChannel must be set before
// GetReplacementShader reads it. With a fade shader queue of 3000 and the default offset, the copy
// is drawn at 4000.
void TransparentBuilding::InitMaterial() {
    if (effectMaterial) return;
    engine::GameObject* target = thisGo ? thisGo.get() : gameObject();
    renderer = target->GetComponent<engine::Renderer>();
    if (!renderer) return;
    originalMaterial = renderer->sharedMaterial();
    // A material without a colour to fade never fades.
    if (!originalMaterial || !originalMaterial->HasProperty("_Color")) return;
    effectMaterial = std::make_shared<engine::Material>(*originalMaterial);
    if (engine::Shader* own = effectMaterial->shader()) {
        hasAlphaChannel = EndsWith(own->name(), " AlphaChannel") || EndsWith(own->name(), "_AlphaChannel");
        effectMaterial->set_shader(GetReplacementShader());
        effectMaterial->set_renderQueue(renderQueueOffset + shaderRenderQueue);
    }
}

// The limit is tested before the step, so a value that has passed it is pinned one frame later.
// With alphaSpeed 3 and frames of 1/60 s a step is 0.05, and going from 1 to 0.5 takes about ten
// frames.
void TransparentBuilding::Update() {
    if (state == State::Idle) return;
    engine::Renderer* r = renderer.get();
    if (!r || !effectMaterial) return;
    if (r->sharedMaterial() != effectMaterial) r->set_sharedMaterial(effectMaterial);
    engine::Color c = effectMaterial->GetColor("_Color");
    const float step = engine::Time::deltaTime() * alphaSpeed;
    if (state == State::TweenToOpaque) {
        if (c.a >= 1.0f) {
            c.a = 1.0f;
            effectMaterial->SetColor("_Color", c);
            state = State::Idle;
            // The renderer gets its own shader and draw order back, while the copy stays ready for
            // the next fade.
            r->set_sharedMaterial(originalMaterial);
        } else {
            c.a += step;
            effectMaterial->SetColor("_Color", c);
        }
    } else {
        if (c.a <= alpha) {
            c.a = alpha;
            effectMaterial->SetColor("_Color", c);
            state = State::Idle;
        } else {
            c.a -= step;
            effectMaterial->SetColor("_Color", c);
        }
    }
}

void TransparentBuilding::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    effectMaterial.reset();
    originalMaterial.reset();
}

void TransparentBuilding::Deserialize(const engine::Properties& p) {
    alphaSpeed = p.GetFloat("alphaSpeed", alphaSpeed);
    alpha = p.GetFloat("alpha", alpha);
    // Without a path, go stays as it is; if it is empty, the component fades its own object.
    if (std::string path = p.GetString("go"); !path.empty()) go = engine::GameObject::Find(path);
}

}  // namespace game
