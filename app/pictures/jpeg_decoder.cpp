#include "jpeg_decoder.h"

#include <QSysInfo>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace rx57::app {

namespace {

// Far above the largest picture of the window, far below what would exhaust
// memory: a corrupt header must not make us allocate gigabytes.
constexpr unsigned long kMaxPixels = 16UL * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void EscapeOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->escape, 1);
}

// Warnings (a truncated stream among them) are counted, not printed.
void CountWarning(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ++cinfo->err->num_warnings;
}

// Everything that must survive the longjmp lives outside the function that
// calls setjmp, so no local variable is left indeterminate.
struct Decoding {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    QImage image;
};

bool Decode(Decoding& d, std::span<const unsigned char> data)
{
    jpeg_mem_src(&d.cinfo, data.data(), static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&d.cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    const unsigned long pixels =
        static_cast<unsigned long>(d.cinfo.image_width) * d.cinfo.image_height;
    if (pixels == 0 || pixels > kMaxPixels)
        return false;
    // Straight into the layout the raster painter draws from (0xffRRGGBB in
    // native byte order), so the first paint converts nothing.
    d.cinfo.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_components != 4)
        return false;

    d.image = QImage(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height),
                     QImage::Format_RGB32);
    if (d.image.isNull())
        return false;
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        JSAMPROW row = d.image.scanLine(static_cast<int>(d.cinfo.output_scanline));
        if (jpeg_read_scanlines(&d.cinfo, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(&d.cinfo);
    return d.errors.base.num_warnings == 0;
}

// Returns through the longjmp of a libjpeg error as well; it keeps no local
// variable that the jump could leave indeterminate.
bool DecodeGuarded(Decoding& d, std::span<const unsigned char> data)
{
    // Set before the decompressor is created: creating it can fail as well.
    if (setjmp(d.errors.escape) != 0)
        return false;
    jpeg_create_decompress(&d.cinfo);
    return Decode(d, data);
}

}  // namespace

QImage DecodeJpeg(std::span<const unsigned char> data)
{
    if (data.empty())
        return {};
    Decoding d;
    d.cinfo.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = EscapeOnError;
    d.errors.base.emit_message = CountWarning;

    const bool decoded = DecodeGuarded(d, data);
    // Safe on a decompressor that was only partly created.
    jpeg_destroy_decompress(&d.cinfo);
    if (!decoded)
        return {};
    return std::move(d.image);
}

}  // namespace rx57::app
