#pragma once

/// The layers of the running scene; a higher one is drawn above and takes touches first.
namespace ember::zorder {
constexpr int screens = 0;
constexpr int mainHeader = 1;
constexpr int layerFighting = 3;
constexpr int layerChat = 4;
constexpr int mainBtn = 5;
constexpr int layerNewActivityGuide = 8;
constexpr int layerNewPlayerGuide = 9;
constexpr int autoUpdate = 12;
constexpr int dialog = 20;
constexpr int loading = 30;
constexpr int broadcast = 40;
constexpr int alert = 50;
/// The native host's own views, such as a channel's payment.
constexpr int host = 90;
constexpr int message = 100;
constexpr int crash = 10000;
} // namespace ember::zorder
