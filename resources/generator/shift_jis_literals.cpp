// Copies a C++ source whose string literals hold UTF-8 text, with every non-ASCII character in
// a literal turned into its Shift-JIS bytes (code page 932, the encoding the window hands its
// texts to the platform in), so that the texts can be written legibly once and still be bytes.
// Comments and everything outside literals are copied as they are; a "#line" keeps the
// compiler's messages pointing at the source. Prefixed literals (u8"", L"", R"(...)") stay as
// written. A character that Shift-JIS lacks, or bytes that are not UTF-8, stop the build with
// the source's line and column.
// Usage: quib-shift-jis-literals <source.cpp> <output.cpp>
#include <iconv.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr const char *TARGET_ENCODING = "CP932";
constexpr int OCTAL_DIGITS = 3;   // an octal escape stops after three digits, whatever follows

// Length of the UTF-8 sequence that starts with `lead`, 0 if `lead` cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The Shift-JIS bytes of one UTF-8 character; false if iconv cannot convert it.
bool ToShiftJis(iconv_t converter, const std::string &character, std::string &bytes) {
    char in[8] = {}, out[8] = {};
    character.copy(in, character.size());
    char *inAt = in, *outAt = out;
    std::size_t inLeft = character.size(), outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return false;
    bytes.assign(out, static_cast<std::size_t>(outAt - out));
    return true;
}

std::string OctalEscapes(const std::string &bytes) {
    std::string escapes;
    for (unsigned char byte : bytes) {
        char escape[OCTAL_DIGITS + 2];
        std::snprintf(escape, sizeof escape, "\\%03o", byte);
        escapes += escape;
    }
    return escapes;
}

struct Converter {
    const std::string &source;
    const char *name;
    iconv_t iconv;
    std::string out;
    std::size_t at = 0;
    int line = 1;
    std::size_t lineStart = 0;
    bool failed = false;

    void Fail(std::size_t where, const char *what) {
        std::fprintf(stderr, "%s:%d:%d: %s\n", name, line, static_cast<int>(where - lineStart) + 1, what);
        failed = true;
    }

    void Copy(std::size_t count) {
        for (std::size_t i = 0; i < count && at < source.size(); ++i, ++at) {
            out += source[at];
            if (source[at] == '\n') {
                ++line;
                lineStart = at + 1;
            }
        }
    }

    bool StartsWith(const char *text) const {
        return source.compare(at, std::char_traits<char>::length(text), text) == 0;
    }

    void CopyLineComment() {
        while (at < source.size() && source[at] != '\n') Copy(1);
    }

    void CopyBlockComment() {
        Copy(2);
        while (at < source.size() && !StartsWith("*/")) Copy(1);
        Copy(2);
    }

    // A literal from its opening quote to its closing one, converting what is not ASCII.
    void ConvertLiteral(char quote) {
        Copy(1);
        while (at < source.size() && source[at] != quote && source[at] != '\n') {
            const unsigned char byte = static_cast<unsigned char>(source[at]);
            if (byte == '\\') {
                Copy(2);
            } else if (byte < 0x80) {
                Copy(1);
            } else {
                const int length = SequenceLength(byte);
                std::string character = source.substr(at, static_cast<std::size_t>(length));
                bool wellFormed = length > 0 && character.size() == static_cast<std::size_t>(length);
                for (int i = 1; wellFormed && i < length; ++i)
                    wellFormed = (static_cast<unsigned char>(character[static_cast<std::size_t>(i)]) & 0xC0) == 0x80;
                std::string bytes;
                if (!wellFormed) {
                    Fail(at, "bytes that are not UTF-8 in a literal");
                    Copy(1);
                } else if (!ToShiftJis(iconv, character, bytes)) {
                    Fail(at, ("\"" + character + "\" has no Shift-JIS code").c_str());
                    at += static_cast<std::size_t>(length);
                } else {
                    out += OctalEscapes(bytes);
                    at += static_cast<std::size_t>(length);
                }
            }
        }
        Copy(1);
    }

    // Whether the quote at `at` ends a prefix or an identifier (u8"", L'', R"()"): left alone.
    bool Prefixed() const {
        if (at == 0) return false;
        const unsigned char before = static_cast<unsigned char>(source[at - 1]);
        return std::isalnum(before) || before == '_';
    }

    void CopyPrefixedLiteral(char quote) {
        if (quote == '"' && source[at - 1] == 'R') {   // raw: up to )delimiter"
            const std::size_t open = source.find('(', at);
            if (open == std::string::npos) return Copy(source.size() - at);
            const std::string end = ")" + source.substr(at + 1, open - at - 1) + "\"";
            const std::size_t close = source.find(end, open);
            return Copy(close == std::string::npos ? source.size() - at : close + end.size() - at);
        }
        Copy(1);
        while (at < source.size() && source[at] != quote && source[at] != '\n') Copy(source[at] == '\\' ? 2 : 1);
        Copy(1);
    }

    void Run() {
        while (at < source.size()) {
            if (StartsWith("//")) {
                CopyLineComment();
            } else if (StartsWith("/*")) {
                CopyBlockComment();
            } else if (source[at] == '"' || source[at] == '\'') {
                // A digit separator (1'000) sits between digits: copied as it is.
                const bool separator =
                    source[at] == '\'' && at > 0 && std::isxdigit(static_cast<unsigned char>(source[at - 1]));
                if (separator) Copy(1);
                else if (Prefixed()) CopyPrefixedLiteral(source[at]);
                else ConvertLiteral(source[at]);
            } else {
                Copy(1);
            }
        }
    }
};

}   // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.cpp> <output.cpp>\n", argv[0]);
        return 2;
    }
    std::ifstream input(argv[1], std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    if (!input) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    iconv_t converter = iconv_open(TARGET_ENCODING, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        std::perror("iconv_open");
        return 1;
    }
    const std::string source = text.str();
    Converter convert{source, argv[1], converter, {}};
    convert.out = "#line 1 \"" + std::string(argv[1]) + "\"\n";
    convert.Run();
    iconv_close(converter);
    if (convert.failed) return 1;
    std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
    output << convert.out;
    output.close();
    if (!output) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
