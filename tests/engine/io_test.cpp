/*
 * Exercises the key-value store, the search path, pictures and sheets, HTTP transfers, background
 * work and TCP connections, with real files and loopback sockets. Transfers and background work
 * hand their results over when the test polls or advances the engine, so the tests pump the loop
 * by hand. The sandbox's server gives ordinary replies, while Listener is a bare peer that accepts
 * and sends when told, which lets a test look at the client before the bytes come. Sleeps are
 * measured to show that bytes or finished work end them, not their time limit.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/io/tcp.h"
#include "engine/io/waker.h"
#include "sandbox/server.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using Io = EngineTest;

// Nothing saves explicitly: each new store on the same path reads what set() and remove() have
// already written. The line break and the quotes in the value must survive the file's JSON. A file
// cut off in the middle of a string reads as a store without the name, not as an error.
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
    // The first name would lead back to a file that exists, and is refused all the same, because
    // it steps through "..".
    for (const char* name : {"res/../res/ui/theme.json", "/etc/passwd", "../resources/res/ui/theme.json"}) {
        EXPECT_FALSE(engine().resources.exists(name)) << name;
    }
    scene.add<Image>("res/nothing.png");
    EXPECT_THAT(problems(), ElementsAre("missing resource res/nothing.png"));
}

TEST_F(Io, AnEncryptedPictureNeedsItsKey) {
    // The key is written as four hexadecimal words, so 2b is 43 and ffffffff is the largest that
    // 32 bits hold.
    const auto key = cipher::parseKey("1,2b,ffffffff,4");
    const std::string plain = engine().resources.read("res/ui/theme/button_gold.png");
    provide("secret.png", cipher::encrypt(plain, *key, 99));
    engine().assets.setTextureKey(cipher::Key{1, 2, 3, 4});
    EXPECT_THAT(errorOf([&] { engine().assets.texture("secret.png"); }),
                HasSubstr("secret.png: not a picture"));

    // The same name must load once the key is right, so the failed attempt above may not be
    // remembered.
    engine().assets.setTextureKey(key);
    scene.add<Image>("secret.png").setAnchor({});
    engine().draw();
    EXPECT_GT(display().colorAt({36, 36}).r, 200);
}

TEST_F(Io, ABrokenSheetNamesTheFileAndThePlace) {
    provide("cut.plist", "<plist>\n<dict><key>frames</ke");
    EXPECT_THAT(errorOf([&] { engine().assets.addSheet("cut.plist"); }),
                testing::StartsWith("cut.plist, line 2"));
    // Well-formed this time, but the rectangle has two numbers where four are needed. The error
    // then names the path of keys down to the value instead of a line.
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
    // Sends one request and pumps until it is done. The handlers write to locals of this call by
    // reference, which holds because they run inside poll()'s loop here, before the call returns.
    // The check after send() shows that no answer is given from within it.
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
        // Port 0 lets the system pick a free one, so the test asks the server for its address. The
        // server ends with this block.
        const sandbox::Server listening(server(), 0);
        EXPECT_EQ(fetch({listening.address() + "/big"}).body.size(), 3'000'000);
        EXPECT_EQ(percents.back(), 100);
        // A 404 is an answer with a status, whereas the file address below counts as a failed
        // transfer.
        EXPECT_EQ(fetch({listening.address() + "/nothing", "long=" + std::string(50'000, 'x')}).status, 404);
        EXPECT_TRUE(fetch({"file:///etc/passwd"}).failed());
    }
    EXPECT_TRUE(fetch({server().realm.address + "/big"}).failed());
}

/// A listening socket on a free port of the loopback, as a peer for one connection.
class Listener {
public:
    // The port is left at zero, so the system picks a free one, and getsockname() reads it back.
    // From listen() on, the system completes a client's connection by itself, so a client can
    // connect and send before say() or pour() accepts it.
    Listener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 1);
        socklen_t size = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        // The port comes in network byte order: on a little-endian machine 8080 would otherwise
        // read as 36895.
        port = ntohs(address.sin_port);
    }
    // A copy would close the same sockets a second time.
    Listener(const Listener&) = delete;
    ~Listener() {
        if (peer_ >= 0) ::close(peer_);
        ::close(socket_);
    }

    // The first call accepts the client and blocks until there is one; later calls go on with the
    // same connection.
    void say(std::string_view bytes) {
        if (peer_ < 0) peer_ = ::accept(socket_, nullptr, nullptr);
        ASSERT_EQ(::send(peer_, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }

    /// Answers a request with up to `total` bytes of a body that does not say its length, until the client
    /// hangs up; returns how many it sent.
    std::size_t pour(std::size_t total) {
        // Accepting and sending block, so this has to run on another thread than the client that
        // reads.
        peer_ = ::accept(socket_, nullptr, nullptr);
        char request[4096];
        ::recv(peer_, request, sizeof request, 0);
        say("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const std::string chunk(1 << 16, '1');
        std::size_t sent = 0;
        while (sent < total) {
            // Without MSG_NOSIGNAL, sending to a client that has hung up would raise SIGPIPE and
            // end the whole test program. With it the call returns -1 and the loop stops.
            const ssize_t count = ::send(peer_, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (count <= 0) break;
            // A send may take less than the 65,536 bytes of the chunk, so what was really taken is
            // counted.
            sent += static_cast<std::size_t>(count);
        }
        ::close(std::exchange(peer_, -1));
        return sent;
    }

    int port = 0;

private:
    // Opened before the constructor's body runs, which binds it.
    int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Negative while no client has been accepted; pour() sets it back after closing.
    int peer_ = -1;
};

/// How long a test waits for the loopback before it gives up: what it waits for takes milliseconds, and a
/// busy machine only makes it slower, so the bound is far beyond any machine's speed.
constexpr double patience = 60;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Blocks until the transfer ends, polling on the calling thread. A transfer that ended without
// calling its handler would make value() throw.
HttpResponse fetch(HttpRequest request) {
    const auto http = makeNetworkHttp();
    std::optional<HttpResponse> answer;
    http->send(std::move(request), {[&](const HttpResponse& given) { answer = given; }});
    while (http->busy()) {
        for (const auto& handler : http->poll()) handler();
        std::this_thread::yield();
    }
    return answer.value();
}

TEST_F(Io, AReplyPastItsBoundFailsAsItArrives) {
    server().files["/big"] = std::string(3'000'000, 'x');
    {
        const sandbox::Server listening(server(), 0);
        // The bound itself is allowed: 3,000,000 bytes pass with a bound of 3,000,000 and fail
        // with one less.
        EXPECT_EQ(fetch({.url = listening.address() + "/big", .maxBytes = 3'000'000}).body.size(), 3'000'000);
        EXPECT_TRUE(fetch({.url = listening.address() + "/big", .maxBytes = 2'999'999}).failed())
            << "a body that says its length";
    }
    Listener peer;
    // The peer offers 200 MiB without giving a length, so the client can notice the excess over
    // its 1 MiB only as the bytes arrive. The peer may still get rid of more than 1 MiB, as the
    // sockets' buffers take some in, hence the generous limit of 32 MiB.
    auto poured = std::async(std::launch::async, [&] { return peer.pour(std::size_t{200} << 20); });
    EXPECT_TRUE(fetch({.url = "127.0.0.1:" + toText(peer.port) + "/", .maxBytes = 1 << 20}).failed());
    EXPECT_LT(poured.get(), std::size_t{32} << 20) << "the rest is not taken in";
}

TEST_F(Io, TheSandboxRefusesABodyPastItsBound) {
    const sandbox::Server listening(server(), 0);
    // These 27 bytes count towards the bound. The first body is filled up to exactly maxBody, and
    // the second exceeds it by 27.
    const std::string form = "cmd=c&func=logreport&param=";
    const std::string url = listening.address() + "/game";
    EXPECT_EQ(
        fetch({.url = url, .body = form + std::string(sandbox::Server::maxBody - form.size(), 'x')}).status,
        200);
    EXPECT_EQ(fetch({.url = url, .body = form + std::string(sandbox::Server::maxBody, 'x')}).status, 413);
    EXPECT_EQ(fetch({.url = url, .body = form + "[]"}).status, 200) << "it serves on";
}

TEST_F(Io, SlowWorkRunsBesideTheLoopAndEndsOnIt) {
    std::promise<void> go;
    // Shared, so that the work can hold its own copy of the future.
    const std::shared_future<void> released = go.get_future().share();
    const auto loop = std::this_thread::get_id();
    std::thread::id worked, ended;
    Lifetime owner, gone;
    Texts failures;
    engine().dispatcher.failed.connect(owner, [&](const Error& error) { failures.push_back(error.what()); });
    // The work runs on another thread and returns a callback, which the loop runs later. It stays
    // blocked until go is set, so the advance below cannot find it finished.
    engine().workers.run(owner, [&, released]() -> Callback {
        released.wait();
        worked = std::this_thread::get_id();
        return [&] { ended = std::this_thread::get_id(); };
    });
    // Its owner ends before the loop next advances, so the returned callback must be dropped.
    engine().workers.run(gone, []() -> Callback { return [] { ADD_FAILURE() << "its owner is gone"; }; });
    engine().workers.run(owner, []() -> Callback { throw Error("cannot unpack"); });
    gone.end();
    engine().advance(0.1);
    EXPECT_EQ(ended, std::thread::id()) << "the loop goes on while the work runs";

    Waker waker;
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        go.set_value();
    });
    const auto started = std::chrono::steady_clock::now();
    while (engine().workers.busy() && secondsSince(started) < 5) {
        // If the end of the work did not wake it, this sleep would last its 5000 ms and break the
        // limit of 2 seconds below. The work is released after 50 ms.
        waker.sleep(engine().watches.waiting(), 5000);
        engine().advance(0);
    }
    later.join();
    EXPECT_LT(secondsSince(started), 2) << "the loop is woken when the work ends";
    EXPECT_NE(worked, loop);
    EXPECT_EQ(ended, loop);
    EXPECT_THAT(failures, ElementsAre("cannot unpack"));
}

TEST_F(Io, AHostNameIsLookedUpBesideTheLoopAndTheSocketWakesItWhenBytesCome) {
    Listener peer;
    TcpConnection connection;
    Lifetime owner;
    int woken = 0;
    // The first function tells what the connection waits for at the moment, and the second runs
    // when that is ready. The loop below never polls the connection itself, so it opens through
    // this watch alone.
    engine().watches.watch(
        owner, [&] { return connection.waiting(); },
        [&] {
            ++woken;
            connection.poll();
        });
    connection.open("localhost", peer.port);
    EXPECT_EQ(connection.state(), TcpConnection::State::Connecting)
        << "the name is not looked up on the loop";
    const auto started = std::chrono::steady_clock::now();
    while (connection.state() != TcpConnection::State::Open && secondsSince(started) < patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine().advance(0);
    }
    ASSERT_EQ(connection.state(), TcpConnection::State::Open);
    // Connecting has woken the watch too, so the count starts afresh.
    woken = 0;
    engine().advance(0);
    EXPECT_EQ(woken, 0) << "an open connection without bytes does not wake the loop";
    EXPECT_GT(engine().restsFor(false), 1);

    peer.say("火");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(engine().restsFor(false), 0);
    engine().advance(0);
    EXPECT_EQ(woken, 1);
    EXPECT_EQ(connection.take(), "火");
    // With the bytes read and taken, the loop may rest again; a socket that still counted as ready
    // would keep it spinning.
    EXPECT_GT(engine().restsFor(false), 1);
}

TEST_F(Io, TheWindowsSleepEndsWhenAWatchedSocketHasBytes) {
    Listener peer;
    TcpConnection connection;
    connection.open("127.0.0.1", peer.port);
    while (connection.poll() == TcpConnection::State::Connecting)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(connection.state(), TcpConnection::State::Open);
    {
        Waker waker;
        auto started = std::chrono::steady_clock::now();
        waker.sleep({connection.waiting()}, 100);
        // Slightly less than the 100 ms asked for, to leave room for rounding.
        EXPECT_GE(secondsSince(started), 0.09) << "nothing came: it slept its time";
        EXPECT_EQ(waker.wakes(), 0u);
        // The sleep blocks this thread, so the peer has to speak from another one.
        std::thread later([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            peer.say("到");
        });
        started = std::chrono::steady_clock::now();
        waker.sleep({connection.waiting()}, static_cast<int>(patience * 1000));
        later.join();
        EXPECT_LT(secondsSince(started), patience) << "the bytes ended the sleep, not its time";
        EXPECT_EQ(waker.wakes(), 1u);
    }
}

TEST_F(Io, AReplyWakesTheLoopWhenItsBytesComeAndNotBefore) {
    Listener peer;
    const auto http = makeNetworkHttp();
    std::optional<HttpResponse> answer;
    http->send({"127.0.0.1:" + std::to_string(peer.port) + "/game", "func=login"},
               {[&](const HttpResponse& given) { answer = given; }});
    Lifetime owner;
    // Separate from the engine's own watches, so that anyReady() speaks of this transfer alone.
    Watches watches;
    watches.watchAll(
        owner, [&] { return http->waiting(); },
        [&] {
            for (const auto& handler : http->poll()) handler();
        });
    // Until the request has gone out, the transfer is moved on at once, or as soon as its socket is ready;
    // then it waits for the reply, and the loop sleeps for as long as the transfer's own timers allow, many
    // frames.
    constexpr double framesOfPolling = 0.1;
    const auto started = std::chrono::steady_clock::now();
    // Pumps until the socket has nothing ready and the next timer is at least 0.1 seconds off. The
    // peer has not accepted yet, but the system takes in the connection and the request for it, so
    // the request can go out.
    while ((watches.anyReady() || http->restsFor() < framesOfPolling) && secondsSince(started) < patience) {
        for (const auto& handler : http->poll()) handler();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(http->restsFor(), framesOfPolling) << "it polls while nothing comes";
    EXPECT_FALSE(watches.anyReady());
    ASSERT_FALSE(answer);

    // On the loopback the bytes are there as soon as they are sent.
    peer.say("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n[1,2]");
    EXPECT_TRUE(watches.anyReady()) << "the reply's bytes wake the loop";
    while (!answer && secondsSince(started) < patience) {
        // Polls through the watch and not directly, so the answer arrives only if its bytes make
        // the watch ready.
        watches.runReady(engine().dispatcher);
        std::this_thread::yield();
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "[1,2]");
    EXPECT_FALSE(http->busy());
}

} // namespace
} // namespace ember
