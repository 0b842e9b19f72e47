/*
 * Checks the install ping, the HTTP client and the adverts without leaving this machine. A small
 * server and the client take turns on one thread: the server polls its socket and updates the
 * client in between, until there is input or the client has nothing left to do. Responses reach
 * the tests through callbacks during those updates.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "engine/system/Device.h"
#include "engine/system/Http.h"
#include "libs/Adverts.h"
#include "libs/InstallReports.h"

namespace qalam {
namespace {

using namespace std::chrono_literals;

/// Listens on a free port of this machine. It shares the client's thread, so a client that blocked would get nowhere.
class LoopbackServer {
public:
    LoopbackServer() {
        // Keeps a proxy set in the environment from taking the requests meant for this server.
        setenv("no_proxy", "127.0.0.1", true);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        // The address was bound with port 0, which lets the system choose. This reads back the
        // chosen port, which Url needs.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    }
    ~LoopbackServer() { close(listener); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)); }

    /// Answers one request, and returns it.
    std::string Answer(Http& http, const std::string& body) {
        if (!awaitInput(listener, http)) return "";
        const int connection = accept(listener, nullptr, nullptr);
        std::string request(1024, '\0');
        request.resize(awaitInput(connection, http) ? recv(connection, request.data(), request.size(), 0) : 0);
        // The response gives no length, so the client knows that the body is complete only when
        // the connection closes below.
        const std::string response = "HTTP/1.0 200 OK\r\n\r\n" + body;
        // Without the flag, a client that had already hung up would end the whole test program
        // with a signal.
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        close(connection);
        return request;
    }

private:
    static bool awaitInput(int socket, Http& http) {
        // Waits at most a millisecond at a time, so the client keeps moving. It gives up once the
        // client is idle, as no input can come after that.
        for (pollfd watched{socket, POLLIN}; http.IsBusy(); http.Update()) {
            if (poll(&watched, 1, 1) > 0) return true;
        }
        return false;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

void finish(Http& http) {
    for (; http.IsBusy(); usleep(1000)) http.Update();
}

TEST(InstallPing, CarriesTheDigestOfTheAdvertisingIdentifier) {
    LoopbackServer server;
    Http http;
    SendInstallPing({.installPingEndpoint = server.Url(), .storeIdentifier = "123456789"}, {Platform::ios, "abc"},
                    http);
    EXPECT_THAT(
        server.Answer(http, "thanks"),
        testing::StartsWith("GET /f0?isu=900150983CD24FB0D6963F7D28E17F72&md5=1&app_id=123456789 HTTP/1.1\r\n"));
    finish(http);
}

TEST(InstallPing, IsSentOnlyFromIosAndOnlyWithAnEndpoint) {
    Http http;
    SendInstallPing({}, {Platform::ios}, http);
    SendInstallPing({.installPingEndpoint = "http://127.0.0.1"}, {Platform::android}, http);
    SendInstallPing({.installPingEndpoint = "http://127.0.0.1"}, {Platform::simulator}, http);
    // Asked without any update in between, so even a request that had only been queued would show.
    EXPECT_FALSE(http.IsBusy());
}

TEST(Http, EveryRequestEndsOnceWithTheAnswerOrTheFailure) {
    LoopbackServer server;
    Http http;
    std::vector<HttpResponse> responses;
    const auto keep = [&](const HttpResponse& response) { responses.push_back(response); };

    http.Get(server.Url(), 10s, keep);
    server.Answer(http, "thanks");
    finish(http);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, 200);
    EXPECT_EQ(responses[0].text, "thanks");

    responses.clear();
    const std::string unanswered = server.Url();
    // The temporary server is closed at the end of this statement, so nobody listens on its port
    // any more. The other server does listen but never answers, so that request must run into its
    // 30 ms limit.
    const std::string refused = LoopbackServer().Url();
    for (const std::string& url : {unanswered, refused, std::string("file:///dev/null")}) http.Get(url, 30ms, keep);
    // Get itself must not call back, not even for a request that fails at once.
    EXPECT_TRUE(responses.empty());
    finish(http);
    EXPECT_THAT(responses, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Field(&HttpResponse::status, 0))));
}

TEST(Adverts, EveryScreenHearsOfADismissalOnceAndAfterwards) {
    Adverts adverts({}, Platform::ios);
    std::string heard;
    adverts.SetUp("game", [&] { heard += "first visit "; });
    // Replaces the first callback under the same name, which must then never be heard.
    adverts.SetUp("game", [&] { heard += "game "; });
    adverts.SetUp("stats", [&] { heard += "stats"; });
    adverts.ClearCache();
    adverts.Show();
    EXPECT_EQ(heard, "");
    adverts.Update();
    // A second update must not report the same dismissal again.
    adverts.Update();
    EXPECT_EQ(heard, "game stats");
    EXPECT_TRUE(adverts.IsCached());
}

}  // namespace
}  // namespace qalam
