/*
 * Tests how the app brings its resources up to date at the start: it compares versions, downloads
 * a package, unpacks it and goes on to the login. A test publishes a version and a package on the
 * simulated server, lets the app start by waiting or by `restartApp`, and then reads the alert,
 * the stored versions and the installed files. Bad packages are tried on top of a good
 * installation, so that a half-finished change would show. Archives are built with libzip and some
 * are then altered byte by byte.
 */
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>

#include "sandbox/server.h"
#include "support/client_test.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using sandbox::Sandbox;

struct Packed {
    std::string name;
    // Differs from the "installed" of the first package, so an overwritten file is noticed.
    std::string content = "new content";
    // Executable on purpose: the installed file must have lost that bit.
    unsigned mode = S_IFREG | 0755;
    bool deflated = false;
};

/// The archive, with every entry's unpacked size in its headers replaced by `size`.
std::string declaring(std::uint32_t size, std::string archive) {
    // Writes the size as the ZIP format stores it, lowest byte first: 100 becomes 64 00 00 00 in
    // hexadecimal.
    const auto put = [&](std::size_t at) {
        for (int byte = 0; byte < 4; ++byte)
            archive[at + byte] = static_cast<char>(size >> (8 * byte) & 0xFF);
    };
    // Where a ZIP header keeps the unpacked size, counted from its signature. The local header
    // precedes an entry's data and the central one stands in the directory at the end; both are
    // changed, since a reader may go by either.
    constexpr std::size_t localSize = 22, centralSize = 24;
    for (std::size_t at = 0; (at = archive.find("PK\3\4", at)) != std::string::npos; ++at)
        put(at + localSize);
    for (std::size_t at = 0; (at = archive.find("PK\1\2", at)) != std::string::npos; ++at)
        put(at + centralSize);
    return archive;
}

class Update : public ClientTest {
protected:
    explicit Update(drive::Options options = {}) : ClientTest(std::move(options)) {}

    /// Uncompressed, so that a test can find a file's bytes.
    std::string zipOf(const std::vector<Packed>& files) {
        const std::string path = engine().dataFolder + "/made.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, content, mode, deflated] : files) {
            // libzip does not copy the buffer and reads it as late as `zip_close`, so the contents
            // must live until then; they belong to the caller's vector.
            const auto index = zip_file_add(archive, name.c_str(),
                                            zip_source_buffer(archive, content.data(), content.size(), 0), 0);
            zip_set_file_compression(archive, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
            // For entries made on Unix, the file mode is kept in the upper 16 bits of the
            // attributes.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
        }
        zip_close(archive);
        return readFile(path).value();
    }

    void publish(const std::string& version, const std::string& package) {
        // Replaces whatever was published before, both files together.
        server().files = {{Sandbox::versionPath, version}, {Sandbox::packagePath, package}};
    }

    void restartApp() {
        // Limits the later checks on requests to those of the new start.
        forgetRequests();
        launch();
        wait(1);
    }

    bool hasFetchedPackage() {
        return std::ranges::any_of(wire().sent,
                                   [](const auto& each) { return each.url.ends_with(Sandbox::packagePath); });
    }
};

TEST_F(Update, TheBuiltInVersionIsNoUpdate) {
    wait(0.5);
    EXPECT_TRUE(shows("login_button"));
    EXPECT_FALSE(hasFetchedPackage());
    EXPECT_EQ(engine().store.get(stored::currentPackage), "1.0.1");
}

TEST_F(Update, TheServerListIsAskedForUntilItComes) {
    // Three different failures, answered in this order: no reply, no JSON, and JSON that holds no
    // list.
    wire().drop("serverlist");
    wire().reply("serverlist", "<html>");
    wire().reply("serverlist", "null");
    settle();
    for (int failure = 0; failure < 3; ++failure) {
        host("applicationOnActive"); // closes every alert that the player can do without
        EXPECT_EQ(text("lbl_msg"), "正在获取服务器信息...");
        EXPECT_THAT(alert(), ElementsAre("网络连接失败", "获取服务器列表失败，请在流畅的网络环境进行游戏。"));
        tap("btn_close");
    }
    // Three failures and the list that came at last; closing the alert is what asks again.
    EXPECT_EQ(sent("serverlist").size(), 4);
    EXPECT_TRUE(shows("login_button"));
}

