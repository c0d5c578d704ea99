#pragma once
// The component classes a layout may name, each with what its Describe table offers.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/describe.h"

namespace quorp {

class ComponentRegistry {
  public:
    template <class C>
    void Register(std::string className) {
        auto componentClass = std::make_unique<ComponentClass>();
        componentClass->name = className;
        componentClass->type = typeid(C);
        componentClass->create = [] { return std::make_unique<C>(); };
        Describer<C> describer(*componentClass);
        C::Describe(describer);
        byType_.insert_or_assign(typeid(C), componentClass.get());
        classes_[std::move(className)] = std::move(componentClass);
    }
    const ComponentClass* Find(std::string_view className) const;
    // The registered class of a live component, or null.
    const ComponentClass* ClassOf(const Component& component) const;

  private:
    std::map<std::string, std::unique_ptr<ComponentClass>, std::less<>> classes_;
    std::map<std::type_index, const ComponentClass*> byType_;
};

}  // namespace quorp
