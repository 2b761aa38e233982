/*
 * Regular expressions find where a constant, list, struct or table is defined, and the bracket and
 * literal helpers of SourceText then read what its braces hold, since a regular expression can't
 * follow nesting. Each `add...` function adds to a map owned by the caller, so several texts can
 * be gathered into one, and a name defined again takes the later value. `addTables` looks row
 * types up in the structs it is given, so `addStructs` must have run on the texts that declare
 * them.
 */
#include "tests/stages/SourceDefinitions.h"

#include "tests/stages/SourceText.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace source {

namespace {

// The cast matters: `isalnum` is undefined for a negative value, which a plain char holds for
// bytes above 127 where char is signed.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The literal that starts the span must also end it, so `"a" + b` and `"a" "b"` are refused.
bool isWholeLiteral(const std::string& text, Span span)
{
    return span.end > span.begin && text[span.begin] == '"' && pastLiteral(text, span.begin) == span.end;
}

// The text without what its template brackets hold.
std::string withoutTemplateArguments(const std::string& text)
{
    // Needed before `membersOf` looks for a '(': `std::function<void()> action` becomes
    // `std::function action` and stays a data member instead of passing for a function.
    std::string out;
    int depth = 0;
    for (const char c : text) {
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        else if (depth == 0)
            out += c;
    }
    return out;
}

// The members declared in a struct's body, data members only, in order.
std::vector<std::string> membersOf(const std::string& text, Span body)
{
    // The last word before any array brackets: `int cells[3][2]` gives "cells".
    static const std::regex member(R"re((\w+)\s*(?:\[[^\]]*\]\s*)*$)re");
    std::vector<std::string> members;
    for (const Span& declaration : splitTopLevel(text, body, ';')) {
        std::string written = withoutTemplateArguments(slice(text, declaration));
        if (written.find('(') != std::string::npos)
            continue;
        // Without its default: `= 0` or `{}`.
        written = written.substr(0, std::min(written.find('='), written.find('{')));
        // Cutting the default off leaves the blank before it, as in `count ` from `count = 0`.
        while (!written.empty() && std::isspace(static_cast<unsigned char>(written.back())) != 0)
            written.pop_back();
        std::smatch match;
        if (std::regex_search(written, match, member))
            members.push_back(match[1].str());
    }
    return members;
}

// The rows of the braced list that opens at `open`.
std::vector<std::vector<std::string>> rowsOf(const std::string& text, size_t open)
{
    // One item that is not a braced row empties the whole result, so a flat list such as `{1, 2}`
    // gives no rows rather than some that are out of step with the members.
    std::vector<std::vector<std::string>> rows;
    const size_t close = pastClosing(text, open);
    if (close == std::string::npos)
        return rows;
    for (const Span& row : splitTopLevel(text, {open + 1, close - 1})) {
        if (text[row.begin] != '{' || pastClosing(text, row.begin) != row.end)
            return {};
        std::vector<std::string> items;
        for (const Span& item : splitTopLevel(text, {row.begin + 1, row.end - 1}))
            items.push_back(slice(text, item));
        rows.push_back(std::move(items));
    }
    return rows;
}

} // namespace

void addStringConstants(const std::string& text, StringConstants& constants)
{
    // The second group keeps the quotes, because `inlineConstants` pastes the value into code
    // where a literal has to stand.
    static const std::regex definition(
        R"re((?:constexpr|const)\s+(?:const\s+)?char\s*(?:\*\s*(?:const\s+)?)?(\w+)\s*(?:\[\s*\])?\s*=\s*("[^"\n]*"))re");
    for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it)
        constants[(*it)[1].str()] = (*it)[2].str();
}

