#include "platform/widgets/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/HiddenText.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

namespace {

using engine::Color;
using Drawn = UIRenderer::Drawn;

constexpr float kTolerance = 1.0f;     // pixels a rectangle may pass an edge by
constexpr float kShadowOffset = 3.0f;  // pixels between a label and its hand-made shadow
constexpr float kVeilAlpha = 0.2f;     // the least alpha of a widget over the whole screen that dims what lies behind

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return !(x1 > x0 && y1 > y0); }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool Contains(const Box& outer, const Box& inner) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

Box BoundsOf(const Drawn& d) { return {d.x0, d.y0, d.x1, d.y1}; }
Box ClipOf(const Drawn& d) { return {d.clipX0, d.clipY0, d.clipX1, d.clipY1}; }
bool Clipped(const Drawn& d) { return d.clipX0 > -1e29f || d.clipY0 > -1e29f || d.clipX1 < 1e29f || d.clipY1 < 1e29f; }
// Where the widget shows: its rectangle inside its clip.
Box Shown(const Drawn& d) { return Intersect(BoundsOf(d), ClipOf(d)); }
// Where it shows at full strength: inside the clip's soft edges.
Box ShownFully(const Drawn& d) {
    Box clip = ClipOf(d);
    clip.x0 += d.softX, clip.x1 -= d.softX, clip.y0 += d.softY, clip.y1 -= d.softY;
    return Intersect(BoundsOf(d), clip);
}

// The outermost object above (or at) t that holds a panel.
const engine::Transform* ScreenOf(const engine::Transform* t) {
    const engine::Transform* screen = nullptr;
    for (; t != nullptr; t = t->parent())
        if (t->gameObject()->GetComponent<UIPanel>() != nullptr) screen = t;
    return screen;
}

std::string Size(float w, float h) {
    auto n = [](float v) { return std::clamp(std::round(static_cast<double>(v)), -1e9, 1e9); };
    char text[64];
    std::snprintf(text, sizeof text, "%.0fx%.0f", n(w), n(h));
    return text;
}

std::string RectText(const Box& b) {
    auto n = [](float v) { return std::clamp(std::round(static_cast<double>(v)), -1e9, 1e9); };
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f,%.0f)-(%.0f,%.0f)", n(b.x0), n(b.y0), n(b.x1), n(b.y1));
    return text;
}

