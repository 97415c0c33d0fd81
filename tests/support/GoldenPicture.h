#pragma once
// A picture against its committed golden file, with a small tolerance: channels may differ by 2
// and at most one pixel in a thousand by more (the font library's version moves a few).
// CLIENT_UPDATE_GOLDEN=1 writes the picture anew (after an intended change) and skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/PixelImage.h"

namespace testsupport {

inline ::testing::AssertionResult MatchesGolden(const engine::PixelImage& picture, const std::string& relative) {
    const std::filesystem::path golden = std::filesystem::path(CLIENT_TESTS_DIR) / relative;
    if (const char* update = std::getenv("CLIENT_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::string error;
        if (!picture.SavePng(golden, &error)) return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    std::string error;
    auto want = engine::PixelImage::LoadPng(golden, &error);
    if (!want) return ::testing::AssertionFailure() << relative << ": " << error;
    const engine::PixelImage::Difference d = picture.Compare(*want, 2);
    const size_t allowed = static_cast<size_t>(picture.width()) * picture.height() / 1000;
    if (d.pixelsOver > allowed)
        return ::testing::AssertionFailure() << relative << ": " << d.pixelsOver << " pixels differ (max channel "
                                             << d.maxChannel << "); CLIENT_UPDATE_GOLDEN=1 rewrites it";
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
