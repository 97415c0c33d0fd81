#pragma once
// How a log line is printed: every byte that is not part of well-formed UTF-8 and every control
// character (C0, DEL, C1) as "\xNN" of its bytes, so that a line read from outside input can
// neither rewrite the terminal that shows the log nor make the log ill-formed text. Everything
// else is copied as it is.
#include <string>
#include <string_view>

namespace engine {

std::string PrintableLogText(std::string_view text);

}  // namespace engine
