#include "platform/desktop/libraries_kept_loaded.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace quorp {

LibrariesKeptLoaded::~LibrariesKeptLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            // RTLD_NOLOAD loads nothing: it only marks a library already there. The handle is kept.
            if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0')
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace quorp
