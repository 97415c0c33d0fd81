#pragma once
// UIRenderer: a software renderer for the interface. It draws the visible widgets under a UI
// camera into an RGBA image of the screen, so a test, a developer or a reviewer can look at a
// panel as a player would.
//
// What is drawn, in the toolkit's order (panel depth, then widget depth), each widget's quads
// as its geometry holds them (pivot, scale, slicing, fill and printing already applied), tinted
// by the vertex colours (colour, markup colours, widget and panel alpha), over the scene painter's
// picture (a battle field seen from above) or else a dark neutral backdrop (kBackdrop), blended by
// alpha, and cut by every clipping panel the widget is in (soft edges fade over the panel's clip
// softness):
//   - UISprite: texels of its sprite in the atlas sheet (`"texture"` of the atlas descriptor, a
//     PNG); without a readable sheet, a sprite the atlas lacks or one that has no place in the
//     sheet (an entry without "x" and "y": placeholder art), a box in a colour derived
//     from the sprite name (a coloured tint keeps its own colour; a white or grey tint scales
//     the name's colour, so disabled and faded widgets dim; an atlas named "...Gray" greys it),
//     with a one-pixel darker outline and, when it is large enough, the name in small type;
//     a frame (UISpriteData::frame) as its band alone, the middle left clear (not opaque).
//   - UITexture: the PNG named by its texture ("<name>" or "<name>.png" under the resources),
//     else the same box named by the texture, darker (textures are mostly backgrounds); a
//     missing texture named "black" or "white" is a plain cover of that colour.
//   - UILabel: every printed glyph rasterised from the font descriptor's outline font file at
//     its quad's pixel size, a bitmap pixel to an image pixel with its pen and baseline on whole
//     pixels (the same strokes wherever it lies), inside the columns of the quad the printer
//     computed (so ink stays inside the printed width; a glyph wider than its room is rasterised
//     narrower, never resampled); effect copies first, as set; a label without an effect of its
//     own gets a thin dark edge (light for dark text) so it reads on any fill (every edge of the
//     text before any of its ink, so an edge never lies over a neighbouring glyph's strokes); a
//     glyph the font lacks, or a font without a readable file, draws as a box.
// Missing or corrupt images and fonts are logged once per name and never stop the drawing.
//
// Pixels are sampled at their centres (no smoothing), so pictures are exact and repeatable.
// Main thread only (the widgets and the printer are).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/PixelImage.h"

namespace widgets {

class UICamera;
class UIWidget;

class UIRenderer {
public:
    // Where no scene is drawn.
    static constexpr uint32_t kBackdrop = engine::Rgba(34, 36, 40);
    // Draws the scene beneath the interface into the picture (filled with kBackdrop already);
    // one at a time, set by the scene that has something to show, cleared (empty) when it goes.
    using ScenePainter = std::function<void(engine::PixelImage&)>;
    static void SetScenePainter(ScenePainter painter);
    // Draws over the interface once it is drawn (the device layer's views); one, set once.
    static void SetOverlayPainter(ScenePainter painter);

    // What one widget put into a picture, in image pixels (y down).
    struct Drawn {
        UIWidget* widget = nullptr;
        // The rectangle its quads span (a label's: its text's own quads, without effect copies).
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Where its clipping panels let it show (all of them together; the whole plane without
        // one), and the widest fade of their soft edges.
        float clipX0 = -1e30f, clipY0 = -1e30f, clipX1 = 1e30f, clipY1 = 1e30f;
        float softX = 0, softY = 0;
        // Every pixel of the rectangle inside the clip is covered at full alpha (art without
        // holes or see-through texels, untinted by any alpha below 1).
        bool opaque = false;
        // Placeholder art in a colour made up from its name (no image, a white or grey tint).
        bool invented = false;
        bool label = false;
        // A frame (UISpriteData::frame): art that rims what lies under it.
        bool frame = false;
        // The pixels of the rim it draws along each side (left, top, right, bottom of the
        // picture): a sprite's sheet region border as drawn; 0 without one.
        float rimLeft = 0, rimTop = 0, rimRight = 0, rimBottom = 0;
        // A sprite whose name its atlas lacks (or one without an atlas), or a texture whose name
        // the resources lack: an empty frame where art belongs (such a sprite draws nothing; its
        // entry holds its rectangle). `art` names the sprite or texture.
        bool missing = false;
        std::string art;
        // A label's printed characters (not spaces, bars, effect copies or characters without
        // alpha, such as an emoticon's code under its picture), with their colour.
        struct Glyph {
            float x0, y0, x1, y1;
            engine::Color color;
            uint32_t codePoint = 0;
        };
        std::vector<Glyph> glyphs;
    };
    // Render's account of what it drew, in the order it drew it.
    struct Record {
        bool withoutLabels = false;  // draw no label (the picture beneath the text)
        bool plainText = false;      // labels without their legibility edge (the text as its colours make it)
        bool inkOnly = false;        // labels without their edge or effect copies (the text's ink alone)
        std::vector<Drawn> drawn;
    };

    // Draws into a width x height image through the camera's projection (the main camera when
    // null; world units are pixels when there is none). Only panels below the camera's root are
    // drawn when a camera is used. nullopt with `error` set for a side of 0 or above 8192.
    // With a record, every widget drawn is listed in it.
    static std::optional<engine::PixelImage> Render(const UICamera* camera, int width, int height,
                                                    std::string* error = nullptr, Record* record = nullptr);
    // Whether the widget, as its geometry stands, draws opaque over its whole rectangle (the
    // record's `opaque`, clipping aside).
    static bool Opaque(UIWidget& widget);
    // The screen (engine::Screen size) through the main camera.
    static std::optional<engine::PixelImage> RenderScreen(std::string* error = nullptr);
    // RenderScreen written as a PNG file; false with `error` set when it cannot be.
    static bool Screenshot(const std::filesystem::path& file, std::string* error = nullptr);
    // Forgets the cached sheet images and font files (tests that change them on disk).
    static void ClearCache();
};

}  // namespace widgets
