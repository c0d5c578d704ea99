/*
 * Describes the sample to the launcher: which components to register, which template to open
 * first, and how to dump its state as JSON from the live counter and tile.
 */
#include "tests/sample/sample_app.h"

#include "tests/sample/sample_components.h"

namespace quorp::sample {
namespace {

Json DumpSample(Engine& engine) {
    Element* board = engine.FindWithTag("Sample");
    SampleCounter* counter = board ? board->GetComponentInChildren<SampleCounter>() : nullptr;
    SampleTile* tile = board ? board->GetComponentInChildren<SampleTile>() : nullptr;
    // Without a counter or a tile on the board the dump is a JSON null instead of an object.
    if (counter == nullptr || tile == nullptr) return nullptr;
    return {{"taps", counter->taps()}, {"flipping", tile->flipping()}, {"faceUp", tile->faceUp()}};
}

}  // namespace

AppDefinition SampleApp() {
    AppDefinition app;
    app.registerComponents = RegisterSampleComponents;
    app.firstTemplate = "Sample";
    app.dumpData = DumpSample;
    return app;
}

}  // namespace quorp::sample
