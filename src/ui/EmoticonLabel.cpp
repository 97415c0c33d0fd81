#include "ui/EmoticonLabel.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/WidgetLog.h"
#include "tables/ActivityRows.h"
#include "ui/AnimationEmoticon.h"

namespace game {

using engine::Vector2;
using engine::Vector3;
using widgets::Pivot;
using widgets::UILabel;

namespace {
// Labels get their emoticon extension from the first fill of any program linking this file.
const bool installed = (EmoticonLabel::Install(), true);
}  // namespace

std::string EmoticonLabel::prefabPath = "UI/Emoticon/Emoticon";

void EmoticonLabel::Install() {
    (void)installed;
    UILabel::extensionFactory = [](UILabel&) { return std::make_unique<EmoticonLabel>(); };
}

void EmoticonLabel::Print(UILabel&, std::string_view text, std::vector<Vector3>& verts, std::vector<Vector2>* uvs,
                          std::vector<engine::Color>* cols) {
    EmoticonText::PrintAndEmoticon(text, verts, uvs, cols);
}

void EmoticonLabel::DepthChanged(UILabel&, int depth) {
    if (!emoticonPool) return;
    for (int i = 0; i < emoticonPool->GetNumUsing(); ++i) {
        engine::Ref<engine::GameObject> go = emoticonPool->GetUsing(i);
        if (!go) continue;
        if (auto* a = go->GetComponent<AnimationEmoticon>()) a->SetDepth(depth + 1);
    }
}

void EmoticonLabel::SwitchedOff(UILabel&) {
    if (emoticonPool) emoticonPool->DestryAllObjects();
}

void EmoticonLabel::Destroyed(UILabel&) {
    if (emoticonPool) emoticonPool->DestryAllObjects();
    emoticonPool.reset();
}

Vector3 EmoticonLabel::SpritePosition(UILabel& label, const Emoticon& row, const Vector2& lt, const Vector2& rb,
                                      const Vector2& lb, const Vector2& rt) {
    const Pivot pivot = label.pivot();
    const UILabel::Overflow overflow = label.overflowMethod();
    const float width = static_cast<float>(label.width());
    const float height = static_cast<float>(label.height());
    const float areaWidth = rt.x - lt.x;
    const float cx = lb.x + (areaWidth - static_cast<float>(row.width())) * 0.5f;
    const float off = (pivot == Pivot::TopRight || pivot == Pivot::Right) && overflow == UILabel::Overflow::ClampContent
                          ? -width
                          : 0.0f;
    const int lines = label.fontSize() > 0 ? label.height() / label.fontSize() : 0;
    if (!engine::Mathf::Approximately(lb.y, rb.y)) return Vector3(off + lb.x, lt.y, 0.0f);
    float x = off + cx;
    float y = lt.y;
    if (pivot == Pivot::Left && overflow == UILabel::Overflow::ResizeHeight) {
        y = lines < 2 ? lt.y : (lt.y + lb.y + height) * 0.5f;
    } else if (pivot == Pivot::BottomLeft) {
        const Vector2 printed = widgets::NGUIText::CalculatePrintedSize(label.text());
        y = printed.y - (std::fabs(lb.y) + std::fabs(lt.y)) * 0.5f;
    } else if (pivot == Pivot::TopLeft && overflow == UILabel::Overflow::ResizeHeight) {
        y = (lt.y + lb.y) * 0.5f;
    } else if (pivot == Pivot::TopRight && overflow == UILabel::Overflow::ResizeHeight) {
        x = off + cx - label.printedSize().x;
        y = (lt.y + lb.y) * 0.5f;
    }
    return Vector3(x, y, 0.0f);
}

void EmoticonLabel::DrawEmoticons(UILabel& label) {
    if (!emoticonPool) {
        emoticonPool = std::make_unique<GameObjectObjectPool>(std::string(), true, false);
        engine::GameObject* prefab = engine::Resources::Load(prefabPath);
        prefabMissing = prefab == nullptr;
        if (prefab != nullptr) emoticonPool->SetContext(engine::Ref<engine::Object>(prefab));
    }
    // The printer's shared state is read now, before any other label prints.
    if (!EmoticonText::GetMatchedEmoticons(EmoticonText::processingText, &emoticonMatches, &emoticonConfigs) ||
        emoticonMatches.empty()) {
        emoticonPool->ReleaseAll();
        return;
    }
    if (prefabMissing) {
        // The codes stay printed and invisible; the fill goes on.
        emoticonPool->ReleaseAll();
        widgets::LogOnce("EmoticonLabel: missing prefab " + prefabPath + " for " +
                         widgets::NGUITools::GetHierarchy(label.gameObject()));
        return;
    }
    // The sprites of the last fill are laid again where they are (they already hang under the
    // label); only the count that differs goes back to the pool or comes from it, so that a
    // refill does not move every sprite out to the pool's holder and back.
    for (int i = 0; i < emoticonPool->GetNumUsing(); ++i)
        if (!emoticonPool->GetUsing(i)) {
            emoticonPool->ReleaseAll();  // one was destroyed behind the pool's back: start afresh
            break;
        }
    int shown = 0;
    auto nextSprite = [&]() -> engine::Ref<engine::GameObject> {
        engine::Ref<engine::GameObject> go =
            shown < emoticonPool->GetNumUsing() ? emoticonPool->GetUsing(shown) : emoticonPool->Get();
        if (go) ++shown;
        return go;
    };
    // The corners are read before any sprite is shown (showing one may fill other widgets).
    for (size_t i = 0; i < emoticonMatches.size(); ++i) {
        Vector2 lt, rb, lb, rt;
        if (!EmoticonText::GetStringArea(emoticonMatches[i].index, emoticonMatches[i].length, lt, rb, lb, rt)) continue;
        const Emoticon* row = emoticonConfigs[i];
        engine::Ref<engine::GameObject> go = nextSprite();
        if (!go) break;  // logged by the pool
        auto* anim = go->GetComponent<AnimationEmoticon>();
        go->transform()->set_parent(label.transform());
        go->transform()->set_localPosition(SpritePosition(label, *row, lt, rb, lb, rt));
        go->transform()->set_localScale(Vector3(1, 1, 1));
        if (anim == nullptr) {
            widgets::LogOnce("EmoticonLabel: the emoticon prefab has no AnimationEmoticon");
            continue;
        }
        anim->SetDepth(label.depth() + 1);
        anim->Show(row);
    }
    // Sprites left over from a longer text go back, the latest first.
    while (emoticonPool->GetNumUsing() > shown) {
        engine::Ref<engine::GameObject> last = emoticonPool->GetUsing(emoticonPool->GetNumUsing() - 1);
        if (!emoticonPool->Release(last)) break;
    }
}

}  // namespace game
