// Fuzz target: the layout picture reader of quib-solve. Any input either gives a layout the
// solver can take (consistent pieces, one big piece, at most 15 pieces) or an error that names a
// place in the input, and the reader never reads much further than it needs: the input is also
// fed as an endless repetition, with the stop flag set after a while, as Ctrl-C would.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/layout_reader.h"
#include "model/search_node.h"

namespace {

constexpr std::uint64_t STOP_AFTER = 1 << 15;   // bytes handed out before the stop flag is set
constexpr std::uint64_t SLACK = 1 << 16;        // what the reader may still take after the stop

struct Repeated {
    const std::uint8_t *data;
    std::size_t size;
    std::uint64_t given;
    std::atomic<int> *stop;
};

ssize_t ReadRepeated(void *cookie, char *buffer, size_t size) {
    auto &r = *static_cast<Repeated *>(cookie);
    if (r.given > STOP_AFTER + SLACK) std::abort();   // read on long after the stop
    size_t done = 0;
    while (done < size) {
        const size_t at = static_cast<size_t>(r.given % r.size);
        const size_t n = std::min(size - done, r.size - at);
        std::memcpy(buffer + done, r.data + at, n);
        done += n;
        r.given += n;
    }
    if (r.given >= STOP_AFTER) r.stop->store(1);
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
    } else if (result != LAYOUT_READ_FAILED && result != LAYOUT_INTERRUPTED) {
        std::abort();
    }
}

}  // namespace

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
    std::atomic<int> stop{0};
    Repeated repeated = {data, size, 0, &stop};
    cookie_io_functions_t io = {ReadRepeated, nullptr, nullptr, nullptr};
    in = fopencookie(&repeated, "rb", io);
    if (in == nullptr) return 0;
    static char streamBuffer[256];   // small reads: most inputs are judged within a few bytes
    std::setvbuf(in, streamBuffer, _IOFBF, sizeof streamBuffer);
    error = {0, 0, ""};
    result = ReadLayoutPicture(in, layout, error, &rules, &stop);
    std::fclose(in);
    if (result == LAYOUT_INTERRUPTED && !stop.load()) std::abort();
    CheckResult(result, layout, rules, error);
    return 0;
}
