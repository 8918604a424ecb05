/*
 * Lets the player pick a hero and creates it on the server. Buttons, arrows and swipes all end in
 * choose, which records the slot, builds the figure of that page if needed and scrolls to it. A
 * slot is one index shared by the hero table, the buttons and the pages of the scroll view, so the
 * three must keep the same order. Once the server accepts the hero, create fills in the user and
 * enters the game.
 */
#include "features/login/choose_job.h"

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "engine/scene/skeleton.h"
#include "features/login/commands.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {
namespace {

struct Hero {
    int job;
    /// 1 male, 2 female.
    int sex;
    int picture;

    // Numbers the skeleton files, male before female within a job: job 1 gives 1 and 2, job 3
    // gives 5 and 6.
    int figure() const { return 2 * job - (sex == 1); }
};

/// From left to right.
constexpr Hero heroes[] = {{1, 2, 16}, {1, 1, 15}, {2, 2, 12}, {2, 1, 11}, {3, 2, 14}, {3, 1, 13}};
constexpr int heroCount = std::size(heroes);
constexpr const char* jobDescriptions[] = {"防御高，控制强，竞技场的王者", "暴击高，闪避高，boss杀手",
                                           "单体伤害高，并擅长群体伤害法术"};

constexpr double pageWidth = 500;
constexpr double quickScroll = 0.5;
constexpr double slowScroll = 0.8;

/// What "setUinfoRW" answers, as a bare number.
enum class Creation { Done = 1, NameTooLong = 2, NameTaken = 3 };

// Slots count from 0 and button names from 1, so slot 0 is btn_01.
std::string buttonOf(int slot) {
    return "btn_0" + toText(slot + 1);
}

} // namespace

ChooseJob::ChooseJob(GameParts& game, Callback onCreated)
    : View(game.kit, "res/ui/choose-job.json"), game_(game), onCreated_(std::move(onCreated)) {
    kit.stage.scene().attach(share(root()));
    for (int slot = 0; slot < heroCount; ++slot) {
        ui.button(buttonOf(slot)).setPicture("res/hero/hero_0" + toText(heroes[slot].picture) + ".png");
        onClick(buttonOf(slot), [this, slot] { choose(slot, quickScroll); });
    }
    onClick("img_left", [this] {
        if (!step(-1, slowScroll)) toast(tr("左边没有角色了"));
    });
    onClick("img_right", [this] {
        if (!step(1, slowScroll)) toast(tr("右边没有角色了"));
    });
    onClick("btn_start", [this] { create(); });
    listenForSwipes(root().add(),
                    ownedBy(lifetime, std::function([this](int direction) { onSwipe(direction); })));
    // Starts on a random hero, with no scroll time.
    choose(kit.engine.random.between(0, heroCount - 1), 0);
}

void ChooseJob::choose(int slot, double scrollSeconds) {
    constexpr double textSize = 22;
    slot_ = slot;
    const int job = heroes[slot].job;
    // The single img_hero node goes to whichever button is chosen.
    ui.node(buttonOf(slot)).attach(share(ui.node("img_hero")));
    buildFigure();
    // Jobs count from 1 and the descriptions from 0, hence the shift.
    ui.rich("pnl_descjob")
        .setRuns({rte(game_.tables.getJobName(job) + ": ", textSize, {118, 218, 255}),
                  rte(tr(jobDescriptions[job - 1]), textSize, {213, 232, 255})});
    // On the next frame, when the scroll view has let go of the finger.
    after(0, [this, scrollSeconds] { ui.scroll("Scv_job").scrollTo({pageWidth * slot_, 0}, scrollSeconds); });
}

void ChooseJob::buildFigure() {
    constexpr double scale = 0.8;
    Node& page = *ui.scroll("Scv_job").content().children().at(slot_);
    // Figures are built on the first visit to their page; a page that has children is already
    // done.
    if (!page.children().empty()) return;
    const Ui item(page.attach(kit.engine.layouts.load("res/ui/choose_job_item.json")));
    auto& figure = item.node("pnl_feet")
                       .add<Skeleton>("res/effects/hero" + toText(heroes[slot_].figure()) + ".skeleton.json");
    figure.setScale(scale);
    figure.play(0);
}

bool ChooseJob::step(int way, double scrollSeconds) {
    const int next = slot_ + way;
    // The row does not wrap round, and at its ends the choice stays as it is.
    if (next < 0 || next >= heroCount) return false;
    choose(next, scrollSeconds);
    return true;
}

void ChooseJob::onSwipe(int direction) {
    constexpr double pause = 0.5;
    // The exchange closes the gate for half a second, so further swipes in that time do not move
    // on. The test for 0 comes first, so a touch without a direction does not close it. A positive
    // direction goes to the slot on the left, hence the minus sign in the step.
    if (direction != 0 && std::exchange(takesSwipes_, false)) {
        after(pause, [this] { takesSwipes_ = true; });
        if (!step(-direction, quickScroll)) toast(direction > 0 ? tr("左边没有角色") : tr("右边没有角色"));
    }
    choose(slot_, quickScroll); // after any touch, the view settles on the chosen hero
}

void ChooseJob::create() {
    // Copied so that a different choice made during the request cannot change which hero is
    // recorded.
    const Hero hero = heroes[slot_];
    requestAlert<login::CreateHero>({hero.job, hero.sex}, [this, hero](const login::CreateHero& created) {
        // An outcome outside the three named values lands in the default branch.
        switch (static_cast<Creation>(created.outcome)) {
        case Creation::Done: break;
        case Creation::NameTooLong: return toast(tr("名字最长6个字"));
        case Creation::NameTaken: return toast(tr("用户名已存在!"));
        default: return toast(tr("非法的用户名!"));
        }
        game_.user.ujob = hero.job;
        game_.user.usex = hero.sex;
        // The empty name makes the home screen load the player information when it is shown. These
        // fields are set before the calls below, which thus run with the new hero in place.
        game_.user.uname.clear();
        onCreated_();
        game_.client.platform.doSubmitGameInfo(true);
        game_.services.get<ShellService>().doEnterGame();
    });
}

} // namespace ember
