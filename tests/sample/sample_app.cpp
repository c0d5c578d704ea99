#include "tests/sample/sample_app.h"

#include "core/json_writer.h"
#include "tests/sample/sample_components.h"

namespace quorp::sample {
namespace {

std::string DumpSample(Engine& engine) {
    Element* board = engine.FindWithTag("Sample");
    SampleCounter* counter = board ? board->GetComponentInChildren<SampleCounter>() : nullptr;
    SampleTile* tile = board ? board->GetComponentInChildren<SampleTile>() : nullptr;
    if (counter == nullptr || tile == nullptr) return "null";
    JsonWriter json;
    json.BeginObject()
        .Key("taps")
        .Int(counter->taps())
        .Key("flipping")
        .Bool(tile->flipping())
        .Key("faceUp")
        .Bool(tile->faceUp())
        .EndObject();
    return json.str();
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
