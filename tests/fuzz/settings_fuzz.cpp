// Fuzz target: the settings file reader and writer. Any file content is read without a crash into
// the bounded buffer, and a key that was written is read back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

char fuzzFile[] = "/tmp/quib-settings-fuzz-XXXXXX";   // made once, removed at exit

const char *FuzzFile() {
    static const bool made = [] {
        int fd = mkstemp(fuzzFile);
        if (fd >= 0) close(fd);
        std::atexit([] { std::remove(fuzzFile); });
        return fd >= 0;
    }();
    return made ? fuzzFile : nullptr;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const char *file = FuzzFile();
    if (file == nullptr) return 0;
    const std::string path = file;
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    static const char *const KEYS[] = {"Lang", "Rule1", "Rule2"};
    for (const char *key : KEYS) {
        char small[3];
        std::memset(small, 'x', sizeof small);
        int copied = ReadIniString(path.c_str(), "QUIB", key, "1", small, sizeof small);
        if (copied < 0 || copied > 2 || small[copied] != '\0') std::abort();
        char large[300];
        copied = ReadIniString(path.c_str(), "QUIB", key, "1", large, sizeof large);
        if (copied < 0 || copied >= static_cast<int>(sizeof large) || large[copied] != '\0') std::abort();
    }
    if (WriteIniString(path.c_str(), "QUIB", "Rule2", "7")) {
        char back[16];
        ReadIniString(path.c_str(), "QUIB", "Rule2", "", back, sizeof back);
        if (std::strcmp(back, "7") != 0) std::abort();
    }
    return 0;
}
