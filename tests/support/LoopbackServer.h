/*
 * Listens on a free local port, publishes its address in url, and serves one client at a time on a
 * thread of its own. The text is sent as it is, so an answer must bring its own status line and
 * headers.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>

namespace brisk::fixtures {

/// Answers every request on the loopback interface, with the same text or with what `answer` gives at that moment.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer)
        : LoopbackServer(answer.empty() ? std::function<std::string()>() : [answer] { return answer; }) {}

    /// An empty `answer` makes a server that never answers.
    explicit LoopbackServer(std::function<std::string()> answer) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        // The port was left at 0, so the system chose one; this reads it back for the url.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/time";
        // Clients can still connect, since the socket listens, but nobody accepts them.
        if (!answer) return;
        thread = std::jthread([this, answer = std::move(answer)] {
            for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
                char request[1024];
                // Even here the loop's last clause closes the client.
                if (recv(client, request, sizeof request, 0) <= 0) continue;
                const std::string text = answer();
                send(client, text.data(), text.size(), MSG_NOSIGNAL);
            }
        });
    }
    ~LoopbackServer() {
        // Wakes the thread out of accept, so that the join on the next line can end. The socket is
        // closed only after that.
        shutdown(listener, SHUT_RDWR);
        thread = {};
        close(listener);
    }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread;
};

}  // namespace brisk::fixtures
