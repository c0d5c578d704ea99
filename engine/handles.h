#pragma once
// Weak references to elements and components, for whatever may outlive what it points at: a
// flying star's target, a button's handler component, a condition a sequence waits on.
//
// Engine::Resolve gives the element or component back while it is in that engine's tree and no
// destroy of it is pending, and null from the moment a destroy is asked for: a closing dialog is
// already gone for handles, as it is for taps.
#include <memory>

namespace quorp {

class Component;
class Element;
class Engine;

template <class T>
class WeakHandle {
  public:
    WeakHandle() = default;

  private:
    friend class Component;
    friend class Element;
    friend class Engine;
    explicit WeakHandle(std::weak_ptr<T* const> target) : target_(std::move(target)) {}
    // The object while it exists, whether or not it is closing.
    T* Lock() const {
        const std::shared_ptr<T* const> target = target_.lock();
        return target ? *target : nullptr;
    }

    std::weak_ptr<T* const> target_;
};

using ElementHandle = WeakHandle<Element>;
using ComponentHandle = WeakHandle<Component>;

}  // namespace quorp
