#pragma once

#include "engine/widgets/panel.h"

namespace ember {

/// A track, the panel's own picture, that a second picture fills from the left.
class ProgressBar : public NodeKind<ProgressBar, Panel> {
public:
    using NodeKind::NodeKind;

    void setFillPicture(const std::string& path);
    double percent() const { return percent_; }
    /// Held between 0 and 100; what is no number counts as 0.
    void setPercent(double percent) { change(percent_, percent > 0 ? std::min(percent, 100.0) : 0); }

protected:
    void paint(Painter& painter, const Brush& brush) override;

private:
    Ptr<Texture> fill_;
    double percent_ = 0;
};

} // namespace ember
