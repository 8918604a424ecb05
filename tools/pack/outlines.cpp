/*
 * Turns the shapes of recipes into cairo paths, and emoji into small pictures. traceShape picks a
 * tracer by the key that the shape holds; the tracers add to the context's path and leave filling
 * or stroking to the caller. Lists of numbers pass through numbersOf, whose check of the count
 * lets the tracers index them freely. Text and emoji share layOut, but text becomes an outline,
 * while an emoji is painted in its own colours and remembered.
 */
#include "pack/outlines.h"

#include <pango/pangocairo.h>

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace pack {
namespace {

using std::numbers::pi;
using Numbers = std::vector<double>;
using Layout = std::unique_ptr<PangoLayout, void (*)(void*)>;

// The count is a minimum: a longer list passes whole, which is how a polygon can have more points
// than its check asks for.
Numbers numbersOf(const Json& shape, const char* key, std::size_t count) {
    Numbers numbers = shape[key];
    if (numbers.size() < count)
        throw std::runtime_error(std::string(key) + " needs " + std::to_string(count) + " numbers");
    return numbers;
}

// The numbers are left, top, width and height. The radius is one number for the four corners, or
// an array that goes clockwise from the top left. Cairo joins each arc to the one before with a
// straight line, and these lines are the sides.
void traceRect(cairo_t* cr, const Numbers& n, const Json& radius) {
    const double left = n[0], top = n[1], right = n[0] + n[2], bottom = n[1] + n[3];
    const auto corner = [&](int i) {
        // Half the width and half the height cap the radius, so that neighbouring arcs cannot
        // overlap: a radius of 8 in a 20 by 10 rectangle becomes 5.
        return std::min({(radius.is_array() ? radius.at(i) : radius).get<double>(), n[2] / 2, n[3] / 2});
    };
    // Without a new sub-path the first arc would be joined by a line to whatever was traced
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, left + corner(0), top + corner(0), corner(0), pi, 1.5 * pi);
    cairo_arc(cr, right - corner(1), top + corner(1), corner(1), 1.5 * pi, 2 * pi);
    cairo_arc(cr, right - corner(2), bottom - corner(2), corner(2), 0, 0.5 * pi);
    cairo_arc(cr, left + corner(3), bottom - corner(3), corner(3), 0.5 * pi, pi);
    cairo_close_path(cr);
}

void traceEllipse(cairo_t* cr, double x, double y, double wide, double high) {
    // A scale of zero would put the cairo context into an error state, so an ellipse without
    // extent adds nothing.
    if (wide <= 0 || high <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, wide, high);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    // The path keeps its stretched form, but a later stroke gets the unscaled matrix and so a line
    // of even width.
    cairo_restore(cr);
}

// The numbers are the centre, the outer and inner reach, and the count of points. Corners
// alternate between the two reaches, and the first points straight up, as y grows downwards. Five
// points give ten corners, 36 degrees apart.
void traceStar(cairo_t* cr, const Numbers& n) {
    for (int i = 0; i < 2 * n[4]; ++i) {
        const double reach = i % 2 == 0 ? n[2] : n[3], angle = i * pi / n[4];
        cairo_line_to(cr, n[0] + reach * std::sin(angle), n[1] - reach * std::cos(angle));
    }
    cairo_close_path(cr);
}

// Takes one command with exactly the numbers it needs. A lower-case letter means offsets from the
// current point, which are made absolute first; cairo reports 0, 0 when there is no point yet, so
// a leading "m" acts like "M".
void tracePathStep(cairo_t* cr, char command, Numbers n) {
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    const char kind = static_cast<char>(std::toupper(command));
    if (kind != command) {
        // Numbers alternate between x and y, except that the single number of V is a y although
        // its index is 0.
        for (std::size_t i = 0; i < n.size(); ++i) n[i] += i % 2 == 1 || kind == 'V' ? y : x;
    }
    switch (kind) {
    case 'M': return cairo_move_to(cr, n[0], n[1]);
    case 'L': return cairo_line_to(cr, n[0], n[1]);
    case 'H': return cairo_line_to(cr, n[0], y);
    case 'V': return cairo_line_to(cr, x, n[0]);
    case 'C': return cairo_curve_to(cr, n[0], n[1], n[2], n[3], n[4], n[5]);
    case 'Q':
        // Cairo has only cubic curves, so the quadratic one is raised: each control point lies two
        // thirds of the way from an end to the quadratic's control point. From x 0 over 3 to 6,
        // the controls are at 2 and 4.
        return cairo_curve_to(cr, (x + 2 * n[0]) / 3, (y + 2 * n[1]) / 3, (n[2] + 2 * n[0]) / 3,
                              (n[3] + 2 * n[1]) / 3, n[2], n[3]);
    }
}

// Reads the text from left to right and collects numbers until the current command has enough,
// then traces that step and starts collecting again. The command stays in force, so further
// numbers repeat it without a new letter.
void tracePath(cairo_t* cr, const std::string& path) {
    static const std::map<int, std::size_t> counts = {{'M', 2}, {'L', 2}, {'H', 1},
                                                      {'V', 1}, {'C', 6}, {'Q', 4}};
    char command = 'M';
    Numbers numbers;
    for (const char *at = path.data(), *end = at + path.size(); at < end;) {
        double value = 0;
        // from_chars skips no blanks, so separators fail here and reach the branches below. A
        // minus sign needs no separator: "10-5" reads as 10 and -5.
        if (const auto read = std::from_chars(at, end, value); read.ec == std::errc()) {
            at = read.ptr;
            numbers.push_back(value);
            if (numbers.size() < counts.at(std::toupper(command))) continue;
            tracePathStep(cr, command, std::exchange(numbers, {}));
            // Further pairs after a move are lines, as in SVG: "M0 0 10 0 10 10" moves once and
            // then draws two lines.
            if (std::toupper(command) == 'M') command = command == 'M' ? 'L' : 'l';
        } else if (const char letter = *at++; std::toupper(letter) == 'Z') {
            cairo_close_path(cr);
        } else if (counts.contains(std::toupper(letter)) && numbers.empty()) {
            // A command letter that comes while numbers are still waiting falls to the error
            // below: "L 10 H 5" is refused at the H.
            command = letter;
        } else if (letter != ' ' && letter != ',') {
            throw std::runtime_error("cannot read the path " + path);
        }
    }
}

Layout layOut(cairo_t* cr, const std::string& text, const std::string& font, double size) {
    Layout layout(pango_cairo_create_layout(cr), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font.c_str());
    // An absolute size counts in the context's own units, not in points, so the font map's
    // resolution does not change it. Pango wants it multiplied by PANGO_SCALE.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    // The layout holds its own copy of the description, so this one can be freed at once.
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

void traceText(cairo_t* cr, const Json& shape) {
    const std::string family =
        shape.value("font", "sans") == "serif" ? "Noto Serif CJK SC Bold" : "Noto Sans CJK SC Bold";
    const double size = shape.at("size");
    const auto layout = layOut(cr, toText(shape["text"]), family, size);
    PangoRectangle line;
    pango_layout_get_extents(layout.get(), nullptr, &line);
    const Numbers middle = numbersOf(shape, "at", 2);
    const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));
    // Centres the text on x by its logical width and sets the baseline 0.38 of the size below y.
    // Pango places a layout by its top, hence the subtraction: at y 50 with size 100 and a
    // baseline 60 below the top, the top goes to 50 + 38 - 60 = 28.
    cairo_move_to(cr, middle[0] - pango_units_to_double(line.width) / 2, middle[1] + size * 0.38 - baseline);
    pango_cairo_layout_path(cr, layout.get());
}

} // namespace

