// The zip writer's archives read back by minizip's reader: entry names, contents, replacement.
#include <gtest/gtest.h>

#include <unzip.h>

#include <filesystem>
#include <fstream>

#include "platform/device/ZipWriter.h"
#include "support/World.h"

namespace zip_writer_test {

namespace {

namespace fs = std::filesystem;

// The archive's entries as name and content, in order.
std::vector<std::pair<std::string, std::string>> ReadBack(const fs::path& archive) {
    std::vector<std::pair<std::string, std::string>> out;
    unzFile zip = unzOpen64(archive.string().c_str());
    // An archive that cannot be opened gives an empty list, which then fails the caller's
    // comparison.
    if (!zip) return out;
    // Any result but UNZ_OK ends the loop, both the end of the list and an error.
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[256];
        unz_file_info64 info{};
        // Names must be shorter than 256 bytes: minizip adds the closing zero only if it fits in
        // the buffer.
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        // Sized from the entry's own record, so one read can take the whole content.
        std::string content(info.uncompressed_size, '\0');
        if (unzOpenCurrentFile(zip) != UNZ_OK) break;
        const int n = content.empty() ? 0 : unzReadCurrentFile(zip, content.data(), static_cast<unsigned>(content.size()));
        unzCloseCurrentFile(zip);
        // A read error returns a negative count and leaves the content empty; a short read keeps
        // only what arrived.
        content.resize(n > 0 ? static_cast<size_t>(n) : 0);
        out.emplace_back(name, content);
    }
    unzClose(zip);
    return out;
}

TEST(ZipWriter, EntriesReadBackUnderTheirRelativeNamesAndANewArchiveReplacesTheOld) {
    engine::testing::World world;
    const fs::path dir = world.dataPath();
    const fs::path archive = dir / "trace.zip";
    std::string big(200000, 'x');
    // Every seventh byte becomes a letter, such as 'c' at index 28 since 28 % 26 is 2. The data is
    // no longer one repeated byte but still packs well.
    for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
    {
        device::ZipWriter zip(archive);
        ASSERT_TRUE(zip.isOpen());
        EXPECT_TRUE(zip.Add("log/log.log", std::vector<uint8_t>(big.begin(), big.end())));
        EXPECT_TRUE(zip.Add("empty.txt", {}));
        // Close comes before reading back, because a zip's directory is written at its end.
        EXPECT_TRUE(zip.Close());
    }
    EXPECT_EQ(ReadBack(archive), (std::vector<std::pair<std::string, std::string>>{{"log/log.log", big}, {"empty.txt", ""}}));
    EXPECT_LT(fs::file_size(archive), big.size() / 2) << "deflated";

    std::ofstream(dir / "one.txt") << "one";
    {
        // The same path again: the new archive must hold one.txt alone, with neither earlier
        // entry.
        device::ZipWriter zip(archive);
        EXPECT_TRUE(zip.AddFile("one.txt", dir / "one.txt"));
        EXPECT_TRUE(zip.Close());
    }
    EXPECT_EQ(ReadBack(archive), (std::vector<std::pair<std::string, std::string>>{{"one.txt", "one"}}));

    // A missing source file or an archive that cannot be made fail the close.
    {
        device::ZipWriter zip(archive);
        EXPECT_FALSE(zip.AddFile("missing.txt", dir / "missing.txt"));
        // The failed AddFile is remembered, so Close reports it too.
        EXPECT_FALSE(zip.Close());
    }
    // The parent folder does not exist, so the writer never opens; later calls return false.
    device::ZipWriter nowhere(dir / "no-such-folder" / "trace.zip");
    EXPECT_FALSE(nowhere.isOpen());
    EXPECT_FALSE(nowhere.Add("a", {1}));
    EXPECT_FALSE(nowhere.Close());
}

}  // namespace

}  // namespace zip_writer_test
