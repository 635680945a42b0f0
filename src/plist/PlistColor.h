#pragma once

namespace velk {

// A colour as the property list keeps it: three components of 0 to 255.
struct PlistColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const PlistColor &, const PlistColor &) = default;
};

} // namespace velk
