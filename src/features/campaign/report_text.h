#pragma once

#include "kit/runs.h"

namespace ember {

/// Gathers the runs of a report, which are white unless they say otherwise.
struct ReportText {
    Runs runs;

    ReportText& add(std::string text, Color color = color::white) {
        runs.push_back(rte(std::move(text), 25, color));
        return *this;
    }

    ReportText& add(const Runs& more) {
        runs.insert(runs.end(), more.begin(), more.end());
        return *this;
    }
};

} // namespace ember
