// The command-line programs' shared input, output and interrupt handling.
#include "cli/cli_common.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "cli/quoted_name.h"

// Turns arguments, layout files and output errors into exit statuses, so that a program can return
// what it gets from here. The parsing helpers answer with a ParseResult, which FinishParse maps to
// a status or to -1 for going on. LoadLayout and WriteOut print their own message and return 0 on
// success. Rules read with a picture are merged afterwards by ApplyPictureRules.
ParseResult BadUsage(const char *program, const std::string &message, const char *usage) {
    std::fprintf(stderr, "%s: %s\n%s", program, message.c_str(), usage);
    return PARSE_FAILED;
}

ParseResult OtherOption(const char *program, const char *arg, const char *usage) {
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) return PARSE_HELP;
    if (std::strcmp(arg, "--version") == 0) return PARSE_VERSION;
    return BadUsage(program, "unknown option " + QuotedName(arg), usage);
}

ParseResult TakeLayout(const char *program, const char *arg, const char *usage, const char *&layoutPath) {
    if (layoutPath != nullptr) return BadUsage(program, "more than one layout: " + QuotedName(arg), usage);
    layoutPath = arg;
    return PARSE_RUN;
}

int FinishParse(const char *program, ParseResult result, const char *usage, const char *help, const char *version) {
    switch (result) {
    case PARSE_FAILED: return EXIT_BAD_INPUT;
    case PARSE_HELP: return WriteOut(program, std::string(usage) + "\n" + help);
    case PARSE_VERSION: return WriteOut(program, std::string(program) + " (Trandel Solver) " + version + "\n");
    // Help and version end with 0 when written, so "carry on" needs a value that is no exit
    // status.
    default: return -1;
    }
}

int SwitchValue(const char *arg, const char *name, int &value, int &isSet) {
    const size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0) return 0;
    const char *rest = arg + length;
    // What follows the name decides: "--push" and "--push=yes" give 1, "--push=no" gives 0,
    // "--push=maybe" is a bad value, and "--pushy" is another option. In the last two cases value
    // and isSet stay untouched.
    if (*rest == '\0') value = 1;
    else if (std::strcmp(rest, "=yes") == 0) value = 1;
    else if (std::strcmp(rest, "=no") == 0) value = 0;
    else if (*rest == '=') return -1;
    else return 0;
    isSet = 1;
    return 1;
}

void InstallInterruptHandler(void (*handler)(int)) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
}

int LoadLayout(const char *program, const char *path, LayoutGrid &layout, PictureRules &rules,
               const std::atomic<int> *stop) {
    const bool fromStdin = std::strcmp(path, "-") == 0;
    const std::string name = fromStdin ? "<stdin>" : QuotedName(path);   // one line, always
    std::FILE *in = fromStdin ? stdin : std::fopen(path, "rb");
    if (in == nullptr) {
        if (stop != nullptr && stop->load()) return EXIT_INTERRUPTED;   // Ctrl-C during a blocked open (a FIFO)
        std::fprintf(stderr, "%s: cannot open %s: %s\n", program, name.c_str(), std::strerror(errno));
        return EXIT_BAD_INPUT;
    }
    LayoutError error;
    const int read = ReadLayoutPicture(in, layout, error, &rules, stop);
    // Saved at once, because fclose below may change errno before the message is printed.
    const int readErrno = errno;
    if (!fromStdin) std::fclose(in);
    switch (read) {
    case LAYOUT_READ: return 0;
    case LAYOUT_INTERRUPTED: return EXIT_INTERRUPTED;
    case LAYOUT_READ_FAILED:
        std::fprintf(stderr, "%s: cannot read %s: %s\n", program, name.c_str(), std::strerror(readErrno));
        return EXIT_BAD_INPUT;
    default:
        std::fprintf(stderr, "%s:%zu:%zu: %s\n", fromStdin ? "<stdin>" : ShownName(path).c_str(), error.line,
                     error.column, error.message.c_str());
        return EXIT_BAD_INPUT;
    }
}

void ApplyPictureRules(const PictureRules &picture, int continuousSet, int pushSet, RuleFlags &rules) {
    // Each rule is decided on its own: with --push given and a Rule line found, the picture still
    // sets continuousMovement.
    if (picture.found && !continuousSet) rules.continuousMovement = picture.rules.continuousMovement;
    if (picture.found && !pushSet) rules.pushOthers = picture.rules.pushOthers;
}

int WriteOut(const char *program, const std::string &text) {
    // Cleared so that an old error is not reported for this write; if a failure leaves errno at 0,
    // the message falls back to EIO.
    errno = 0;
    const size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    const int flushed = std::fflush(stdout);
    // fwrite may only fill the buffer, so a full disk can show up first at the flush; all three
    // checks are needed.
    if (written == text.size() && flushed == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program, std::strerror(errno != 0 ? errno : EIO));
    return EXIT_WRITE_ERROR;
}
