#pragma once

#include "kit/runs.h"
#include "model/config_data.h"

namespace ember {

/// A chest found in a fight. Without its key it gives nothing.
struct Chest {
    int box = 0;
    int boxitem = 0;
    Amount boxcount = 0;

    static Chest from(const Value& record);

    int key() const { return box - 10; }
    bool wasOpened() const { return boxitem > 0 && boxcount > 0; }

    Run name(const ConfigData& tables) const;
    /// What became of it: the key used and the contents, or the key that was missing.
    Runs outcome(const ConfigData& tables) const;
};

} // namespace ember
