// One settings write, as the window makes it at close: ini_write_probe FILE VALUE writes Lang=VALUE
// of [QUIB] into FILE. Status 0 on success. For the test of a write killed at its rename.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

int main(int argc, char **argv) {
    if (argc != 3) return 2;
    const IniEntry entry = {"Lang", argv[2]};
    const int error = WriteIniStrings(argv[1], "QUIB", &entry, 1);
    if (error != 0) std::fprintf(stderr, "ini_write_probe: %s\n", std::strerror(error));
    return error == 0 ? 0 : 1;
}
