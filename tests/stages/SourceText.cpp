/*
 * Reads C++ source as plain text, without a parser: small functions step from a position past a
 * word, a literal, a bracket or a statement, and the finders for calls, loops and conditions are
 * built on them. Positions are offsets into the one text passed along, and a span's end is one
 * past its last character, so results can be sliced and compared as long as the text is unchanged.
 * Numbers are worked out apart from that, by `addIntConstants`, which collects definitions, and
 * `evaluate`, which computes an expression from those already known. Comments are not skipped by
 * the finders, so `withoutComments` has to come first.
 */
#include "tests/stages/SourceText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <set>
#include <tuple>

namespace source {

namespace {

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The check on the character before keeps the scanners from starting in the middle of a word: the
// `u` of `4u` is no word start.
bool isWordStart(const std::string& text, size_t at)
{
    return (std::isalpha(static_cast<unsigned char>(text[at])) != 0 || text[at] == '_') &&
           (at == 0 || !isWordChar(text[at - 1]));
}

size_t pastWord(const std::string& text, size_t at)
{
    while (at < text.size() && isWordChar(text[at]))
        ++at;
    return at;
}

size_t pastBlanks(const std::string& text, size_t at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0)
        ++at;
    return at;
}

// Back from `at` over blanks: the position just past the last other char.
size_t beforeBlanks(const std::string& text, size_t at)
{
    while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1])) != 0)
        --at;
    return at;
}

// Both quotes count, so that a '"' written as a character does not open a string.
bool isLiteralStart(char c) { return c == '"' || c == '\''; }

// Past a template argument list that opens at `open`; npos when what
// follows is no such list (a comparison, say).
size_t pastTemplateArguments(const std::string& text, size_t open)
{
    // Gives up at the first character that a simple list of types does not hold. `map<string,
    // vector<int>>` ends at the second '>', where the depth is back to 0, while `a < b && c` stops
    // at the '&'.
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<')
            ++depth;
        else if (c == '>' && --depth == 0)
            return i + 1;
        else if (c == ';' || c == '{' || c == '}' || c == '(' || c == ')' || c == '"' || c == '|' || c == '&')
            return std::string::npos;
    }
    return std::string::npos;
}

// Words that brackets may follow without making a call.
const std::set<std::string>& keywords()
{
    static const std::set<std::string> words = {"if",     "for",    "while",      "switch",      "return",
                                                "sizeof", "catch",  "decltype",   "static_cast", "alignof",
                                                "typeid", "delete", "const_cast", "noexcept"};
    return words;
}

} // namespace

std::string slice(const std::string& text, Span span) { return text.substr(span.begin, span.end - span.begin); }

Span trimmed(const std::string& text, Span span)
{
    // A span of blanks only would carry its begin past its end; the `min` makes it an empty span,
    // which `splitTopLevel` tests for.
    span.begin = std::min(pastBlanks(text, span.begin), span.end);
    while (span.end > span.begin && std::isspace(static_cast<unsigned char>(text[span.end - 1])) != 0)
        --span.end;
    return span;
}

// `text[at]` must be the opening quote. A backslash takes the next character with it, so `"a\"b"`
// ends at its last quote. A literal left open runs to the end of the text, which lets the scanning
// loops finish.
size_t pastLiteral(const std::string& text, size_t at)
{
    const char quote = text[at];
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
    }
    return text.size();
}

