#pragma once

#include <memory>
#include <string>

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FileNotifications.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/FileSettings.h"
#include "platform/desktop/LocalAds.h"
#include "platform/desktop/LocalStore.h"
#include "platform/desktop/SessionBusNotices.h"
#include "platform/services/Services.h"

namespace brisk {

/// Every service of one run on this machine. Destroying it writes nothing, just as a kill would not.
class LocalServices {
public:
    /// Throws `DataFolderError` when the folder cannot be used, or another copy of the game has it. `watch` sees every
    /// step of every write into the folder, from the first.
    LocalServices(const std::string& dataDirectory, Assets& assets, Clock& clock, Log& log,
                  Durability durability = Durability::powerCut, const StepWatch& watch = {});

    Services& Get() { return services; }
    /// Call it once a frame.
    void Poll();
    /// Reminders come due whether or not frames run: call it now and then while the game is hidden too.
    void Remind();
    /// From now on a reminder that comes due is shown on the desktop, with its icon from `icons`. Until this is called
    /// reminders are only kept, which is what a test wants of a run that is not its own.
    void ShowRemindersOnDesktop(SessionBusNotices::Icons icons);

    DataFolderLock lock;
    DiskFiles files;
    FilePreferences preferences;
    FileSettings settings;
    FileNotifications notifications;
    FileAnalytics analytics;
    DesktopDevice device;
    CurlHttp http;
    LocalStore store;
    LocalAds ads;
    std::unique_ptr<SessionBusNotices> desktopNotices;

private:
    Services services;
};

}  // namespace brisk
