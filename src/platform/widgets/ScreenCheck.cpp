#include "platform/widgets/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <unordered_set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Utf8.h"
#include "platform/widgets/HiddenText.h"
#include "platform/widgets/NGUIText.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/WidgetMotion.h"

namespace widgets {

namespace {

using engine::Color;
using Drawn = UIRenderer::Drawn;

constexpr float kTolerance = 1.0f;     // pixels a rectangle may pass an edge by
constexpr float kShadowOffset = 3.0f;  // pixels between a label and its hand-made shadow
constexpr float kVeilAlpha = 0.2f;     // the least alpha of a widget over the whole screen that dims what lies behind
constexpr float kBlindAlpha = 0.85f;   // veils of later screens together this opaque put what lies behind out of view
constexpr double kCoveredShare = 0.25; // more of a caption or icon than this under what is drawn after it: covered
constexpr float kIconMin = 12.0f, kIconMax = 160.0f;  // the sides of a small picture (an icon), in pixels
// Sprites and textures that are a button's plain ground, no icon: they tell no button from another.
constexpr std::string_view kPlainGrounds[] = {"btn_bg", "btn_yellow", "btn_grey", "btn_gray", "white", "black"};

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

// The relative luminance of a picture's pixel.
double PixelLuminance(const uint8_t* p) {
    static const std::vector<double> linear = [] {
        std::vector<double> t(256);
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = Linear(static_cast<float>(i) / 255.0f);
        return t;
    }();
    return 0.2126 * linear[p[0]] + 0.7152 * linear[p[1]] + 0.0722 * linear[p[2]];
}

// The share of `target` (its pixel centres) that the boxes cover together (0 to 1).
double CoveredShare(const Box& target, const std::vector<Box>& covers) {
    const int x0 = static_cast<int>(std::ceil(target.x0 - 0.5f)), x1 = static_cast<int>(std::ceil(target.x1 - 0.5f));
    const int y0 = static_cast<int>(std::ceil(target.y0 - 0.5f)), y1 = static_cast<int>(std::ceil(target.y1 - 0.5f));
    if (x1 <= x0 || y1 <= y0 || covers.empty()) return 0;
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
    return static_cast<double>(std::count(mask.begin(), mask.end(), uint8_t{1})) / static_cast<double>(mask.size());
}

double Area(const Box& b) { return b.empty() ? 0.0 : static_cast<double>(b.width()) * b.height(); }

// Whether `t` is `ancestor` or lies below it.
bool Below(const engine::Transform* t, const engine::Transform* ancestor) {
    for (; t != nullptr; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// The cell `t` lies in: the object below a grid or table that holds it (nullptr when none).
const engine::Transform* CellOf(const engine::Transform* t) {
    for (; t != nullptr && t->parent() != nullptr; t = t->parent()) {
        const engine::GameObject* parent = t->parent()->gameObject();
        if (parent->GetComponent<UIGrid>() != nullptr || parent->GetComponent<UITable>() != nullptr) return t;
    }
    return nullptr;
}

// Whether the object is a button: an enabled collider and something that answers a press.
bool IsButton(const engine::Transform* t) {
    engine::GameObject* go = t->gameObject();
    const auto* collider = go->GetComponent<engine::BoxCollider>();
    if (collider == nullptr || !collider->enabled()) return false;
    if (go->GetComponent<UIButton>() != nullptr) return true;
    const auto* listener = go->GetComponent<UIEventListener>();
    return listener != nullptr && (static_cast<bool>(listener->onClick) || static_cast<bool>(listener->onPress));
}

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
    return CoveredShare(target, covers) >= 1.0;  // every pixel centre under some box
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
    Checker(int w, int h, const std::vector<Drawn>& d, const engine::PixelImage* p, const engine::PixelImage* b,
            const engine::PixelImage* t, const engine::PixelImage* k, const WidgetMotion* m)
        : width(w), height(h), drawn(d), picture(p), beneath(b), plain(t), ink(k), motion(m) {}
    int width = 0, height = 0;
    const std::vector<Drawn>& drawn;
    const engine::PixelImage* picture = nullptr;  // the picture
    const engine::PixelImage* beneath = nullptr;  // the same without labels
    const engine::PixelImage* plain = nullptr;    // the same with the labels' text alone (no legibility edge)
    const engine::PixelImage* ink = nullptr;      // the same without effect copies (null: as plain)
    const WidgetMotion* motion = nullptr;         // which widgets moved lately (none: no record)
    std::vector<ScreenFinding> out;
    std::unordered_set<std::string> seen;  // kind + path, each once
    std::vector<std::string> paths;
    std::vector<const engine::Transform*> screens;
    std::vector<bool> hidden, inView;
    std::vector<std::string> texts;  // labels' texts (shadow pairs)

    static constexpr size_t kNone = static_cast<size_t>(-1);

    // A finding on widget `i`; `other` the widget its detail names over or under it.
    void Put(size_t i, const char* kind, std::string detail, size_t other = kNone) {
        const std::string& path = paths[i];
        if (!seen.insert(std::string(kind) + " " + path).second) return;
        const std::string screen = path.substr(0, path.find('/'));
        ScreenFinding& f = out.emplace_back(ScreenFinding{kind, path, std::move(detail), screen});
        if (motion == nullptr) return;
        f.moving = motion->Moved(*drawn[i].widget);
        f.otherMoving = other != kNone && motion->Moved(*drawn[other].widget);
    }

    static bool Shows(const Drawn& d) { return d.label ? !d.glyphs.empty() : true; }

    // Two labels of one text printed within kShadowOffset of each other: a label and its
    // hand-made shadow.
    bool ShadowPair(size_t a, size_t b) const {
        const Drawn &x = drawn[a], &y = drawn[b];
        return texts[a] == texts[b] && std::fabs(x.x0 - y.x0) <= kShadowOffset && std::fabs(x.y0 - y.y0) <= kShadowOffset &&
               std::fabs(x.x1 - y.x1) <= kShadowOffset && std::fabs(x.y1 - y.y1) <= kShadowOffset;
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

    // Whether widget `cover` is the ground of a page over widget `i` of the same screen: it fills
    // the screen and lies under an object that does not hold `i` (a sibling page, as a versus
    // page shown over the screen's base page). A ground whose object holds `i` (a screen's back
    // drawn over its own content) is none.
    bool PageOver(size_t cover, size_t i, const Box& screenBox) const {
        const engine::Transform* page = drawn[cover].widget->transform()->parent();
        if (page == nullptr || drawn[i].widget->transform()->IsChildOf(page)) return false;
        Box grown = ShownFully(drawn[cover]);
        grown.x0 -= kTolerance, grown.y0 -= kTolerance, grown.x1 += kTolerance, grown.y1 += kTolerance;
        return Contains(grown, screenBox);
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
            // Behind other screens drawn after it (a window in front, another screen over it), or
            // behind a page of its own screen filling the screen (the page shown over the others):
            // out of view, nothing of it to judge.
            if (!onScreen.empty()) {
                std::vector<Box> others;
                for (size_t j = i + 1; j < drawn.size(); ++j)
                    if (drawn[j].opaque && (screens[j] != screens[i] || PageOver(j, i, screenBox)))
                        others.push_back(ShownFully(drawn[j]));
                if (!others.empty() && Covered(onScreen, others)) continue;
                if (VeiledAway(i)) continue;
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
                    "under " + paths[best] + (covers.size() > 1 ? " and others" : "") + (invented ? " (placeholder art)" : ""),
                    best);
            }
            if (d.label) Label(i, screenBox, hidden[i]);
        }
        Overlaps();
        Covers(screenBox);
        TextOnIcons();
        Borders();
        BareButtons();
        Empty();
        OutsideHolders();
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
            if ((cutX && !scrollsX) || (cutY && !scrollsY)) {
                // Named by the innermost clipping panel it lies in.
                std::string within;
                for (UIPanel* p = label->panel(); p != nullptr && within.empty();) {
                    if (p->hasClipping()) within = ScreenCheck::PathOf(p->transform()) + " ";
                    const engine::Transform* parent = p->transform()->parent();
                    p = parent != nullptr ? UIPanel::Find(parent) : nullptr;
                }
                Put(i, "cut", "text " + RectText(text) + " clipped within " + within + RectText(clip) + " " + Quote(label->text()));
            }
        }
        // Contrast with what lies beneath, as drawn: the text's own pixels (its colours, effects
        // and copies, through every veil of its own screen over it) against the picture without
        // labels. The caption of a disabled button is drawn faint on purpose: a control that
        // cannot be used is not held to it. Behind the whole-screen veil of a screen in front (a
        // window's dimming layer) a screen is put out of focus on purpose: it is judged in the
        // pictures where it is in front.
        // A label faded nearly out (coming or going) shows nothing to judge.
        if (beneath == nullptr || plain == nullptr || picture == nullptr || isHidden || OnDisabledButton(*label) ||
            label->finalAlpha() < kVeilAlpha || Dimmed(i, screenBox))
            return;
        // Ink that leaves no trace in the picture is covered by what was drawn over the interface
        // (a device's screen): out of view.
        bool shows = false;
        for (const Drawn::Glyph& gl : d.glyphs)
            shows = shows || Differs(Intersect(Intersect({gl.x0, gl.y0, gl.x1, gl.y1}, ClipOf(d)), screenBox));
        if (!shows) return;
        // Characters under a window drawn over them (of this screen or one in front) are not
        // seen: what covers them is no ground of theirs.
        const std::vector<Box> inFront = CoversAfter(i, Shown(d));
        // Where a clip's soft edge fades the text out, there is nothing to judge.
        Box fully = ClipOf(d);
        fully.x0 += d.softX, fully.x1 -= d.softX, fully.y0 += d.softY, fully.y1 -= d.softY;
        // A label reads as well as its weakest character judged.
        std::optional<CharContrast> weakest;
        uint32_t weakestChar = 0;
        for (const Drawn::Glyph& gl : d.glyphs) {
            const Box box = Intersect(Intersect({gl.x0, gl.y0, gl.x1, gl.y1}, fully), screenBox);
            // A character past its clip's edge or into its soft fade (a line scrolling in or out)
            // by more than a tenth, or mostly under a window in front, shows too little of itself
            // to judge: what is left may be the blank margin or a faint side of its ink alone.
            const double whole = Area({gl.x0, gl.y0, gl.x1, gl.y1});
            if (box.empty() || Area(box) < 0.9 * whole) continue;
            if (!inFront.empty() && (1.0 - CoveredShare(box, inFront)) * Area(box) < 0.5 * whole) continue;
            // A character whose ink leaves no trace in the picture lies under what was drawn over
            // the interface (a device's alert): out of view.
            if (!Differs(box)) continue;
            const std::optional<CharContrast> c = Contrast(box);
            if (c && (!weakest || c->ratio < weakest->ratio)) weakest = c, weakestChar = gl.codePoint;
        }
        if (!weakest || weakest->ratio >= ScreenCheck::kMinContrast) return;
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2f", weakest->ratio);
        std::string ch;
        engine::AppendUtf8(ch, weakestChar);
        Put(i, "contrast",
            std::string("ratio ") + ratio + ", text " + Hex(weakest->text) + " on " + Hex(weakest->ground) +
                (weakest->ringed ? " (its outline)" : "") + " at \"" + ch + "\" of " + Quote(label->text()));
    }