TEST_F(Update, OverRealHttpItRestartsAndFindsTheNewFilesFirst) {
    const std::string layout = "res/ui/language.json";
    // The line break after the version must not become part of it, as the ver=1.0.5 in the
    // requests shows.
    publish("1.0.5\n", zipOf({{layout}, {"src/cfg/zh_cn/lang.json", R"({"进入游戏":"出发"})"}}));
    // Port 0 lets the system pick a free one, which the address then carries. The server is
    // declared before the device and so outlives it.
    const sandbox::Server http(server(), 0);
    drive::Driver device({.settings = {.host = http.address()}});
    device.launch();

    ASSERT_TRUE(device.waitUntil([&] { return device.find("下载成功，正在启动游戏").has_value(); }));
    device.requests();
    device.start("mid");
    EXPECT_EQ(device.engine().resources.read(layout), "new content");
    EXPECT_EQ(device.kit().tr("进入游戏"), "出发");
    EXPECT_EQ(
        fs::status(device.engine().resources.locate(layout).value()).permissions() & fs::perms::owner_exec,
        fs::perms::none);
    const auto sentSince = device.requests();
    // The version in use has moved on, while the installed one stays that of the app itself.
    EXPECT_THAT(sentSince.front().url,
                HasSubstr("func=serverlist&platform=local&channel=0&ver=1.0.5&installedVersion=1.0.1"));
    EXPECT_THAT(sentSince,
                Contains(testing::Field(&drive::SentRequest::form, HasSubstr("&ver=1.0.5&func=login&"))));
    EXPECT_THAT(device.problems(), IsEmpty());
}

TEST_F(Update, AnUnsoundPackageChangesNothing) {
    // The state that each bad package has to leave as it is.
    publish("1.0.2", zipOf({{"res/a.txt", "installed"}}));
    wait(1);
    const std::string sound = zipOf({{"res/a.txt"}, {"res/b.txt", "to be damaged"}});
    std::string damaged = sound;
    // The entry is stored uncompressed, so its text can be found and changed; its checksum then no
    // longer fits.
    damaged[damaged.find("to be damaged")] = '!';
    const std::string outside = engine().dataFolder + "/outside.txt";
    // Most begin with a good res/a.txt, so installing entry by entry until the bad one turns up
    // would overwrite the "installed" copy.
    const std::pair<const char*, std::string> packages[] = {
        {"absolute", zipOf({{"res/a.txt"}, {outside}})},
        {"climbing", zipOf({{"res/a.txt"}, {"../../outside.txt"}})},
        {"link", zipOf({{"res/a.txt"}, {"res/link", "/etc", S_IFLNK | 0777}})},
        {"file over a folder", zipOf({{"res"}})},
        {"cut off", sound.substr(0, sound.size() / 2)},
        {"damaged", damaged},
        {"empty", ""}};
    for (const auto& [what, package] : packages) {
        SCOPED_TRACE(what);
        publish("1.0.3", package);
        restartApp();
        EXPECT_THAT(alert(), ElementsAre("更新错误", "⊙︿⊙发生错误 3 ，请换个网络重新再试试！"));
        EXPECT_EQ(engine().resources.read("res/a.txt"), "installed");
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_EQ(text("lbl_ver"), "Ver. 1.0.2");
        EXPECT_EQ(engine().store.get(stored::currentPackage), "1.0.2");
        // Forgetting the download makes the next start fetch the package anew instead of trying
        // the bad one again.
        EXPECT_EQ(engine().store.get(stored::downloadedPackage), "");
        EXPECT_THAT(wire().sent.back().url,
                    HasSubstr("?func=errorLog&platform=local&ver=1.0.2&installedVersion=1.0.1"));
        // %5B is an encoded opening bracket.
        EXPECT_THAT(wire().sent.back().form, testing::StartsWith("msg=%5B"));
    }
    tap("btn_close");
    EXPECT_TRUE(engine().isQuitting());
}

class BoundedUpdate : public Update {
protected:
    BoundedUpdate()
        : Update({.settings = {
                      .packageBytes = 300'000, .unpackedBytes = 1'000'000, .unpackedFileBytes = 400'000}}) {}
};

