/*
 * Runs GET requests side by side on one libcurl multi handle. Get starts a request and returns a
 * reply that is filled in later, as Poll moves the transfers on and Finish marks them done. The
 * session shares ownership of each running reply, so libcurl can still write into one that the
 * caller has dropped.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <map>

#include "platform/services/Web.h"

namespace brisk {
namespace {

constexpr long timeoutMilliseconds = 2000;
constexpr std::size_t mostReplyBytes = 1 << 20;

// libcurl passes 1 as the item size, so `count` is the number of bytes.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* reply) {
    std::string& text = static_cast<HttpReply*>(reply)->text;
    if (text.size() + count > mostReplyBytes) return 0;  // fails the request
    text.append(bytes, count);
    return count;
}

}  // namespace

struct CurlHttp::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    // Requests still running are finished as aborted, so whoever holds their replies sees them
    // done, and no handle is left in the multi handle when it is cleaned up.
    ~Session() {
        while (!running.empty()) Finish(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Finish(CURL* request, CURLcode result) {
        const std::shared_ptr<HttpReply> reply = running.extract(request).mapped();
        // A failed request also loses the text received so far.
        if (result != CURLE_OK) *reply = {.error = curl_easy_strerror(result), .text = ""};
        reply->isDone = true;
        curl_multi_remove_handle(multi, request);
        curl_easy_cleanup(request);
    }

    CURLM* multi;
    std::map<CURL*, std::shared_ptr<HttpReply>> running;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

std::shared_ptr<const HttpReply> CurlHttp::Get(std::string_view address) {
    const auto failed = [](const char* why) { return std::make_shared<HttpReply>(HttpReply{true, why, ""}); };
    if (!IsWebAddress(address)) return failed("Not an http or https address");
    if (!session) session = std::make_unique<Session>();
    CURL* request = curl_easy_init();
    if (!request) return failed("The request could not be made");

    // Entered before the handle is added, because Finish looks the reply up here even when adding
    // fails.
    const auto reply = session->running[request] = std::make_shared<HttpReply>();
    // libcurl copies the string, so a temporary will do.
    curl_easy_setopt(request, CURLOPT_URL, std::string(address).c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // or a name look-up that timed out would hold up the frame
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, reply.get());
    if (curl_multi_add_handle(session->multi, request) != CURLM_OK) session->Finish(request, CURLE_FAILED_INIT);
    return reply;
}

void CurlHttp::Poll() {
    if (!session || session->running.empty()) return;
    int unused = 0;
    curl_multi_perform(session->multi, &unused);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &unused)) {
        // Finish frees the handle and ends the message's life, so both values are passed on first.
        if (message->msg == CURLMSG_DONE) session->Finish(message->easy_handle, message->data.result);
    }
}

}  // namespace brisk
