#include <thread>

#include "sandbox/server.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Io = EngineTest;

TEST_F(Io, TheStoreSurvivesARestartAndADamagedFile) {
    const std::string file = engine().dataFolder + "/deep/store.json";
    KeyValueStore first(file);
    first.set("name", "守望\n\"者\"");
    first.set("gone", "1");
    first.remove("gone");
    EXPECT_EQ(KeyValueStore(file).get("name"), "守望\n\"者\"");
    EXPECT_EQ(KeyValueStore(file).get("gone"), "");
    provide("deep/store.json", "{\"name\": \"cut");
    EXPECT_EQ(KeyValueStore(file).get("name"), "");
}

TEST_F(Io, TheSearchPathPrefersItsFrontAndCannotBeLeft) {
    provide("res/ui/theme.json", "downloaded");
    EXPECT_EQ(engine().resources.read("res/ui/theme.json"), "downloaded");
    for (const char* name : {"res/../res/ui/theme.json", "/etc/passwd", "../resources/res/ui/theme.json"}) {
        EXPECT_FALSE(engine().resources.exists(name)) << name;
    }
    scene.add<Image>("res/nothing.png");
    EXPECT_THAT(problems(), ElementsAre("missing resource res/nothing.png"));
}

TEST_F(Io, AnEncryptedPictureNeedsItsKey) {
    const auto key = cipher::parseKey("1,2b,ffffffff,4");
    const std::string plain = engine().resources.read("res/ui/theme/button_gold.png");
    provide("secret.png", cipher::encrypt(plain, *key, 99));
    engine().assets.setTextureKey(cipher::Key{1, 2, 3, 4});
    EXPECT_THAT(errorOf([&] { engine().assets.texture("secret.png"); }),
                HasSubstr("secret.png: not a picture"));

    engine().assets.setTextureKey(key);
    scene.add<Image>("secret.png").setAnchor({});
    engine().draw();
    EXPECT_GT(display().colorAt({36, 36}).r, 200);
}

TEST_F(Io, ABrokenSheetNamesTheFileAndThePlace) {
    provide("cut.plist", "<plist>\n<dict><key>frames</ke");
    EXPECT_THAT(errorOf([&] { engine().assets.addSheet("cut.plist"); }),
                testing::StartsWith("cut.plist, line 2"));
    provide("res/effects/new.plist",
            "<plist><dict><key>frames</key><dict><key>a/1</key><dict><key>frame</key><string>{1,2}</string></"
            "dict></dict></dict></plist>");
    EXPECT_EQ(errorOf([&] { engine().assets.addSheet("res/effects/new.plist"); }),
              "res/effects/new.plist > frames > a/1 > frame: expected 4 numbers");
}

TEST_F(Io, TransfersRunBesideTheGameAndReportFailures) {
    server().files["/big"] = std::string(3'000'000, 'x');
    const auto http = makeNetworkHttp();
    std::vector<int> percents;
    const auto fetch = [&](HttpRequest request) {
        std::optional<HttpResponse> answer;
        http->send(std::move(request), {[&](const HttpResponse& given) { answer = given; },
                                        [&](int percent) { percents.push_back(percent); }});
        EXPECT_FALSE(answer);
        while (http->busy()) {
            for (const auto& handler : http->poll()) handler();
            std::this_thread::yield();
        }
        return answer.value();
    };
    {
        const sandbox::Server listening(server(), 0);
        EXPECT_EQ(fetch({listening.address() + "/big"}).body.size(), 3'000'000);
        EXPECT_EQ(percents.back(), 100);
        EXPECT_EQ(fetch({listening.address() + "/nothing", "long=" + std::string(50'000, 'x')}).status, 404);
        EXPECT_TRUE(fetch({"file:///etc/passwd"}).failed());
    }
    EXPECT_TRUE(fetch({server().realm.address + "/big"}).failed());
}

} // namespace
} // namespace ember
