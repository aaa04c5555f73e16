// Fuzz target: the layout picture reader of quib-solve. Any input either gives a layout the
// solver can take (consistent pieces, one big piece, at most 15 pieces) or an error that names a
// place in the input (in one line of text with no control character), and the reader never reads
// more than its bound: the input is also fed as an endless repetition, which the reader must judge
// by itself, without a stop flag.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/layout_reader.h"
#include "model/search_node.h"

namespace {

constexpr std::size_t STREAM_BUFFER = 256;   // small reads: most inputs are judged within a few bytes

struct Repeated {
    const std::uint8_t *data;
    std::size_t size;
    std::uint64_t given;
};

ssize_t ReadRepeated(void *cookie, char *buffer, size_t size) {
    auto &r = *static_cast<Repeated *>(cookie);
    if (r.given > MAX_LAYOUT_READ + STREAM_BUFFER) std::abort();   // read beyond the reader's bound
    size_t done = 0;
    while (done < size) {
        const size_t at = static_cast<size_t>(r.given % r.size);
        const size_t n = std::min(size - done, r.size - at);
        std::memcpy(buffer + done, r.data + at, n);
        done += n;
        r.given += n;
    }
    return static_cast<ssize_t>(size);
}

void CheckResult(int result, const LayoutGrid &layout, const PictureRules &rules, const LayoutError &error) {
    if (result == LAYOUT_READ) {
        PieceCounts counts = CountPieces(layout);
        if (counts.big != 1 || !LayoutFitsNode(layout)) std::abort();
        if (rules.found != 0 && rules.found != 1) std::abort();
    } else if (result == LAYOUT_BAD) {
        if (error.line < 1 || error.column < 1 || error.column > MAX_LINE_CHARS + 1 || error.message.empty())
            std::abort();
        for (const char ch : error.message)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) std::abort();
    } else if (result != LAYOUT_READ_FAILED && result != LAYOUT_INTERRUPTED) {
        std::abort();
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;   // fmemopen refuses an empty buffer
    // Once as it is.
    std::FILE *in = fmemopen(const_cast<std::uint8_t *>(data), size, "rb");
    if (in == nullptr) return 0;
    LayoutGrid layout{};
    LayoutError error{0, 0, ""};
    PictureRules rules{0, {0, 0}};
    int result = ReadLayoutPicture(in, layout, error, (data[0] & 1) ? &rules : nullptr);
    std::fclose(in);
    if (result == LAYOUT_READ_FAILED || result == LAYOUT_INTERRUPTED) std::abort();
    CheckResult(result, layout, rules, error);

    // Then repeated without end.
    Repeated repeated = {data, size, 0};
    cookie_io_functions_t io = {ReadRepeated, nullptr, nullptr, nullptr};
    in = fopencookie(&repeated, "rb", io);
    if (in == nullptr) return 0;
    static char streamBuffer[STREAM_BUFFER];
    std::setvbuf(in, streamBuffer, _IOFBF, sizeof streamBuffer);
    error = {0, 0, ""};
    result = ReadLayoutPicture(in, layout, error, &rules);
    std::fclose(in);
    if (result != LAYOUT_READ && result != LAYOUT_BAD) std::abort();
    CheckResult(result, layout, rules, error);
    return 0;
}
