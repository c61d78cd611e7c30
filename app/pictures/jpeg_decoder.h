// JPEG to QImage with libjpeg, from memory. Broken data gives a null image
// instead of ending the process, as libjpeg's own error handler would.
#pragma once

#include <QImage>
#include <cstddef>
#include <span>

namespace rx57::app {

// A null image for data that is not a complete, well-formed JPEG picture:
// corrupt, truncated, or larger than any picture of ours could be.
QImage DecodeJpeg(std::span<const unsigned char> data);

}  // namespace rx57::app
