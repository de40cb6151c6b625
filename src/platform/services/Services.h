#pragma once

namespace brisk {

class Ads;
class Analytics;
class Application;
class Assets;
class Attribution;
class Clock;
class Files;
class GameAnalytics;
class Http;
class Log;
class Notifications;
class Preferences;
class Review;
class Settings;
class Store;
class Web;

/// Everything the game asks of the device. The services outlive the run that uses them.
struct Services {
    Log& log;
    Assets& assets;
    Clock& clock;
    Files& files;
    Preferences& preferences;
    Settings& settings;
    Web& web;
    Application& application;
    Notifications& notifications;
    Http& http;
    Analytics& analytics;
    GameAnalytics& gameAnalytics;
    Attribution& attribution;
    Review& review;
    Store& store;
    Ads& ads;
};

}  // namespace brisk
