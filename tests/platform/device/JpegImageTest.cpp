// JPEG pictures (the captchas the top-up screens fetch) decode beside PNGs; what does not decode
// gives no image, logged once per name. The JPEGs are made here by libjpeg's encoder.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>  // needs size_t and FILE declared first

#include "platform/device/Controls.h"
#include "platform/engine/PixelImage.h"
#include "support/LogCapture.h"

namespace jpeg_image_test {

namespace {

// A width x height JPEG: left half red, right half blue (grey: dark and light).
std::vector<uint8_t> MakeJpeg(int width, int height, bool grey, bool progressive = false) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so no call below is checked.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the output itself and grows it as needed;
    // freeing it is then up to the caller.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; quality and progression change
    // the defaults and come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // All rows of the picture are alike, so one row is filled once and handed over for every
    // scanline.
    std::vector<uint8_t> row(static_cast<size_t>(width) * (grey ? 1 : 3));
    for (int x = 0; x < width; ++x) {
        const bool left = x < width / 2;
        if (grey) {
            row[static_cast<size_t>(x)] = left ? 40 : 220;
        } else {
            uint8_t* p = &row[static_cast<size_t>(x) * 3];
            p[0] = left ? 255 : 0;
            p[1] = 0;
            p[2] = left ? 0 : 255;
        }
    }
    // jpeg_write_scanlines moves next_scanline on, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer's final address and size are known only after jpeg_finish_compress, so the copy
    // is made here, before the buffer is freed.
    std::vector<uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

// Compares red, green and blue with a margin of 12, because JPEG is lossy, while alpha in the
// lowest byte must be exactly 255. Against a wanted red of 255, 243 still passes and 242 does not.
bool Near(uint32_t rgba, uint32_t want) {
    for (int shift = 8; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((rgba >> shift) & 255) - static_cast<int>((want >> shift) & 255)) > 12) return false;
    return (rgba & 255) == 255;
}

TEST(JpegImages, DecodeToOpaqueRgba) {
    struct Case {
        const char* name;
        bool grey, progressive;
        uint32_t left, right;
    };
    // The grey levels of MakeJpeg in all three channels: 40 is 0x28 and 220 is 0xDC.
    const Case cases[] = {
        {"colour", false, false, 0xFF0000FF, 0x0000FFFF},
        {"progressive", false, true, 0xFF0000FF, 0x0000FFFF},
        {"grey", true, false, 0x282828FF, 0xDCDCDCFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto img = engine::PixelImage::Decode(MakeJpeg(64, 24, c.grey, c.progressive), &error);
        ASSERT_TRUE(img) << error;
        EXPECT_EQ(img->width(), 64);
        EXPECT_EQ(img->height(), 24);
        // The samples at x = 8 and x = 56 lie far from the border at 32, where compression may mix
        // the two colours.
        EXPECT_TRUE(Near(img->At(8, 12), c.left)) << std::hex << img->At(8, 12);
        EXPECT_TRUE(Near(img->At(56, 12), c.right)) << std::hex << img->At(56, 12);
    }
}

TEST(JpegImages, WhatDoesNotDecodeGivesNoImageLoggedOncePerName) {
    std::vector<uint8_t> jpeg = MakeJpeg(32, 32, false);
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + 20);  // the header only starts
    // The 8 bytes taken off include the end-of-image marker, but the headers and nearly all of the
    // scan remain.
    std::vector<uint8_t> scanCut(jpeg.begin(), jpeg.end() - 8);  // the scan ends early

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    };
    const Case cases[] = {
        {"empty", {}, "no bytes"},
        {"text", {'G', 'I', 'F', '8', '9', 'a'}, "neither a PNG nor a JPEG"},
        {"cut", cut, "not a readable JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(engine::PixelImage::Decode(c.bytes, &error));
        // The reason is searched for inside the message, so the message may say more around it.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    EXPECT_TRUE(engine::PixelImage::Decode(scanCut)) << "a scan cut short decodes what came (libjpeg fills the rest)";

    // Names already logged are remembered beyond a single call, so they are cleared first;
    // otherwise an earlier failure under this name could keep the count at 0.
    device::UIImage::ResetLog();
    testsupport::LogCapture logs;
    EXPECT_EQ(device::UIImage::imageWithData(cut, "Captcha.jpg"), nullptr);
    EXPECT_EQ(device::UIImage::imageWithData(cut, "Captcha.jpg"), nullptr);
    EXPECT_EQ(logs.Count("Captcha.jpg"), 1u);
    // A name that failed before is not shut out: good bytes under it still give an image.
    auto captcha = device::UIImage::imageWithData(jpeg, "Captcha.jpg");
    ASSERT_NE(captcha, nullptr);
    // Without a scale, one pixel is one point, so the size equals the bitmap's.
    EXPECT_EQ(captcha->size(), (device::CGSize{32, 32}));
}

}  // namespace

}  // namespace jpeg_image_test
