// bundle: builds an asset bundle (a zip with "manifest.json", see AssetBundleArchive.h).
//
//   bundle INPUT_DIR OUTPUT.unity3d     every file under the folder is an asset, in path order:
//                                       "<Name>.prefab.json" a GameObject "<Name>", any other
//                                       file a TextAsset named after the file without its last
//                                       extension; a lone asset is the main asset
//   bundle MANIFEST OUTPUT.unity3d      the assets a manifest lists, one per line:
//                                         # comment
//                                         <Type> <asset name> = <file, relative to the manifest>
//                                         main = <asset name>
//
// The same input always gives the same bytes; the output is replaced atomically. Errors are
// printed as "file:line: message". Exit status 0 on success, 1 for bad input, 2 for a wrong call.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AssetBundleArchive.h"
#include "platform/engine/AtomicFile.h"

namespace fs = std::filesystem;
using engine::bundle::Manifest;
using engine::bundle::ManifestAsset;

namespace {

// One asset on its way into the bundle. FromFolder and FromManifest fill these, and main then
// reads `file`, copies `asset` into the manifest and uses `where` to report a problem.
// `asset.entry` is the path inside the zip, while `file` is the path on disk.
struct Input {
    ManifestAsset asset;
    fs::path file;
    std::string where;  // "file:line" of the line that named it, or the file itself
};

// Error only counts and prints, so a run goes on to report further problems. main must test this
// count before it writes any output.
int errors = 0;
void Error(const std::string& where, const std::string& message) {
    std::cerr << where << ": " << message << "\n";
    ++errors;
}

// An empty file gives an empty vector, which differs from nullopt for one that cannot be read. The
// regular-file test is needed because on some platforms a stream opens a directory without
// failing.
std::optional<std::vector<uint8_t>> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || !fs::is_regular_file(path, ec)) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// "\r" is in the set so that a manifest with CRLF line ends reads the same as one with LF. A
// string of blanks alone becomes empty.
std::string Trim(std::string s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Compares whole path components, so a name such as "a..b" passes while "../a" does not.
bool SafeRelative(const fs::path& p) {
    if (p.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// The subfolders stay in the entry: "ui/Hero.prefab.json" becomes "assets/ui/Hero.prefab.json", so
// files of the same name in different folders get separate entries.
std::string EntryFor(const fs::path& relative) { return "assets/" + relative.generic_string(); }

std::vector<Input> FromFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), folder);
        if (rel.filename().string().starts_with(".")) continue;
        files.push_back(rel);
    }
    // Directory iteration has no specified order. Sorting by the "/" form of the path keeps the
    // asset order, and with it the output, the same between runs.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.generic_string() < b.generic_string();
    });
    std::vector<Input> out;
    for (const auto& rel : files) {
        std::string fileName = rel.filename().string();
        Input in;
        in.file = folder / rel;
        in.where = in.file.string();
        // ".prefab.json" is 12 characters long, so "Hero.prefab.json" (16) leaves the name "Hero".
        // Any change to the suffix must change both 12s.
        if (fileName.ends_with(".prefab.json") && fileName.size() > 12) {
            in.asset = {fileName.substr(0, fileName.size() - 12), "GameObject", EntryFor(rel)};
        } else {
            size_t dot = fileName.find_last_of('.');
            // Only the last extension goes: "table.tar.gz" is named "table.tar".
            in.asset = {dot == 0 || dot == std::string::npos ? fileName : fileName.substr(0, dot), "TextAsset",
                        EntryFor(rel)};
        }
        out.push_back(std::move(in));
    }
    return out;
}

std::vector<Input> FromManifest(const fs::path& manifest, std::string& main, std::string& mainWhere) {
    std::vector<Input> out;
    std::ifstream in(manifest);
    if (!in) {
        Error(manifest.string(), "cannot be read");
        return out;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string where = manifest.string() + ":" + std::to_string(number);
        // Trimming comes before the search for " = ", so "main =" with nothing after it has no
        // separator left and is reported as malformed.
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        // The separator includes its blanks, and the first one splits the line. A bare "=" inside
        // a name or file is therefore kept.
        size_t eq = line.find(" = ");
        if (eq == std::string::npos) {
            Error(where, "expected \"<Type> <name> = <file>\" or \"main = <name>\"");
            continue;
        }
        std::string left = Trim(line.substr(0, eq)), right = Trim(line.substr(eq + 3));
        if (left == "main") {
            // A later main line replaces an earlier one. Whether the asset exists is checked in
            // main, once all lines are read, so this line may stand before the asset it names.
            main = right;
            mainWhere = where;
            continue;
        }
        size_t space = left.find(' ');
        // The type ends at the first blank and the rest is the name, so "TextAsset my table" gives
        // the type "TextAsset" and the name "my table". Without a blank the name is empty and the
        // line is refused below.
        std::string type = left.substr(0, space), name = space == std::string::npos ? "" : Trim(left.substr(space));
        bool typeOk = !type.empty() && std::all_of(type.begin(), type.end(), [](char c) {
            // The cast matters because std::isalnum is undefined for negative char values, which
            // non-ASCII bytes can be.
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
        });
        if (!typeOk || name.empty() || right.empty()) {
            Error(where, "expected \"<Type> <name> = <file>\"");
            continue;
        }
        // Normalizing first lets "a/../b.txt" through as "b.txt", while a path that climbs out
        // keeps its leading ".." and is refused. It also gives "./b.txt" and "b.txt" the same
        // entry.
        fs::path rel = fs::path(right).lexically_normal();
        if (!SafeRelative(rel)) {
            Error(where, "the file \"" + right + "\" must be relative to the manifest, without \"..\"");
            continue;
        }
        out.push_back({{name, type, EntryFor(rel)}, manifest.parent_path() / rel, where});
    }
    return out;
}

