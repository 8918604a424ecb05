#pragma once

#include "contracts/equipment.h"
#include "kit/view.h"

namespace ember {
class GameParts;

namespace equipment {
struct MountAdvance;
}

/// Advancing the mount, one attempt at a time or automatically up to the next success.
class PetUpgrade final : public Dialog<route::PetUpgrade> {
public:
    explicit PetUpgrade(GameParts& game);

    void close() override;

private:
    /// One run of the automatic mode. A reply knows its run, so that of an earlier one cannot steer it.
    struct AutoRun {
        Amount startStep = 0;
        Timer timer;
        bool awaitsReply = false;
    };
    struct Attempt;

    void onShow(const route::PetUpgrade&) override { redraw(); }
    HorseRecord& mount();
    void redraw();
    void drawStars();

    void advanceOnce();
    void toggleAuto();
    void startAuto();
    void attemptAuto();
    void stopAuto();

    void apply(const equipment::MountAdvance& advance, Node& control);
    void applySuccess(const Attempt& attempt);

    GameParts& game_;
    Ptr<AutoRun> auto_;
};

} // namespace ember