// One pass from left to right; what is put in is not read again, so a literal that happens to
// contain a constant's name stays as it is.
std::string inlineConstants(const std::string& text, const StringConstants& constants)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            const size_t end = pastLiteral(text, i);
            out.append(text, i, end - i);
            i = end;
            continue;
        }
        if (!(std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_') || (i > 0 && isWordChar(text[i - 1]))) {
            out += c;
            ++i;
            continue;
        }
        // A name with its scopes: the last one is the constant's.
        size_t end = i;
        // For `Stage9::SCENE_FILE`, `i` stays at the start of "Stage9" while `last` moves to
        // "SCENE_FILE". The lookup uses the part from `last`, but the replacement covers
        // everything from `i`, so no scope is left in front of the literal.
        size_t last = i;
        for (;;) {
            last = end;
            while (end < text.size() && isWordChar(text[end]))
                ++end;
            if (text.compare(end, 2, "::") != 0 || end + 2 >= text.size() || !isWordChar(text[end + 2]))
                break;
            end += 2;
        }
        const bool member = (i > 0 && text[i - 1] == '.') || (i > 1 && text.compare(i - 2, 2, "->") == 0);
        const auto found = member ? constants.end() : constants.find(text.substr(last, end - last));
        out += found != constants.end() ? found->second : text.substr(i, end - i);
        i = end;
    }
    return out;
}

void addStringLists(const std::string& text, StringLists& lists)
{
    static const std::regex definition(
        R"re((?:char\s*\*\s*(?:const\s+)?|std::string\s+|std::(?:vector|array|initializer_list)<[^;{}()]*>\s+)(\w+)\s*(?:\[[^\]]*\])?\s*=?\s*\{)re");
    for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it) {
        // The pattern ends with the '{', so the match's last character is the opening brace.
        const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
        const size_t close = pastClosing(text, open);
        if (close == std::string::npos)
            continue;
        std::vector<std::string> literals;
        const std::vector<Span> items = splitTopLevel(text, {open + 1, close - 1});
        for (const Span& item : items)
            if (isWholeLiteral(text, item))
                literals.push_back(text.substr(item.begin + 1, item.end - item.begin - 2));
        // A list with any item that is no plain literal is left out whole, and so is an empty one;
        // a reader never gets part of a list.
        if (!items.empty() && literals.size() == items.size())
            lists[(*it)[1].str()] = literals;
    }
}

void addStructs(const std::string& text, Structs& structs)
{
    static const std::regex declaration(R"re(\bstruct\s+(\w+)\s*\{)re");
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
        const size_t close = pastClosing(text, open);
        if (close != std::string::npos)
            structs[(*it)[1].str()] = membersOf(text, {open + 1, close - 1});
    }
}

void addTables(const std::string& text, const Structs& structs, Tables& tables)
{
    static const std::regex unnamed(R"re(\bstruct\s*\{)re");
    static const std::regex array(R"re(^\s*(\w+)\s*\[[^\]]*\]\s*=\s*\{)re");
    for (std::sregex_iterator it(text.begin(), text.end(), unnamed), end; it != end; ++it) {
        const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
        const size_t close = pastClosing(text, open);
        std::smatch match;
        // The array's name must follow the struct's closing brace directly, so a short piece is
        // enough to search.
        const std::string after = close == std::string::npos ? "" : text.substr(close, 200);
        if (!std::regex_search(after, match, array))
            continue;
        // `after` starts at `close` and the match ends with the '{' of the rows, which puts that
        // brace at `close` plus the match's length less one.
        tables[match[1].str()] = {membersOf(text, {open + 1, close - 1}),
                                  rowsOf(text, close + static_cast<size_t>(match.length(0)) - 1)};
    }
    // The optional '>' lets `std::vector<Row> kRows = {` match with "Row" as the type. Much else
    // fits the pattern too; the lookup in `structs` sorts it out.
    static const std::regex named(R"re(\b(\w+)\s*>?\s+(\w+)\s*(?:\[[^\]]*\])?\s*=\s*\{)re");
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
        const auto type = structs.find((*it)[1].str());
        if (type == structs.end())
            continue;
        const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
        tables[(*it)[2].str()] = {type->second, rowsOf(text, open)};
    }
}

} // namespace source