std::string Hex(const Color& c) {
    char buf[8];
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

// A short quotation of a text: markup and line breaks out, at most 40 characters.
std::string Quote(std::string_view text) {
    std::string plain = NGUIText::StripSymbols(text);
    for (char& c : plain)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (plain.size() > 40) {
        size_t cut = 40;
        while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
        plain = plain.substr(0, cut) + "...";
    }
    return "\"" + plain + "\"";
}

bool Blank(std::string_view text) {
    return NGUIText::StripSymbols(text).find_first_not_of(" \t\r\n") == std::string::npos;
}

double Linear(float c) {
    const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const Color& c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

// The mean colour of the picture's pixels whose centres lie in the box (none: nullopt).
std::optional<Color> MeanColour(const engine::PixelImage& img, const Box& b) {
    const int x0 = std::max(0, static_cast<int>(std::ceil(b.x0 - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(b.y0 - 0.5f)));
    const int x1 = std::min(img.width(), static_cast<int>(std::ceil(b.x1 - 0.5f)));
    const int y1 = std::min(img.height(), static_cast<int>(std::ceil(b.y1 - 0.5f)));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    double r = 0, g = 0, bl = 0;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* p = img.Row(y) + static_cast<size_t>(x0) * 4;
        for (int x = x0; x < x1; ++x, p += 4) r += p[0], g += p[1], bl += p[2];
    }
    const double n = static_cast<double>(x1 - x0) * (y1 - y0) * 255.0;
    return Color(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(bl / n), 1.0f);
}

// Whether the boxes together cover `target` (every pixel centre in it).
bool Covered(const Box& target, const std::vector<Box>& covers) {
    for (const Box& c : covers)
        if (Contains(c, target)) return true;
    const int x0 = static_cast<int>(std::ceil(target.x0 - 0.5f)), x1 = static_cast<int>(std::ceil(target.x1 - 0.5f));
    const int y0 = static_cast<int>(std::ceil(target.y0 - 0.5f)), y1 = static_cast<int>(std::ceil(target.y1 - 0.5f));
    if (x1 <= x0 || y1 <= y0) return false;
    double area = 0;
    for (const Box& c : covers) {
        const Box in = Intersect(c, target);
        if (!in.empty()) area += static_cast<double>(in.width()) * in.height();
    }
    if (area + 1.0 < static_cast<double>(x1 - x0) * (y1 - y0)) return false;
    const int w = x1 - x0;
    std::vector<uint8_t> mask(static_cast<size_t>(w) * (y1 - y0), 0);
    for (const Box& c : covers) {
        const int cx0 = std::max(x0, static_cast<int>(std::ceil(c.x0 - 0.5f)));
        const int cx1 = std::min(x1, static_cast<int>(std::ceil(c.x1 - 0.5f)));
        const int cy0 = std::max(y0, static_cast<int>(std::ceil(c.y0 - 0.5f)));
        const int cy1 = std::min(y1, static_cast<int>(std::ceil(c.y1 - 0.5f)));
        for (int y = cy0; y < cy1; ++y)
            std::fill_n(mask.begin() + static_cast<long>(y - y0) * w + (cx0 - x0), std::max(0, cx1 - cx0), uint8_t{1});
    }
    return std::find(mask.begin(), mask.end(), 0) == mask.end();
}

// The text's printed size at the label's final font size with no bound below (and none to the
// right for a single line): what it needs.
engine::Vector2 NeededSize(UILabel& label) {
    label.UpdateNGUIText();
    NGUIText::rectHeight = NGUIText::regionHeight = 1000000;
    if (label.maxLineCount() == 1) NGUIText::rectWidth = NGUIText::regionWidth = 1000000;
    NGUIText::maxLines = 0;
    std::string wrapped;
    NGUIText::WrapText(label.text(), wrapped);
    return NGUIText::CalculatePrintedSize(wrapped);
}

struct Checker {
    Checker(int w, int h, const std::vector<Drawn>& d, const engine::PixelImage* p, const engine::PixelImage* b)
        : width(w), height(h), drawn(d), picture(p), beneath(b) {}
    int width = 0, height = 0;
    const std::vector<Drawn>& drawn;
    const engine::PixelImage* picture = nullptr;  // the picture
    const engine::PixelImage* beneath = nullptr;  // the same without labels
    std::vector<ScreenFinding> out;
    std::unordered_set<std::string> seen;  // kind + path, each once
    std::vector<std::string> paths;
    std::vector<const engine::Transform*> screens;
    std::vector<bool> hidden, inView;
    std::vector<std::string> texts;  // labels' texts (shadow pairs)

    void Put(size_t i, const char* kind, std::string detail) {
        const std::string& path = paths[i];
        if (!seen.insert(std::string(kind) + " " + path).second) return;
        const std::string screen = path.substr(0, path.find('/'));
        out.push_back({kind, path, std::move(detail), screen});
    }

    static bool Shows(const Drawn& d) { return d.label ? !d.glyphs.empty() : true; }

    // Two labels of one text printed within kShadowOffset of each other: a label and its
    // hand-made shadow.
    bool ShadowPair(size_t a, size_t b) const {
        const Drawn &x = drawn[a], &y = drawn[b];
        return texts[a] == texts[b] && std::fabs(x.x0 - y.x0) <= kShadowOffset && std::fabs(x.y0 - y.y0) <= kShadowOffset &&
               std::fabs(x.x1 - y.x1) <= kShadowOffset && std::fabs(x.y1 - y.y1) <= kShadowOffset;
    }

    // The colours that edge a label's text: its outline or shadow effect, and the hand-made
    // shadow drawn before it.
    std::vector<Color> Edges(size_t i) const {
        std::vector<Color> out;
        const auto* label = static_cast<const UILabel*>(drawn[i].widget);
        if (label->effectStyle != UILabel::Effect::None) out.push_back(label->effectColor);
        for (size_t j = 0; j < i; ++j)
            if (drawn[j].label && inView[j] && ShadowPair(i, j)) out.push_back(drawn[j].widget->color());
        return out;
    }

    // The widget as the player sees it: what it draws, inside its clip (a label: its text).
    static Box Seen(const Drawn& d) { return Shown(d); }

    // The opaque widgets of any screen drawn after widget `i` over the box: where they cover
    // it, what `i` draws there is out of sight.
    std::vector<Box> CoversAfter(size_t i, const Box& area) const {
        std::vector<Box> out;
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].opaque) continue;
            const Box full = ShownFully(drawn[j]);
            if (!full.empty() && !Intersect(full, area).empty()) out.push_back(full);
        }
        return out;
    }

    void Run() {
        const Box screenBox{0, 0, static_cast<float>(width), static_cast<float>(height)};
        paths.reserve(drawn.size());
        for (const Drawn& d : drawn) {
            paths.push_back(ScreenCheck::PathOf(d.widget->transform()));
            screens.push_back(ScreenOf(d.widget->transform()));
            texts.push_back(d.label ? static_cast<UILabel*>(d.widget)->text() : std::string());
        }
        hidden.assign(drawn.size(), false);
        inView.assign(drawn.size(), false);
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            if (!Shows(d)) continue;
            const Box seen = Seen(d);
            if (seen.empty()) continue;  // clipped out: not drawn
            const Box onScreen = Intersect(seen, screenBox);
            // Behind other screens drawn after it (a window in front, another screen over it):
            // out of view, nothing of it to judge.
            if (!onScreen.empty()) {
                std::vector<Box> others;
                for (size_t j = i + 1; j < drawn.size(); ++j)
                    if (drawn[j].opaque && screens[j] != screens[i]) others.push_back(ShownFully(drawn[j]));
                if (!others.empty() && Covered(onScreen, others)) continue;
            }
            inView[i] = true;
            // Off the screen.
            const bool bleedsX = seen.x0 < -kTolerance && seen.x1 > width + kTolerance;
            const bool bleedsY = seen.y0 < -kTolerance && seen.y1 > height + kTolerance;
            if (onScreen.empty()) {
                Put(i, "offscreen", "at " + RectText(seen) + ", wholly outside the screen " + Size(width, height));
                continue;
            }
            if ((d.label || !(bleedsX || bleedsY)) &&
                (seen.x0 < -kTolerance || seen.y0 < -kTolerance || seen.x1 > width + kTolerance ||
                 seen.y1 > height + kTolerance))
                Put(i, "offscreen", "at " + RectText(seen) + ", partly outside the screen " + Size(width, height));
            // Hidden under opaque widgets of its own screen drawn after it.
            std::vector<Box> covers;
            std::vector<size_t> coverIds;
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& c = drawn[j];
                if (!c.opaque || screens[j] != screens[i]) continue;
                const Box full = ShownFully(c);
                if (full.empty() || Intersect(full, onScreen).empty()) continue;
                covers.push_back(full);
                coverIds.push_back(j);
            }
            if (!covers.empty() && Covered(onScreen, covers)) {
                hidden[i] = true;
                size_t best = coverIds.front();
                float bestArea = -1;
                bool invented = true;
                for (size_t k = 0; k < covers.size(); ++k) {
                    const Box in = Intersect(covers[k], onScreen);
                    if (in.width() * in.height() > bestArea) bestArea = in.width() * in.height(), best = coverIds[k];
                    invented = invented && drawn[coverIds[k]].invented;
                }
                Put(i, "hidden",
                    "under " + paths[best] + (covers.size() > 1 ? " and others" : "") + (invented ? " (placeholder art)" : ""));
            }
            if (d.label) Label(i, screenBox, hidden[i]);
        }
        Overlaps();
    }

    void Label(size_t i, const Box& screenBox, bool isHidden) {
        const Drawn& d = drawn[i];
        auto* label = static_cast<UILabel*>(d.widget);
        // Text that does not fit its box.
        if (label->bitmapFont()) {
            const UILabel::Overflow mode = label->overflowMethod();
            const engine::Vector2 printed = label->printedSize();
            bool fits = true;
            if (mode == UILabel::Overflow::ShrinkContent || mode == UILabel::Overflow::ClampContent) {
                std::string wrapped;
                fits = label->Wrap(label->text(), wrapped) && printed.x <= label->width() + 0.5f &&
                       printed.y <= label->height() + 0.5f;
            } else if (mode == UILabel::Overflow::ResizeHeight) {
                fits = printed.x <= label->width() + 0.5f;
            }
            if (!fits) {
                const engine::Vector2 need = NeededSize(*label);
                Put(i, "cut",
                    "text " + Size(need.x, need.y) + " in box " + Size(static_cast<float>(label->width()),
                                                                     static_cast<float>(label->height())) +
                        (mode == UILabel::Overflow::ShrinkContent ? " at size " + std::to_string(label->finalFontSize())
                                                                  : std::string()) +
                        " " + Quote(label->text()));
            }
        }
        // Text its clipping panels cut; a scroll view's list runs on past its edges along the
        // way it scrolls.
        if (Clipped(d)) {
            const Box text = BoundsOf(d), clip = ClipOf(d);
            bool scrollsX = false, scrollsY = false;
            for (UIPanel* p = label->panel(); p != nullptr;) {
                if (const UIScrollView* view = p->gameObject()->GetComponent<UIScrollView>(); view != nullptr && p->hasClipping()) {
                    scrollsX = scrollsX || view->canMoveHorizontally();
                    scrollsY = scrollsY || view->canMoveVertically();
                }
                const engine::Transform* parent = p->transform()->parent();
                p = parent != nullptr ? UIPanel::Find(parent) : nullptr;
            }
            const bool cutX = text.x0 < clip.x0 - kTolerance || text.x1 > clip.x1 + kTolerance;
            const bool cutY = text.y0 < clip.y0 - kTolerance || text.y1 > clip.y1 + kTolerance;
            if ((cutX && !scrollsX) || (cutY && !scrollsY))
                Put(i, "cut", "text " + RectText(text) + " clipped to " + RectText(clip) + " " + Quote(label->text()));
        }
        // Contrast with what lies beneath. The caption of a disabled button is drawn faint on
        // purpose: a control that cannot be used is not held to it.
        if (beneath == nullptr || picture == nullptr || isHidden || OnDisabledButton(*label) || Dimmed(i, screenBox)) return;
        // Ink that leaves no trace in the picture is covered by what was drawn over the interface
        // (a device's screen): out of view.
        bool shows = false;
        for (const Drawn::Glyph& gl : d.glyphs)
            shows = shows || Differs(Intersect(Intersect({gl.x0, gl.y0, gl.x1, gl.y1}, ClipOf(d)), screenBox));
        if (!shows) return;
        std::vector<double> ratios;
        double r = 0, g = 0, b = 0, n = 0;
        Color textColour;
        const std::vector<Color> edges = Edges(i);
        // Characters under a window drawn over them (of this screen or one in front) are not
        // seen: what covers them is no ground of theirs.
        const std::vector<Box> inFront = CoversAfter(i, Shown(d));
        for (const Drawn::Glyph& gl : d.glyphs) {
            const Box box = Intersect(Intersect({gl.x0, gl.y0, gl.x1, gl.y1}, ClipOf(d)), screenBox);
            if (box.empty() || OnInventedColour(i, box) || (!inFront.empty() && Covered(box, inFront))) continue;
            std::optional<Color> under = box.empty() ? std::nullopt : MeanColour(*beneath, box);
            if (!under) continue;
            // A colour at its alpha over what lies beneath.
            auto over = [&](const Color& c, float alpha) {
                const float a = std::clamp(alpha, 0.0f, 1.0f);
                return Color(c.r * a + under->r * (1 - a), c.g * a + under->g * (1 - a), c.b * a + under->b * (1 - a), 1.0f);
            };
            double ratio = ScreenCheck::ContrastRatio(over(gl.color, gl.color.a), *under);
            for (const Color& e : edges)
                ratio = std::max(ratio, ScreenCheck::ContrastRatio(over(e, e.a * label->finalAlpha()), *under));
            // An outline rings every stroke: the strokes read against their ring, whatever the
            // ground (a shadow lies on one side only, so it does not count so).
            if (label->effectStyle == UILabel::Effect::Outline || label->effectStyle == UILabel::Effect::Outline8) {
                const Color ring = over(label->effectColor, label->effectColor.a * label->finalAlpha());
                ratio = std::max(ratio, ScreenCheck::ContrastRatio(over(gl.color, gl.color.a), ring));
            }
            ratios.push_back(ratio);
            r += under->r, g += under->g, b += under->b, n += 1;
            textColour = gl.color;
        }
        if (ratios.empty()) return;
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
        const double median = ratios[ratios.size() / 2];
        if (median >= ScreenCheck::kMinContrast) return;
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2f", median);
        const Color mean(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1.0f);
        Put(i, "contrast",
            std::string("ratio ") + ratio + ", text " + Hex(textColour) + " on " + Hex(mean) + " " + Quote(label->text()));
    }

    // Whether a screen drawn after widget `i`'s screen lays a see-through veil over the whole
    // screen (a window's dimming layer): what lies behind it is put out of the player's focus,
    // dimmed on purpose.
    bool Dimmed(size_t i, const Box& screenBox) const {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& d = drawn[j];
            if (d.label || screens[j] == screens[i] || d.widget->finalAlpha() < kVeilAlpha) continue;
            const Box shown = Shown(d);
            if (shown.x0 <= kTolerance && shown.y0 <= kTolerance && shown.x1 >= screenBox.x1 - kTolerance &&
                shown.y1 >= screenBox.y1 - kTolerance)
                return true;
        }
        return false;
    }

    // Whether the label is the caption of a button that cannot be pressed (a disabled button
    // on it or on an object it lies in).
    static bool OnDisabledButton(const UILabel& label) {
        for (const engine::Transform* t = label.transform(); t != nullptr; t = t->parent())
            if (const UIButton* b = t->gameObject()->GetComponent<UIButton>(); b != nullptr && !b->isEnabled()) return true;
        return false;
    }

    // Whether the picture differs from the one drawn without labels inside the box.
    bool Differs(const Box& b) const {
        const int x0 = std::max(0, static_cast<int>(std::floor(b.x0))), y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
        const int x1 = std::min(picture->width(), static_cast<int>(std::ceil(b.x1)));
        const int y1 = std::min(picture->height(), static_cast<int>(std::ceil(b.y1)));
        for (int y = y0; y < y1; ++y)
            if (x1 > x0 && std::memcmp(picture->Row(y) + static_cast<size_t>(x0) * 4, beneath->Row(y) + static_cast<size_t>(x0) * 4,
                                       static_cast<size_t>(x1 - x0) * 4) != 0)
                return true;
        return false;
    }

    // Whether the art drawn last beneath the box's centre (before widget i) is placeholder art
    // in a colour made up from its name: no colour to judge text against.
    bool OnInventedColour(size_t i, const Box& box) const {
        const float cx = (box.x0 + box.x1) * 0.5f, cy = (box.y0 + box.y1) * 0.5f;
        for (size_t j = i; j-- > 0;) {
            const Drawn& d = drawn[j];
            if (d.label) continue;
            const Box shown = Shown(d);
            if (cx >= shown.x0 && cx < shown.x1 && cy >= shown.y0 && cy < shown.y1) return d.invented;
        }
        return false;
    }

    void Overlaps() {
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i].label || drawn[i].glyphs.empty() || !inView[i] || hidden[i]) continue;
            const Box a = Shown(drawn[i]);
            if (a.empty()) continue;
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                if (!drawn[j].label || drawn[j].glyphs.empty() || !inView[j] || hidden[j] || ShadowPair(i, j)) continue;
                const Box in = Intersect(a, Shown(drawn[j]));
                if (in.width() <= kTolerance || in.height() <= kTolerance) continue;
                // Where a window drawn between the two covers the lower one, only the upper shows.
                if (const std::vector<Box> between = CoversAfter(i, in); !between.empty() && Covered(in, between)) continue;
                // Named on the one drawn over the other.
                Put(j, "overlap", "over " + paths[i] + " by " + Size(in.width(), in.height()));
            }
        }
    }
};

