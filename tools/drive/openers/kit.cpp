/*
 * Registers the openers of the two shared information dialogs. Their texts are fixed, built from
 * styled runs, so they open without a query to the server.
 */
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "kit/info_dialogs.h"

namespace drive {

using namespace ember;

void addKitOpeners(Openers& openers) {
    openers["InfoDialog"] = [](Driver& driver) {
        const Runs notice = {rte("致各位守望者：\n", 28, {120, 50, 10}),
                             rte("即使关闭游戏，英雄也会继续战斗。下次回来时，记得查看离线收益。")};
        driver.kit().dialogs.showDialog(route::InfoDialog{"游戏提示", notice});
    };
    openers["InfoDialogDelay"] = [](Driver& driver) {
        std::vector<Runs> pages;
        // Makes three pages of two runs each, a gold heading and a green result: the second page
        // reads "第2场战斗：" and then "胜利".
        for (int fight = 1; fight <= 3; ++fight)
            pages.push_back({rte("第" + toText(fight) + "场战斗：", 25, color::tlGold),
                             rte("胜利\n", 25, color::tlGreen)});
        driver.kit().dialogs.showDialog(route::InfoDialogDelay{.title = "历史记录", .pages = pages});
    };
}

} // namespace drive
