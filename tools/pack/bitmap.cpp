/*
 * Wraps a cairo image surface with the picture work of the packer: finding the inked area,
 * cropping, painting, blurring, recolouring and encoding. Pixels are edited in place through
 * `bytes`, which flushes cairo's pending drawing first; whoever writes through it must mark the
 * surface dirty afterwards. Rows are walked as `width * 4` bytes without padding, which holds for
 * cairo's ARGB32.
 */
#include "pack/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <vector>

// It relies on <cstdio>.
#include <jpeglib.h>

namespace pack {
namespace {

// Byte offsets within an ARGB32 pixel as it lies in memory on a little-endian machine. Cairo keeps
// the colours premultiplied by alpha.
constexpr int blue = 0, green = 1, red = 2, alpha = 3;

/// Replaces each of `count` pixels, `step` bytes apart, by the mean of those within `reach` of it.
void smear(std::uint8_t* first, int count, int step, int reach, std::vector<int>& sums) {
    // Running totals for each channel, with a leading zero: values 10, 20, 30 give 0, 10, 30, 60.
    // The sum of a stretch is then one subtraction, and the pixels can be overwritten without
    // spoiling later means.
    sums.assign((count + 1) * 4, 0);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) sums[(i + 1) * 4 + c] = sums[i * 4 + c] + first[i * step + c];
    }
    for (int i = 0; i < count; ++i) {
        // The window shrinks at the edges: with `reach` 2, pixel 0 of 5 averages pixels 0 to 2,
        // divided by 3 and not 5.
        const int from = std::max(0, i - reach), to = std::min(count, i + reach + 1);
        // Half the divisor is added to round to the nearest: a total of 5 over 3 pixels gives (5 +
        // 1) / 3 = 2.
        for (int c = 0; c < 4; ++c)
            first[i * step + c] = (sums[to * 4 + c] - sums[from * 4 + c] + (to - from) / 2) / (to - from);
    }
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports failure through the status of the surface that it returns, not through a null
    // pointer.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("a picture of an impossible size");
}

std::uint8_t* Bitmap::bytes() const {
    cairo_surface_flush(surface());
    return cairo_image_surface_get_data(surface());
}

Box Bitmap::ink() const {
    const std::uint8_t* pixel = bytes();
    const int columns = width(), rows = height();
    int left = columns, right = 0, top = rows, bottom = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x, pixel += 4) {
            if (pixel[alpha] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` lie one past the last inked pixel, so a lone pixel at (3, 5) gives {3,
    // 5, 1, 1}. A blank picture gives one pixel, which keeps the box usable for `cropped`.
    return right > left ? Box{left, top, right - left, bottom - top} : Box{0, 0, 1, 1};
}

Bitmap Bitmap::cropped(const Box& box) const {
    Bitmap part(box.width, box.height);
    // The negative offset moves the box's corner to (0, 0); whatever falls outside the new surface
    // is cut off.
    part.paint(*this, -box.x, -box.y);
    return part;
}

void Bitmap::paint(const Bitmap& other, int x, int y) const {
    const auto cr = context();
    cairo_set_source_surface(cr.get(), other.surface(), x, y);
    cairo_paint(cr.get());
}

void Bitmap::blur(double radius) const {
    // A radius of 5 gives a reach of 3, a window of 7 pixels. The minimum of 1 keeps small radii
    // from doing nothing.
    const int reach = std::max(1, static_cast<int>(std::lround(radius / 2)));
    const int columns = width(), rows = height();
    std::uint8_t* pixels = bytes();
    std::vector<int> sums;
    for (int pass = 0; pass < (radius < 2 ? 1 : 3); ++pass) { // three boxes come close to a bell
        for (int y = 0; y < rows; ++y) smear(pixels + y * columns * 4, columns, 4, reach, sums);
        for (int x = 0; x < columns; ++x) smear(pixels + x * 4, rows, columns * 4, reach, sums);
    }
    cairo_surface_mark_dirty(surface());
}

void Bitmap::recolor(double hue, double saturation, double brightness) const {
    // At hue 120 and saturation 1, `along` is -0.5 and `across` 0.5, which turns opaque red (255,
    // 0, 0) into green (0, 255, 0). Saturation scales both, so 0 leaves only grey.
    const double along = std::cos(hue * std::numbers::pi / 180) * saturation;
    const double across = std::sin(hue * std::numbers::pi / 180) * saturation / std::numbers::sqrt3;
    std::uint8_t* pixel = bytes();
    for (int left = width() * height(); left > 0; --left, pixel += 4) {
        // A turn of the colour around the axis of the greys.
        const double r = pixel[red], g = pixel[green], b = pixel[blue], grey = (r + g + b) / 3;
        const auto turned = [&](double own, double before, double after) {
            // The upper limit is the pixel's alpha, not 255, because a premultiplied colour may
            // not exceed it.
            return std::clamp((grey + (own - grey) * along + (before - after) * across) * brightness, 0.0,
                              1.0 * pixel[alpha]);
        };
        pixel[red] = turned(r, b, g);
        pixel[green] = turned(g, r, b);
        pixel[blue] = turned(b, g, r);
    }
    cairo_surface_mark_dirty(surface());
}

std::string Bitmap::toPng() const {
    std::string file;
    // Cairo takes a plain C callback, so the lambda captures nothing and gets the string through
    // `to`.
    const auto append = [](void* to, const unsigned char* data, unsigned count) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface(), append, &file);
    return file;
}

std::string Bitmap::toJpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct job{};
    job.err = jpeg_std_error(&errors);
    jpeg_create_compress(&job);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&job, &data, &size);
    job.image_width = width();
    job.image_height = height();
    job.input_components = 4;
    // Matches the byte order of the surface. The fourth byte is ignored, so fully transparent
    // pixels, premultiplied to 0, come out black.
    job.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&job);
    jpeg_set_quality(&job, 92, TRUE);
    jpeg_start_compress(&job, TRUE);
    // `jpeg_write_scanlines` advances `next_scanline`, which ends the loop; `row` has to keep pace
    // with it.
    for (JSAMPROW row = bytes(); job.next_scanline < job.image_height; row += width() * 4)
        jpeg_write_scanlines(&job, &row, 1);
    // Flushes the last data and settles `data` and `size`, so it must come before they are read.
    jpeg_finish_compress(&job);
    jpeg_destroy_compress(&job);
    std::string file(reinterpret_cast<const char*>(data), size);
    // The library allocated this buffer with `malloc` and leaves it to the caller, even after the
    // job is destroyed.
    std::free(data);
    return file;
}

} // namespace pack
