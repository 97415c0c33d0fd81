/*
 * Turns archive bytes into checked Contents, and entries back into archive bytes, with minizip
 * working on a MemoryFile instead of a disk file. ReadBundle first adds up the sizes the directory
 * declares, then inflates the manifest, has ParseManifest check it, and reads the entries it names
 * through ReadEntry. The size limits come before the allocations they guard. The first failure
 * ends the whole read: helpers report through Fail, and ReadBundle puts its own context in front
 * of an entry's reason. For writing, WriteManifest makes the manifest text and WriteArchive packs
 * entries through the same memory callbacks.
 */
#include "platform/engine/AssetBundleArchive.h"

#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace engine::bundle {
namespace {

using json = nlohmann::json;

// ---- minizip over memory ------------------------------------------------------------------
// The archive never touches the file system: minizip reads from and writes to this buffer.
struct MemoryFile {
    // A non-null out selects the vector for reads, writes and the size; data and size are then
    // ignored. pos is the one cursor for both directions.
    const uint8_t* data = nullptr;  // reading
    size_t size = 0;
    std::vector<uint8_t>* out = nullptr;  // writing
    size_t pos = 0;
    size_t Size() const { return out ? out->size() : size; }
};

// The opaque pointer set in MemoryFunctions is the MemoryFile itself, so it doubles as the stream
// handed to the other callbacks; the file name is ignored.
voidpf ZCALLBACK MemOpen(voidpf opaque, const void*, int) { return opaque; }
uLong ZCALLBACK MemRead(voidpf, voidpf stream, void* buf, uLong n) {
    auto* f = static_cast<MemoryFile*>(stream);
    size_t total = f->Size();
    if (f->pos >= total) return 0;
    // A read across the end is cut short rather than refused: with 10 bytes in all and pos at 8,
    // asking for 4 copies 2 and returns 2.
    size_t count = std::min<size_t>(n, total - f->pos);
    const uint8_t* src = f->out ? f->out->data() : f->data;
    std::memcpy(buf, src + f->pos, count);
    f->pos += count;
    return static_cast<uLong>(count);
}
uLong ZCALLBACK MemWrite(voidpf, voidpf stream, const void* buf, uLong n) {
    auto* f = static_cast<MemoryFile*>(stream);
    if (!f->out) return 0;
    // Grows only past the end, because minizip seeks back to fill in an entry's checksum and sizes
    // once they are known. In a 100-byte buffer, 12 bytes at pos 14 overwrite in place, while 12
    // bytes at pos 95 grow it to 107.
    if (f->pos + n > f->out->size()) f->out->resize(f->pos + n);
    std::memcpy(f->out->data() + f->pos, buf, n);
    f->pos += n;
    return n;
}
ZPOS64_T ZCALLBACK MemTell(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->pos; }
long ZCALLBACK MemSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* f = static_cast<MemoryFile*>(stream);
    uint64_t base = 0;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
        case ZLIB_FILEFUNC_SEEK_CUR: base = f->pos; break;
        case ZLIB_FILEFUNC_SEEK_END: base = f->Size(); break;
        default: return -1;
    }
    // The offset is unsigned, so the sum could wrap round to a small, valid-looking position; this
    // test must come before the addition.
    if (offset > std::numeric_limits<uint64_t>::max() - base) return -1;
    uint64_t target = base + offset;
    // When reading, a seek to exactly the end is allowed and one byte further is not. When
    // writing, a position past the end is accepted, and the next MemWrite extends the buffer up to
    // it.
    if (target > f->Size() && !f->out) return -1;
    f->pos = static_cast<size_t>(target);
    return 0;
}
// Nothing to release: the MemoryFile belongs to the function that opened the archive.
int ZCALLBACK MemClose(voidpf, voidpf) { return 0; }
int ZCALLBACK MemError(voidpf, voidpf) { return 0; }

// The returned table keeps the raw pointer, so the MemoryFile must outlive the zip handle opened
// with it.
zlib_filefunc64_def MemoryFunctions(MemoryFile* file) {
    zlib_filefunc64_def f{};
    f.zopen64_file = MemOpen;
    f.zread_file = MemRead;
    f.zwrite_file = MemWrite;
    f.ztell64_file = MemTell;
    f.zseek64_file = MemSeek;
    f.zclose_file = MemClose;
    f.zerror_file = MemError;
    f.opaque = file;
    return f;
}

