// The update check and the web links against a local server: the version
// files, the failures (closed port, silence, error status), proxy and port,
// and what reaches the browser.
#include "app/program_constants.h"
#include "game/ports.h"
#include "game/screens/web_links.h"
#include "game/shell/shell_hooks.h"
#include "platform/platform.h"
#include "support/test_support.h"
#include "support/tiny_http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using testsupport::TinyHttpServer;

// Records the message keys and answers questions with `answer`.
class TRecordingScreens : public TScreensPort {
public:
    // Given to every question; 1 accepts and 0 declines.
    int answer = 1;
    // Questions and notices share one list, so a test sees their order as well.
    std::vector<std::string> keys;
    int Message(const std::string& key, const std::string&, const std::string&, int) override
    {
        keys.push_back(key);
        return answer;
    }
    void DoMessage(const std::string& key, const std::string&, const std::string&, int) override
    {
        keys.push_back(key);
    }
};

// The web code works through globals: addresses, port, proxy, the running flag and the browser
// launcher. SetUp points them at recorders and harmless values, and TearDown takes back what could
// reach into a finished test.
class WebLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        SetScreens(&screens_);
        // A copy, because the tests write through the reference that WebAddresses() returns.
        saved_ = WebAddresses();
        // Kept short so that the server that never answers is given up within the 4 seconds its
        // test allows.
        cNetTimeOut = 1;
        // With port 0 and no proxy the address is used as it stands, including the test server's
        // own port.
        cPort = 0;
        cProxy.clear();
        running = 1;
        OpWindow = 0;
        // Nothing reaches a real browser. The function holds a pointer to this fixture, so
        // TearDown must replace it before the fixture is destroyed.
        UrlLauncher() = [this](const std::string& url) {
            opened_.push_back(url);
            return true;
        };
    }
    void TearDown() override
    {
        SetScreens(nullptr);
        WebAddresses() = saved_;
        UrlLauncher() = [](const std::string&) { return false; };
        // The full screen test stores a hook here that refers to its local variables, which no
        // longer exist at this point.
        ShellHooks().setUpScreen.erase("optionscreen");
        running = 1;
        OpWindow = 0;
    }
    // A server answering every request with status and body.
    static std::unique_ptr<TinyHttpServer> Serving(int status, std::string body)
    {
        // Status and body are captured by value, since the server goes on answering after this
        // function has returned.
        return std::make_unique<TinyHttpServer>([status, body](TinyHttpServer& s, int socket, const std::string&) {
            s.Send(socket, TinyHttpServer::Answer(status, body));
        });
    }

    TRecordingScreens screens_;
    TWebAddresses saved_;
    std::vector<std::string> opened_;
};

TEST_F(WebLinksTest, VersionsCompareAsDottedWholeNumbers)
{
    struct Case {
        const char *a, *b;
        int result;
    };
    // Each part is a whole number, so 4.07 equals 4.7 and 4.10 is above 4.9. Surrounding white
    // space does not matter. Text that is no proper number counts as 0 as a whole: "4..1" equals
    // "0" and not 4.0.1.
    for (const Case& c : {Case{"4.08", "4.07", 1}, Case{"4.07", "4.7", 0}, Case{"4.10", "4.9", 1},
                          Case{"4.06", "4.07", -1}, Case{"abc", "4.07", -1}, Case{"", "0", 0}, Case{"5", "4.99", 1},
                          Case{" 4.08\n", "4.07", 1}, Case{"4..1", "0", 0}, Case{"4.1.2", "4.1", 1}})
        EXPECT_EQ(CompareVersions(c.a, c.b), c.result) << c.a << " / " << c.b;
}

