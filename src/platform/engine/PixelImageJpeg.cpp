// JPEG decoding through libjpeg-turbo (its libjpeg interface). libjpeg reports a fatal error by
// calling error_exit, which must not return: it jumps back to the decode with longjmp. The C++
// objects are made before the setjmp they could jump to, and only their heap contents change
// after it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>  // needs size_t and FILE declared first

#include "platform/engine/PixelImage.h"

namespace engine {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* e = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings (a corrupt but readable scan) are not printed

bool IsPng(const std::vector<uint8_t>& b) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool IsJpeg(const std::vector<uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

}  // namespace

std::optional<PixelImage> PixelImage::DecodeJpeg(const std::vector<uint8_t>& bytes, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.empty()) return fail("not a readable JPEG: no bytes");
    // Made before the setjmp: a jump back destroys nothing half-made.
    std::optional<PixelImage> img;
    std::vector<uint8_t> row;
    std::string sizeError;
    jpeg_decompress_struct info;
    ErrorManager err;
    std::memset(&info, 0, sizeof info);
    std::memset(&err, 0, sizeof err);
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return fail(std::string("not a readable JPEG: ") + err.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    if (info.image_width > static_cast<JDIMENSION>(kMaxSide) || info.image_height > static_cast<JDIMENSION>(kMaxSide)) {
        jpeg_destroy_decompress(&info);
        return fail("image size " + std::to_string(info.image_width) + " x " + std::to_string(info.image_height) +
                    " is outside 1.." + std::to_string(kMaxSide) + " pixels per side");
    }
    img = Create(static_cast<int>(info.image_width), static_cast<int>(info.image_height), 0x000000FFu, &sizeError);
    if (!img) {
        jpeg_destroy_decompress(&info);
        return fail(sizeError);
    }
    row.resize(static_cast<size_t>(info.image_width) * 4);
    if (setjmp(err.jump)) {  // from here on a fault jumps here
        jpeg_destroy_decompress(&info);
        return fail(std::string("corrupt JPEG: ") + err.message);
    }
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        const int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        uint8_t* out = img->Row(y);
        for (JDIMENSION x = 0; x < info.output_width; ++x, out += 4) {
            const uint8_t* in = row.data() + static_cast<size_t>(x) * static_cast<size_t>(info.output_components);
            if (cmyk) {  // Adobe's inverted CMYK, as libjpeg hands it out
                const int k = in[3];
                out[0] = static_cast<uint8_t>(in[0] * k / 255);
                out[1] = static_cast<uint8_t>(in[1] * k / 255);
                out[2] = static_cast<uint8_t>(in[2] * k / 255);
            } else {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
            out[3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return img;
}

std::optional<PixelImage> PixelImage::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    if (IsPng(bytes)) return DecodePng(bytes, error);
    if (IsJpeg(bytes)) return DecodeJpeg(bytes, error);
    if (error) *error = bytes.empty() ? "no bytes" : "neither a PNG nor a JPEG";
    return std::nullopt;
}

}  // namespace engine
