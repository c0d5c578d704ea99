// Instantiating a screen of 200 elements: a keyboard of 199 keys, each with an image, a label and
// a button, bound as one list to the component on the root. The layout is loaded once; every
// iteration instantiates it, destroys it and runs the frame that removes it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/template.h"
#include "tests/engine/fake_services.h"

namespace quorp {
namespace {

constexpr int kKeys = 199;

struct Keys : Component {
    std::vector<Element*> Key;
    int pressed = -1;
    void Press(int key) { pressed = key; }
    static void Describe(Describer<Keys>& d) {
        d.Field("Key", &Keys::Key);
        d.Handler("Press", &Keys::Press);
    }
};

std::string KeyboardLayout() {
    std::string xml = "<template name=\"Keyboard\">\n<element name=\"Keyboard\" size=\"1080 1920\">\n";
    xml += "<component class=\"Keys\"/>\n";
    for (int i = 0; i < kKeys; ++i) {
        std::string index = std::to_string(i);
        xml += "<element name=\"Key[" + index + "]\" position=\"" + std::to_string(i % 10 * 100 - 450) + " " +
               std::to_string(i / 10 * 90 - 900) + "\" size=\"90 80\">";
        xml += "<image picture=\"streamingAssetsPath/Letters/lettrea\" color=\"#ffffff\"/>";
        xml += "<text size=\"40\">" + index + "</text>";
        xml += "<button handler=\"Press\" argument=\"" + index + "\"/></element>\n";
    }
    return xml + "</element>\n</template>\n";
}

void BM_InstantiateAndDestroy200Elements(benchmark::State& state) {
    ComponentRegistry registry;
    registry.Register<Keys>("Keys");
    TemplateLibrary templates(std::filesystem::temp_directory_path(), registry);
    Result<const Template*> layout = templates.LoadFromText(KeyboardLayout(), "Keyboard.xml");
    if (!layout) {
        state.SkipWithError(layout.error().message.c_str());
        return;
    }
    engine_test::FakeServices fakes;
    Engine engine(fakes.bundle, templates);
    for (auto _ : state) {
        Element& screen = engine.Instantiate(**layout);
        benchmark::DoNotOptimize(screen.GetComponent<Keys>()->Key.data());
        engine.Destroy(screen);
        engine.RunFrame(1.0 / 60);
    }
    state.counters["elements"] = static_cast<double>((**layout).elements().size());
}
BENCHMARK(BM_InstantiateAndDestroy200Elements)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorp

BENCHMARK_MAIN();
