#include "jpeg_encoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace rx57::pictures {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void EscapeOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->escape, 1);
}

struct Encoding {
    jpeg_compress_struct cinfo{};
    ErrorManager errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

void Encode(Encoding& e, const QImage& rgb, int quality)
{
    jpeg_mem_dest(&e.cinfo, &e.buffer, &e.size);
    e.cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    e.cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    e.cinfo.input_components = 3;
    e.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, quality, TRUE);
    // Full-resolution colour keeps thin lines and small lettering crisp.
    for (int c = 0; c < e.cinfo.num_components; ++c)
        e.cinfo.comp_info[c].h_samp_factor = e.cinfo.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&e.cinfo, TRUE);
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(e.cinfo.next_scanline)));
        jpeg_write_scanlines(&e.cinfo, &row, 1);
    }
    jpeg_finish_compress(&e.cinfo);
}

bool EncodeGuarded(Encoding& e, const QImage& rgb, int quality)
{
    if (setjmp(e.errors.escape) != 0)
        return false;
    jpeg_create_compress(&e.cinfo);
    Encode(e, rgb, quality);
    return true;
}

}  // namespace

std::optional<std::vector<unsigned char>> EncodeJpeg(const QImage& image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return std::nullopt;
    Encoding e;
    e.cinfo.err = jpeg_std_error(&e.errors.base);
    e.errors.base.error_exit = EscapeOnError;
    const bool encoded = EncodeGuarded(e, rgb, quality);
    jpeg_destroy_compress(&e.cinfo);
    std::optional<std::vector<unsigned char>> bytes;
    if (encoded)
        bytes.emplace(e.buffer, e.buffer + e.size);
    std::free(e.buffer);
    return bytes;
}

}  // namespace rx57::pictures
