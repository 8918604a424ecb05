#pragma once

#include <memory>

#include "core/config.h"
#include "engine/base/lifetime.h"

namespace ember {

class Client;
class Engine;

/// Starts the client, starts it again after a resource update, and takes the calls of the native host.
class Application {
public:
    Application(Engine& engine, Settings settings);
    ~Application();

    /// Runs the start-up sequence.
    void start();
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
    std::unique_ptr<Client> client_;
    Lifetime lifetime_;
};

} // namespace ember
