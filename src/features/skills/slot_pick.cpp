/*
 * Fills, changes or empties one place of a loadout. onShow copies the loadout into working_, draws
 * the current skill at the top and lists the learned skills that could replace it. Choosing and
 * removing both end in put, which changes the copy, sends it whole and closes the dialog. The user
 * record changes only when the reply arrives.
 */
#include "features/skills/slot_pick.h"

#include "features/skills/commands.h"

#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "kit/kit.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {

SkillSelect::SkillSelect(GameParts& game) : Dialog(game.kit, "res/ui/bag-select.json"), game_(game) {
    constexpr double removalDelay = 0.2;
    ui.label("lbl_title").setText(tr("技能详情"));
    // The bag's picker marks its current piece in its own way, with a list of its own.
    for (const char* unused : {"btn_ok", "lbl_message", "scv_head", "img_cur"})
        ui.node(unused).setVisible(false);
    ui.list("equip_list").setModel(kit.engine.layouts.load(skillLineLayout));
    onClick("btn_close_1", [this] { close(); });

    ui.node("pnl_head").attach(kit.engine.layouts.load(skillLineLayout));
    const Ui head = ui.in("pnl_head");
    head.node("img_current").setVisible(true);
    onClick(reveal(head, "btn_remove"), [this] {
        // Further clicks during the delay do not start a second removal. An id of 0 empties the
        // place.
        if (!removal_.isRunning()) removal_ = after(removalDelay, [this] { put(0); });
    });
}

void SkillSelect::onShow(const route::SkillSelect& args) {
    // A removal still waiting from an earlier opening would otherwise empty a place of this
    // loadout.
    removal_.cancel();
    args_ = args;
    working_ = loadoutOf(game_.user, args.loadoutType);
    ui.node("pnl_head").setVisible(args.current != 0);
    if (args.current != 0) drawCurrent();
    listCandidates(args.rows);
    // What is known has been drawn by now; the reply below draws both parts again with the learned
    // rows.
    if (!args.rows.empty()) return;

    constexpr int numbersPerJob = 10;
    Value::List numbers;
    // Asks for ten consecutive numbers for each job: job 2 asks for 20 to 29.
    for (int each = 0; each < numbersPerJob; ++each)
        numbers.emplace_back(Amount{numbersPerJob} * game_.user.ujob + each);
    requestAlert<skills::Learned>({Value::list(numbers)}, [this](const skills::Learned& learned) {
        args_.rows = learnedSkills(game_.tables, learned.rows);
        if (args_.current != 0) drawCurrent();
        listCandidates(args_.rows);
    });
}

void SkillSelect::drawCurrent() {
    const Ui head = ui.in("pnl_head");
    drawLine(head, args_.current);
    // Compared by family, so the learned row is found even if its id is of another level than the
    // one in the loadout.
    const auto learned = std::ranges::find(args_.rows, familyOf(args_.current),
                                           [](const LearnedSkill& each) { return familyOf(each.id); });
    // Without the proficiency, there is nothing to upgrade from.
    head.node("btn_upgrade").setVisible(learned != args_.rows.end());
    if (learned == args_.rows.end()) return;
    // Takes a copy of the learned row, since args_.rows is replaced at the next opening.
    onClick(head.node("btn_upgrade"), [this, upgrade = route::SkillUpgrade{*learned, args_.loadoutType}] {
        close();
        showDialog(upgrade);
    });
}

// Leaves out the current skill and those in any place of the loadout, so that no skill can be put
// in twice.
void SkillSelect::listCandidates(LearnedSkills skills) {
    // By family, as the rows may be older than a skill's last level.
    std::erase_if(skills, [this](const LearnedSkill& skill) {
        const auto isSame = [family = familyOf(skill.id)](int id) { return familyOf(id) == family; };
        return isSame(args_.current) || std::ranges::any_of(working_, isSame);
    });
    ui.list("equip_list").setRows(skills.size(), [this, skills](Node& line, std::size_t index) {
        const int id = skills[index].id;
        if (drawLine(line, id)) onClick(reveal(line, "btn_change"), [this, id] { put(id); });
    });
}

bool SkillSelect::drawLine(const Ui& line, int id) {
    const Value& skill = game_.tables.cfgSkill.checked(id);
    const bool hasOpened = drawSkillLine(tr, game_.user.ulv, line, skill);
    line.label("lbl_name").setText(skill["sname"].text());
    if (hasOpened) line.label("lbl_cost").setText(tr("消耗MP：{1}", skill["mp"].integer()));
    return hasOpened;
}

// Cancels a waiting removal first, as it would otherwise empty the place just after a skill was
// chosen for it.
void SkillSelect::put(int id) {
    removal_.cancel();
    working_.at(args_.place) = id;
    // The type and onStored are copied into the callbacks, because the dialog closes before the
    // reply and args_ may by then belong to another opening.
    const int type = args_.loadoutType;
    const auto onRefused = [this, type](const Reply& reply) {
        toast(reply.message());
        game_.services.get<EquipmentService>().refreshSkillView(type);
    };
    requestAs<skills::StoredLoadout>(
        std::string(storingCommand(type)), {loadoutText(working_, game_.user.ujob)},
        [this, type, onStored = args_.onStored](const skills::StoredLoadout& stored) {
            // Stored before onStored runs, since a caller such as SkillPvp redraws from the user
            // record.
            loadoutOf(game_.user, type) = stored.loadout;
            game_.services.get<CampaignService>().refreshtask();
            game_.user.isGuiding2 = false;
            if (onStored) onStored();
            toast(tr("技能修改成功"));
            game_.services.get<EquipmentService>().refreshSkillView(type);
        },
        {Loading::AtOnce, onRefused});
    close();
}

} // namespace ember
