#pragma once

#include "core/error_report.h"
#include "engine/engine.h"
#include "kit/alert_manager.h"
#include "kit/broadcasts.h"
#include "kit/dialog_manager.h"
#include "kit/message_manager.h"
#include "kit/screen_manager.h"

namespace ember {

/// What every screen and dialog works with, for one start-up run.
class Kit {
public:
    Kit(Engine& running, Settings settings);

    /// Tells the player that a route leads nowhere yet.
    void reportUnregistered(std::string_view name);
    /// For a picture that the server names: when there is no such file, the widget keeps the one that it has.
    void loadExternalTexture(Panel& widget, const std::string& path);

    Engine& engine;
    Stage& stage;
    Config config;
    Lang tr;
    Session session;
    Scheduler scheduler;
    Sounds sounds;
    Clicks clicks;
    AlertManager alerts;
    MessageManager messages;
    Broadcasts broadcasts;
    Channel channel;
    ErrorReport errors;
    ScreenManager screens;
    DialogManager dialogs;
    Lifetime lifetime;
};

} // namespace ember
