// What quib-solve and quib-analyse share: their exit statuses for errors, the yes/no switches,
// the layout file or standard input read through the layout reader, the interrupt handler and
// the checked write to standard output.
#pragma once

#include <atomic>
#include <string>

#include "model/board.h"
#include "model/rules.h"
#include "report/layout_reader.h"

constexpr int EXIT_BAD_INPUT = 2;       // bad usage or a bad layout
constexpr int EXIT_WRITE_ERROR = 4;     // the output could not be written
constexpr int EXIT_INTERRUPTED = 130;   // Ctrl-C

// How reading the command line ended.
enum ParseResult { PARSE_FAILED, PARSE_RUN, PARSE_HELP, PARSE_VERSION };

// Prints the one line "PROGRAM: message (PROGRAM --help shows the usage)" on stderr; PARSE_FAILED.
ParseResult BadUsage(const char *program, const std::string &message);
// Bad usage: "'later' contradicts 'earlier'", two options that cannot both hold.
ParseResult Contradiction(const char *program, const std::string &later, const std::string &earlier);

// An option neither program knows of its own: PARSE_HELP for --help or -h, PARSE_VERSION for
// --version, else bad usage.
ParseResult OtherOption(const char *program, const char *arg);
// An argument that is no option: the layout, which may be given once. PARSE_RUN, or bad usage.
ParseResult TakeLayout(const char *program, const char *arg, const char *&layoutPath);

// The exit status of a command line that ends the program at once (bad usage; --help prints the
// usage and help text, --version "PROGRAM (Trandel Solver) VERSION"), or -1 for PARSE_RUN.
int FinishParse(const char *program, ParseResult result, const char *usage, const char *help, const char *version);

// The rule switches as the options set them, each by its name in the rule table: "--NAME"
// (yes), "--NAME=yes" or "--NAME=no", the value in any case, blanks around it allowed.
struct RuleOptions {
    RuleFlags rules = DEFAULT_RULES;
    const char *given[RULE_SWITCH_COUNT] = {};   // the option that set each switch; null: none did
    const char *AnyGiven() const;                // the first option given, or null
};

// Takes arg when it is a rule option (matched 1; 0 when it is another argument). The same switch
// given again with the same value is allowed; with the other value it is refused, as a bad value
// is: PARSE_FAILED after the message. Else PARSE_RUN.
ParseResult RuleOption(const char *program, const char *arg, RuleOptions &options, int &matched);

// Calls handler on SIGINT, without SA_RESTART, so that a blocked open or read of the layout ends.
void InstallInterruptHandler(void (*handler)(int));

// Reads the layout of `path` ("-": standard input) with its Rule line into layout and rules,
// polling stop. 0 on success, else the exit status after a message on stderr, which names the
// program, or the file with line and column for a bad picture.
// From a terminal, a blank line after the picture ends it.
int LoadLayout(const char *program, const char *path, LayoutGrid &layout, PictureRules &rules,
               const std::atomic<int> *stop);

// The rules of a picture's Rule line, where no option set them.
void ApplyPictureRules(const PictureRules &picture, RuleOptions &options);

// Writes text to standard output and flushes it: 0, or EXIT_WRITE_ERROR after a message.
int WriteOut(const char *program, const std::string &text);
