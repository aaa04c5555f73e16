// Fuzz target: the layout picture reader of quib-solve. Any input either gives a layout the
// solver can take (consistent pieces, one big piece, at most 15 pieces) or an error that names a
// place in the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cli/layout_reader.h"
#include "model/search_node.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::FILE *in = fmemopen(const_cast<std::uint8_t *>(data), size, "rb");
    if (in == nullptr) return 0;   // fmemopen refuses an empty buffer
    LayoutGrid layout{};
    LayoutError error{0, 0, ""};
    int ok = ReadLayoutPicture(in, layout, error);
    std::fclose(in);
    if (ok) {
        PieceCounts counts = CountPieces(layout);
        if (counts.big != 1 || !LayoutFitsNode(layout)) std::abort();
    } else if (error.line < 1 || error.column < 0 || error.message.empty()) {
        std::abort();
    }
    return 0;
}