    // How one character stands out, from the pixels drawn.
    struct CharContrast {
        double ratio = 1;
        Color text, ground;   // the colours compared
        bool ringed = false;  // the ground is the outline drawn around its strokes
    };

    // A character's contrast in its box, from the pictures: its pixel that stands out most (ink,
    // outline or shadow copy: the strokes' shape) from the mean of what lies beneath it; where
    // copies of the label's own ring its strokes (most pixels next to its strong ink that no label
    // inks are a copy's: an outline drawn), its ink against the ring if that is better (the median
    // contrast with its fullest ink pixel over all those neighbours, the bare ones at the ground's).
    std::optional<CharContrast> Contrast(const Box& box) const {
        std::optional<Color> under = MeanColour(*beneath, box);
        if (!under) return std::nullopt;
        const engine::PixelImage& inkPic = ink != nullptr ? *ink : *plain;
        const double ground = RelativeLuminance(*under);
        auto ratioOf = [](double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); };
        auto apart = [](const uint8_t* p, const uint8_t* q) {
            return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
        };
        auto pixel = [](const engine::PixelImage& img, int x, int y) { return img.Row(y) + static_cast<size_t>(x) * 4; };
        auto colour = [](const uint8_t* p) { return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f); };
        const int x0 = std::max(0, static_cast<int>(std::ceil(box.x0 - 0.5f)));
        const int y0 = std::max(0, static_cast<int>(std::ceil(box.y0 - 0.5f)));
        const int x1 = std::min(plain->width(), static_cast<int>(std::ceil(box.x1 - 0.5f)));
        const int y1 = std::min(plain->height(), static_cast<int>(std::ceil(box.y1 - 0.5f)));
        double best = 0;
        const uint8_t* bestPixel = nullptr;
        int fullest = 0, fx = 0, fy = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t *p = pixel(*plain, x, y), *q = pixel(*beneath, x, y), *k = pixel(inkPic, x, y);
                if (apart(p, q) > 0) {
                    const double r = ratioOf(PixelLuminance(p), ground);
                    if (r > best) best = r, bestPixel = p;
                }
                if (const int a = apart(k, q); a > fullest) fullest = a, fx = x, fy = y;
            }
        CharContrast out;
        out.ground = *under;
        // No pixel of it differs from the ground: text in the ground's own colour.
        if (bestPixel == nullptr) {
            out.text = *under;
            return out;
        }
        out.ratio = best;
        out.text = colour(bestPixel);
        if (fullest == 0) return out;
        // The neighbours of the strong ink (half its fullest or more) that no label inks, and
        // those of them a copy inks.
        auto strong = [&](int x, int y) {
            return x >= x0 && x < x1 && y >= y0 && y < y1 && 2 * apart(pixel(inkPic, x, y), pixel(*beneath, x, y)) >= fullest;
        };
        const uint8_t* core = pixel(*plain, fx, fy);
        const double coreLum = PixelLuminance(core);
        std::vector<std::pair<double, const uint8_t*>> ring;
        size_t neighbours = 0;
        for (int y = std::max(0, y0 - 1); y < std::min(plain->height(), y1 + 1); ++y)
            for (int x = std::max(0, x0 - 1); x < std::min(plain->width(), x1 + 1); ++x) {
                if (apart(pixel(inkPic, x, y), pixel(*beneath, x, y)) > 0) continue;
                bool next = false;
                for (int dy = -1; dy <= 1 && !next; ++dy)
                    for (int dx = -1; dx <= 1 && !next; ++dx) next = strong(x + dx, y + dy);
                if (!next) continue;
                ++neighbours;
                const uint8_t* p = pixel(*plain, x, y);
                if (apart(p, pixel(inkPic, x, y)) > 0) ring.emplace_back(ratioOf(PixelLuminance(p), coreLum), p);
            }
        if (ring.empty() || 2 * ring.size() < neighbours) return out;
        ring.resize(neighbours, {ratioOf(ground, coreLum), nullptr});
        std::nth_element(ring.begin(), ring.begin() + static_cast<long>(ring.size() / 2), ring.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto [ringRatio, ringPixel] = ring[ring.size() / 2];
        out.ringed = ringRatio > best;
        out.ratio = std::max(best, ringRatio);
        if (out.ringed) out.text = colour(core), out.ground = ringPixel != nullptr ? colour(ringPixel) : *under;
        return out;
    }

    // Whether a screen drawn after widget `i`'s screen lays a see-through veil over the whole
    // screen (a window's dimming layer): what lies behind it is put out of the player's focus,
    // dimmed on purpose.
    bool Dimmed(size_t i, const Box& screenBox) const {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& d = drawn[j];
            if (d.label || d.missing || !VeilApart(i, j) || d.widget->finalAlpha() < kVeilAlpha) continue;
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

    // Whether widget `j`, drawn after `i`, lies apart from it so that a veil of `j`'s dims `i`:
    // on another screen, or in a pop-up panel of `i`'s screen that does not hold `i` (a result
    // pop-up dimming the screen's page behind it). A widget of `i`'s own panel or of one that
    // holds it is `i`'s own ground.
    bool VeilApart(size_t i, size_t j) const {
        if (screens[j] != screens[i]) return true;
        const UIPanel* panel = UIPanel::Find(drawn[j].widget->transform());
        return panel != nullptr && !drawn[i].widget->transform()->IsChildOf(panel->transform());
    }

    // Whether see-through veils of later screens over the whole screen together lay an alpha of
    // kBlindAlpha or more over widget `i`: behind them it is out of view (a screen's stand-in
    // backdrop over the city).
    bool VeiledAway(size_t i) const {
        double clear = 1.0;
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& d = drawn[j];
            if (d.label || d.missing || d.opaque || !VeilApart(i, j) || !FullScreen(j)) continue;
            clear *= 1.0 - std::clamp(static_cast<double>(d.widget->finalAlpha()), 0.0, 1.0);
        }
        return 1.0 - clear >= kBlindAlpha;
    }

    // Whether the widget's rectangle spans the whole screen (a veil or a full-screen ground).
    bool FullScreen(size_t j) const {
        const Box shown = Shown(drawn[j]);
        return shown.x0 <= kTolerance && shown.y0 <= kTolerance && shown.x1 >= width - kTolerance &&
               shown.y1 >= height - kTolerance;
    }

    // A small picture (not a label, not a frame): an icon.
    bool Icon(size_t i) const {
        const Drawn& d = drawn[i];
        if (d.label || d.frame || d.missing) return false;
        const Box b = Shown(d);
        return b.width() >= kIconMin && b.height() >= kIconMin && b.width() <= kIconMax && b.height() <= kIconMax;
    }

    // The opaque widgets drawn after `i` and before `j` over the box.
    bool CoveredBetween(size_t i, size_t j, const Box& area) const {
        std::vector<Box> between;
        for (size_t k = i + 1; k < j; ++k) {
            if (!drawn[k].opaque) continue;
            const Box full = ShownFully(drawn[k]);
            if (!full.empty() && !Intersect(full, area).empty()) between.push_back(full);
        }
        return !between.empty() && Covered(area, between);
    }

    // A caption or an icon more than a quarter covered (not wholly: "hidden", or out of view) by
    // the art drawn after it, of any screen: opaque or see-through at kVeilAlpha or more, frames,
    // whole-screen veils, marks of its own grid cell, and for an icon what lies within it (a badge
    // on it) aside.
    void Covers(const Box& screenBox) {
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            if (!inView[i] || hidden[i] || !Shows(d) || !(d.label || Icon(i)) || Dimmed(i, screenBox)) continue;
            const Box target = Intersect(Shown(d), screenBox);
            if (target.empty()) continue;
            std::vector<Box> covers;
            size_t first = 0;
            double most = 0;
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const Drawn& c = drawn[j];
                if (c.label || c.frame || c.missing || FullScreen(j) || Below(c.widget->transform(), d.widget->transform()))
                    continue;
                // A mark of its own cell laid over it (a fallen hero's cross) is the cell's design.
                if (const engine::Transform* cell = CellOf(c.widget->transform()); cell != nullptr && Below(d.widget->transform(), cell))
                    continue;
                if (!c.opaque && c.widget->finalAlpha() < kVeilAlpha) continue;
                const Box box = c.opaque ? ShownFully(c) : Shown(c);
                const Box in = Intersect(box, target);
                if (in.empty() || (!d.label && Contains(target, box))) continue;
                covers.push_back(box);
                if (Area(in) > most) most = Area(in), first = j;
            }
            if (covers.empty()) continue;
            const double share = CoveredShare(target, covers);
            if (share <= kCoveredShare) continue;
            char pct[16];
            std::snprintf(pct, sizeof pct, "%.0f%%", share * 100.0);
            Put(i, "covered", std::string(pct) + " under " + paths[first] + (covers.size() > 1 ? " and others" : ""), first);
        }
    }

    // A bar's fill or track (a filled sprite, or one of a progress bar or slider): a value is
    // printed on it.
    bool PartOfBar(size_t i) const {
        if (const auto* s = dynamic_cast<const UISprite*>(drawn[i].widget); s != nullptr && s->type() == UISprite::Type::Filled)
            return true;
        for (const engine::Transform* t = drawn[i].widget->transform(); t != nullptr; t = t->parent())
            if (t->gameObject()->GetComponent<UIProgressBar>() != nullptr) return true;
        return false;
    }

    // Text over an icon drawn before it: the label's printed text meets the icon by a quarter of
    // the smaller of the two, and does not lie within it (a count on its item is placed there). A
    // label and the icon of one object (a caption of its own icon), of one parent or one cell (a
    // count at its item's corner), and a value on its bar aside.
    void TextOnIcons() {
        for (size_t j = 0; j < drawn.size(); ++j) {
            const Drawn& t = drawn[j];
            if (!t.label || t.glyphs.empty() || !inView[j] || hidden[j]) continue;
            const Box text = Shown(t);
            if (text.empty()) continue;
            for (size_t i = 0; i < j; ++i) {
                if (!inView[i] || hidden[i] || !Icon(i)) continue;
                const Box icon = Shown(drawn[i]);
                const Box in = Intersect(text, icon);
                if (in.width() <= kTolerance || in.height() <= kTolerance) continue;
                const Box loose{icon.x0 - kTolerance, icon.y0 - kTolerance, icon.x1 + kTolerance, icon.y1 + kTolerance};
                if (Contains(loose, text) || Area(in) < kCoveredShare * std::min(Area(text), Area(icon))) continue;
                const engine::Transform *lt = t.widget->transform(), *it = drawn[i].widget->transform();
                if (Below(lt, it) || Below(it, lt) || lt->parent() == it->parent() ||
                    (CellOf(lt) != nullptr && CellOf(lt) == CellOf(it)) || PartOfBar(i))
                    continue;
                if (CoveredBetween(i, j, in)) continue;
                Put(j, "on-icon", "over " + paths[i] + " by " + Size(in.width(), in.height()), i);
                break;
            }
        }
    }

    // A cell of a grid or table that crosses the border of its window: the largest ground of its
    // screen drawn before it, nearest the grid (the deepest object holding both), not in another
    // cell (a row's own ground holds its cells), at least four times the cell, meeting the cell
    // without holding it whole inside the rim it draws (the window's band: its region's border as
    // drawn). A frame or a ground of an icon's size is no window: a head's portrait, ground and
    // frame carry its stars on their edge.
    void Borders() {
        std::map<const engine::Transform*, std::pair<Box, size_t>> cells;  // cell: what it shows, first drawn
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!inView[i] || hidden[i] || !Shows(drawn[i]) || drawn[i].missing) continue;
            const engine::Transform* cell = CellOf(drawn[i].widget->transform());
            if (cell == nullptr) continue;
            const Box b = Shown(drawn[i]);
            auto [it, fresh] = cells.try_emplace(cell, b, i);
            if (!fresh) {
                Box& u = it->second.first;
                u = {std::min(u.x0, b.x0), std::min(u.y0, b.y0), std::max(u.x1, b.x1), std::max(u.y1, b.y1)};
            }
        }
        for (const auto& [cell, shown] : cells) {
            const auto& [box, first] = shown;
            if (box.empty()) continue;
            const engine::Transform* grid = cell->parent();
            const engine::Transform* screen = screens[first];
            // The grounds sharing an object with the grid, nearest first.
            int bestDepth = -1;
            bool holds = false, onRim = false;
            size_t window = 0;
            double most = 0;
            for (size_t k = 0; k < first; ++k) {
                const Drawn& g = drawn[k];
                if (g.label || g.frame || g.missing || screens[k] != screen || !inView[k] || Icon(k)) continue;
                const engine::Transform* t = g.widget->transform();
                if (Below(t, grid)) continue;
                if (const engine::Transform* own = CellOf(t); own != nullptr && !Below(grid, own)) continue;
                const Box ground = Shown(g);
                if (Area(ground) < 4 * Area(box) || FullScreen(k)) continue;
                const Box in = Intersect(ground, box);
                if (in.empty()) continue;
                const engine::Transform* common = t;
                while (common != nullptr && !Below(grid, common)) common = common->parent();
                if (common == nullptr) continue;
                int depth = 0;
                for (const engine::Transform* p = common; p != nullptr; p = p->parent()) ++depth;
                if (depth > bestDepth) bestDepth = depth, holds = false, onRim = false, most = 0;
                if (depth < bestDepth) continue;
                const Box inner = Intersect({g.x0 + g.rimLeft - kTolerance, g.y0 + g.rimTop - kTolerance,
                                             g.x1 - g.rimRight + kTolerance, g.y1 - g.rimBottom + kTolerance},
                                            ClipOf(g));
                const Box loose{ground.x0 - kTolerance, ground.y0 - kTolerance, ground.x1 + kTolerance, ground.y1 + kTolerance};
                holds = holds || Contains(inner, box);
                if (Area(in) > most) most = Area(in), window = k, onRim = Contains(loose, box);
            }
            if (bestDepth < 0 || holds) continue;
            const std::string path = ScreenCheck::PathOf(cell);
            if (!seen.insert("border " + path).second) continue;
            out.push_back({"border", path,
                           "at " + RectText(box) + (onRim ? " on the rim of " : " across the border of ") + paths[window] +
                               " " + RectText(Shown(drawn[window])),
                           path.substr(0, path.find('/'))});
        }
    }

    // Whether the widget shows a caption or an icon: printed text, or art other than a plain ground.
    bool Content(size_t i) const {
        const Drawn& d = drawn[i];
        if (d.label) return !d.glyphs.empty();
        if (d.missing || d.frame) return false;
        const std::string_view art = d.art;
        for (std::string_view ground : kPlainGrounds)
            if (art == ground || (art.ends_with(ground) && art[art.size() - ground.size() - 1] == '/')) return false;
        return true;
    }

    // A button (an enabled collider with a press handler) whose widgets show neither a caption nor
    // an icon, nor does anything of its screen drawn over it: a player cannot tell what it does. A
    // tap area larger than half the screen both ways (tap anywhere to close) is no button.
    void BareButtons() {
        struct Button {
            Box area{1e30f, 1e30f, -1e30f, -1e30f};
            size_t first = 0;
            bool content = false, seen = false;
            std::string ground;
        };
        std::map<const engine::Transform*, Button> buttons;
        std::vector<const engine::Transform*> order;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!Shows(drawn[i])) continue;
            for (const engine::Transform* t = drawn[i].widget->transform(); t != nullptr; t = t->parent()) {
                if (!IsButton(t)) continue;
                auto [it, fresh] = buttons.try_emplace(t);
                Button& b = it->second;
                if (fresh) b.first = i, order.push_back(t);
                // A caption or icon it has is its own, though a window in front covers it ("covered").
                b.content = b.content || Content(i);
                if (!inView[i] || hidden[i]) continue;
                const Box s = Shown(drawn[i]);
                if (s.empty()) continue;
                b.seen = true;
                b.area = {std::min(b.area.x0, s.x0), std::min(b.area.y0, s.y0), std::max(b.area.x1, s.x1),
                          std::max(b.area.y1, s.y1)};
                if (b.ground.empty() && !drawn[i].label) b.ground = drawn[i].art;
            }
        }
        for (const engine::Transform* t : order) {
            Button& b = buttons[t];
            if (!b.seen || b.content) continue;
            if (b.area.width() > width * 0.5f && b.area.height() > height * 0.5f) continue;
            // A caption or icon of its screen laid over it.
            for (size_t j = b.first + 1; j < drawn.size() && !b.content; ++j) {
                if (!inView[j] || hidden[j] || screens[j] != screens[b.first] || !Content(j)) continue;
                const Box s = Shown(drawn[j]);
                const float cx = (s.x0 + s.x1) * 0.5f, cy = (s.y0 + s.y1) * 0.5f;
                b.content = cx >= b.area.x0 && cx < b.area.x1 && cy >= b.area.y0 && cy < b.area.y1 && Area(s) < Area(b.area) * 4;
            }
            if (b.content) continue;
            const std::string path = ScreenCheck::PathOf(t);
            if (!seen.insert("bare " + path).second) continue;
            out.push_back({"bare", path,
                           "a button " + Size(b.area.width(), b.area.height()) + " with neither caption nor icon" +
                               (b.ground.empty() ? std::string() : " (\"" + b.ground + "\")"),
                           path.substr(0, path.find('/'))});
        }
    }

    // Art whose name its atlas or the resources lack, or a texture given nothing to show: an
    // empty frame where a picture belongs.
    void Empty() {
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            if (!d.missing || !inView[i] || hidden[i]) continue;
            const bool texture = dynamic_cast<const UITexture*>(d.widget) != nullptr;
            if (texture && d.art.empty()) {
                Put(i, "empty", "texture " + Size(d.x1 - d.x0, d.y1 - d.y0) + " shows nothing: neither a texture nor a material's");
                continue;
            }
            std::string where = "the resources";
            if (const auto* s = dynamic_cast<const UISprite*>(d.widget))
                where = s->atlas() ? "atlas " + s->atlas()->name() : std::string();
            const char* what = texture ? "texture \"" : "sprite \"";
            Put(i, "empty", what + d.art + (where.empty() ? std::string("\" has no atlas") : "\" is not in " + where));
        }
    }

    // An icon sticking out of what holds it: the button whose object holds the icon's (a
    // sprite of a button, larger than the icon both ways), or a frame that rims it (a frame
    // of its parent or above it, at least the icon's size both ways). It is held when most of
    // it lies on the holder; one that lies mostly beside it is no part of it. A badge on a
    // button's corner (its centre in a corner quarter of the button) sits there by design.
    void OutsideHolders() {
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!inView[i] || hidden[i] || !Icon(i)) continue;
            const Box icon = Shown(drawn[i]);
            const engine::Transform* t = drawn[i].widget->transform();
            for (size_t h = 0; h < drawn.size(); ++h) {
                const Drawn& c = drawn[h];
                if (h == i || !inView[h] || c.label || c.missing || screens[h] != screens[i]) continue;
                const engine::Transform* ht = c.widget->transform();
                const Box holder = Shown(c);
                const bool frame = c.frame && (ht->parent() == t->parent() || Below(t, ht)) &&
                                   holder.width() + kTolerance >= icon.width() && holder.height() + kTolerance >= icon.height();
                const bool button = !c.frame && t->parent() == ht && IsButton(ht) && holder.width() > icon.width() &&
                                    holder.height() > icon.height();
                if (!frame && !button) continue;
                const Box on = Intersect(icon, holder);
                if (on.empty() || 2 * on.width() * on.height() < icon.width() * icon.height()) continue;
                const float past[] = {holder.x0 - icon.x0, icon.x1 - holder.x1, holder.y0 - icon.y0, icon.y1 - holder.y1};
                const bool left = past[0] > kTolerance, right = past[1] > kTolerance, top = past[2] > kTolerance,
                           bottom = past[3] > kTolerance;
                if (!(left || right || top || bottom)) continue;
                const float dx = std::fabs(icon.x0 + icon.x1 - holder.x0 - holder.x1) / 2;
                const float dy = std::fabs(icon.y0 + icon.y1 - holder.y0 - holder.y1) / 2;
                if (button && dx > holder.width() / 4 && dy > holder.height() / 4) continue;  // a badge on a corner
                const char* sides[] = {"left", "right", "top", "bottom"};
                const size_t most = static_cast<size_t>(std::max_element(std::begin(past), std::end(past)) - std::begin(past));
                Put(i, "outside", "past " + std::string(frame ? "frame " : "button ") + paths[h] + " by " +
                                      std::to_string(static_cast<int>(std::lround(past[most]))) + " px at the " + sides[most]);
                break;
            }
        }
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
                Put(j, "overlap", "over " + paths[i] + " by " + Size(in.width(), in.height()), i);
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

