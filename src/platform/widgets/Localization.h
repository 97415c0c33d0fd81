#pragma once
// The toolkit's localisation: keys to texts for the current language, read from a resource.
//
// The resource "Localization" is a CSV text: the first line names the columns ("KEY" and one
// column per language), each later line is a key and its texts. Quoted fields may hold commas,
// doubled quotes and line breaks. "\n" written in a text becomes a line break.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace widgets {

class Localization {
public:
    // Replaces the loaded texts with those of a CSV text; false (and logged) when it has no
    // header with at least one language. The first language becomes current when the current
    // one is not among the columns.
    static bool LoadCSV(std::string_view csv);
    // Loads the resource "Localization" (once; later calls do nothing unless forced).
    static bool Load(bool force = false);
    // The text of a key in the current language; the key itself when it has none.
    static std::string Get(std::string_view key);
    static bool Exists(std::string_view key);
    static const std::string& language();
    static void set_language(std::string_view language);  // ignored for an unknown column
    static const std::vector<std::string>& knownLanguages();
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace widgets
