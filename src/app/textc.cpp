// liege-textc: compiles one text catalog of the game into the text table file
// that the level loads at start-up.
//
//   liege-textc --table T --entries N INPUT.po OUTPUT.loc
//
// A catalog is a gettext PO file. Every game text is one entry whose context
// "T:N" names its place: entry N of text table T. The English catalog leaves
// msgstr empty; a translated catalog fills it, and a filled msgstr wins over
// msgid.
//
// The table file holds little-endian signed 16-bit values: the number of
// entries N, then for every entry 0..N-1 its length in UTF-16 code units
// followed by those code units. Entries the catalog leaves out get length 0.
//
// Faults in the catalog are reported as "FILE:LINE: what is wrong" with exit
// code 1; no table file is left behind then.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The game's text labels hold at most this many code units of one text.
constexpr std::size_t kMaxTextLength = 2049;
// Counts are stored as signed 16-bit values in the table file.
constexpr long kMaxEntries = 32767;
constexpr long kMaxTable = 6;

// A fault at a line of the catalog.
struct CatalogError : std::runtime_error {
    CatalogError(int atLine, const std::string& what)
        : std::runtime_error(what), line(atLine) {}
    int line;
};

// Decodes UTF-8 into code points; refuses malformed, overlong and surrogate
// sequences.
std::u32string decodeUtf8(std::string_view bytes, int line) {
    std::u32string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        std::uint32_t smallest = 0;
        if (lead < 0x80u) {
            cp = lead;
        } else if ((lead & 0xE0u) == 0xC0u) {
            extra = 1;
            cp = lead & 0x1Fu;
            smallest = 0x80u;
        } else if ((lead & 0xF0u) == 0xE0u) {
            extra = 2;
            cp = lead & 0x0Fu;
            smallest = 0x800u;
        } else if ((lead & 0xF8u) == 0xF0u) {
            extra = 3;
            cp = lead & 0x07u;
            smallest = 0x10000u;
        } else {
            throw CatalogError(line, "invalid UTF-8");
        }
        if (bytes.size() - i <= extra) {
            throw CatalogError(line, "invalid UTF-8 (sequence cut short)");
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0u) != 0x80u) {
                throw CatalogError(line, "invalid UTF-8");
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (cp < smallest || (cp >= 0xD800u && cp <= 0xDFFFu) || cp > 0x10FFFFu) {
            throw CatalogError(line, "invalid UTF-8");
        }
        out.push_back(static_cast<char32_t>(cp));
        i += extra + 1;
    }
    return out;
}

// Turns a text into the code units the game draws one by one: each character
// must be a single UTF-16 code unit, and the text must fit a label.
std::u16string toTableText(std::string_view utf8, int line) {
    std::u16string out;
    for (const char32_t cp : decodeUtf8(utf8, line)) {
        if (cp > 0xFFFFu) {
            throw CatalogError(line, "character outside the Basic Multilingual Plane");
        }
        out.push_back(static_cast<char16_t>(cp));
    }
    if (out.size() > kMaxTextLength) {
        throw CatalogError(line, "text of " + std::to_string(out.size()) +
                                     " code units; at most " +
                                     std::to_string(kMaxTextLength) + " fit");
    }
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t skipBlanks(std::string_view s, std::size_t i) {
    while (i < s.size() && isBlank(s[i])) {
        ++i;
    }
    return i;
}

// Reads one quoted string ("...") that fills the rest of a line, resolving the
// escapes \" \\ \n \t.
std::string parseQuoted(std::string_view s, int line) {
    std::size_t i = skipBlanks(s, 0);
    if (i >= s.size() || s[i] != '"') {
        throw CatalogError(line, "expected a quoted string");
    }
    std::string out;
    for (++i; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            if (skipBlanks(s, i + 1) != s.size()) {
                throw CatalogError(line, "unexpected text after the closing quote");
            }
            return out;
        }
        if (c == '\\') {
            if (++i >= s.size()) {
                break;
            }
            switch (s[i]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            default:
                throw CatalogError(line, std::string("unknown escape \\") + s[i]);
            }
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20u) {
            throw CatalogError(line, "control character in a string (use an escape)");
        }
        out += c;
    }
    throw CatalogError(line, "missing closing quote");
}

