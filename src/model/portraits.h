#pragma once

#include "engine/base/color.h"
#include "model/config_data.h"

/// How heroes and their titles look.
namespace ember {

/// The whole hero; empty for what is no job.
std::string getUserImg(int job, int sex);
std::string getUserHeadImg(int job, int sex, bool small = false);
std::string getUserJobIcon(int job);

struct TitleLook {
    Color color;
    Color tipsColor;
    /// Empty for a title without a frame.
    std::string frame;
};
/// By the `type` of a row of `cfgChenghao`.
TitleLook titleLook(int type);

} // namespace ember
