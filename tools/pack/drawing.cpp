/*
 * Paints a tree of JSON shapes onto a cairo image. The walk checks the keys of a shape, sets up
 * its transform and clip, and paints it straight onto the target unless an effect key is present.
 * In that case the shape is first painted alone on a clear bitmap of the target's size, cropped,
 * altered there and composited back. Groups lead back into the same walk, so effects nest, and an
 * inner layer is finished before the outer one is worked on.
 */
#include "pack/drawing.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "pack/outlines.h"

namespace pack {
namespace {

using std::numbers::pi;

// Mere presence of one of these keys sends a shape through a separate layer, even "opacity": 1. A
// key found in neither set is refused by draw, so a new key must be entered in one of them.
const std::set<std::string> effectKeys = {"blur", "shadow",     "glow",       "outline", "tint",
                                          "hue",  "saturation", "brightness", "opacity", "blend"};
const std::set<std::string> otherKeys = {
    "rect", "radius", "circle", "ellipse", "arc",    "polygon", "star", "path",  "text",  "font",   "emoji",
    "at",   "size",   "group",  "fill",    "stroke", "width",   "move", "pivot", "scale", "rotate", "clip"};
const std::map<std::string, cairo_operator_t> blends = {
    {"over", CAIRO_OPERATOR_OVER},         {"add", CAIRO_OPERATOR_ADD},
    {"multiply", CAIRO_OPERATOR_MULTIPLY}, {"screen", CAIRO_OPERATOR_SCREEN},
    {"overlay", CAIRO_OPERATOR_OVERLAY},   {"atop", CAIRO_OPERATOR_ATOP},
    {"erase", CAIRO_OPERATOR_DEST_OUT},    {"behind", CAIRO_OPERATOR_DEST_OVER}};

void draw(cairo_t* cr, const Json& shape);

void setColor(cairo_t* cr, const std::string& text) {
    const Rgba c = parseColor(text);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

/// Its points are shares of the box of the present path.
cairo_pattern_t* makeGradient(cairo_t* cr, const Json& paint) {
    const bool radial = paint.contains("radial");
    // With neither "radial" nor "linear" the gradient runs from (0, 0) to (0, 1), from the top of
    // the box to its bottom.
    const std::vector<double> n = radial                     ? paint["radial"]
                                  : paint.contains("linear") ? paint["linear"]
                                                             : Json{0, 0, 0, 1};
    cairo_pattern_t* gradient =
        radial ? cairo_pattern_create_radial(n.at(0), n.at(1), 0, n.at(0), n.at(1), n.at(2))
               : cairo_pattern_create_linear(n.at(0), n.at(1), n.at(2), n.at(3));
    const Json& stops = paint.is_array() ? paint : paint.at("stops");
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Rgba c = parseColor(stops[i].is_array() ? stops[i].at(1) : stops[i]);
        // Stops without a place of their own are spread evenly: three of them land at 0, 0.5 and
        // 1. The lower bound of 1 keeps a single stop from dividing by zero.
        const double where =
            stops[i].is_array() ? stops[i][0].get<double>() : i / std::max(1.0, stops.size() - 1.0);
        cairo_pattern_add_color_stop_rgba(gradient, where, c.r, c.g, c.b, c.a);
    }
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cr, &left, &top, &right, &bottom);
    cairo_matrix_t toShares;
    // A pattern matrix leads from user space to the pattern, hence the inverse scale. In a box 200
    // wide that starts at 50, x = 150 becomes (150 - 50) / 200 = 0.5. The floor of 0.01 keeps the
    // scale finite for a flat path such as a level line.
    cairo_matrix_init_scale(&toShares, 1 / std::max(right - left, 0.01), 1 / std::max(bottom - top, 0.01));
    cairo_matrix_translate(&toShares, -left, -top);
    cairo_pattern_set_matrix(gradient, &toShares);
    return gradient;
}

void setPaint(cairo_t* cr, const Json& paint) {
    if (paint.is_string()) return setColor(cr, paint);
    cairo_pattern_t* gradient = makeGradient(cr, paint);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the gradient, so this gives up only ours.
    cairo_pattern_destroy(gradient);
}

void drawEmoji(cairo_t* cr, const Json& shape) {
    const Bitmap picture = emojiPicture(shape["emoji"]);
    // "size" is the height that the picture gets; its width follows in proportion, and its centre
    // lands on "at".
    const double scale = shape.at("size").get<double>() / picture.height();
    if (scale <= 0) return;
    cairo_translate(cr, shape.at("at").at(0), shape["at"].at(1));
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture.surface(), -picture.width() / 2.0, -picture.height() / 2.0);
    cairo_paint(cr);
}

