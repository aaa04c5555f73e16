// Placeholder until the generated resources exist.
#include "resources/embedded_resources.h"

const EmbeddedResource *FindEmbeddedResource(int) { return nullptr; }
