#include "platform/desktop/alsa_messages.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace quorp {

namespace {

// ALSA's own types (alsa/error.h), reached through dlsym: SDL loads the library itself, and the
// game links no sound library.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetErrorHandler = int (*)(AlsaErrorHandler);
using ErrorText = const char* (*)(int);

std::atomic<int> openings{0};
ErrorText errorText = nullptr;

// What ALSA's default handler prints, but nothing while a device opens.
void PrintUnlessOpening(const char* file, int line, const char* function, int error, const char* format,
                        ...) {
    if (openings.load() > 0) return;
    std::fprintf(stderr, "ALSA lib %s:%i:(%s) ", file, line, function);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    if (error != 0 && errorText != nullptr) std::fprintf(stderr, ": %s", errorText(error));
    std::fputc('\n', stderr);
}

void InstallHandler() {
    // Kept loaded for the whole run: SDL unloads the library when its audio closes, and a library
    // loaded again would print with its default handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
    if (alsa == nullptr) return;  // no ALSA, no lines of it
    auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    errorText = reinterpret_cast<ErrorText>(dlsym(alsa, "snd_strerror"));
    if (setHandler != nullptr) setHandler(&PrintUnlessOpening);
}

}  // namespace

AlsaOpeningQuiet::AlsaOpeningQuiet() {
    static std::once_flag installed;
    std::call_once(installed, InstallHandler);
    ++openings;
}

AlsaOpeningQuiet::~AlsaOpeningQuiet() {
    --openings;
}

}  // namespace quorp