void drawPlain(cairo_t* cr, const Json& shape) {
    if (shape.contains("group")) return draw(cr, shape["group"]);
    if (shape.contains("emoji")) return drawEmoji(cr, shape);
    traceShape(cr, shape);
    cairo_set_line_width(cr, shape.value("width", 2.0));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke of a text goes behind it, so as not to thin the letters.
    for (const std::string step :
         shape.contains("text") ? std::array{"stroke", "fill"} : std::array{"fill", "stroke"}) {
        // Both steps keep the path, as the second needs it again and a gradient measures it.
        if (!shape.contains(step)) continue;
        setPaint(cr, shape[step]);
        step == "fill" ? cairo_fill_preserve(cr) : cairo_stroke_preserve(cr);
    }
    // The path is not part of what cairo_save and cairo_restore handle, so it would otherwise
    // still be there for the next shape.
    cairo_new_path(cr);
}

/// Puts the silhouette of `layer` behind it: moved, grown and blurred.
void underlay(const Bitmap& layer, double right, double down, double growth, double blur,
              const std::string& color) {
    const Bitmap silhouette(layer.width(), layer.height());
    const auto cr = silhouette.context();
    // Growth is made of twelve copies set 30 degrees apart on a circle of that radius; without it
    // one copy is enough.
    const int copies = growth > 0 ? 12 : 1;
    for (int i = 0; i < copies; ++i) {
        cairo_mask_surface(cr.get(), layer.surface(), right + growth * std::cos(2 * pi * i / copies),
                           down + growth * std::sin(2 * pi * i / copies));
    }
    // So far the silhouette is black, and only its alpha matters. IN replaces it with the colour,
    // weighted by that alpha.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_IN);
    setColor(cr.get(), color);
    cairo_paint(cr.get());
    if (blur > 0) silhouette.blur(blur);

    const auto onto = layer.context();
    cairo_set_operator(onto.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(onto.get(), silhouette.surface(), 0, 0);
    cairo_paint(onto.get());
}

// The order matters. Hue and tint come first, so they leave the colours of outline, glow and
// shadow alone. Each underlay becomes part of the layer, so the glow surrounds the outline too,
// and the shadow is cast by all of it. Lengths are in pixels of the picture, whatever the scale of
// the shape.
void applyEffects(const Bitmap& layer, const Json& shape) {
    if (shape.contains("hue") || shape.contains("saturation") || shape.contains("brightness")) {
        layer.recolor(shape.value("hue", 0.0), shape.value("saturation", 1.0),
                      shape.value("brightness", 1.0));
    }
    if (shape.contains("tint")) {
        const auto cr = layer.context();
        const Box ink = layer.ink();
        // ATOP leaves the layer's alpha as it is. The rectangle around the ink is also the box
        // over which a gradient tint spreads.
        cairo_rectangle(cr.get(), ink.x, ink.y, ink.width, ink.height);
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_ATOP);
        setPaint(cr.get(), shape["tint"]);
        cairo_fill(cr.get());
    }
    if (shape.value("blur", 0.0) > 0) layer.blur(shape["blur"]);
    // A null or an empty list counts as no effect.
    if (const Json n = shape.value("outline", Json()); !n.empty()) underlay(layer, 0, 0, n.at(0), 0, n.at(1));
    if (const Json n = shape.value("glow", Json()); !n.empty())
        underlay(layer, 0, 0, n.at(0).get<double>() / 4, n.at(0), n.at(1));
    if (const Json n = shape.value("shadow", Json()); !n.empty())
        underlay(layer, n.at(0), n.at(1), 0, n.at(2), n.at(3));
}

