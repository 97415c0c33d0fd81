#pragma once
// WidgetMotion: which widgets of the interface are on the move. Noted once a frame (AfterFrame):
// where each widget of the open screens stands on the screen (its corners through the interface
// camera, to a quarter pixel) and when that last changed, in paced time
// (engine::Time::pacedTimeAsDouble: a starved machine's long frames count no longer than the
// game's longest step, so a move counts the same span of the game at any load). A widget moved
// when it stands elsewhere than a frame within the last kSeconds before (a damage number rising,
// a bar following its army, a line scrolling), stands elsewhere now than at the last note, or a
// move or scale tween under way on it or an object above it carries it (its first frame, before
// the tween's first step). A widget coming into view stands where it appears: that is no move.
// The screen check (ScreenCheck::LookAt) marks what its findings name with it, so a reviewed rule
// for something that moves holds only while it moves (ScreenExceptions, "moving").
#include <array>
#include <cstdint>
#include <unordered_map>

namespace widgets {

class UIWidget;

class WidgetMotion {
public:
    static constexpr double kSeconds = 0.25;

    // Notes where every widget of the open screens stands now; forgets the widgets gone.
    void AfterFrame();
    bool Moved(const UIWidget& widget) const;

private:
    using Place = std::array<int64_t, 4>;  // two opposite corners on the screen, in quarter pixels
    struct Seen {
        Place place{};
        double movedAt = -1e300;  // paced time of its last move
        uint64_t frame = 0;       // the note it was last seen in
    };
    static Place PlaceOf(const UIWidget& widget);
    std::unordered_map<int, Seen> seen_;  // by the widget's instance id
    uint64_t frames_ = 0;
};

}  // namespace widgets