// Returning false lets a caller report and leave in one statement. A null error is allowed and
// drops the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Inflates the current entry into exactly its declared size, refusing anything else.
bool ReadCurrentEntry(unzFile zip, const std::string& name, std::vector<uint8_t>& out, std::string* error) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return Fail(error, "entry \"" + name + "\" has an unreadable header");
    int method = 0, level = 0;
    // Raw: minizip hands over the stored bytes and the inflation below is checked byte for byte
    // (minizip alone stops quietly at the declared size).
    if (unzOpenCurrentFile2(zip, &method, &level, 1) != UNZ_OK)
        return Fail(error, "entry \"" + name + "\" cannot be opened");
    // Declared right after the open succeeds, so each return below closes the entry before the
    // archive handle moves on.
    struct Closer {
        unzFile z;
        ~Closer() { unzCloseCurrentFile(z); }
    } closer{zip};
    if (method != 0 && method != Z_DEFLATED)
        return Fail(error, "entry \"" + name + "\" uses an unsupported compression method " + std::to_string(method));
    // This size comes from the archive's directory and is only a claim until the loop below has
    // produced that many bytes.
    const uint64_t declared = info.uncompressed_size;
    if (declared > kMaxBundleBytes) return Fail(error, "entry \"" + name + "\" declares more than 256 MiB");
    // Deflate expands at most about 1032 to 1, and stored data not at all: a declared size beyond
    // that is a lie, refused before its buffer is allocated (so memory follows the input's size).
    const uint64_t possible = method == 0 ? info.compressed_size : info.compressed_size * 1032 + 1024;
    // For example, 10 deflated bytes allow at most 10 * 1032 + 1024 = 11344 bytes, and 10 stored
    // bytes allow 10.
    if (declared > possible)
        return Fail(error, "entry \"" + name + "\" declares " + std::to_string(declared) +
                               " bytes, more than its compressed data can hold");
    out.assign(static_cast<size_t>(declared), 0);
    std::vector<uint8_t> chunk(64 * 1024);
    size_t written = 0;
    // Stored data has no end marker, so it counts as ended from the start; a stored entry that
    // stops early is caught by the size comparison after the loop instead.
    bool ended = method == 0;
    z_stream z{};
    // Negative window bits select raw deflate, the form zip entries use, without a zlib header or
    // trailer. That is why the checksum has to be computed separately below.
    if (method == Z_DEFLATED && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return Fail(error, "entry \"" + name + "\": the inflater cannot start");
    struct InflateEnd {
        z_stream* z;
        // False for a stored entry, whose z was never initialised by inflateInit2.
        bool on;
        ~InflateEnd() {
            if (on) inflateEnd(z);
        }
    } inflateEnd{&z, method == Z_DEFLATED};
    uint8_t spare = 0;
    for (;;) {
        int got = unzReadCurrentFile(zip, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (got < 0) return Fail(error, "entry \"" + name + "\" is truncated or unreadable");
        if (got == 0) break;
        if (method == 0) {
            if (written + static_cast<size_t>(got) > out.size())
                return Fail(error, "entry \"" + name + "\" holds more bytes than it declares");
            std::memcpy(out.data() + written, chunk.data(), static_cast<size_t>(got));
            written += static_cast<size_t>(got);
            continue;
        }
        if (ended) return Fail(error, "entry \"" + name + "\" has data after its end");
        z.next_in = chunk.data();
        z.avail_in = static_cast<uInt>(got);
        while (z.avail_in > 0 && !ended) {
            // Also true at once for an entry that declares 0 bytes, whose end marker must still be
            // consumed. With 5 declared bytes, the pass after the fifth offers only spare:
            // producing nothing is fine, producing a sixth byte is an overflow.
            bool full = written == out.size();
            // Once the declared size is reached, one more byte of room shows an overflow.
            z.next_out = full ? &spare : out.data() + written;
            z.avail_out = full ? 1u : static_cast<uInt>(std::min<size_t>(out.size() - written, 1u << 30));
            uInt before = z.avail_out;
            int rc = inflate(&z, Z_NO_FLUSH);
            // Z_BUF_ERROR only means that no progress was possible with the current input and
            // room, so it is not treated as corrupt data.
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return Fail(error, "entry \"" + name + "\" is not valid deflate data");
            uInt produced = before - z.avail_out;
            if (full && produced > 0)
                return Fail(error, "entry \"" + name + "\" inflates beyond its declared size of " +
                                       std::to_string(declared) + " bytes");
            written += produced;
            if (rc == Z_STREAM_END) ended = true;
            if (rc == Z_BUF_ERROR && produced == 0) break;  // needs more input
        }
    }
    if (!ended) return Fail(error, "entry \"" + name + "\" is truncated");
    // The buffer was sized and zeroed up front, so without this test an entry declaring 100 bytes
    // but yielding 60 would carry 40 zeros as if they were content.
    if (written != out.size())
        return Fail(error, "entry \"" + name + "\" inflates to " + std::to_string(written) + " bytes, not the " +
                               std::to_string(declared) + " it declares");
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t at = 0; at < out.size();) {  // crc32 takes a 32-bit length
        uInt n = static_cast<uInt>(std::min<size_t>(out.size() - at, 1u << 30));
        crc = crc32(crc, out.data() + at, n);
        at += n;
    }
    // An empty entry skips the loop and is compared with zlib's starting value, 0.
    if (crc != info.crc) return Fail(error, "entry \"" + name + "\" fails its checksum");
    return true;
}

