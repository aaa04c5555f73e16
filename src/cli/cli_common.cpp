// The command-line programs' shared input, output and interrupt handling.
#include "cli/cli_common.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "cli/quoted_name.h"

// Handles the parts of a command-line run that do not depend on the program: parsing shared
// options, reading the layout and writing the result. The parsing functions report bad usage
// themselves through BadUsage and return a ParseResult, which FinishParse turns into an exit
// status or -1 to go on. Rule options are recorded with the argument that set them, so
// ApplyPictureRules, which has to run after both the options and the layout are read, can fill in
// just the switches left open.
ParseResult BadUsage(const char *program, const std::string &message) {
    std::fprintf(stderr, "%s: %s (%s --help shows the usage)\n", program, message.c_str(), program);
    return PARSE_FAILED;
}

ParseResult Contradiction(const char *program, const std::string &later, const std::string &earlier) {
    return BadUsage(program, QuotedName(later) + " contradicts " + QuotedName(earlier));
}

ParseResult OtherOption(const char *program, const char *arg) {
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) return PARSE_HELP;
    if (std::strcmp(arg, "--version") == 0) return PARSE_VERSION;
    return BadUsage(program, "unknown option " + QuotedName(arg));
}

// A null layoutPath marks that no layout has been taken yet, so the caller must start with null.
// The pointer itself is kept, so arg has to outlive it, as the strings of argv do.
ParseResult TakeLayout(const char *program, const char *arg, const char *&layoutPath) {
    if (layoutPath != nullptr) return BadUsage(program, "more than one layout: " + QuotedName(arg));
    layoutPath = arg;
    return PARSE_RUN;
}

int FinishParse(const char *program, ParseResult result, const char *usage, const char *help, const char *version) {
    switch (result) {
    case PARSE_FAILED: return EXIT_BAD_INPUT;
    case PARSE_HELP: return WriteOut(program, std::string(usage) + "\n" + help);
    case PARSE_VERSION: return WriteOut(program, std::string(program) + " (Trandel Solver) " + version + "\n");
    // -1 cannot be confused with the statuses returned above, so the caller can test for it and
    // carry on.
    default: return -1;
    }
}

const char *RuleOptions::AnyGiven() const {
    // The search follows the order of the switch table, not the order on the command line.
    for (const char *option : given)
        if (option != nullptr) return option;
    return nullptr;
}

ParseResult RuleOption(const char *program, const char *arg, RuleOptions &options, int &matched) {
    matched = 0;
    if (std::strncmp(arg, "--", 2) != 0) return PARSE_RUN;
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) {
        const char *name = RULE_SWITCHES[s].name;
        const size_t length = std::strlen(name) + 2;   // with the dashes
        // The character after the name must end the argument or be "=", so that a longer option
        // with the same beginning is not taken. For the name "push" the length is 6: "--push=no"
        // has its "=" at 6 and its value from 7, while "--pushed" is passed over.
        if (std::strncmp(arg + 2, name, length - 2) != 0 || (arg[length] != '\0' && arg[length] != '=')) continue;
        matched = 1;
        const int value = arg[length] == '\0' ? 1 : RuleWordValue(arg + length + 1);
        if (value < 0) return BadUsage(program, "bad value in " + QuotedName(arg) + ": yes or no expected");
        // Both spellings are compared by value, so "--push" after "--push=yes" is accepted and
        // "--push=no" is refused, naming the earlier argument.
        if (options.given[s] != nullptr && RuleOn(options.rules, s) != value)
            return Contradiction(program, arg, options.given[s]);
        options.rules.*RULE_SWITCHES[s].flag = value;
        options.given[s] = arg;
        return PARSE_RUN;
    }
    return PARSE_RUN;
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
        // Checked before the message, so that an interrupt ends with its own status and is not
        // reported as a file that cannot be opened.
        if (stop != nullptr && stop->load()) return EXIT_INTERRUPTED;   // Ctrl-C during a blocked open (a FIFO)
        std::fprintf(stderr, "%s: cannot open %s: %s\n", program, name.c_str(), std::strerror(errno));
        return EXIT_BAD_INPUT;
    }
    LayoutError error;
    const LayoutSource source = isatty(fileno(in)) ? SOURCE_TERMINAL : SOURCE_STREAM;
    const int read = ReadLayoutPicture(in, layout, error, &rules, stop, source);
    // Saved at once, because fclose may change errno before the message is composed.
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

void ApplyPictureRules(const PictureRules &picture, RuleOptions &options) {
    if (!picture.found) return;
    // An option on the command line wins over the picture, whatever its value: a switch set to no
    // stays off even if the Rule line turns it on.
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s)
        if (options.given[s] == nullptr) options.rules.*RULE_SWITCHES[s].flag = RuleOn(picture.rules, s);
}

int WriteOut(const char *program, const std::string &text) {
    // Cleared so that an error left by an earlier call is not given as the reason here.
    errno = 0;
    const size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    // fwrite may only fill the buffer, so a full disk or a closed pipe can first show at the
    // flush. The stream's error flag is tested too, and EIO stands in when no errno was set.
    const int flushed = std::fflush(stdout);
    if (written == text.size() && flushed == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program, std::strerror(errno != 0 ? errno : EIO));
    return EXIT_WRITE_ERROR;
}
