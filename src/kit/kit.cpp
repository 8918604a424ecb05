/*
 * Builds the services that screens and dialogs share and ties them together. Members are
 * initialised in the order of their declaration, so a service whose constructor uses another must
 * be declared after it.
 */
#include "kit/kit.h"

#include "kit/info_dialogs.h"

namespace ember {

Kit::Kit(Engine& running, Settings settings)
    : engine(running),
      stage(running.stage),
      config(std::move(settings), running.store, running.dataFolder),
      scheduler(stage.timers),
      sounds(running.audio, running.store),
      clicks(sounds),
      alerts(running, tr, scheduler, clicks),
      messages(stage, scheduler),
      broadcasts(stage),
      channel(running, config, session, tr, scheduler, alerts),
      errors(running, config, session, tr, channel, alerts),
      screens(*this),
      dialogs(*this) {
    engine.layouts.setTranslator([this](const std::string& text) { return tr(text); });
    // Registration needs both the dialogs and the lifetime, which is declared last, so it waits
    // for the constructor's body.
    addInfoDialogs(*this);
}

void Kit::reportUnregistered(std::string_view name) {
    engine.log("no screen or dialog is registered as " + std::string(name));
    messages.show(tr("功能尚未开放"));
}

void Kit::loadExternalTexture(Panel& widget, const std::string& path) {
    if (engine.resources.exists(path)) return widget.setPicture(path);
    engine.log("Texture file " + path + " does not exist");
}

} // namespace ember