// Parses a whole number of at most five digits with an optional minus sign.
std::optional<long> parseNumber(std::string_view s) {
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    if (s.empty() || s.size() > 5) {
        return std::nullopt;
    }
    long value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// One catalog entry while it is being read.
struct PendingEntry {
    std::optional<std::string> context;
    std::optional<std::string> source;       // msgid
    std::optional<std::string> translation;  // msgstr
    int contextLine = 0;
    int sourceLine = 0;
    int translationLine = 0;

    bool empty() const { return !context && !source && !translation; }
    int firstLine() const { return context ? contextLine : sourceLine; }
};

// Reads a catalog of one text table, entry by entry, into its texts.
struct CatalogReader {
    CatalogReader(long tableNumber, long entryCount)
        : table(tableNumber),
          texts(static_cast<std::size_t>(entryCount)),
          givenAt(static_cast<std::size_t>(entryCount), 0) {}

    void read(std::istream& in) {
        std::string raw;
        while (std::getline(in, raw)) {
            ++line;
            std::string_view text(raw);
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
            }
            if (line == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") {
                text.remove_prefix(3);
            }
            decodeUtf8(text, line);  // every line of the catalog must be UTF-8
            readLine(text);
        }
        finishEntry();
    }

    long table;
    std::vector<std::u16string> texts;

private:
    enum class Field { None, Context, Source, Translation };

    void readLine(std::string_view text) {
        const std::size_t start = skipBlanks(text, 0);
        if (start == text.size() || text[start] == '#') {
            // A blank line or a comment closes the entry before it.
            finishEntry();
            field = Field::None;
            return;
        }
        text.remove_prefix(start);
        if (text.front() == '"') {
            continueField(parseQuoted(text, line));
            return;
        }
        std::size_t end = 0;
        while (end < text.size() && !isBlank(text[end]) && text[end] != '"') {
            ++end;
        }
        const std::string_view keyword = text.substr(0, end);
        const std::string value = parseQuoted(text.substr(end), line);
        if (keyword == "msgctxt") {
            finishEntry();
            entry.context = value;
            entry.contextLine = line;
            field = Field::Context;
        } else if (keyword == "msgid") {
            if (entry.translation) {
                finishEntry();
            }
            if (entry.source) {
                throw CatalogError(line, "msgid follows a msgid without msgstr");
            }
            entry.source = value;
            entry.sourceLine = line;
            field = Field::Source;
        } else if (keyword == "msgstr") {
            if (!entry.source || entry.translation) {
                throw CatalogError(line, "msgstr without a msgid before it");
            }
            entry.translation = value;
            entry.translationLine = line;
            field = Field::Translation;
        } else if (keyword == "msgid_plural" || keyword.substr(0, 7) == "msgstr[") {
            throw CatalogError(line, "plural forms are not used in the game's texts");
        } else {
            throw CatalogError(line, "unknown keyword '" + std::string(keyword) + "'");
        }
    }

    // A line holding only a quoted string continues the field above it.
    void continueField(const std::string& value) {
        switch (field) {
        case Field::Context: *entry.context += value; break;
        case Field::Source: *entry.source += value; break;
        case Field::Translation: *entry.translation += value; break;
        case Field::None:
            throw CatalogError(line, "string outside of msgctxt, msgid or msgstr");
        }
    }

    void finishEntry() {
        if (entry.empty()) {
            return;
        }
        if (!entry.source) {
            throw CatalogError(entry.contextLine, "msgctxt without msgid");
        }
        if (!entry.translation) {
            throw CatalogError(entry.sourceLine, "msgid without msgstr");
        }
        if (!entry.context) {
            // Only the header entry (empty msgid) may do without a context.
            if (!entry.source->empty()) {
                throw CatalogError(entry.sourceLine, "missing msgctxt \"T:N\"");
            }
            if (headerSeen) {
                throw CatalogError(entry.sourceLine, "second header entry");
            }
            headerSeen = true;
        } else {
            storeText();
        }
        entry = PendingEntry{};
    }

    void storeText() {
        const std::size_t number = entryNumber(*entry.context, entry.contextLine);
        if (entry.source->empty()) {
            throw CatalogError(entry.sourceLine, "empty msgid");
        }
        if (givenAt[number] != 0) {
            throw CatalogError(entry.firstLine(),
                               "entry " + *entry.context + " is already given at line " +
                                   std::to_string(givenAt[number]));
        }
        toTableText(*entry.source, entry.sourceLine);  // the English text must be valid too
        texts[number] = entry.translation->empty()
                            ? toTableText(*entry.source, entry.sourceLine)
                            : toTableText(*entry.translation, entry.translationLine);
        givenAt[number] = entry.firstLine();
    }

    // Checks a context "T:N" against this table and returns N.
    std::size_t entryNumber(const std::string& context, int atLine) const {
        const std::size_t colon = context.find(':');
        const auto tableNumber =
            colon == std::string::npos ? std::nullopt
                                       : parseNumber(std::string_view(context).substr(0, colon));
        const auto number = colon == std::string::npos
                                ? std::nullopt
                                : parseNumber(std::string_view(context).substr(colon + 1));
        if (!tableNumber || !number) {
            throw CatalogError(atLine, "malformed msgctxt \"" + context + "\"; expected \"T:N\"");
        }
        if (*tableNumber != table) {
            throw CatalogError(atLine, "entry " + context + " belongs to table " +
                                           std::to_string(*tableNumber) + ", not to table " +
                                           std::to_string(table));
        }
        const auto count = static_cast<long>(texts.size());
        if (*number < 0 || *number >= count) {
            throw CatalogError(atLine, "entry " + context + " is outside the table (0.." +
                                           std::to_string(count - 1) + ")");
        }
        return static_cast<std::size_t>(*number);
    }

    std::vector<int> givenAt;  // line of each entry already read, 0 if none
    PendingEntry entry;
    Field field = Field::None;
    bool headerSeen = false;
    int line = 0;
};

