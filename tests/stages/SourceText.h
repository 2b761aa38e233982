#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The pieces of C++ source text that the data check reads: comments, the
// brackets, the calls with their arguments, the loops and ifs around a
// place and the integer constants their bounds are written with. It reads text, not
// C++: enough of it for the stage sources, which keep to a plain style.
namespace source {

// A stretch of a text, [begin, end).
struct Span {
    size_t begin = 0;
    size_t end = 0;
};

std::string slice(const std::string& text, Span span);
// The stretch without the blanks at either end.
Span trimmed(const std::string& text, Span span);

// The text with every comment blanked, line ends kept; string and
// character literals are left whole, so "//" inside one is no comment.
std::string withoutComments(const std::string& text);

// Past the literal that starts at `at` (a '"' or '\''); the text's end when
// it is unclosed.
size_t pastLiteral(const std::string& text, size_t at);
// Past the bracket that closes the one at `open` ('(', '[' or '{'), literals
// skipped; npos when none does.
size_t pastClosing(const std::string& text, size_t open);
// Walks text[from, to) past its literals, counting the brackets open:
// `visit(at, depth)` sees each char outside a literal with the count once
// the char is taken (an opening bracket counted, a closing one counted off)
// and ends the walk by returning true. Where the walk ended; npos when it
// ran to `to`.
template <typename Visit>
size_t walkBrackets(const std::string& text, size_t from, size_t to, Visit visit)
{
    int depth = 0;
    for (size_t i = from; i < to;) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = pastLiteral(text, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        if (visit(i, depth))
            return i;
        ++i;
    }
    return std::string::npos;
}

// The first `wanted` in `span` outside brackets and literals, npos when
// none; the colons of "::" do not count as ':'.
size_t findTopLevel(const std::string& text, Span span, char wanted);

// The pieces of `span` split at its commas (or `separator`) outside
// brackets and literals, each trimmed; none for a stretch of blanks, and no
// empty last piece after a list's trailing comma.
std::vector<Span> splitTopLevel(const std::string& text, Span span, char separator = ',');

// A call: `qualifier::name<template arguments>(arguments)`, found wherever
// it is written (a member call `page.findNode(...)` too, nested ones too).
struct Call {
    std::string qualifier;  // the scope just before the name; "" for none
    std::string name;
    size_t at = 0;          // where the name starts
    size_t end = 0;         // past its closing bracket
    std::vector<Span> arguments;
};
std::vector<Call> findCalls(const std::string& text);

// A `for` loop: its variable, and either the range it runs over (a range
// for) or its first value, bound and step as written.
struct Loop {
    std::string variable;
    bool overRange = false;
    Span range;  // a range for's range
    std::string first;
    std::string bound;
    std::string comparison;  // "<", "<=", ">", ">=" or "!="
    int step = 0;            // +1 or -1; 0 for a range for or an unread step
    Span body;
};
// Every loop of the text, with the stretch of its body.
std::vector<Loop> findLoops(const std::string& text);

// An `if`: its test, its body and its else branch (empty when none).
struct Condition {
    std::string test;
    Span then;
    Span otherwise;
};
std::vector<Condition> findConditions(const std::string& text);

// Past the statement that starts at `at`: a block, a control statement with
// its body (and its else), or a plain statement to its ';'.
size_t pastStatement(const std::string& text, size_t at);

// Integer constants by name: `constexpr int NAME = ...;` (static, size_t and
// the like too) and enumerators, each worked out from the ones before it.
using IntConstants = std::map<std::string, long>;
void addIntConstants(const std::string& text, IntConstants& constants);
// An integer expression of literals, constants, + - * / %, comparisons,
// ! && || and brackets (a comparison is 1 or 0); none when it holds
// anything else or divides by zero.
std::optional<long> evaluate(const std::string& expression, const IntConstants& constants);

// Whether `word` is written in `text` as a whole identifier.
bool mentions(const std::string& text, const std::string& word);

} // namespace source
