/*
 * Words the error for `Ui::get`, telling a missing widget from one that fails its cast.
 */
#include "engine/layout/ui.h"

#include "engine/base/error.h"

namespace ember {

void Ui::fail(std::string_view name, bool ofAnotherKind) const {
    throw Error("widget \"" + std::string(name) + "\" of \"" + root_->name() +
                (ofAnotherKind ? "\" is of another kind" : "\" is missing"));
}

} // namespace ember