// Labels whose text was written while their own object is inactive and their parent active,
// inside an open panel of the picture.
void Invisible(const UICamera* camera, std::vector<ScreenFinding>& out) {
    const engine::Transform* root = camera != nullptr ? camera->transform()->root() : nullptr;
    for (UIPanel* panel : UIPanel::list()) {
        if (!panel->gameObject()->activeInHierarchy()) continue;
        if (root != nullptr && panel->transform()->root() != root) continue;
        for (UILabel* label : panel->gameObject()->GetComponentsInChildren<UILabel>(true)) {
            engine::GameObject* go = label->gameObject();
            const engine::Transform* parent = label->transform()->parent();
            if (go->activeSelf() || parent == nullptr || !parent->gameObject()->activeInHierarchy()) continue;
            if (UIPanel::Find(parent) != panel || !label->enabled() || !TextWaitsUnshown(*label)) continue;
            if (Blank(label->text())) continue;
            const std::string path = ScreenCheck::PathOf(label->transform());
            out.push_back({"invisible", path, "text " + Quote(label->text()) + " set while its object is inactive",
                           path.substr(0, path.find('/'))});
        }
    }
}

}  // namespace

std::string_view WithoutClone(std::string_view name) {
    constexpr std::string_view clone = "(Clone)";
    while (name.size() >= clone.size() && name.substr(name.size() - clone.size()) == clone)
        name.remove_suffix(clone.size());
    return name;
}