/// The part of the picture that the effects of a shape can reach.
Box reachOfEffects(const Bitmap& whole, const Json& shape) {
    // Twice each length, summed since the effects build on one another: a shadow of [3, 4, 5,
    // "#000"] gives 2 + 2 * (3 + 4 + 5) = 26 pixels. Colours add nothing.
    double reach = 2 + 2 * shape.value("blur", 0.0);
    for (const char* key : {"outline", "glow", "shadow"}) {
        for (const auto& each : shape.value(key, Json::array()))
            reach += each.is_number() ? 2 * std::abs(each.get<double>()) : 0;
    }
    const Box ink = whole.ink();
    const int margin = static_cast<int>(reach), left = std::max(0, ink.x - margin),
              top = std::max(0, ink.y - margin);
    return {left, top, std::min(whole.width(), ink.x + ink.width + margin) - left,
            std::min(whole.height(), ink.y + ink.height + margin) - top};
}

void drawWithEffects(cairo_t* cr, const Json& shape) {
    cairo_surface_t* target = cairo_get_target(cr);
    const Bitmap whole(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    const auto apart = whole.context();
    // With the same matrix the shape lands on the same pixels as it would on the target. The clip
    // is not carried over; it stays on `cr` and cuts the finished layer, effects included.
    cairo_set_matrix(apart.get(), &matrix);
    drawPlain(apart.get(), shape);

    const Box box = reachOfEffects(whole, shape);
    const Bitmap layer = whole.cropped(box);
    applyEffects(layer, shape);
    const auto blend = blends.find(shape.value("blend", "over"));
    if (blend == blends.end()) throw std::runtime_error("no blend " + shape["blend"].dump());
    // The layer is already in pixels, so the shape's matrix must not act on it a second time. The
    // cairo_restore in draw brings back both matrix and operator.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, blend->second);
    cairo_set_source_surface(cr, layer.surface(), box.x, box.y);
    cairo_paint_with_alpha(cr, shape.value("opacity", 1.0));
}

/// False when the shape is scaled to nothing.
bool transform(cairo_t* cr, const Json& shape) {
    // A single number serves both axes: "scale": 2 means (2, 2).
    const auto pair = [&](const char* key, double usual) {
        const Json value = shape.value(key, Json(usual));
        return value.is_array() ? value.get<std::pair<double, double>>()
                                : std::pair<double, double>(value, value);
    };
    const auto [moveX, moveY] = pair("move", 0);
    const auto [pivotX, pivotY] = pair("pivot", 0);
    const auto [scaleX, scaleY] = pair("scale", 1);
    // Cairo refuses a matrix without an inverse, and that error would stick to the context and
    // fail the whole picture.
    if (std::abs(scaleX * scaleY) < 1e-6) return false;
    // The last call acts on a point first. With pivot (10, 0), scale 2 and move (5, 0), x = 12
    // goes to 2, then 4, then 4 + 15 = 19.
    cairo_translate(cr, moveX + pivotX, moveY + pivotY);
    cairo_rotate(cr, shape.value("rotate", 0.0) * pi / 180);
    cairo_scale(cr, scaleX, scaleY);
    cairo_translate(cr, -pivotX, -pivotY);
    return true;
}

// A list is drawn in order and null draws nothing, while a bare text, number or boolean is an
// error.
void draw(cairo_t* cr, const Json& shape) {
    if (!shape.is_object()) {
        if (shape.is_primitive() && !shape.is_null()) throw std::runtime_error("no shape: " + shape.dump());
        for (const auto& each : shape) draw(cr, each);
        return;
    }
    bool hasEffects = false;
    for (const auto& [key, value] : shape.items()) {
        hasEffects |= effectKeys.contains(key);
        if (!effectKeys.contains(key) && !otherKeys.contains(key))
            throw std::runtime_error("\"" + key + "\" means nothing to a shape");
    }
    cairo_save(cr);
    if (transform(cr, shape)) {
        if (shape.contains("clip")) {
            // Traced after the transform, so the clip moves and turns with its shape. cairo_clip
            // also empties the path, which keeps the clip's outline out of the shape.
            traceShape(cr, shape["clip"]);
            cairo_clip(cr);
        }
        hasEffects ? drawWithEffects(cr, shape) : drawPlain(cr, shape);
    }
    cairo_restore(cr);
}

} // namespace

Bitmap paintPicture(const Json& size, const Json& shapes) {
    const Bitmap picture(size.at(0), size.at(1));
    const auto cr = picture.context();
    draw(cr.get(), shapes);
    // A cairo error stays in the context once it occurs, so one check after the drawing is enough.
    if (const auto status = cairo_status(cr.get())) throw std::runtime_error(cairo_status_to_string(status));
    return picture;
}

} // namespace pack
