#pragma once

#include <memory>

#include "platform/services/Http.h"

namespace brisk {

/// HTTP through libcurl, which is only started by the first request.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    std::shared_ptr<const HttpReply> Get(std::string_view address) override;
    /// Moves every request on without waiting. Call it once a frame.
    void Poll();

private:
    struct Session;
    std::unique_ptr<Session> session;
};

}  // namespace brisk
