// Resources built into the executable: the skin bitmap (103, and 104 at 2x) and the icon (102), as BMP bytes.
#pragma once

#include <cstddef>

struct EmbeddedResource {
    int id;
    const unsigned char *bytes;
    std::size_t size;
};

// The resource with that id, or null.
const EmbeddedResource *FindEmbeddedResource(int id);
