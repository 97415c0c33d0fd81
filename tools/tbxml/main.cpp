// tbxml: converts XML table sources into the binary table files the client reads.
//
//   tbxml INPUT.xml OUTPUT.bytes      convert one file
//   tbxml INPUT_DIR OUTPUT_DIR        convert every *.xml of a folder into <Name>.bytes
//   tbxml --dump FILE.bytes           print a table file back as XML text
//
// Exit status 0 on success, 1 when a file could not be converted or read, 2 for a wrong call.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "tables/TbXml.h"
#include "tables/TbXmlDump.h"
#include "tables/TbXmlSerializer.h"

namespace fs = std::filesystem;

namespace {

void Usage() {
    std::cerr << "usage: tbxml INPUT.xml OUTPUT.bytes\n"
                 "       tbxml INPUT_DIR OUTPUT_DIR   (every *.xml of the folder)\n"
                 "       tbxml --dump FILE.bytes\n";
}

void Error(const fs::path& file, const std::string& message) {
    std::cerr << "tbxml: " << file.string() << ": " << message << "\n";
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

// Writes beside the target and renames, so a failed run never leaves a partial table behind.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            Error(path, "cannot write");
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        Error(path, "cannot write: " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool Convert(const fs::path& input, const fs::path& output) {
    std::optional<std::string> xml = ReadFile(input);
    if (!xml) {
        Error(input, "cannot read");
        return false;
    }
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = game::TbXmlSerializer().SerializeXmlString(*xml);
    } catch (const game::TbXmlError& e) {
        std::string where = input.string();
        if (e.line > 0) where += ":" + std::to_string(e.line) + ":" + std::to_string(e.column);
        std::cerr << "tbxml: " << where << ": " << e.what() << "\n";
        return false;
    }
    if (!bytes) {
        Error(input, "empty file");
        return false;
    }
    // The client must be able to read what we ship.
    std::string error;
    if (!game::TbXml::TryLoad(*bytes, error)) {
        Error(input, "converted table does not read back: " + error);
        return false;
    }
    return WriteFile(output, *bytes);
}

int ConvertFolder(const fs::path& inputDir, const fs::path& outputDir) {
    std::vector<fs::path> sources;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(inputDir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml") sources.push_back(entry.path());
    }
    if (ec) {
        Error(inputDir, "cannot list: " + ec.message());
        return 1;
    }
    std::sort(sources.begin(), sources.end());
    int failed = 0;
    for (const fs::path& source : sources) {
        fs::path output = outputDir / source.stem();
        output += ".bytes";
        if (!Convert(source, output)) ++failed;
    }
    if (failed) std::cerr << "tbxml: " << failed << " of " << sources.size() << " tables failed\n";
    return failed ? 1 : 0;
}

int Dump(const fs::path& file) {
    std::optional<std::string> data = ReadFile(file);
    if (!data) {
        Error(file, "cannot read");
        return 1;
    }
    std::string error;
    auto doc = game::TbXml::TryLoad(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data->data()), data->size()), error);
    if (!doc) {
        Error(file, error.empty() ? "empty file" : error);
        return 1;
    }
    std::cout << game::TbXmlDump(*doc);
    return std::cout.flush() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Usage();
        return 0;
    }
    if (args.size() == 2 && args[0] == "--dump") return Dump(args[1]);
    if (args.size() == 2 && !args[0].starts_with("-")) {
        std::error_code ec;
        if (fs::is_directory(args[0], ec)) return ConvertFolder(args[0], args[1]);
        return Convert(args[0], args[1]) ? 0 : 1;
    }
    Usage();
    return 2;
}