TEST_F(WebLinksTest, TheUpdateCheckByVersionFile)
{
    struct Case {
        std::string file;
        int answer;
        std::vector<std::string> keys;
        bool downloads;
    };
    // Only a higher number than 4.07 raises the question. Accepting opens the download page and
    // ends the game; declining is followed by the notice that the version is fine. Unreadable or
    // empty files count as nothing newer.
    const std::vector<Case> cases = {
        {"4.08", 1, {"CMESSAGE_VERSIONUPDATE"}, true},
        {"4.08", 0, {"CMESSAGE_VERSIONUPDATE", "CMESSAGE_VERSIONOK"}, false},
        {"4.07", 1, {"CMESSAGE_VERSIONOK"}, false},
        {"4.7", 1, {"CMESSAGE_VERSIONOK"}, false},
        {"4.06", 1, {"CMESSAGE_VERSIONOK"}, false},
        {"abc", 1, {"CMESSAGE_VERSIONOK"}, false},
        {"", 1, {"CMESSAGE_VERSIONOK"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.file + "\" answered " + std::to_string(c.answer));
        auto server = Serving(200, c.file);
        WebAddresses().version = server->url("/version.dat");
        WebAddresses().download = server->url("/release/");
        screens_.keys.clear();
        screens_.answer = c.answer;
        opened_.clear();
        // An accepted update clears the flag, so it is set again for each row.
        running = 1;
        EXPECT_EQ(ButtonCheckForUpdate(), 0);
        EXPECT_EQ(screens_.keys, c.keys);
        EXPECT_EQ(opened_, c.downloads ? std::vector<std::string>{server->url("/release/")} : std::vector<std::string>{});
        EXPECT_EQ(running, c.downloads ? 0 : 1);
    }
}

TEST_F(WebLinksTest, RedirectsAreFollowedAndErrorStatusesFail)
{
    TinyHttpServer server([](TinyHttpServer& s, int socket, const std::string& line) {
        if (line.find("/moved") != std::string::npos)
            s.Send(socket, TinyHttpServer::Answer(302, "", "Location: /version.dat\r\n"));
        else if (line.find("/version.dat") != std::string::npos)
            s.Send(socket, TinyHttpServer::Answer(200, "9.99"));
        else
            s.Send(socket, TinyHttpServer::Answer(404, "<html>not here, but a page all the same</html>"));
    });
    WebAddresses().version = server.url("/moved");
    // Declined, so the redirect is judged by the messages alone: the question can only come from
    // the 9.99 behind it.
    screens_.answer = 0;
    EXPECT_EQ(ButtonCheckForUpdate(), 0);
    EXPECT_EQ(screens_.keys, (std::vector<std::string>{"CMESSAGE_VERSIONUPDATE", "CMESSAGE_VERSIONOK"}));

    screens_.keys.clear();
    WebAddresses().version = server.url("/missing.dat");
    // The answer has a body, but the status decides. 1 reports a check that failed, while 0 is
    // returned for any version that could be read.
    EXPECT_EQ(ButtonCheckForUpdate(), 1);
    EXPECT_EQ(screens_.keys, std::vector<std::string>{"CMESSAGE_INTERNETCONNECTION"});
    // A page that answers with an error opens nothing either.
    screens_.keys.clear();
    OpenWeb(server.url("/missing.html"));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(screens_.keys, std::vector<std::string>{"CMESSAGE_INTERNETCONNECTION"});
}

TEST_F(WebLinksTest, NoConnectionGivesTheConnectionMessage)
{
    int closedPort = 0;
    {
        // The server lives only for this block. Its port was free a moment ago and has no listener
        // afterwards, so connecting to it is refused.
        TinyHttpServer gone([](TinyHttpServer&, int, const std::string&) {});
        closedPort = gone.port();
    }
    // It takes the request and sends nothing for 5 seconds. Watching stopping() lets the server
    // shut down without waiting for the rest of that time.
    TinyHttpServer silent([](TinyHttpServer& s, int, const std::string&) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!s.stopping() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    for (const std::string& url :
         {"http://127.0.0.1:" + std::to_string(closedPort) + "/version.dat", silent.url("/version.dat")}) {
        SCOPED_TRACE(url);
        screens_.keys.clear();
        WebAddresses().version = url;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ButtonCheckForUpdate(), 1);
        // Less than the 5 seconds of silence, so the client's own time limit must have ended the
        // wait and not the server.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        EXPECT_EQ(screens_.keys, std::vector<std::string>{"CMESSAGE_INTERNETCONNECTION"});
        screens_.keys.clear();
        OpenWeb(url);
        EXPECT_EQ(screens_.keys, std::vector<std::string>{"CMESSAGE_INTERNETCONNECTION"});
    }
    EXPECT_TRUE(opened_.empty());
}

TEST_F(WebLinksTest, ProxyOrPort)
{
    auto server = Serving(200, "4.07");
    // A proxy of three characters is no proxy: the port is used.
    cProxy = "abc";
    // The address below names no port, so the request can reach the test server only through
    // cPort.
    cPort = server->port();
    WebAddresses().version = "http://127.0.0.1/version.dat";
    EXPECT_EQ(ButtonCheckForUpdate(), 0);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0], "GET /version.dat HTTP/1.1");
    // A proxy: the request goes to it with the whole address.
    cProxy = "127.0.0.1:" + std::to_string(server->port());
    // A port with nothing useful behind it: the check succeeds only if the proxy takes precedence
    // over cPort.
    cPort = 1;
    // Names under .invalid never resolve, so this address can be answered only by way of the
    // proxy.
    WebAddresses().version = "http://updates.torvalo.invalid/version.dat";
    EXPECT_EQ(ButtonCheckForUpdate(), 0);
    ASSERT_EQ(server->requests().size(), 2u);
    EXPECT_EQ(server->requests()[1], "GET http://updates.torvalo.invalid/version.dat HTTP/1.1");
    EXPECT_EQ(screens_.keys, (std::vector<std::string>{"CMESSAGE_VERSIONOK", "CMESSAGE_VERSIONOK"}));
}

