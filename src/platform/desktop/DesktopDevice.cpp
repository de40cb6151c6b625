/*
 * Answers the game's device requests through SDL, the log and two optional hooks. Review steps are
 * done as soon as they are returned, but LaunchReviewFlow succeeds only after RequestReviewFlow
 * has been called; one request serves all later launches.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL2/SDL_cpuinfo.h>
#include <SDL2/SDL_misc.h>

#include "platform/services/Log.h"

namespace brisk {

void DesktopDevice::SendToBackground() {
    log.Info("Going to the background");
    if (minimiseWindow) minimiseWindow();
}

int DesktopDevice::ProcessorCount() const { return SDL_GetCPUCount(); }
int DesktopDevice::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

void DesktopDevice::OpenPage(std::string_view address) {
    const std::string page(address);
    if (!IsWebAddress(page)) return log.Warning("Not opening \"" + page + "\": it is no http or https address");
    log.Info("Opening " + page);
    // Without a hook nothing opens and no warning follows; the warning is for a hook that returned
    // false.
    if (openBrowser && !openBrowser(page)) log.Warning("No browser could open " + page);
}

std::shared_ptr<const ReviewStep> DesktopDevice::RequestReviewFlow() {
    reviewRequested = true;
    return std::make_shared<ReviewStep>(ReviewStep{.isDone = true, .succeeded = true});
}

std::shared_ptr<const ReviewStep> DesktopDevice::LaunchReviewFlow() {
    if (reviewRequested) log.Info("A phone would now show its store's review sheet");
    return std::make_shared<ReviewStep>(ReviewStep{.isDone = true, .succeeded = reviewRequested});
}

bool OpenSystemBrowser(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

}  // namespace brisk
