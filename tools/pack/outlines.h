#pragma once

#include "pack/bitmap.h"
#include "pack/expression.h"

namespace pack {

/// Adds the outline of a shape to the context's path. Throws for a shape of no known kind.
void traceShape(cairo_t* cr, const Json& shape);

/// A colour glyph at the size at which its font holds it.
Bitmap emojiPicture(const std::string& emoji);

} // namespace pack
