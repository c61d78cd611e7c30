// The schematic pictures' JPEG decoder on arbitrary bytes: it must return,
// never crash, hang or read out of bounds, and whatever image it returns
// must be a real one (positive size, pixels present).
#include "app/pictures/jpeg_decoder.h"

#include <QImage>
#include <cstdint>
#include <span>
#include <string_view>

#include "fuzz/fuzz_failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QImage image = rx57::app::DecodeJpeg(std::span<const unsigned char>(data, size));
    if (image.isNull())
        return 0;
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    if (image.width() <= 0 || image.height() <= 0 || image.constBits() == nullptr)
        rx57::fuzz::Fail("a decoded image without pixels", whole);
    // Reading the last pixel finds a buffer smaller than the image claims.
    (void)image.pixel(image.width() - 1, image.height() - 1);
    return 0;
}
