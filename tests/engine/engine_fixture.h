#pragma once
// An engine on the fake services, run on the fixed 1/60 s clock, with helpers to build trees.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/component_registry.h"
#include "engine/element.h"
#include "engine/engine.h"
#include "engine/template.h"
#include "tests/engine/fake_services.h"

namespace quorp::engine_test {

class EngineTest : public ::testing::Test {
  protected:
    FakeServices services;
    EmptyFolder folder;
    ComponentRegistry registry;
    TemplateLibrary templates{folder.path(), registry};
    Engine engine{services.bundle, templates};

    // An element under `parent` (the canvas by default), placed at `position`.
    Element& Add(std::string name, Element* parent = nullptr, Vec2 position = {}, Vec2 size = {100, 100}) {
        auto element = std::make_unique<Element>(std::move(name));
        element->localPosition = position;
        element->size = size;
        return (parent ? *parent : engine.root()).AddChild(std::move(element));
    }
    // A component of class C on `element`, awakened as Instantiate would.
    template <class C>
    C& Attach(Element& element) {
        auto& component = static_cast<C&>(element.AddComponent(std::make_unique<C>()));
        component.Awake();
        return component;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
    }
};

}  // namespace quorp::engine_test
