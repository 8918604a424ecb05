/*
 * Owns the client and replaces it as a whole whenever a restart is wanted. Starting builds the
 * client, announces it, sets up resources, texts, fonts and the scene, installs the features, and
 * then hands over to the platform and the login service. Calls from the host are routed by name to
 * the current client, or to its game if there is one, so they need a start before them.
 */
#include "app/application.h"

#include "app/features.h"
#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/login.h"
#include "contracts/shell.h"
#include "kit/z_order.h"

namespace ember {

Application::Application(Engine& engine, Settings settings, Host* host)
    : engine_(engine), settings_(std::move(settings)), host_(host) {}

Application::~Application() = default;

void Application::start() {
    // The old client goes before the caches are purged and the new one is built, so two clients do
    // not exist side by side.
    client_.reset();
    engine_.purgeCaches();
    client_ = std::make_unique<Client>(engine_, settings_, host_);
    client_->gameCreated.connect(lifetime_, [](Game& game) { installFeatures(game); });
    // Deferred because start() destroys the client whose signal is being emitted here.
    client_->restartWanted.connect(lifetime_,
                                   [this] { engine_.dispatcher.defer(lifetime_, [this] { start(); }); });
    // Emitted ahead of the sequence below, so that listeners can attach before any of it runs.
    clientCreated(*client_);

    engine_.dispatcher.run([this] {
        Kit& kit = client_->kit;
        engine_.log("realpath: " + kit.config.downloadDir);
        kit.config.checkInstalledVersion();
        engine_.resources.resetSearchPath();
        // The download folder goes in front of the path that was just reset, and the texts load
        // after it, so that a downloaded file is found before a packaged one.
        engine_.resources.searchFirst(kit.config.downloadDir);
        kit.tr.load(engine_.resources, kit.session.languageType);
        engine_.assets.setTextureKey(cipher::parseKey(settings_.textureKey));
        engine_.assets.fonts.prefer(Config::font);
        prepareScene();
        installFeatures(*client_);
        // Tied to the client's lifetime, because the callback works on the client that this start
        // built.
        kit.scheduler.performWithDelayGlobal(client_->lifetime, 0, [this] {
            client_->platform.start();
            client_->services.get<LoginService>().doStartAutoUpdate();
        });
    });
}

void Application::showSplash(double seconds) {
    constexpr double fading = 0.2;
    Node& scene = engine_.stage.scene();
    auto& splash = scene.add<Image>("res/ui/images/img_02.png");
    splash.setZOrder(zorder::loading);
    splash.setPosition(scene.size().center());
    // With the default of 0.8 seconds the update starts after 0.8 + 0.2 = 1 second, just before
    // the splash removes itself.
    splash.run(act::sequence({act::delay(seconds), act::fadeOut(fading), act::call([this] {
                                  client_->services.get<LoginService>().doStartAutoUpdate();
                              }),
                              act::removeSelf()}));
}

void Application::prepareScene() {
    constexpr double narrowest = 1.5;
    Stage& stage = engine_.stage;
    const Size window = stage.windowSize();
    // A window of 768x1024 has a ratio of 1.33 and is wide; 640x960 is exactly 1.5 and is not. A
    // wide window gets the scene centred, with the spare width split between both sides.
    const bool isWide = window.height / window.width < narrowest;
    engine_.log(isWide ? "ipad" : "not ipad");
    stage.setSceneArea(
        {isWide ? (window.width - Config::gameWidth) / 2 : 0, 0, Config::gameWidth, window.height});
    stage.replaceScenes();
    if (!isWide) return;

    auto& bands = stage.window().add<Image>("res/ipad_img_02.jpg");
    bands.setZOrder(-1);
    bands.setFit(Fit::Cover);
    bands.setSize(window);
    bands.setPosition(window.center());
}

bool Application::hostCall(std::string_view name, const std::string& text) {
    bool known = true;
    // Each match returns from the lambda and leaves `known` true; falling past the last name
    // clears it. The flag is read right after, so this relies on the dispatcher finishing the call
    // before it returns.
    engine_.dispatcher.run([&] {
        if (name == "applicationOnActive") return onActive();
        if (name == "applicationOnDeactive") return engine_.log("the game is in the background");
        if (name == "escapeKeyPressed") return onBackKey();
        if (name == "LoginByString") return client_->platform.loginByString(text);
        if (name == "switchAccount") return client_->services.get<LoginService>().switchAccount(text);
        if (name == "NewSwitchAccount") return client_->services.get<LoginService>().newSwitchAccount(text);
        if (name == "feedbackCallback") return client_->platform.utils.feedbackCallback(text);
        known = false;
    });
    return known;
}

void Application::onActive() {
    client_->kit.alerts.closeAlert();
    if (GameParts* game = client_->game()) game->services.get<ShellService>().onActive();
}

void Application::onBackKey() {
    if (GameParts* game = client_->game(); game && game->services.get<ShellService>().isInGame())
        return game->services.get<HomeService>().exitGame();
    client_->platform.doExitGame();
}

} // namespace ember