TEST_F(WebLinksTest, OpenWebOpensOnlyWhatAnswered)
{
    TinyHttpServer server([](TinyHttpServer& s, int socket, const std::string& line) {
        if (line.find("/empty") != std::string::npos) {
            s.Send(socket, TinyHttpServer::Answer(200, ""));
        } else if (line.find("/big") != std::string::npos) {
            // 64 MiB, sent in pieces of 64 KiB. The loop stops at the first failed send, which is
            // how the server notices that the client has hung up.
            const std::size_t size = 64u << 20;
            if (!s.Send(socket, "HTTP/1.1 200 X\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n")) return;
            const std::string chunk(64 << 10, 'x');
            for (std::size_t sent = 0; sent < size && s.Send(socket, chunk); sent += chunk.size()) {
            }
        } else {
            s.Send(socket, TinyHttpServer::Answer(200, "<html>the site</html>"));
        }
    });
    OpenWeb(server.url("/site/"));
    EXPECT_EQ(opened_, std::vector<std::string>{server.url("/site/")});
    opened_.clear();
    // An empty page counts as neither a site nor a failed connection: nothing opens and no message
    // appears.
    OpenWeb(server.url("/empty"));
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(screens_.keys.empty());
    // A large download is not fetched whole: the server finds the
    // connection closed early.
    OpenWeb(server.url("/big"));
    EXPECT_EQ(opened_, std::vector<std::string>{server.url("/big")});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The server may notice the closed connection only after OpenWeb has returned, so the test
    // waits for it, up to 10 seconds.
    while (server.failedSends() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(server.failedSends(), 1);
    EXPECT_TRUE(screens_.keys.empty());
}

TEST_F(WebLinksTest, FromFullScreenTheGameTurnsToAWindowFirst)
{
    auto server = Serving(200, "<html>forum</html>");
    std::vector<std::string> order;
    // The hook notes the value of OpWindow at the moment it is called, which proves that the flag
    // was cleared before the options screen was set up, and not merely by the end.
    ShellHooks().setUpScreen["optionscreen"] = [&] { order.push_back("options, window " + std::to_string(OpWindow)); };
    UrlLauncher() = [&](const std::string& url) {
        order.push_back("open " + url);
        return true;
    };
    OpWindow = 1;
    OpenWeb(server->url("/forum"));
    EXPECT_EQ(OpWindow, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"options, window 0", "open " + server->url("/forum")}));
}

} // namespace
