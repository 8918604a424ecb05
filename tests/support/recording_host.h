#pragma once

#include <set>

#include "support/client_test.h"

namespace ember {

/// A host app that notes every call, answers from a table, and keeps the functions that it is handed.
class RecordingHost final : public Host {
public:
    explicit RecordingHost(DeviceSystem system) : system_(system) {}

    DeviceSystem system() const override { return system_; }
    std::string textDescriptor() const override { return "T"; }

    std::optional<Value> call(const HostCall& call) override {
        std::string line = call.className + "." + call.method + call.typeText;
        for (const auto& each : call.list) line += " " + keep(call.method, each);
        for (const auto& [name, each] : call.named) line += " " + name + "=" + keep(name, each);
        calls.push_back(line);
        if (failing.contains(call.method)) return std::nullopt;
        return answers[call.method];
    }

    /// The calls since they were last asked for: `AppUtils.openUrl(T)V "x"`, or `AppUtils.openUrl url="x"`.
    Texts taken() { return std::exchange(calls, {}); }

    Texts calls;
    /// By method.
    std::map<std::string, Value> answers = {
        {"PlatformGetName", "shop"}, {"PlatformGetChannel", "c7"}, {"getDeviceInfo", "phone"}};
    std::set<std::string> failing;
    /// By method on Android, by the argument's name on iOS.
    std::map<std::string, HostCallback> functions;

private:
    std::string keep(const std::string& key, const HostArgument& argument) {
        if (argument.callback) functions[key] = argument.callback;
        if (argument.callback) return "fn";
        return argument.value.isText() ? '"' + argument.value.text() + '"' : argument.value.text();
    }

    DeviceSystem system_;
};

/// A test of the client inside a host app, on which no frame has run yet.
template <DeviceSystem system>
class HostedTest : public ClientTest {
protected:
    explicit HostedTest(const std::shared_ptr<RecordingHost>& made = std::make_shared<RecordingHost>(system))
        : ClientTest({.host = made}), app(*made) {}

    Platform& platform() { return client().platform; }

    /// Goes as far as the login screen, signed in with the channel.
    void signIn(const std::string& account) {
        wait(0.5);
        tap("btn_close");
        host("LoginByString", "success|" + account + "|secret-code");
        settle();
    }

    /// Goes on into the game, or to character creation, and forgets what that took.
    void logIn(const std::string& account) {
        signIn(account);
        tap("login_button");
        wait(3);
        if (kit().dialogs.isShowing()) tap("btn_close");
        forgetRequests();
        app.taken();
    }

    RecordingHost& app;
};

} // namespace ember