// The kinds are tested in a fixed order and the first match wins: a shape with both "rect" and
// "text" is traced as a rectangle.
void traceShape(cairo_t* cr, const Json& shape) {
    if (shape.contains("rect"))
        return traceRect(cr, numbersOf(shape, "rect", 4), shape.value("radius", Json(0)));
    if (shape.contains("star")) return traceStar(cr, numbersOf(shape, "star", 5));
    if (shape.contains("path")) return tracePath(cr, shape["path"]);
    if (shape.contains("text")) return traceText(cr, shape);
    if (shape.contains("circle")) {
        const auto n = numbersOf(shape, "circle", 3);
        traceEllipse(cr, n[0], n[1], n[2], n[2]);
    } else if (shape.contains("ellipse")) {
        const auto n = numbersOf(shape, "ellipse", 4);
        traceEllipse(cr, n[0], n[1], n[2], n[3]);
    } else if (shape.contains("arc")) {
        const auto n = numbersOf(shape, "arc", 5);
        // Angles are given in degrees from the right and grow clockwise, as y points down. Unlike
        // the circle, an arc is joined to the current point if there is one.
        cairo_arc(cr, n[0], n[1], n[2], n[3] * pi / 180, n[4] * pi / 180);
    } else if (shape.contains("polygon")) {
        const auto n = numbersOf(shape, "polygon", 4);
        // The first line_to acts as a move when the path has no current point. An odd last number
        // is ignored.
        for (std::size_t i = 0; i + 1 < n.size(); i += 2) cairo_line_to(cr, n[i], n[i + 1]);
        cairo_close_path(cr);
    } else {
        throw std::runtime_error("a shape of no known kind: " + shape.dump().substr(0, 80));
    }
}

Bitmap emojiPicture(const std::string& emoji) {
    // Each thread has its own cache, so parallel jobs need no lock, at the price of painting the
    // same emoji once for each thread that asks for it.
    thread_local std::map<std::string, Bitmap> painted;
    if (const auto known = painted.find(emoji); known != painted.end()) return known->second;
    const Bitmap picture(136, 128);
    const auto cr = picture.context();
    const auto layout = layOut(cr.get(), emoji, "Noto Color Emoji", 109);
    // Pango would draw a placeholder for a missing glyph, so this stops the job before such a
    // picture is painted or cached.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error("the emoji font lacks " + emoji);
    pango_cairo_show_layout(cr.get(), layout.get());
    return painted.emplace(emoji, picture).first->second;
}

} // namespace pack