TEST_F(BoundedUpdate, APackagePastItsBoundsChangesNothing) {
    publish("1.0.2", zipOf({{"res/a.txt", "installed"}}));
    wait(1);
    // One part is below the 400,000 allowed for a file, and three stay below the 1,000,000 for a
    // package; the fourth brings it to 1,200,000.
    const std::string part(300'000, '0');
    const auto deflated = [](const std::string& name, const std::string& content) {
        return Packed{name, content, S_IFREG | 0644, true};
    };
    const std::vector<Packed> tooMuchInAll = {{"res/a.txt"},
                                              deflated("res/1", part),
                                              deflated("res/2", part),
                                              deflated("res/3", part),
                                              deflated("res/4", part)};
    const std::pair<const char*, std::string> packages[] = {
        {"a file too large", zipOf({{"res/a.txt"}, deflated("res/big", std::string(400'001, '0'))})},
        {"too much in all", zipOf(tooMuchInAll)},
        {"sizes that lie", declaring(100, zipOf(tooMuchInAll))},
        {"a lying file too large",
         declaring(100, zipOf({deflated("res/big", std::string(2'000'000, '0'))}))}};
    for (const auto& [what, package] : packages) {
        SCOPED_TRACE(what);
        // Keeps the download's own bound out of play, so that the refusal comes from unpacking.
        ASSERT_LT(package.size(), 300'000u);
        publish("1.0.3", package);
        restartApp();
        EXPECT_THAT(alert(), ElementsAre("更新错误", "⊙︿⊙发生错误 3 ，请换个网络重新再试试！"));
        EXPECT_EQ(engine().resources.read("res/a.txt"), "installed");
        // The first part fits by itself and must still not be installed.
        EXPECT_FALSE(engine().resources.exists("res/1"));
        EXPECT_EQ(engine().store.get(stored::currentPackage), "1.0.2");
        EXPECT_FALSE(fs::exists(engine().dataFolder + "/update")) << "nothing stays behind";
    }

    // One byte past the bound ends the download, so the alert is that of a network error and not
    // the 3 of a bad package.
    publish("1.0.3", std::string(300'001, 'x'));
    restartApp();
    host("applicationOnActive");
    EXPECT_THAT(alert(), ElementsAre("更新错误", "⊙﹏⊙发生网络错误，请在流畅的网络环境重新再试(1)"))
        << "a download past its bound";
    EXPECT_EQ(engine().store.get(stored::currentPackage), "1.0.2");
}

TEST_F(Update, ANetworkErrorEndsTheAppAndTheNextStartDownloadsAgain) {
    // First a version whose package is not there, then a web page in place of the version, as a
    // network that wants a sign-in may send.
    for (const char* versionFile : {"1.0.5", "<html>Sign in</html>"}) {
        server().files = {{Sandbox::versionPath, versionFile}};
        restartApp();
        host("applicationOnActive");
        EXPECT_THAT(alert(), ElementsAre("更新错误", "⊙﹏⊙发生网络错误，请在流畅的网络环境重新再试(1)"));
        EXPECT_FALSE(shows("login_button"));
    }
    tap("btn_close");
    EXPECT_TRUE(engine().isQuitting());
    publish("1.0.5", zipOf({{"res/a.txt"}}));
    restartApp();
    EXPECT_EQ(text("lbl_ver"), "Ver. 1.0.5");
}

TEST_F(Update, AnInterruptedInstallationGoesOnWithoutADownload) {
    // This text is no archive: were it downloaded and used, the installation would fail.
    publish("1.0.5", "never fetched");
    writeFileAtomically(engine().dataFolder + "/update/package.zip", zipOf({{"res/a.txt"}}));
    // Together with the file above, this is what a start finds when the download was finished but
    // not installed. Both must be in place before the first wait, in which the app starts.
    engine().store.set(stored::downloadedPackage, "1.0.5");
    wait(1);
    EXPECT_FALSE(hasFetchedPackage());
    EXPECT_EQ(engine().resources.read("res/a.txt"), "new content");
}

TEST_F(Update, AfterAnAppUpdateTheResourcesAreFetchedAgain) {
    publish("1.0.5", zipOf({{"res/a.txt"}}));
    wait(1);
    // Makes the store look as if an older app had written it. The package version still matches
    // the server's, so this difference alone causes the new download.
    engine().store.set("installedVersion", "1.0.0");
    restartApp();
    EXPECT_TRUE(hasFetchedPackage());
    EXPECT_TRUE(engine().resources.exists("res/a.txt"));
}

} // namespace
} // namespace ember
