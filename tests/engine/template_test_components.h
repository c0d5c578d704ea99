#pragma once
// Component classes for the template tests, one binding kind each, and a journal of what they saw.
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/component_registry.h"
#include "engine/describe.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/template.h"

namespace quorp::template_test {

// What the components did, in order ("Awake Root", "Press 3", ...).
inline std::vector<std::string> journal;

struct Counter : Component {
    static void Describe(Describer<Counter>&) {}
};

struct Pointer : Component {
    Element* Title = nullptr;
    static void Describe(Describer<Pointer>& d) { d.Field("Title", &Pointer::Title); }
};

struct KeyRow : Component {
    std::vector<Element*> Keys;
    static void Describe(Describer<KeyRow>& d) { d.Field("Keys", &KeyRow::Keys); }
};

struct Pair : Component {
    std::array<Element*, 2> Side{};
    static void Describe(Describer<Pair>& d) { d.Field("Side", &Pair::Side); }
};

struct Linked : Component {
    Counter* Count = nullptr;
    std::vector<Counter*> Counters;
    static void Describe(Describer<Linked>& d) {
        d.Field("Count", &Linked::Count);
        d.Field("Counters", &Linked::Counters);
    }
};

struct Dialog : Component {
    const Template* info = nullptr;
    static void Describe(Describer<Dialog>& d) { d.Field("info", &Dialog::info); }
};

struct Sounds : Component {
    AudioClip Hit;
    std::vector<AudioClip> Music;
    static void Describe(Describer<Sounds>& d) {
        d.Field("Hit", &Sounds::Hit);
        d.Field("Music", &Sounds::Music);
    }
};

struct Tuned : Component {
    float Speed = 1;
    int Level = 0;
    bool Loud = false;
    std::string Label = "none";
    static void Describe(Describer<Tuned>& d) {
        d.Value("Speed", &Tuned::Speed);
        d.Value("Level", &Tuned::Level);
        d.Value("Loud", &Tuned::Loud);
        d.Value("Label", &Tuned::Label);
    }
};

// Button handlers of every argument kind.
struct Keyboard : Component {
    void Press(int key) { journal.push_back("Press " + std::to_string(key)); }
    void Close() { journal.push_back("Close"); }
    void Say(const std::string& text) { journal.push_back("Say " + text); }
    static void Describe(Describer<Keyboard>& d) {
        d.Handler("Press", &Keyboard::Press);
        d.Handler("Close", &Keyboard::Close);
        d.Handler("Say", &Keyboard::Say);
    }
};

// Writes its life to the journal, with whether its field was bound by the time of Awake.
struct Recorder : Component {
    Element* Title = nullptr;
    void Awake() override { journal.push_back("Awake " + element().name + (Title ? " bound" : " unbound")); }
    void Start() override { journal.push_back("Start " + element().name); }
    static void Describe(Describer<Recorder>& d) { d.Field("Title", &Recorder::Title); }
};

// Removes its screen as soon as it wakes, like a second copy of a single-instance component.
struct Dropper : Component {
    void Awake() override;
    static void Describe(Describer<Dropper>&) {}
};

inline void RegisterTestComponents(ComponentRegistry& registry) {
    registry.Register<Counter>("Counter");
    registry.Register<Pointer>("Pointer");
    registry.Register<KeyRow>("KeyRow");
    registry.Register<Pair>("Pair");
    registry.Register<Linked>("Linked");
    registry.Register<Dialog>("Dialog");
    registry.Register<Sounds>("Sounds");
    registry.Register<Tuned>("Tuned");
    registry.Register<Keyboard>("Keyboard");
    registry.Register<Recorder>("Recorder");
    registry.Register<Dropper>("Dropper");
}

inline void Dropper::Awake() {
    journal.push_back("Awake " + element().name + " drops its screen");
    engine().Destroy(element().screen());
}

}  // namespace quorp::template_test
