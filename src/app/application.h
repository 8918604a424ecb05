#pragma once

#include <memory>

#include "core/config.h"
#include "engine/base/lifetime.h"

namespace ember {

class Client;
class Engine;
class Host;

/// Starts the client, starts it again after a resource update, and takes the calls of the native host.
class Application {
public:
    /// The desktop has no host.
    Application(Engine& engine, Settings settings, Host* host = nullptr);
    ~Application();

    /// Runs the start-up sequence.
    void start();
    /// Shows the logo for a while, and then the update screen. Start-up does without it.
    void showSplash(double seconds = 0.8);
    Client& client() const { return *client_; }

    /// A call that the host makes by global name. False for a name that there is not.
    bool hostCall(std::string_view name, const std::string& text = "");

    /// A new client stands, and nothing has run in it yet.
    Signal<Client&> clientCreated;

private:
    void prepareScene();
    void onActive();
    void onBackKey();

    Engine& engine_;
    Settings settings_;
    Host* host_;
    std::unique_ptr<Client> client_;
    Lifetime lifetime_;
};

} // namespace ember
