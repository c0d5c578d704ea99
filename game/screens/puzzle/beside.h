#pragma once
// The puzzle screen's components sit side by side on its root and reach one another there.
#include <string>
#include <string_view>

#include "engine/element.h"
#include "engine/packaging_error.h"

namespace quorp {

// The component of class C on the element of `self`; a layout without it is a packaging fault.
template <class C>
C& Beside(const Component& self, std::string_view wanted, std::string_view asking) {
    C* found = self.element().GetComponent<C>();
    if (found == nullptr) {
        throw PackagingError(self.element().templateName + ": no " + std::string(wanted) + " beside " +
                             std::string(asking));
    }
    return *found;
}

}  // namespace quorp