double ScreenCheck::ContrastRatio(const Color& a, const Color& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string ScreenCheck::PathOf(const engine::Transform* t) {
    const engine::Transform* screen = ScreenOf(t);
    std::vector<std::string_view> names;
    for (const engine::Transform* p = t; p != nullptr; p = p->parent()) {
        names.push_back(WithoutClone(p->gameObject()->name()));
        if (p == screen) break;
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

std::optional<ScreenCheck::Look> ScreenCheck::LookAtScreen(std::string* error) {
    return LookAt(nullptr, engine::Screen::width(), engine::Screen::height(), error);
}

std::optional<ScreenCheck::Look> ScreenCheck::LookAt(const UICamera* camera, int width, int height,
                                                      std::string* error) {
    if (camera == nullptr) camera = UICamera::mainCamera();
    UIRenderer::Record record;
    std::optional<engine::PixelImage> picture = UIRenderer::Render(camera, width, height, error, &record);
    if (!picture) return std::nullopt;
    std::optional<engine::PixelImage> beneath;
    bool anyText = false;
    for (const Drawn& d : record.drawn) anyText = anyText || !d.glyphs.empty();
    if (anyText) {
        UIRenderer::Record withoutLabels;
        withoutLabels.withoutLabels = true;
        beneath = UIRenderer::Render(camera, width, height, nullptr, &withoutLabels);
    }
    Checker checker(width, height, record.drawn, &*picture, beneath ? &*beneath : nullptr);
    checker.Run();
    Invisible(camera, checker.out);
    return Look{std::move(*picture), std::move(checker.out)};
}

// ---- the reviewed findings ----

bool ScreenExceptions::Glob(std::string_view pattern, std::string_view text) {
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p, ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++, mark = t;
        } else if (star != std::string_view::npos) {
            p = star + 1, t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::optional<ScreenExceptions> ScreenExceptions::Parse(std::string_view text, std::string* error) {
    static const std::vector<std::string_view> kKinds = {"hidden",  "invisible", "cut",
                                                         "overlap", "contrast",  "offscreen"};
    ScreenExceptions list;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& why) {
            if (error != nullptr) *error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        const size_t colon = line.find(": ");
        if (colon == std::string_view::npos) return fail("no \": REASON\"");
        Rule rule;
        rule.line = number;
        rule.reason = std::string(line.substr(colon + 2));
        while (!rule.reason.empty() && rule.reason.front() == ' ') rule.reason.erase(0, 1);
        if (rule.reason.empty()) return fail("no reason");
        std::istringstream words{std::string(line.substr(0, colon))};
        std::string extra;
        if (!(words >> rule.kind >> rule.path)) return fail("needs KIND PATH [over PATH] [PICTURE]");
        if (words >> rule.picture && rule.picture == "over") {
            if (rule.kind != "overlap") return fail("\"over PATH\" is for overlap rules only");
            if (!(words >> rule.over)) return fail("\"over\" needs the path of the label beneath");
            rule.picture.clear();
            words >> rule.picture;
        }
        if (!rule.picture.empty() && words >> extra) return fail("more than KIND PATH [over PATH] [PICTURE]");
        if (std::find(kKinds.begin(), kKinds.end(), rule.kind) == kKinds.end()) return fail("unknown kind " + rule.kind);
        list.rules_.push_back(std::move(rule));
    }
    return list;
}

std::optional<ScreenExceptions> ScreenExceptions::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error != nullptr) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    std::optional<ScreenExceptions> list = Parse(text.str(), &why);
    if (!list && error != nullptr) *error = file.string() + ": " + why;
    return list;
}

const ScreenExceptions::Rule* ScreenExceptions::Match(const ScreenFinding& finding, std::string_view file) {
    for (Rule& rule : rules_) {
        if (rule.kind != finding.kind || !Glob(rule.path, finding.path)) continue;
        if (!rule.picture.empty() && !Glob(rule.picture, file)) continue;
        if (!rule.over.empty()) {
            // An overlap's detail reads "over PATH by W x H": PATH is the label beneath.
            const std::string_view detail = finding.detail;
            const size_t by = detail.rfind(" by ");
            if (!detail.starts_with("over ") || by == std::string_view::npos || !Glob(rule.over, detail.substr(5, by - 5)))
                continue;
        }
        ++rule.matched;
        return &rule;
    }
    return nullptr;
}

}  // namespace widgets
