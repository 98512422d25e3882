// Reads a picture's size from the built pack.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>

inline std::string packPath(const std::string& name) { return std::string(TAMBOLO_TEST_PACK_DIR) + "/" + name; }

// {width, height}, or {-1, -1} when the file is missing or not a PNG.
inline std::pair<int, int> pngSize(const std::string& name) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(packPath(name).c_str());
    std::pair<int, int> r{-1, -1};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        r = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return r;
}