// Comments are overwritten with blanks instead of being cut out, and line breaks stay, so every
// offset and line is the same as in the original text. Literals are stepped over, which keeps the
// slashes of `"a//b"`.
std::string withoutComments(const std::string& text)
{
    std::string out = text;
    size_t i = 0;
    while (i < out.size()) {
        if (isLiteralStart(out[i])) {
            i = pastLiteral(out, i);
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

// Stops at the first closing bracket that brings the depth back to 0, the partner of the one at
// `open`, and returns the position after it. What lies between is therefore `{open + 1, result -
// 1}`, as the callers write it; npos means the bracket is never closed.
size_t pastClosing(const std::string& text, size_t open)
{
    const size_t at = walkBrackets(text, open, text.size(), [&text](size_t i, int depth) {
        return depth == 0 && (text[i] == ')' || text[i] == ']' || text[i] == '}');
    });
    return at == std::string::npos ? at : at + 1;
}

size_t findTopLevel(const std::string& text, Span span, char wanted)
{
    return walkBrackets(text, span.begin, span.end, [&](size_t i, int depth) {
        // A ':' that touches another belongs to a scope: in `a ? B::X : "Y"` only the one before
        // "Y" is found.
        const bool scope = wanted == ':' && ((i + 1 < span.end && text[i + 1] == ':') || (i > 0 && text[i - 1] == ':'));
        return depth == 0 && text[i] == wanted && !scope;
    });
}

// Only an empty last piece is dropped; empty ones before it stay, so places keep their count. `a,
// , b` gives three pieces, `a, b,` two, and the header of `for (;;)` also two, which `findLoops`
// relies on when it asks for three.
std::vector<Span> splitTopLevel(const std::string& text, Span span, char separator)
{
    std::vector<Span> pieces;
    size_t start = span.begin;
    walkBrackets(text, span.begin, span.end, [&](size_t i, int depth) {
        if (depth == 0 && text[i] == separator) {
            pieces.push_back(trimmed(text, {start, i}));
            start = i + 1;
        }
        return false;
    });
    pieces.push_back(trimmed(text, {start, span.end}));
    // Nothing at all, or a list's trailing comma.
    if (pieces.back().begin == pieces.back().end)
        pieces.pop_back();
    return pieces;
}

// Any name followed by brackets counts, so declarations are listed as well as calls. An outer call
// comes before the ones in its arguments.
std::vector<Call> findCalls(const std::string& text)
{
    std::vector<Call> calls;
    size_t i = 0;
    while (i < text.size()) {
        if (isLiteralStart(text[i])) {
            i = pastLiteral(text, i);
            continue;
        }
        if (!isWordStart(text, i)) {
            ++i;
            continue;
        }
        const size_t nameEnd = pastWord(text, i);
        size_t next = pastBlanks(text, nameEnd);
        // Steps over the list in `name<int>(x)`. When the '<' is a comparison `next` stays on it,
        // and the test for '(' below fails.
        if (next < text.size() && text[next] == '<') {
            const size_t past = pastTemplateArguments(text, next);
            if (past != std::string::npos)
                next = pastBlanks(text, past);
        }
        if (next < text.size() && text[next] == '(' && keywords().count(text.substr(i, nameEnd - i)) == 0) {
            Call call;
            call.name = text.substr(i, nameEnd - i);
            call.at = i;
            const size_t before = beforeBlanks(text, i);
            // Only the nearest scope is kept: `a::b::f(x)` has the qualifier "b", and `::f(x)` has
            // "".
            if (before >= 2 && text.compare(before - 2, 2, "::") == 0) {
                size_t start = beforeBlanks(text, before - 2);
                const size_t end = start;
                while (start > 0 && isWordChar(text[start - 1]))
                    --start;
                call.qualifier = text.substr(start, end - start);
            }
            // A call whose bracket is never closed is still listed, reaching to the end of the
            // text and without arguments.
            const size_t close = pastClosing(text, next);
            call.end = close == std::string::npos ? text.size() : close;
            if (close != std::string::npos)
                call.arguments = splitTopLevel(text, {next + 1, close - 1});
            calls.push_back(std::move(call));
        }
        // Goes on right behind the name and not behind the call, which is how calls inside the
        // arguments are found.
        i = nameEnd;
    }
    return calls;
}

// Calls itself for the statement under a header, so `for (...) if (...) a(); else b();` is a
// single statement that ends after `b();`.
size_t pastStatement(const std::string& text, size_t at)
{
    at = pastBlanks(text, at);
    if (at >= text.size())
        return text.size();
    if (text[at] == '{') {
        const size_t past = pastClosing(text, at);
        return past == std::string::npos ? text.size() : past;
    }
    if (isWordStart(text, at)) {
        const std::string word = text.substr(at, pastWord(text, at) - at);
        if (word == "if" || word == "for" || word == "while" || word == "switch") {
            const size_t open = pastBlanks(text, at + word.size());
            const size_t header = open < text.size() && text[open] == '(' ? pastClosing(text, open) : open;
            if (header == std::string::npos)
                return text.size();
            size_t past = pastStatement(text, header);
            const size_t next = pastBlanks(text, past);
            // The character after "else" is checked so that a name such as `elsewhere` is not read
            // as the keyword. At the end of the text the index equals the size, where a const
            // string gives a null character.
            if (word == "if" && text.compare(next, 4, "else") == 0 && !isWordChar(text[next + 4]))
                past = pastStatement(text, next + 4);
            return past;
        }
    }
    // A plain statement ends at its ';', or where a bracket around it closes.
    const size_t end = walkBrackets(text, at, text.size(), [&text](size_t i, int depth) {
        return depth < 0 || (depth == 0 && text[i] == ';');
    });
    if (end == std::string::npos)
        return text.size();
    // A ';' belongs to the statement, but a closing bracket belongs to what surrounds it and is
    // left for the caller.
    return text[end] == ';' ? end + 1 : end;
}

namespace {

// Calls `visit` with the brackets of every `keyword (...)` of the text, in
// order, nested ones too.
template <typename Visit>
void forEachHeader(const std::string& text, const std::string& keyword, Visit visit)
{
    for (size_t i = 0; i < text.size();) {
        if (isLiteralStart(text[i])) {
            i = pastLiteral(text, i);
            continue;
        }
        // The keyword must be a whole word: "for" does not match in `format` or `forEach`.
        if (!isWordStart(text, i) || text.compare(i, keyword.size(), keyword) != 0 ||
            isWordChar(text[i + keyword.size()])) {
            ++i;
            continue;
        }
        const size_t open = pastBlanks(text, i + keyword.size());
        const size_t close = open < text.size() && text[open] == '(' ? pastClosing(text, open) : std::string::npos;
        if (close == std::string::npos) {
            i += keyword.size();
            continue;
        }
        // Scanning resumes at the opening bracket, so headers nested in the brackets or in the
        // body are visited too, after the one that holds them.
        visit(open, close);
        i = open;
    }
}

} // namespace

std::vector<Loop> findLoops(const std::string& text)
{
    // Any type words come before the variable: `int k = 1` gives "k" and "1", and `k = 1` the
    // same.
    static const std::regex counted(R"re(^\s*(?:[\w:]+\s+)*(\w+)\s*=\s*([\s\S]+?)\s*$)re");
    static const std::regex condition(R"re(^\s*(\w+)\s*(<=|<|>=|>|!=)\s*([\s\S]+?)\s*$)re");
    std::vector<Loop> loops;
    forEachHeader(text, "for", [&](size_t open, size_t close) {
        Loop loop;
        loop.body = {close, pastStatement(text, close)};
        const Span header{open + 1, close - 1};
        const std::vector<Span> parts = splitTopLevel(text, header, ';');
        std::smatch match;
        // Exactly three parts make a counted loop. Variable, bound and step are filled in
        // separately, so a part that isn't understood leaves its fields at their defaults.
        if (parts.size() == 3) {
            const std::string init = slice(text, parts[0]);
            const std::string test = slice(text, parts[1]);
            const std::string step = slice(text, parts[2]);
            if (std::regex_match(init, match, counted)) {
                loop.variable = match[1].str();
                loop.first = match[2].str();
            }
            // The loop variable has to stand on the left. `k <= 3` sets the comparison and the
            // bound, `3 >= k` sets neither.
            if (std::regex_match(test, match, condition) && match[1].str() == loop.variable) {
                loop.comparison = match[2].str();
                loop.bound = match[3].str();
            }
            // The name can go into a pattern unescaped because it was matched as word characters
            // only. The whole step must match, so `k += 10` is not taken for `k += 1`.
            const std::string& v = loop.variable;
            if (step == "++" + v || step == v + "++" || std::regex_match(step, std::regex(v + R"(\s*\+=\s*1)")))
                loop.step = 1;
            else if (step == "--" + v || step == v + "--" || std::regex_match(step, std::regex(v + R"(\s*-=\s*1)")))
                loop.step = -1;
        } else {
            // A range for: the last word before the one ':' that is no "::".
            for (size_t c = header.begin; c < header.end; ++c) {
                if (isLiteralStart(text[c])) {
                    // One less than the literal's end, because the loop's own `++c` follows.
                    c = pastLiteral(text, c) - 1;
                    continue;
                }
                if (text[c] != ':' || text[c + 1] == ':' || (c > 0 && text[c - 1] == ':'))
                    continue;
                // For `const auto& row : kRows` this walks back from the ':' over "row" and stops
                // at the blank, which leaves type and reference out.
                size_t end = beforeBlanks(text, c);
                size_t start = end;
                while (start > header.begin && isWordChar(text[start - 1]))
                    --start;
                loop.variable = text.substr(start, end - start);
                loop.overRange = true;
                loop.range = trimmed(text, {c + 1, header.end});
                break;
            }
        }
        // Without a variable there is nothing to expand a name over, so such loops are not listed.
        if (!loop.variable.empty())
            loops.push_back(std::move(loop));
    });
    return loops;
}

std::vector<Condition> findConditions(const std::string& text)
{
    std::vector<Condition> conditions;
    forEachHeader(text, "if", [&](size_t open, size_t close) {
        Condition condition;
        condition.test = slice(text, trimmed(text, {open + 1, close - 1}));
        // `then` begins right behind the condition's bracket and `otherwise` right behind the word
        // else. With `else if`, `otherwise` covers the whole second if, which is also listed as a
        // condition of its own.
        condition.then = {close, pastStatement(text, close)};
        const size_t next = pastBlanks(text, condition.then.end);
        if (text.compare(next, 4, "else") == 0 && !isWordChar(text[next + 4]))
            condition.otherwise = {next + 4, pastStatement(text, next + 4)};
        conditions.push_back(std::move(condition));
    });
    return conditions;
}

void addIntConstants(const std::string& text, IntConstants& constants)
{
    static const std::regex definition(
        R"re(\b(?:(?:static|inline|constexpr|const)\s+)+(?:unsigned\s+|signed\s+)?(?:int|long|short|unsigned|size_t|std::size_t|u?int(?:8|16|32|64)_t|std::u?int(?:8|16|32|64)_t)\s+(\w+)\s*(?:=\s*([^;{},]+?)|\{\s*([^;{}]+?)\s*\})\s*;)re");
    static const std::regex enumeration(R"re(\benum\b(?:\s+(?:class|struct))?(?:\s+\w+)?(?:\s*:\s*[\w:]+)?\s*\{([^{}]*)\})re");
    static const std::regex enumerator(R"re(^\s*(\w+)\s*(?:=\s*([\s\S]+?))?\s*$)re");
    // Definitions in the order written, so each may use those before it.
    std::vector<std::tuple<size_t, std::string, std::string>> found;  // at, name, expression
    for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it)
        found.emplace_back(it->position(0), (*it)[1].str(), (*it)[2].matched ? (*it)[2].str() : (*it)[3].str());
    for (std::sregex_iterator it(text.begin(), text.end(), enumeration), end; it != end; ++it) {
        const size_t bodyAt = static_cast<size_t>(it->position(1));
        const Span body{bodyAt, bodyAt + (*it)[1].length()};
        // An enumerator without a value is written as the one before it plus 1: in `enum { A, B =
        // 5, C }` A is "0", B is "5" and C is "B + 1", which comes to 6.
        std::string previous;
        for (const Span& item : splitTopLevel(text, body)) {
            const std::string entry = slice(text, item);
            std::smatch match;
            // The values after an unreadable entry may count on from it, so the rest of this enum
            // is left out.
            if (!std::regex_match(entry, match, enumerator))
                break;
            const std::string value = match[2].matched ? match[2].str() : previous.empty() ? "0" : previous + " + 1";
            found.emplace_back(item.begin, match[1].str(), value);
            previous = match[1].str();
        }
    }
    // The tuples sort by position first, which mixes plain constants and enumerators back into the
    // order of the text. With `A = 3` before `B = A - 1`, A is known when B is evaluated.
    std::sort(found.begin(), found.end());
    // An expression that can't be worked out adds nothing, and a value already stored under that
    // name stays.
    for (const auto& [at, name, expression] : found)
        if (const std::optional<long> value = evaluate(expression, constants))
            constants[name] = *value;
}

namespace {

// Recursive descent over one expression; `ok` falls to false at anything
// it does not read.
class Evaluator {
public:
    // Keeps references to both arguments, so it must not outlive them; `evaluate` uses it up
    // within one expression.
    Evaluator(const std::string& text, const IntConstants& constants) : m_text(text), m_constants(constants) {}

    // The whole text has to be used up. After `3 x` the value 3 has been read but the "x" is left
    // over, and the result is nullopt rather than 3.
    std::optional<long> run()
    {
        const long value = either();
        skipBlanks();
        if (!m_ok || m_at != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    void skipBlanks() { m_at = pastBlanks(m_text, m_at); }
    bool take(char c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // The operator `op` next, and not the start of a longer one.
    bool take(const char* op)
    {
        skipBlanks();
        const size_t length = std::strlen(op);
        if (m_text.compare(m_at, length, op) != 0)
            return false;
        const char after = m_at + length < m_text.size() ? m_text[m_at + length] : '\0';
        // Keeps '<' from being taken out of `<=` or `<<`, and '!' out of `!=`.
        if ((length == 1 && (after == '=' || after == op[0])) || (op[0] == '!' && length == 1 && after == '='))
            return false;
        m_at += length;
        return true;
    }

    // The right side is written first because it must be read even when the left side already
    // decides the result. Short-circuiting would leave its text unread, and `run` would then fail
    // on the rest.
    long either()
    {
        long value = both();
        while (m_ok && take("||"))
            value = (both() != 0) || value != 0;
        return value;
    }

    // The right operand comes first here for the same reason: `0 && 5` still has to step over the
    // 5.
    long both()
    {
        long value = comparison();
        while (m_ok && take("&&"))
            value = (comparison() != 0) && value != 0;
        return value;
    }

    // All comparisons share one level and group from the left, each giving 0 or 1.
    long comparison()
    {
        long value = sum();
        while (m_ok) {
            if (take("=="))
                value = value == sum();
            else if (take("!="))
                value = value != sum();
            else if (take("<="))
                value = value <= sum();
            else if (take(">="))
                value = value >= sum();
            else if (take("<"))
                value = value < sum();
            else if (take(">"))
                value = value > sum();
            else
                break;
        }
        return value;
    }

    // Looping instead of recursing groups from the left: `5 - 2 - 1` is 2, not 4.
    long sum()
    {
        long value = product();
        while (m_ok) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                break;
        }
        return value;
    }

    long product()
    {
        long value = unary();
        while (m_ok) {
            // Division is that of whole numbers, so `7 / 2` is 3. A zero divisor makes the
            // expression unreadable instead of dividing.
            skipBlanks();
            const char op = m_at < m_text.size() ? m_text[m_at] : '\0';
            if (op != '*' && op != '/' && op != '%')
                break;
            ++m_at;
            const long right = unary();
            if (op == '*')
                value *= right;
            else if (right == 0)
                m_ok = false;
            else
                value = op == '/' ? value / right : value % right;
        }
        return value;
    }

    // Recursion allows repeated signs, as in `!!x`, and binds them tighter than the operators of
    // `product`.
    long unary()
    {
        if (take("!"))
            return unary() == 0;
        if (take('-'))
            return -unary();
        if (take('+'))
            return unary();
        return primary();
    }

    long primary()
    {
        skipBlanks();
        if (take('(')) {
            const long value = either();
            if (!take(')'))
                m_ok = false;
            return value;
        }
        if (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])) != 0) {
            size_t used = 0;
            const bool hex = m_text.compare(m_at, 2, "0x") == 0 || m_text.compare(m_at, 2, "0X") == 0;
            const long value = std::stol(m_text.substr(m_at), &used, hex ? 16 : 10);
            // `used` is the number of characters `stol` read, so for `4u` the position moves past
            // the 4 and then past the suffix.
            m_at = pastWord(m_text, m_at + used);  // a suffix: 4u, 2L
            return value;
        }
        if (m_at < m_text.size() && isWordStart(m_text, m_at)) {
            // The last part of a qualified name: Stage4::CHEST_BUTTONS.
            std::string word;
            for (;;) {
                const size_t end = pastWord(m_text, m_at);
                word = m_text.substr(m_at, end - m_at);
                m_at = end;
                if (m_text.compare(m_at, 2, "::") != 0)
                    break;
                m_at += 2;
            }
            // The target type is skipped up to the '>' and the bracketed operand is read as a
            // primary, so the cast itself does not change the value.
            if (word == "static_cast" && take('<')) {
                m_at = m_text.find('>', m_at);
                if (m_at == std::string::npos) {
                    m_ok = false;
                    m_at = m_text.size();
                    return 0;
                }
                ++m_at;
                return primary();
            }
            const auto found = m_constants.find(word);
            if (found != m_constants.end())
                return found->second;
        }
        // Unknown names and unexpected characters end here. The 0 is only a filler: `run` discards
        // the value once `m_ok` is false, and the loops above stop on it.
        m_ok = false;
        return 0;
    }

    const std::string& m_text;
    const IntConstants& m_constants;
    size_t m_at = 0;
    bool m_ok = true;
};

} // namespace

std::optional<long> evaluate(const std::string& expression, const IntConstants& constants)
{
    return Evaluator(expression, constants).run();
}

// Both neighbours of a hit are checked, so "k" is mentioned in `k + 1` but not in `kRows`; after a
// hit inside a longer word the search goes on one character further.
bool mentions(const std::string& text, const std::string& word)
{
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if ((at == 0 || !isWordChar(text[at - 1])) &&
            (at + word.size() == text.size() || !isWordChar(text[at + word.size()])))
            return true;
    return false;
}

} // namespace source
