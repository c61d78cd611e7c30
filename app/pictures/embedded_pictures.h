// The JPEG data of the nine pictures, in Czech and in English, compiled into the program by the build
// (rx57-make-pictures renders them and writes the source that defines this).
#pragma once

#include <span>
#include <string_view>

namespace rx57::app {

struct EmbeddedPicture {
    std::string_view control;  // "imSchema", "imgFiltr2x", ...
    std::span<const unsigned char> jpeg;
};

// Czech, or with their texts in English.
std::span<const EmbeddedPicture> EmbeddedPictures(bool english = false);

// Empty for a control without a picture.
std::span<const unsigned char> EmbeddedJpeg(std::string_view control, bool english = false);

}  // namespace rx57::app
