#include "features/login/role_choice.h"

#include "model/portraits.h"

namespace ember {

void RoleChoice::onShow(const route::ChoseAccounts& args) {
    for (std::size_t index = 0; index < args.roles.size(); ++index) {
        const std::string place = toText(index + 1);
        showRole(place, args.roles[index]);
        onClick("btn_accounts" + place, [this, role = args.roles[index], onChosen = args.onChosen] {
            close();
            if (onChosen) onChosen(role);
        });
    }
}

void RoleChoice::showRole(const std::string& place, const RoleEntry& role) {
    const Rect bust(195, 0, 245, 320);
    ui.in("Img_account" + place).image("portrait").setPicture(getUserImg(role.ujob, role.sex), bust);
    ui.label("lbl_jobname" + place).setText(tr("Lv.{1} {2}", role.ulv, role.uname));
    ui.label("lbl_job" + place).setText(tables_.getJobName(role.ujob));
    ui.label("lbl_zhanli" + place).setText(toText(role.zhanli));
    ui.label("lbl_VIP" + place).setText(toText(role.vip));
}

} // namespace ember
