#pragma once
// The driver's `dump`: one line of JSON describing the app and everything the services recorded.
#include <string>

#include "platform/headless/headless_session.h"

namespace quorp {

// Keys, in this order: frame, time, screens, data, message, labels, pictures, interactable, state,
// visible, scales, instances, prefs, analytics, ads, notifications, sfx, music, vibrations, urls,
// log. Floats are rounded to six decimals. Maps are sorted by name; where two visible elements
// share a name, the one drawn last (on top) wins.
//   state      class name -> {field: value} for each live class that declares state (its first
//              live component in tree order)
//   visible    names of the visible elements bound to a field of a live component, in tree order
//   scales     visible named elements whose local scale is not (1, 1) -> [x, y]
//   instances  template name -> number of live instances of it
std::string DumpJson(HeadlessSession& session);

}  // namespace quorp