std::optional<ScreenCheck::Look> ScreenCheck::LookAtScreen(std::string* error, const WidgetMotion* motion) {
    return LookAt(nullptr, engine::Screen::width(), engine::Screen::height(), error, motion);
}

std::optional<ScreenCheck::Look> ScreenCheck::LookAt(const UICamera* camera, int width, int height,
                                                      std::string* error, const WidgetMotion* motion) {
    if (camera == nullptr) camera = UICamera::mainCamera();
    UIRenderer::Record record;
    std::optional<engine::PixelImage> picture = UIRenderer::Render(camera, width, height, error, &record);
    if (!picture) return std::nullopt;
    std::optional<engine::PixelImage> beneath, plain, ink;
    bool anyText = false, anyEffect = false;
    for (const Drawn& d : record.drawn) {
        anyText = anyText || !d.glyphs.empty();
        if (const auto* l = d.glyphs.empty() ? nullptr : dynamic_cast<const UILabel*>(d.widget))
            anyEffect = anyEffect || l->effectStyle != UILabel::Effect::None;
    }
    if (anyText) {
        UIRenderer::Record withoutLabels;
        withoutLabels.withoutLabels = true;
        beneath = UIRenderer::Render(camera, width, height, nullptr, &withoutLabels);
        UIRenderer::Record plainText;
        plainText.plainText = true;
        plain = UIRenderer::Render(camera, width, height, nullptr, &plainText);
    }
    // The text's ink without its outline or shadow copies, where a label has them.
    if (anyEffect) {
        UIRenderer::Record inkOnly;
        inkOnly.inkOnly = true;
        ink = UIRenderer::Render(camera, width, height, nullptr, &inkOnly);
    }
    Checker checker(width, height, record.drawn, &*picture, beneath ? &*beneath : nullptr, plain ? &*plain : nullptr,
                    ink ? &*ink : nullptr, motion);
    checker.Run();
    Invisible(camera, checker.out);
    return Look{std::move(*picture), std::move(checker.out), std::move(checker.paths)};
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

namespace {

// Whether a pattern is nothing but wildcards: it names nothing.
bool OnlyWildcards(std::string_view pattern) { return pattern.find_first_not_of("*?") == std::string_view::npos; }

// Picture file names that share nothing but their form "NNN-frameF-Name.png": no digit of the
// count or the frame, no character of the name, nor their lengths. A pattern that matches them
// all asks nothing of a picture that its form does not give every one.
constexpr std::string_view kUnlikePictures[] = {"001-frame1-x.png", "9876-frame234567-QZ+Wy-kj_UV.png",
                                                "555-frame99-Hello.world.png"};

// The path a finding's detail names after `word` ("over PATH by ...", "under PATH and others",
// "40% under PATH"), or nothing.
std::string_view NamedPath(std::string_view detail, std::string_view word) {
    const std::string marker = std::string(word) + " ";
    size_t at = detail.starts_with(marker) ? 0 : detail.find(" " + marker);
    if (at == std::string_view::npos) return {};
    at += detail.starts_with(marker) ? marker.size() : marker.size() + 1;
    std::string_view rest = detail.substr(at);
    for (std::string_view end : {" by ", " and others", " ("})
        if (const size_t e = rest.find(end); e != std::string_view::npos) rest = rest.substr(0, e);
    return rest;
}

}  // namespace

bool ScreenExceptions::EveryPicture(std::string_view pattern) {
    return std::all_of(std::begin(kUnlikePictures), std::end(kUnlikePictures),
                       [&](std::string_view file) { return Glob(pattern, file); });
}

std::optional<ScreenExceptions> ScreenExceptions::Parse(std::string_view text, std::string* error) {
    static const std::vector<std::string_view> kKinds = {"hidden",  "invisible", "cut",    "overlap", "contrast", "offscreen",
                                                         "covered", "on-icon",   "border", "bare",    "empty"};
    // The kinds whose finding names what lies over or under the widget, and the word for it.
    static const std::vector<std::pair<std::string_view, std::string_view>> kCovers = {
        {"overlap", "over"}, {"on-icon", "over"}, {"hidden", "under"}, {"covered", "under"}, {"cut", "within"}};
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
        // A PATH, after "moving" when the rule holds only while what it names moves.
        auto path = [&](std::string& to, bool& moving) {
            if (!(words >> to)) return false;
            moving = to == "moving";
            return !moving || static_cast<bool>(words >> to);
        };
        if (!(words >> rule.kind) || !path(rule.path, rule.moving))
            return fail("needs KIND [moving] PATH [over|under PATH] [PICTURE...]");
        if (std::find(kKinds.begin(), kKinds.end(), rule.kind) == kKinds.end()) return fail("unknown kind " + rule.kind);
        for (std::string word; words >> word;) {
            if (word == "over" || word == "under" || word == "within") {
                const auto cover = std::find_if(kCovers.begin(), kCovers.end(), [&](const auto& c) { return c.first == rule.kind; });
                if (cover == kCovers.end() || cover->second != word)
                    return fail("\"" + word + " PATH\" is not for " + rule.kind + " rules");
                if (!rule.over.empty() || !rule.pictures.empty()) return fail("\"" + word + " PATH\" comes once, before the pictures");
                if (!path(rule.over, rule.overMoving) || OnlyWildcards(rule.over))
                    return fail("\"" + word + "\" needs the path of what lies " + word);
                continue;
            }
            if (word == "while") {
                if (!rule.during.empty() || !rule.pictures.empty()) return fail("\"while PATH\" comes once, before the pictures");
                if (!(words >> rule.during) || OnlyWildcards(rule.during)) return fail("\"while\" needs the path of what the picture draws");
                continue;
            }
            if (word == "in") {
                if (!rule.script.empty() || !rule.pictures.empty()) return fail("\"in SCRIPT\" comes once, before the pictures");
                if (!(words >> rule.script) || rule.script.find_first_of("*?") != std::string::npos)
                    return fail("\"in\" needs the file name of a play script");
                continue;
            }
            if (word == "moving") return fail("\"moving\" comes before a PATH");
            if (OnlyWildcards(word)) return fail("PICTURE " + word + " names no picture");
            if (EveryPicture(word)) return fail("PICTURE " + word + " matches every picture");
            rule.pictures.push_back(word);
        }
        // A rule names the widget, and the pictures it is for, what covers it or that it moves:
        // never a whole area of a screen, nor every picture with nothing else to go by. What lies
        // over or under a widget may name it instead (whatever a flying number passes over, say).
        const std::string_view last = std::string_view(rule.path).substr(rule.path.rfind('/') + 1);
        if (OnlyWildcards(last) && rule.over.empty()) return fail("PATH " + rule.path + " names no widget");
        if (rule.pictures.empty() && rule.over.empty() && !rule.moving)
            return fail("names neither the pictures it is for, nor what covers it, nor that it moves");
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

const ScreenExceptions::Rule* ScreenExceptions::Match(const ScreenFinding& finding, std::string_view file,
                                                     const std::vector<std::string>* drawn) {
    for (Rule& rule : rules_) {
        if (rule.kind != finding.kind || !Glob(rule.path, finding.path)) continue;
        // A rule for something that moves: only while it moves.
        if ((rule.moving && !finding.moving) || (rule.overMoving && !finding.otherMoving)) continue;
        // "in SCRIPT": only in that script's run.
        if (!rule.script.empty() && rule.script != script_) continue;
        // "while PATH": only in a picture that draws it.
        if (!rule.during.empty() &&
            (drawn == nullptr || std::none_of(drawn->begin(), drawn->end(), [&](const std::string& p) { return Glob(rule.during, p); })))
            continue;
        if (!rule.pictures.empty() &&
            std::none_of(rule.pictures.begin(), rule.pictures.end(), [&](const std::string& p) { return Glob(p, file); }))
            continue;
        // "over PATH" or "under PATH": what the finding says lies over or under the widget.
        if (!rule.over.empty()) {
            const std::string_view word = finding.kind == "overlap" || finding.kind == "on-icon" ? "over"
                                          : finding.kind == "cut"                               ? "within"
                                                                                                : "under";
            const std::string_view named = NamedPath(finding.detail, word);
            if (named.empty() || !Glob(rule.over, named)) continue;
        }
        ++rule.matched;
        return &rule;
    }
    return nullptr;
}

}  // namespace widgets
