#pragma once
// Every service a backend supplies, in one bundle the engine hands to components.
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/notifications.h"
#include "platform/storage.h"
#include "platform/time_and_chance.h"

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
