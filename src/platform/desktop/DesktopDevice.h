#pragma once

#include <functional>
#include <string>

#include "platform/services/Application.h"
#include "platform/services/Review.h"
#include "platform/services/Web.h"

namespace brisk {

class Log;

/// What a phone would do around the game, as far as a desktop can. Without its two hooks it only writes to the log.
class DesktopDevice final : public Application, public Web, public Review {
public:
    explicit DesktopDevice(Log& log) : log(log) {}

    void SendToBackground() override;
    void SetAutoRotation(AutoRotation) override {}
    int ProcessorCount() const override;
    int MemoryMegabytes() const override;

    void OpenPage(std::string_view address) override;

    std::shared_ptr<const ReviewStep> RequestReviewFlow() override;
    std::shared_ptr<const ReviewStep> LaunchReviewFlow() override;

    /// Set by whoever has the window.
    std::function<void()> minimiseWindow;
    /// Is only ever given an address that passes `IsWebAddress`. False when no page opened.
    std::function<bool(const std::string& address)> openBrowser;

private:
    Log& log;
    bool reviewRequested = false;
};

/// Hands the address to the user's browser as one argument, never as a command line.
bool OpenSystemBrowser(const std::string& address);

}  // namespace brisk
