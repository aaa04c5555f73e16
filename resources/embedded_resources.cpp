// The table of resources built into the executable.
#include "resources/embedded_resources.h"

#include "resources/embedded_data.h"
#include "resources/skin_layout.h"

const EmbeddedResource *FindEmbeddedResource(int id) {
    // Built on first use: the sizes are constants of another unit, initialised at start-up.
    static const EmbeddedResource resources[] = {
        {SKIN_RESOURCE_ID, SKIN_BMP_BYTES, SKIN_BMP_SIZE},            // 103: the built-in skin
        {SKIN_2X_RESOURCE_ID, SKIN_2X_BMP_BYTES, SKIN_2X_BMP_SIZE},   // 104: the same at 2x
        {ICON_RESOURCE_ID, ICON_BMP_BYTES, ICON_BMP_SIZE},            // 102: the window icon
    };
    for (const EmbeddedResource &resource : resources)
        if (resource.id == id) return &resource;
    return nullptr;
}
