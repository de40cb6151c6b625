/*
 * Builds the services of one run and gathers references to them in a single `Services`. Some
 * objects fill several places in it: `analytics` takes the three statistics services, and `device`
 * takes the web, the application and the review. After that, `Poll` and `Remind` carry the regular
 * work.
 */
#include "platform/desktop/LocalServices.h"

namespace brisk {

// Members are built in the order the header declares them. The lock comes before anything that
// opens the folder, `files` before those that read through it in their constructors, and
// `services` last, when all it refers to exists.
LocalServices::LocalServices(const std::string& dataDirectory, Assets& assets, Clock& clock, Log& log,
                             Durability durability, const StepWatch& watch)
    : lock(dataDirectory),
      files(dataDirectory, durability, watch),
      preferences(files, log),
      settings(assets, files, log),
      notifications(files, clock, log),
      analytics(files, clock, log),
      device(log),
      store(files, settings, log),
      ads(settings),
      services{
          .log = log,
          .assets = assets,
          .clock = clock,
          .files = files,
          .preferences = preferences,
          .settings = settings,
          .web = device,
          .application = device,
          .notifications = notifications,
          .http = http,
          .analytics = analytics,
          .gameAnalytics = analytics,
          .attribution = analytics,
          .review = device,
          .store = store,
          .ads = ads,
      } {}

// The store and the ads are not polled here, since their `Poll` needs a listener to deliver to.
void LocalServices::Poll() {
    http.Poll();
    Remind();
}

void LocalServices::Remind() {
    notifications.ShowDue();
    if (desktopNotices) desktopNotices->Poll();
}

void LocalServices::ShowRemindersOnDesktop(SessionBusNotices::Icons icons) {
    // The notifications hold a bare pointer, so it is cleared before the assignment below destroys
    // an earlier display.
    notifications.ShowOn(nullptr);
    desktopNotices = std::make_unique<SessionBusNotices>(services.log, std::move(icons));
    notifications.ShowOn(desktopNotices.get());
}

}  // namespace brisk
