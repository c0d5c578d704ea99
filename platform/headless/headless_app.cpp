/*
 * Keeps the latest requested frame rate and records each request in order.
 */
#include "platform/headless/headless_app.h"

namespace quorp {

void HeadlessApp::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
    frameRateRequests_.push_back(framesPerSecond);
}

}  // namespace quorp