// Prefabs are checked here so that a broken one fails the build, not the game.
void CheckPrefab(const Input& in, const std::vector<uint8_t>& bytes) {
    try {
        auto doc = nlohmann::json::parse(bytes.begin(), bytes.end());
        if (!doc.is_object()) Error(in.file.string() + ":1", "a prefab must be a JSON object");
    } catch (const nlohmann::json::parse_error& e) {
        size_t line = 1;
        // `e.byte` counts from 1, so the loop looks only at bytes before the one where parsing
        // stopped. With `e.byte` 5 it checks indexes 0 to 3.
        for (size_t i = 0; i + 1 < e.byte && i < bytes.size(); ++i)
            if (bytes[i] == '\n') ++line;
        Error(in.file.string() + ":" + std::to_string(line), std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Options are handled before the argument count, so "--help" works without the two paths.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "usage: bundle INPUT_DIR|MANIFEST OUTPUT.unity3d\n";
            return 0;
        }
        if (arg.starts_with("-")) {
            std::cerr << "bundle: unknown option \"" << arg << "\"\nusage: bundle INPUT_DIR|MANIFEST OUTPUT.unity3d\n";
            return 2;
        }
    }
    if (argc != 3) {
        std::cerr << "usage: bundle INPUT_DIR|MANIFEST OUTPUT.unity3d\n";
        return 2;
    }
    fs::path input = argv[1], output = argv[2];
    std::error_code ec;
    std::string main, mainWhere;
    std::vector<Input> inputs;
    if (fs::is_directory(input, ec)) {
        inputs = FromFolder(input);
    } else if (fs::exists(input, ec)) {
        inputs = FromManifest(input, main, mainWhere);
    } else {
        Error(input.string(), "no such folder or manifest");
        return 1;
    }
    // Skipped when errors were already reported, so a manifest whose lines all failed does not
    // also get "no assets".
    if (inputs.empty() && errors == 0) Error(input.string(), "no assets");

    Manifest manifest;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
    std::set<std::pair<std::string, std::string>> names;
    std::set<std::string> entryNames;
    for (const auto& in : inputs) {
        // The key is name and type together, so a GameObject and a TextAsset may share a name.
        if (!names.emplace(in.asset.name, in.asset.type).second) {
            Error(in.where, "a " + in.asset.type + " named \"" + in.asset.name + "\" is already in the bundle");
            continue;
        }
        auto bytes = ReadFile(in.file);
        if (!bytes) {
            Error(in.where, "cannot read " + in.file.string());
            continue;
        }
        // Must run before the bytes are moved into `entries` below.
        if (in.asset.type == "GameObject") CheckPrefab(in, *bytes);
        manifest.assets.push_back(in.asset);
        // Two assets may point at one file: both are listed in the manifest, but the bytes are
        // stored once under their common entry.
        if (entryNames.insert(in.asset.entry).second) entries.emplace_back(in.asset.entry, std::move(*bytes));
    }
    // `main` is set only by a manifest; for a folder it stays empty and the lone-asset case below
    // applies.
    if (!main.empty()) {
        bool found = std::any_of(manifest.assets.begin(), manifest.assets.end(),
                                 [&](const ManifestAsset& a) { return a.name == main; });
        if (!found) Error(mainWhere, "the main asset \"" + main + "\" is not in the bundle");
        manifest.mainAsset = main;
    } else if (manifest.assets.size() == 1) {
        manifest.mainAsset = manifest.assets.front().name;
    }
    // Nothing has been written up to here, so a failed build leaves an existing output as it was.
    if (errors > 0) return 1;

    std::string manifestText = engine::bundle::WriteManifest(manifest);
    // Placed in front so that the manifest is the first entry handed to the archive writer.
    entries.insert(entries.begin(), {std::string(engine::bundle::kManifestEntry),
                                     std::vector<uint8_t>(manifestText.begin(), manifestText.end())});
    std::vector<uint8_t> zip = engine::bundle::WriteArchive(entries);
    std::string why;
    if (zip.empty()) {
        Error(output.string(), "the archive could not be written");
        return 1;
    }
    if (!engine::AtomicFile::Write(output, std::string_view(reinterpret_cast<const char*>(zip.data()), zip.size()), &why)) {
        Error(output.string(), why);
        return 1;
    }
    return 0;
}
