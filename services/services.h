#pragma once
// Every service a backend supplies, in one bundle the engine hands to components.
#include "services/ads.h"
#include "services/analytics.h"
#include "services/app.h"
#include "services/audio.h"
#include "services/notifications.h"
#include "services/storage.h"
#include "services/time_and_chance.h"

namespace quorp {

struct Services {
    AppService& app;
    Audio& audio;
    Preferences& preferences;
    DataFolder& dataFolder;
    PackagedFiles& packagedFiles;
    Resources& resources;
    Clock& clock;
    Chance& chance;
    AdClient& ads;
    NotificationScheduler& notifications;
    Analytics& analytics;
};

}  // namespace quorp
