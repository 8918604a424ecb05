#pragma once

#include "pack/bitmap.h"
#include "pack/expression.h"

namespace pack {

/// Paints shapes, the first at the back, on a clear picture of `size`.
Bitmap paintPicture(const Json& size, const Json& shapes);

} // namespace pack
