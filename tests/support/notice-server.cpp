// A notification service for the window tests. It joins the session bus that the environment names, says "ready",
// and then writes a line for each reminder that it is asked to show or to close, until it is stopped.

#include <cstdio>
#include <cstdlib>

#include "support/SessionBus.h"

int main() {
    using brisk::fixtures::NoticeServer;
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address) return 1;
    NoticeServer server(address);
    std::printf("ready\n");
    std::fflush(stdout);
    for (std::size_t shown = 0, closed = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        const std::vector<NoticeServer::Notice> notices = server.Shown();
        for (; shown < notices.size(); ++shown) {
            const NoticeServer::Notice& notice = notices[shown];
            std::printf("shown %u %s: %s: %s, %dx%d, %zu bytes\n", notice.id, notice.app.c_str(),
                        notice.summary.c_str(), notice.body.c_str(), notice.width, notice.height, notice.image.size());
        }
        const std::vector<std::uint32_t> ids = server.Closed();
        for (; closed < ids.size(); ++closed) std::printf("closed %u\n", ids[closed]);
        std::fflush(stdout);
    }
}
