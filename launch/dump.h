#pragma once
// The driver's `dump`: one line of JSON describing the app and everything the services recorded.
#include <string>

#include "launch/headless_session.h"

namespace quorp {

// Keys, in this order: frame, time, screens, data, message, labels, pictures, interactable, prefs,
// analytics, ads, notifications, sfx, music, vibrations, urls, log. Maps are sorted by name; where
// two visible elements share a name, the one drawn last (on top) wins.
std::string DumpJson(HeadlessSession& session);

}  // namespace quorp
