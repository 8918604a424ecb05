#include "features/login/update_screen.h"

#include "features/login/config_query.h"
#include "kit/title_scene.h"
#include "kit/z_order.h"

namespace ember {

UpdateScreen::UpdateScreen(Client& client, ReadyHandler onReady)
    : View(client.kit, "res/ui/autoupdate.json"),
      client_(client),
      onReady_(std::move(onReady)),
      updater_(kit.engine, kit.config) {
    kit.stage.scene().attach(share(root()), zorder::autoUpdate);
    addTitleScene(ui.node("Panel_31")).play(0);
    updater_.progressed.connect(lifetime, [this](int percent) {
        say(tr("下载中，已完成 {1}%", percent));
        ui.progress("bar_process").setPercent(percent);
    });
    updater_.ended.connect(lifetime, [this](UpdateResult result) { onUpdateEnded(result); });
}

void UpdateScreen::doGetServerInfo() {
    say(tr("正在获取服务器信息..."));
    const auto onError = [this](CommandError kind, const std::string& text) {
        if (kind == CommandError::Data) kit.errors.reportUncaught(Error(text));
        offerRetry();
    };
    kit.channel.post(lifetime,
                     {.url = configUrl(kit, "serverlist", {{"channel", client_.platform.getChannel()}}),
                      .onData = [this](const std::string& body) { onServerInfo(body); },
                      .onError = onError});
}

void UpdateScreen::offerRetry() {
    kit.alerts.insist(lifetime, tr("网络连接失败"), tr("获取服务器列表失败，请在流畅的网络环境进行游戏。"),
                      [this] { doGetServerInfo(); });
}

void UpdateScreen::onServerInfo(const std::string& body) {
    const Value reply = Value::parse(body).value_or(Value());
    if (!reply.isGiven()) return offerRetry();
    info_ = ServerInfo::from(reply);
    client_.platform.payurl = info_.payurl;
    // On the next frame, so that what goes wrong from there on is not taken for a failed request.
    const Callback goOn = [this] { after(0, [this] { doUpdate(); }); };
    if (info_.newVersionUrl.empty()) return goOn();
    client_.platform.utils.startNewVersionUpdate(info_.newVersionUrl, info_.newVersionForced,
                                                 ownedBy(lifetime, goOn));
}

void UpdateScreen::doUpdate() {
    say(tr("正在检查资源更新..."));
    updater_.update(info_.updateVersion, info_.updateZip);
}

void UpdateScreen::onUpdateEnded(UpdateResult result) {
    constexpr double timeToRead = 0.4;
    if (result == UpdateResult::UpToDate) return leave();
    if (result != UpdateResult::Installed) return reportUpdateError(result);
    say(tr("下载成功，正在启动游戏"));
    ui.progress("bar_process").setPercent(100);
    after(timeToRead, [this] { client_.restartWanted(); });
}

void UpdateScreen::reportUpdateError(UpdateResult error) {
    const int code = static_cast<int>(error);
    if (error == UpdateResult::NetworkError)
        return kit.alerts.tellAndQuit(tr("更新错误"),
                                      tr("⊙﹏⊙发生网络错误，请在流畅的网络环境重新再试({1})", code));
    kit.alerts.tellAndQuit(tr("更新错误"), tr("⊙︿⊙发生错误 {1} ，请换个网络重新再试试！", code));
    kit.channel.post(lifetime, {.url = configUrl(kit, "errorLog"),
                                .body = encodeForm({{"msg", updater_.log().dump()}}),
                                .onError = [](CommandError, const std::string&) {}});
    leave();
}

void UpdateScreen::leave() {
    root().removeFromParent();
    onReady_(info_);
}

} // namespace ember
