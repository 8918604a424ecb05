#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace pack {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// Pixels with premultiplied alpha.
class Bitmap {
public:
    Bitmap(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }
    Context context() const { return {cairo_create(surface()), cairo_destroy}; }

    /// Around all that is not clear; at least one pixel.
    Box ink() const;
    /// What lies outside this bitmap comes out clear.
    Bitmap cropped(const Box& box) const;
    void paint(const Bitmap& other, int x, int y) const;

    void blur(double radius) const;
    /// Turns the hue by degrees, and multiplies saturation and brightness.
    void recolor(double hue, double saturation, double brightness) const;

    std::string toPng() const;
    std::string toJpeg() const;

private:
    std::uint8_t* bytes() const;

    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace pack
