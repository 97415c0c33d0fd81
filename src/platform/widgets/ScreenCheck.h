#pragma once
// ScreenCheck: a machine look at a picture of the screen, for what a player would miss or
// misread on it. It draws the screen (UIRenderer, with its record of what it drew and in what
// order) and reports every widget that shows something (a label with printed characters, a
// sprite, a texture) when it is:
//   - "hidden": covered wholly by opaque widgets of its own screen drawn after it (opaque:
//     UIRenderer's Drawn; "(placeholder art)" when every cover is art without an image). A widget
//     covered wholly by other screens drawn after it (a window in front) is out of view: nothing
//     of it is reported;
//   - "invisible": a label whose own object is inactive while its parent is active, inside an
//     open panel, whose text code wrote while it was inactive and whose active state code has
//     not set since (TextWaitsUnshown): filled in for the player and never shown. A label kept
//     hidden on purpose (a count of nothing, hidden after it was written) is not one, nor is a
//     label inside an inactive page (a hidden tab): its own object is active;
//   - "cut": a label whose text does not fit its box by its overflow mode (shrink and clamp:
//     the text does not fit even at the size it shrank to; resize-height: wider than its box;
//     resize-freely never), or whose printed text passes its clipping panels' region (along
//     the way a scroll view on a clipping panel scrolls, a list runs on past its edges);
//   - "overlap": a label whose printed text rectangle meets that of one drawn before it (by
//     more than a pixel each way), a label and its shadow copy (the same text within 3 pixels)
//     aside, and a meeting covered by opaque widgets drawn between the two;
//   - "contrast": a label whose weakest character stands out from what lies under it by a
//     contrast ratio below kMinContrast (WCAG relative luminance), from the pixels drawn: each
//     character's pixel that stands out most in the picture of the text alone (its colours,
//     effects and shadow copies, without the renderer's legibility edge) against the mean of
//     the picture drawn without labels beneath it, every veil and placeholder colour included;
//     where copies ring its strokes (an outline as drawn: most pixels next to its ink are a
//     copy's), its ink against the ring where that is better. Characters under
//     opaque widgets drawn after the label (a window in front) or past their clip's edge, and
//     the caption of a disabled button, are not judged;
//   - "offscreen": partly or wholly outside the screen (a sprite or texture that passes both
//     edges of one side, a background bleeding over the screen, does not count);
//   - "covered": a caption or an icon (a sprite or texture 12 to 160 pixels a side) more than a
//     quarter covered, not wholly, by art of any screen drawn after it: opaque, or see-through
//     at an alpha of 0.2 or more; frames, whole-screen veils, its own children and, for an icon,
//     art lying within it (a badge) aside; not judged behind a later screen's veil;
//   - "on-icon": a label whose printed text meets an icon drawn before it by a quarter of the
//     smaller of the two without lying within the icon (a count on its item), the label and the
//     icon not one inside the other's object;
//   - "border": a cell of a grid or table crossing the border of its window (the nearest ground
//     of its screen, under an object the grid lies in, at least four times the cell's size);
//   - "bare": a button (an enabled collider with a UIButton, or a listener's click or press)
//     whose widgets, and what its screen draws over it, show neither a caption nor an icon (its
//     plain ground, kPlainGrounds in the source, is none); a tap area over half the screen
//     both ways aside;
//   - "empty": a sprite whose atlas lacks its name (it draws nothing) or a texture whose name
//     the resources lack (drawn as a stand-in).
// Findings name the widget by its object path from its screen (the outermost panel object
// above it, "(Clone)" dropped): "StagePanel/Info/Name". ScreenExceptions holds the reviewed
// ones, those that are right as they are.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/PixelImage.h"

namespace engine {
class Transform;
}

namespace widgets {

class UICamera;
class WidgetMotion;

struct ScreenFinding {
    std::string kind;    // "hidden", "invisible", "cut", "overlap", "contrast", "offscreen", "covered",
                         // "on-icon", "border", "bare" or "empty"
    std::string path;    // the widget's object path from its screen
    std::string detail;  // what was measured
    std::string screen;  // the first part of the path
    // Whether the widget, and the one the detail names over, under or beside it, moved lately
    // (WidgetMotion; false when the look was taken without a record of motion).
    bool moving = false, otherMoving = false;
};

class ScreenCheck {
public:
    static constexpr double kMinContrast = 3.0;

