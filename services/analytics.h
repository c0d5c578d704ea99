#pragma once
// The analytics event recorder: custom events by name, nothing read back.
#include <string>

namespace quorp {

class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void RecordEvent(const std::string& name) = 0;
};

}  // namespace quorp
