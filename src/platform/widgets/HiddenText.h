#pragma once
// Text written for the player into a label that never showed it (the run's screen check).
namespace widgets {

class UILabel;

// Whether code set the label's text while the label was inactive, and since then has neither
// enabled the label nor set its object's active state (a label kept hidden on purpose, such as a
// count of nothing, had its state set after its text).
bool TextWaitsUnshown(const UILabel& label);

}  // namespace widgets
