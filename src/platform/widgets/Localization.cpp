/*
 * Parses a CSV table into rows of texts by key and answers lookups from the column of the current
 * language. One static State holds everything; Get and Exists load the resource on first use,
 * while the language accessors work on what is there already. A language chosen before loading is
 * remembered and matched against the header once the table arrives.
 */
#include "platform/widgets/Localization.h"

#include "platform/widgets/WidgetLog.h"

namespace widgets {

namespace {
struct State {
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>, std::less<>> rows;
    std::string language;
    // Index into both languages and a row's texts, with the key column not counted; -1 until a
    // table is loaded.
    int column = -1;
    bool loaded = false;
};
State& S() {
    static State s;
    return s;
}

// Splits a CSV text into rows of fields.
std::vector<std::vector<std::string>> ParseCsv(std::string_view csv) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // `any` tells a blank line, which is dropped, from a line holding only an empty quoted field,
    // which is a row.
    bool quoted = false, any = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        char c = csv[i];
        if (quoted) {
            if (c == '"') {
                // Inside quotes a doubled quote is one literal quote: "a ""b""" yields a "b". A
                // single one ends the quoted part, after which commas and line breaks separate
                // again.
                if (i + 1 < csv.size() && csv[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line end; a lone CR or LF also ends the row.
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The last line may lack a line end, so its row is stored here.
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Unescape(std::string s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

bool Localization::LoadCSV(std::string_view csv) {
    auto rows = ParseCsv(csv);
    // Checked before the state is touched, so a rejected text leaves the loaded table in place.
    if (rows.empty() || rows[0].size() < 2) {
        LogOnce("Localization: no header with a language column");
        return false;
    }
    State& s = S();
    s.languages.assign(rows[0].begin() + 1, rows[0].end());
    s.rows.clear();
    for (size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        std::vector<std::string> texts;
        for (size_t k = 1; k < row.size(); ++k) texts.push_back(Unescape(std::move(row[k])));
        // A key that occurs twice keeps the texts of its later row.
        s.rows[row[0]] = std::move(texts);
    }
    s.loaded = true;
    s.column = -1;
    for (size_t k = 0; k < s.languages.size(); ++k)
        if (s.languages[k] == s.language) s.column = static_cast<int>(k);
    if (s.column < 0) {
        s.column = 0;
        s.language = s.languages[0];
    }
    return true;
}

bool Localization::Load(bool force) {
    if (S().loaded && !force) return true;
    auto text = LoadResourceText("Localization");
    if (!text) {
        S().loaded = true;  // do not retry every lookup
        return false;
    }
    return LoadCSV(*text);
}

std::string Localization::Get(std::string_view key) {
    State& s = S();
    if (!s.loaded) Load();
    auto it = s.rows.find(key);
    // A row shorter than the header has no text for the later languages; those lookups return the
    // key too.
    if (it == s.rows.end() || s.column < 0 || static_cast<size_t>(s.column) >= it->second.size())
        return std::string(key);
    return it->second[static_cast<size_t>(s.column)];
}

bool Localization::Exists(std::string_view key) {
    State& s = S();
    if (!s.loaded) Load();
    return s.rows.find(key) != s.rows.end();
}

const std::string& Localization::language() { return S().language; }

void Localization::set_language(std::string_view language) {
    State& s = S();
    for (size_t k = 0; k < s.languages.size(); ++k) {
        if (s.languages[k] == language) {
            s.language = std::string(language);
            s.column = static_cast<int>(k);
            return;
        }
    }
    // With no columns known yet the name is kept unchecked, and LoadCSV looks for it in the
    // header.
    if (s.languages.empty()) s.language = std::string(language);
}

const std::vector<std::string>& Localization::knownLanguages() { return S().languages; }

void Localization::Reset() { S() = State{}; }

}  // namespace widgets
