// QImage to JPEG with libjpeg, for the build step that renders the pictures.
#pragma once

#include <QImage>
#include <optional>
#include <vector>

namespace rx57::pictures {

std::optional<std::vector<unsigned char>> EncodeJpeg(const QImage& image, int quality);

}  // namespace rx57::pictures
