#pragma once
// ReportBadInput: what was wrong with outside input (a table, a downloaded or bundled file, a
// server reply, a handler that threw on one) reaches the log in every build. A debug build
// writes it as Logger's line (the text as given); other builds, where Logger writes nothing,
// write it as an engine error line. Any thread.
#include <string_view>

namespace game {

void ReportBadInput(std::string_view what);

}  // namespace game
