#pragma once
// Analytics of the headless backend: event names kept in order.
#include <string>
#include <vector>

#include "services/analytics.h"

namespace quorp {

class RecordingAnalytics : public Analytics {
  public:
    void RecordEvent(const std::string& name) override { events_.push_back(name); }
    const std::vector<std::string>& events() const { return events_; }

  private:
    std::vector<std::string> events_;
};

}  // namespace quorp
