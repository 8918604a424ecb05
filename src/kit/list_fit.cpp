#include "kit/list_fit.h"

#include <algorithm>
#include "engine/widgets/panel.h"

namespace ember {

void fitToRows(Node& box, ListView& list, double most) {
    box.setHeight(most);
    box.layoutNow();
    const auto spare = [&] { return list.size().height - list.content().size().height; };
    // Rows are made as they come into view: make them until they fill the view or run out.
    for (std::size_t index = 0; index < list.rowCount() && spare() > 0; ++index) {
        list.row(index);
        box.layoutNow();
    }
    box.setHeight(std::max(most - std::max(0.0, spare()), box.size().height - list.size().height));
}

} // namespace ember
