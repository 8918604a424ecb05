#pragma once

#include "kit/kit.h"

namespace ember {

/// Something that sends commands, starts timers and asks the player. All of these end with it, so its
/// handlers may capture `this`.
class Component {
    friend class ViewRegistry; // ends the lifetime of a view first, at its destruction
public:
    explicit Component(Kit& shared) : kit(shared), tr(shared.tr) {}
    virtual ~Component() = default;

protected:
    /// The common case: a refusal shows as a toast, and only a success reaches the handler.
    void request(std::string command, Params params, ReplyHandler onSuccess,
                 Loading loading = Loading::AfterTwoSeconds);
    /// The same, with the loading alert at once.
    void requestAlert(std::string command, Params params, ReplyHandler onSuccess);
    /// Every result reaches the handler.
    void sendCommand(std::string command, Params params = {}, ReplyHandler onReply = {});
    void sendCommandAlert(std::string command, Params params = {}, ReplyHandler onReply = {});
    void send(Command command) { kit.channel.send(lifetime, std::move(command)); }

    /// Global timers; 0 seconds is the next frame.
    Timer after(double seconds, Callback callback);
    Timer every(double seconds, Callback tick);

    void toast(const std::string& text, Color color = color::white) { kit.messages.show(text, color); }
    void alertOk(std::string title, AlertText message, Callback onOk = {});
    void alertYesNo(Question question) { kit.alerts.yesno(lifetime, std::move(question)); }

    void showDialog(const Route auto& route) { kit.dialogs.showDialog(route); }
    void switchTo(const Route auto& route) { kit.screens.switchTo(route); }

    void onClick(Node& widget, Callback handler, std::string soundName = sound::button);

    Kit& kit;
    const Lang& tr;
    Lifetime lifetime;
};

} // namespace ember