void put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFFu));
    out.push_back(static_cast<char>(value >> 8));
}

// Writes the table file through a temporary file, so that a failed build
// never leaves half a table behind.
void writeTable(const std::string& path, const std::vector<std::u16string>& texts) {
    std::string bytes;
    put16(bytes, static_cast<std::uint16_t>(texts.size()));
    for (const std::u16string& text : texts) {
        put16(bytes, static_cast<std::uint16_t>(text.size()));
        for (const char16_t unit : text) {
            put16(bytes, static_cast<std::uint16_t>(unit));
        }
    }
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(temporary + ": cannot write");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(path + ": cannot write: " + error.message());
    }
}

struct Options {
    long table = 0;
    long entries = 0;
    std::string input;
    std::string output;
};

std::optional<Options> parseArguments(const std::vector<std::string_view>& args) {
    Options options;
    std::vector<std::string_view> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--table" || args[i] == "--entries") {
            if (i + 1 >= args.size()) {
                return std::nullopt;
            }
            const auto value = parseNumber(args[i + 1]);
            if (!value) {
                return std::nullopt;
            }
            (args[i] == "--table" ? options.table : options.entries) = *value;
            ++i;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2 || options.table < 1 || options.table > kMaxTable ||
        options.entries < 1 || options.entries > kMaxEntries) {
        return std::nullopt;
    }
    options.input = files[0];
    options.output = files[1];
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto options = parseArguments(args);
    if (!options) {
        std::cerr << "usage: liege-textc --table T --entries N INPUT.po OUTPUT.loc\n"
                     "  T: text table 1.." << kMaxTable << ", N: its number of entries (1.."
                  << kMaxEntries << ")\n";
        return 2;
    }
    std::ifstream in(options->input, std::ios::binary);
    if (!in) {
        std::cerr << options->input << ": cannot open\n";
        return 1;
    }
    try {
        CatalogReader reader(options->table, options->entries);
        reader.read(in);
        writeTable(options->output, reader.texts);
    } catch (const CatalogError& error) {
        std::cerr << options->input << ':' << error.line << ": " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