bool ReadEntry(unzFile zip, const std::string& name, std::vector<uint8_t>& out, std::string* error) {
    // The 1 asks for a case-sensitive match, so "Hero.bytes" does not find "hero.bytes". A
    // successful lookup also makes the entry current, which ReadCurrentEntry depends on.
    if (unzLocateFile(zip, name.c_str(), 1) != UNZ_OK)
        return Fail(error, "the archive has no entry \"" + name + "\"");
    return ReadCurrentEntry(zip, name, out, error);
}

}  // namespace

std::optional<Manifest> ParseManifest(std::string_view text, std::string* error) {
    constexpr int kMaxDepth = 16;  // the manifest is three levels deep; refuse anything deeper
    bool tooDeep = false;
    // Returning false makes the parser discard values, so nothing more is kept once the limit is
    // passed. Parsing still runs on, which is why the flag is tested afterwards and a syntax error
    // is reported first.
    json::parser_callback_t limit = [&](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    json doc;
    try {
        doc = json::parse(text, limit);
    } catch (const json::exception& e) {
        Fail(error, std::string("the manifest is not JSON: ") + e.what());
        return std::nullopt;
    }
    if (tooDeep) {
        Fail(error, "the manifest is nested too deeply");
        return std::nullopt;
    }
    if (!doc.is_object()) {
        Fail(error, "the manifest is not a JSON object");
        return std::nullopt;
    }
    auto assets = doc.find("assets");
    if (assets == doc.end() || !assets->is_array()) {
        Fail(error, "the manifest has no \"assets\" array");
        return std::nullopt;
    }
    Manifest manifest;
    std::set<std::pair<std::string, std::string>> seen;
    for (size_t i = 0; i < assets->size(); ++i) {
        const json& a = (*assets)[i];
        // A missing key, a value that is not a string and an array element that is not an object
        // all give an empty text, so the one test below refuses them together.
        auto text = [&](const char* key) -> std::string {
            if (!a.is_object()) return {};
            auto it = a.find(key);
            return it != a.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        ManifestAsset asset{text("name"), text("type"), text("entry")};
        if (asset.name.empty() || asset.type.empty() || asset.entry.empty()) {
            Fail(error, "manifest asset " + std::to_string(i) + " lacks a name, type or entry");
            return std::nullopt;
        }
        // The key is the pair: a TextAsset "Hero" and a GameObject "Hero" may both be listed, but
        // a second TextAsset "Hero" is refused.
        if (!seen.emplace(asset.name, asset.type).second) {
            Fail(error, "the manifest lists the " + asset.type + " \"" + asset.name + "\" twice");
            return std::nullopt;
        }
        manifest.assets.push_back(std::move(asset));
    }
    if (auto main = doc.find("mainAsset"); main != doc.end()) {
        if (!main->is_string()) {
            Fail(error, "the manifest's \"mainAsset\" is not a text");
            return std::nullopt;
        }
        manifest.mainAsset = main->get<std::string>();
        // Only the name is compared, not the type, and an empty text is accepted as naming none.
        bool found = manifest.mainAsset.empty() ||
                     std::any_of(manifest.assets.begin(), manifest.assets.end(),
                                 [&](const ManifestAsset& a) { return a.name == manifest.mainAsset; });
        if (!found) {
            Fail(error, "the manifest's main asset \"" + manifest.mainAsset + "\" is not among its assets");
            return std::nullopt;
        }
    }
    return manifest;
}

std::string WriteManifest(const Manifest& manifest) {
    json doc = json::object();
    json assets = json::array();
    // Sorted keys come from nlohmann's default object type, a std::map. Texts must be valid UTF-8,
    // or dump below throws.
    for (const auto& a : manifest.assets) assets.push_back({{"entry", a.entry}, {"name", a.name}, {"type", a.type}});
    doc["assets"] = std::move(assets);
    if (!manifest.mainAsset.empty()) doc["mainAsset"] = manifest.mainAsset;
    return doc.dump() + "\n";
}

std::optional<Contents> ReadBundle(std::span<const uint8_t> bytes, std::string* error) {
    MemoryFile file;
    file.data = bytes.data();
    file.size = bytes.size();
    zlib_filefunc64_def functions = MemoryFunctions(&file);
    unzFile zip = unzOpen2_64("bundle", &functions);
    if (!zip) {
        Fail(error, "not a zip archive, or a truncated one");
        return std::nullopt;
    }
    // Declared after file, so the handle is closed while its MemoryFile still exists.
    struct Closer {
        unzFile z;
        ~Closer() { unzClose(z); }
    } closer{zip};

    // What the entries declare, before anything is inflated.
    uint64_t declared = 0;
    // This counts every entry the walk visits, including those the manifest does not name.
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            Fail(error, "the archive's directory is unreadable");
            return std::nullopt;
        }
        // Clamping keeps the sum from wrapping: an entry claiming 2^64 - 1 bytes adds only
        // 268435457, which is already one over the limit.
        declared += std::min<uint64_t>(info.uncompressed_size, kMaxBundleBytes + 1);
        if (declared > kMaxBundleBytes) {
            Fail(error, "the archive declares more than 256 MiB of content");
            return std::nullopt;
        }
    }

    Contents contents;
    std::vector<uint8_t> manifestBytes;
    if (!ReadEntry(zip, std::string(kManifestEntry), manifestBytes, error)) {
        if (error) *error = "no readable manifest: " + *error;
        return std::nullopt;
    }
    auto manifest = ParseManifest(
        std::string_view(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size()), error);
    if (!manifest) return std::nullopt;
    for (const auto& asset : manifest->assets) {
        // Several assets may share one entry; it is inflated once and stored under the entry name,
        // not the asset name.
        if (contents.entries.count(asset.entry)) continue;
        std::vector<uint8_t> entry;
        if (!ReadEntry(zip, asset.entry, entry, error)) {
            if (error) *error = "asset \"" + asset.name + "\": " + *error;
            return std::nullopt;
        }
        contents.entries.emplace(asset.entry, std::move(entry));
    }
    contents.manifest = std::move(*manifest);
    return contents;
}

std::vector<uint8_t> WriteArchive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
    std::vector<uint8_t> out;
    MemoryFile file;
    file.out = &out;
    zlib_filefunc64_def functions = MemoryFunctions(&file);
    zipFile zip = zipOpen2_64("bundle", APPEND_STATUS_CREATE, nullptr, &functions);
    if (!zip) return {};
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        info.dosDate = (1u << 21) | (1u << 16);  // 1980-01-01 00:00, the zip format's first day
        if (zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_BEST_COMPRESSION) != ZIP_OK ||
            zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK) {
            // The handle must be closed on failure too. The partial buffer is dropped, and an
            // empty vector tells the caller that writing failed.
            zipClose(zip, nullptr);
            return {};
        }
    }
    // Closing writes the zip's central directory, so out is not a readable archive until this
    // succeeds.
    if (zipClose(zip, nullptr) != ZIP_OK) return {};
    return out;
}

}  // namespace engine::bundle