    struct Look {
        engine::PixelImage picture;
        std::vector<ScreenFinding> findings;  // in draw order, each widget and kind once
        std::vector<std::string> drawn;       // the object path of every widget drawn, in draw order
    };
    // The screen (engine::Screen size, the main camera) drawn and looked at; nullopt with
    // `error` set when it cannot be drawn. With `motion`, each finding says whether what it
    // names moved lately.
    static std::optional<Look> LookAtScreen(std::string* error = nullptr, const WidgetMotion* motion = nullptr);
    // The same through `camera` (the main one when null) into a width x height picture.
    static std::optional<Look> LookAt(const UICamera* camera, int width, int height, std::string* error = nullptr,
                                      const WidgetMotion* motion = nullptr);

    // The WCAG contrast ratio of two opaque colours (1 to 21).
    static double ContrastRatio(const engine::Color& a, const engine::Color& b);
    // The object path of `t` from its screen ("(Clone)" dropped from every name).
    static std::string PathOf(const engine::Transform* t);
};

// The reviewed findings: one rule a line, "KIND [moving] PATH [over|under|within [moving] PATH]
// [while PATH] [in SCRIPT] [PICTURE...]: REASON", PATH and PICTURE patterns where '*' stands for any run of characters and
// '?' for one ("over PATH", for overlap and on-icon rules, names the label or icon beneath;
// "under PATH", for hidden and covered rules, the cover the finding names first; "within PATH",
// for cut rules, the clipping panel that cuts the text); '#' starts a comment line. "moving"
// before a PATH holds the rule to findings whose widget there moved lately (WidgetMotion): what
// meets a damage number as it rises, not what stands still where one stopped. "while PATH" holds
// it to the pictures that draw a widget at PATH (the chapter its reason speaks of open); "in SCRIPT"
// to the run of the play script of that file name (a world only that script plays). A rule names its
// widget (PATH's last part is no bare wildcard) and the pictures it is for or the cover it
// allows (a finding in any of its pictures matches); a rule without a picture applies to every
// picture, and a PICTURE that every picture's file name matches ("*.png") is refused. A finding
// a rule matches is reviewed (logged with the reason), not a fault.
class ScreenExceptions {
public:
    struct Rule {
        std::string kind, path, over, reason;
        bool moving = false, overMoving = false;  // "moving" before PATH, before the over PATH
        std::string during;                       // "while PATH" ("" for none)
        std::string script;                       // "in SCRIPT" ("" for none)
        std::vector<std::string> pictures;        // any of them (none: every picture)
        int line = 0;
        int matched = 0;  // findings it matched so far
    };
    // nullopt with `error` naming the line that is not a rule.
    static std::optional<ScreenExceptions> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<ScreenExceptions> Load(const std::filesystem::path& file, std::string* error = nullptr);

    // The first rule that matches the finding in the picture `file` (counted), or nullptr;
    // `drawn` the paths of the widgets the picture draws (Look::drawn; none: no "while" rule holds).
    const Rule* Match(const ScreenFinding& finding, std::string_view file, const std::vector<std::string>* drawn = nullptr);
    const std::vector<Rule>& rules() const { return rules_; }
    // The file name of the play script this run plays ("" for none: no "in" rule holds).
    void SetScript(std::string fileName) { script_ = std::move(fileName); }
    // Whether `text` is matched by `pattern` ('*' any run, '?' one character).
    static bool Glob(std::string_view pattern, std::string_view text);
    // Whether the picture pattern matches the file name of every picture
    // ("NNN-frameF-Name.png", PanelScreenshots): it names none in particular.
    static bool EveryPicture(std::string_view pattern);

private:
    std::vector<Rule> rules_;
    std::string script_;
};

// An object's name without the "(Clone)" endings instantiation gave it: a screen's own name.
std::string_view WithoutClone(std::string_view name);

}  // namespace widgets
