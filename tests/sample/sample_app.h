#pragma once
// The sample as an app the launcher runs.
#include "platform/host/app_definition.h"

namespace quorp::sample {

// Starts on the template "Sample"; dump's "data" is {"taps":N,"flipping":B,"faceUp":B}.
AppDefinition SampleApp();

}  // namespace quorp::sample
