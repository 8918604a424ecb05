/*
 * Maps a job, a sex and a title's type to image paths and colours. Both hero pictures take their
 * number from heroNumber, so they change together. For what is no job, the whole picture and the
 * icon have an empty path, while the head picture falls back to number 0.
 */
#include "model/portraits.h"

namespace ember {
namespace {

bool isJob(int job) {
    return job >= 1 && job <= 3;
}

// Each job owns two neighbouring numbers, the first for sex 1 and the next for every other value.
// Job 1 gives 5 or 6, job 2 gives 1 or 2, job 3 gives 3 or 4.
std::string heroNumber(int job, int sex) {
    constexpr int males[] = {5, 1, 3};
    return toText(isJob(job) ? males[job - 1] + (sex != 1) : 0);
}

} // namespace

std::string getUserImg(int job, int sex) {
    return isJob(job) ? "res/hero/imghero_00" + heroNumber(job, sex) + ".png" : "";
}

std::string getUserHeadImg(int job, int sex, bool small) {
    return "res/hero/hero_00" + heroNumber(job, sex) + (small ? "_1.png" : ".png");
}

std::string getUserJobIcon(int job) {
    constexpr const char* icons[] = {"res/ui/images/img_08.png", "res/ui/images/img_07.png",
                                     "res/ui/images/img_09.png"};
    return isJob(job) ? icons[job - 1] : "";
}

TitleLook titleLook(int type) {
    switch (type) {
    case 2: return {{0, 215, 255}, {95, 209, 230}, "res/ui/images/img_232.png"};
    case 3: return {{255, 54, 255}, {219, 89, 219}, "res/ui/images/img_231.png"};
    case 4: return {{255, 204, 0}, {204, 204, 0}, "res/ui/images/img_275.png"};
    case 5: return {{255, 163, 0}, {213, 166, 84}, "res/ui/images/img_275_01.png"};
    case 6: return {{162, 85, 255}, {171, 130, 222}, "res/ui/images/img_231_01.png"};
    case 7: return {{0, 192, 154}, {149, 216, 198}, "res/ui/images/img_232_01.png"};
    default: return {color::white, {199, 184, 170}, ""};
    }
}

} // namespace ember
