/*
 * Works out which strings an argument written in C++ source can stand for, from the text alone.
 * The public read() hands a span to the recursive one, which peels off brackets, choices, lists
 * and calls and appends each string it reaches to one output vector. Names and formats depend on
 * where they are written, so a text position travels along to find the loops and conditions around
 * it. The object keeps only a reference to its FileScope, which must outlive it.
 */
#include "tests/stages/ArgumentValues.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <regex>
#include <set>

namespace {

using source::Span;

// The text of a literal without its quotes, escapes taken.
std::string literalText(const std::string& literal)
{
    std::string text;
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        // The backslash is dropped and the character after it kept as it stands, so \" gives a
        // quote. The bound keeps the closing quote from being taken as an escaped character.
        if (literal[i] == '\\' && i + 2 < literal.size())
            ++i;
        text += literal[i];
    }
    return text;
}

// The bracket opened at the start must be the one closed at the end: `(a) + (b)` begins and ends
// with brackets but is not whole.
bool isWholeBracket(const std::string& text, Span span, char open)
{
    return span.end > span.begin && text[span.begin] == open && source::pastClosing(text, span.begin) == span.end;
}

// A printf conversion taking a number: where it starts and ends in the
// format, and the same spec for a long ("%02d" -> "%02ld").
struct NumberSpec {
    size_t begin;
    size_t end;
    std::string forLong;
};

// The conversions of `format`; false when one takes anything but a number.
bool numberSpecs(const std::string& format, std::vector<NumberSpec>& specs)
{
    // Specs are appended as they are found, so after a false return the vector may hold the
    // earlier ones and must not be used.
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t end = i + 1;
        std::string spec = "%";
        // Flags, width and precision are kept for the new spec. A `*` is not among them, so "%*d",
        // which takes two arguments, ends in the false return below.
        for (; end < format.size() && std::strchr("-+ #0123456789.", format[end]) != nullptr; ++end)
            spec += format[end];
        // The written length is dropped: the numbers are held as long, so the spec gets a single
        // "l" instead.
        while (end < format.size() && std::strchr("hljzt", format[end]) != nullptr)
            ++end;
        if (end >= format.size() || std::strchr("diuxX", format[end]) == nullptr)
            return false;
        // For "Slot%02d" this stores begin 4, end 8 and "%02ld".
        specs.push_back({i, end + 1, spec + "l" + format[end]});
        i = end;
    }
    return true;
}

// Needs at least one number for each spec. "Slot%02d" with 3 copies "Slot", prints "03", then
// copies what follows the conversion, here nothing.
std::string formatted(const std::string& format, const std::vector<NumberSpec>& specs, const std::vector<long>& numbers)
{
    std::string out;
    size_t from = 0;
    // Copies from `from`, captured by reference and moved past each conversion by the loop below,
    // up to `to`.
    auto copy = [&](size_t to) {
        for (size_t i = from; i < to; ++i) {
            out += format[i];
            if (format[i] == '%' && i + 1 < to && format[i + 1] == '%')
                ++i;  // "%%" stands for one '%'
        }
    };
    for (size_t n = 0; n < specs.size(); ++n) {
        copy(specs[n].begin);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, specs[n].forLong.c_str(), numbers[n]);
        out += buffer;
        from = specs[n].end;
    }
    copy(format.size());
    return out;
}

} // namespace

std::vector<std::string> ArgumentValues::read(Span span) const
{
    std::vector<std::string> out;
    read(span, out, 0);
    return out;
}

void ArgumentValues::read(Span span, std::vector<std::string>& out, int depth) const
{
    const std::string& text = m_file.text;
    span = source::trimmed(text, span);
    // An empty span names nothing, and the depth limit ends the recursion however deeply the
    // expression is nested.
    if (span.begin >= span.end || depth > 8)
        return;
    // The literal must fill the whole span; `"a" + b` starts with one but is not taken for it.
    if (text[span.begin] == '"' && source::pastLiteral(text, span.begin) == span.end) {
        out.push_back(literalText(source::slice(text, span)));
        return;
    }
    if (isWholeBracket(text, span, '(')) {
        read({span.begin + 1, span.end - 1}, out, depth + 1);
        return;
    }
    // Both branches are read and the test is not, since either name may be used at run time.
    const size_t question = source::findTopLevel(text, span, '?');
    if (question != std::string::npos) {
        const size_t colon = source::findTopLevel(text, {question + 1, span.end}, ':');
        if (colon != std::string::npos) {
            read({question + 1, colon}, out, depth + 1);
            read({colon + 1, span.end}, out, depth + 1);
        }
        return;
    }
    if (isWholeBracket(text, span, '{')) {
        for (const Span& item : source::splitTopLevel(text, {span.begin + 1, span.end - 1}))
            read(item, out, depth + 1);
        return;
    }
    const std::string written = source::slice(text, span);
    // format(...), std::string(...).
    static const std::regex call(R"re(^(?:[\w:]*::)?(format|string)\s*[({])re");
    std::smatch match;
    if (std::regex_search(written, match, call)) {
        // The match ends with the opening bracket, hence the -1: in `std::format(` it is 12
        // characters long and the bracket is at offset 11.
        const size_t open = span.begin + static_cast<size_t>(match.length(0)) - 1;
        // Something follows the call, as in `format(...) + x`, so its value is not the whole
        // argument.
        if (source::pastClosing(text, open) != span.end)
            return;
        const std::vector<Span> arguments = source::splitTopLevel(text, {open + 1, span.end - 1});
        if (match[1] == "string" && arguments.size() == 1)
            read(arguments[0], out, depth + 1);
        else if (match[1] == "format" && !arguments.empty())
            readFormat(arguments, span.begin, out, depth);
        return;
    }
    // An index is matched but not captured: `kNames[i]` is read as `kNames` and gives the whole
    // list, whatever `i` is.
    static const std::regex variable(R"re(^(\w+)\s*(?:\[[^\]]*\])?$)re");
    static const std::regex member(R"re(^(\w+)\s*(?:\[[^\]]*\])?\s*(?:\.|->)\s*(\w+)$)re");
    if (std::regex_match(written, match, variable))
        readVariable(match[1].str(), span.begin, out, depth);
    else if (std::regex_match(written, match, member))
        readMember(match[1].str(), match[2].str(), span.begin, out);
}

void ArgumentValues::readMember(const std::string& name, const std::string& member, size_t at,
                                std::vector<std::string>& out) const
{
    std::string table = name;
    // The innermost loop over `name` decides. In `for (const auto& b : kButtons)`, `b.name` is
    // looked up in the table kButtons.
    for (const source::Loop* loop : loopsAround(at))
        if (loop->variable == name) {
            table = loop->overRange ? source::slice(m_file.text, loop->range) : "";
            break;
        }
    const auto found = m_file.tables.find(table);
    if (found == m_file.tables.end())
        return;
    const std::vector<std::string>& members = found->second.members;
    const size_t index = static_cast<size_t>(std::find(members.begin(), members.end(), member) - members.begin());
    for (const std::vector<std::string>& row : found->second.rows) {
        // A row may be written shorter than its type; a column it leaves out counts as empty and
        // is skipped, as is an item that is not a single literal.
        const std::string item = index < row.size() ? row[index] : "";
        if (item.size() >= 2 && item.front() == '"' && source::pastLiteral(item, 0) == item.size())
            out.push_back(literalText(item));
    }
}

std::vector<std::string> ArgumentValues::readNumbered(Span span, const std::string& first,
                                                      const std::string& last) const
{
    std::vector<std::string> out;
    // Only the file's constants are used here, so a limit that depends on a loop variable is
    // unknown.
    const std::optional<long> from = source::evaluate(first, m_file.integers);
    const std::optional<long> to = source::evaluate(last, m_file.integers);
    for (const std::string& format : read(span)) {
        std::vector<NumberSpec> specs;
        // Both ends count: 1 to 4096 differ by 4095 and are still expanded, one more is not.
        // Exactly one conversion is needed, since there is one number to fill in.
        if (!from || !to || *to - *from >= static_cast<long>(MOST_NAMES) || !numberSpecs(format, specs) ||
            specs.size() != 1) {
            out.push_back(format);
            continue;
        }
        for (long n = *from; n <= *to; ++n)
            out.push_back(formatted(format, specs, {n}));
    }
    return out;
}

void ArgumentValues::readVariable(const std::string& name, size_t at, std::vector<std::string>& out, int depth) const
{
    // Tells whether the list is known, so that the loop case can try the range as an expression
    // instead.
    auto addList = [&](const std::string& list) {
        const auto found = m_file.lists.find(list);
        if (found == m_file.lists.end())
            return false;
        out.insert(out.end(), found->second.begin(), found->second.end());
        return true;
    };
    for (const source::Loop* loop : loopsAround(at)) {
        if (loop->variable != name)
            continue;
        if (loop->overRange && !addList(source::slice(m_file.text, loop->range)))
            read(loop->range, out, depth + 1);
        // Returns even when the loop gave nothing: its variable hides an outer one, or a list of
        // the file, of the same name.
        return;
    }
    addList(name);
}

void ArgumentValues::readFormat(const std::vector<Span>& arguments, size_t at, std::vector<std::string>& out,
                                int depth) const
{
    std::vector<std::string> formats;
    read(arguments[0], formats, depth + 1);
    std::vector<std::string> numbers;
    for (size_t n = 1; n < arguments.size(); ++n)
        numbers.push_back(source::slice(m_file.text, arguments[n]));
    const std::vector<source::IntConstants> bindings = loopBindings(at, numbers);
    for (const std::string& format : formats) {
        std::vector<NumberSpec> specs;
        std::vector<std::string> expanded;
        // One number that cannot be evaluated, or a count that does not match the conversions,
        // leaves the format as written. When the conditions rule out every binding, `known` stays
        // true and nothing is added.
        bool known = numberSpecs(format, specs) && specs.size() == numbers.size();
        for (size_t b = 0; known && b < bindings.size(); ++b) {
            std::vector<long> values;
            for (const std::string& number : numbers) {
                const std::optional<long> value = source::evaluate(number, bindings[b]);
                known = known && value.has_value();
                values.push_back(value.value_or(0));
            }
            if (known)
                expanded.push_back(formatted(format, specs, values));
        }
        if (known)
            out.insert(out.end(), expanded.begin(), expanded.end());
        else
            out.push_back(format);
    }
}

std::vector<const source::Loop*> ArgumentValues::loopsAround(size_t at) const
{
    std::vector<const source::Loop*> around;
    for (const source::Loop& loop : m_file.loops)
        if (loop.body.begin <= at && at < loop.body.end)
            around.push_back(&loop);
    // Bodies around one position are nested, so the one that begins last is the innermost. The
    // pointers lead into m_file.loops.
    std::sort(around.begin(), around.end(),
              [](const source::Loop* a, const source::Loop* b) { return a->body.begin > b->body.begin; });
    return around;
}

std::vector<source::IntConstants> ArgumentValues::loopBindings(size_t at, const std::vector<std::string>& numbers) const
{
    // Starts with one binding, the constants alone, so a format that uses no loop variable is
    // still evaluated once.
    std::vector<source::IntConstants> bindings = {m_file.integers};
    std::set<std::string> bound;
    for (const source::Loop* loop : loopsAround(at)) {
        const bool used = std::any_of(numbers.begin(), numbers.end(),
                                      [&](const std::string& number) { return source::mentions(number, loop->variable); });
        // An inner loop hides an outer one of the same variable.
        if (loop->overRange || !used || !bound.insert(loop->variable).second)
            continue;
        const std::vector<long> values = loopValues(*loop);
        // The variable is left unbound when the loop's values are unknown or the combinations
        // would pass the limit.
        if (values.empty() || bindings.size() * values.size() > MOST_NAMES)
            continue;
        std::vector<source::IntConstants> next;
        // Every binding so far is paired with every value: loops of 3 and 4 values give 12
        // bindings. The loop's value replaces a constant of the same name.
        for (const source::IntConstants& binding : bindings)
            for (long value : values) {
                next.push_back(binding);
                next.back()[loop->variable] = value;
            }
        bindings = std::move(next);
    }
    for (const source::Condition& condition : m_file.conditions) {
        const bool inThen = condition.then.begin <= at && at < condition.then.end;
        const bool inElse = condition.otherwise.begin <= at && at < condition.otherwise.end;
        if (!inThen && !inElse)
            continue;
        // Drops the bindings whose test leads to the other branch; a test that cannot be evaluated
        // drops none. With PLACES 3 and k from 1 to 4, `k <= PLACES` removes 4 in the then part
        // and 1 to 3 in the else part.
        bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                      [&](const source::IntConstants& binding) {
                                          const std::optional<long> holds = source::evaluate(condition.test, binding);
                                          return holds && (*holds != 0) != inThen;
                                      }),
                       bindings.end());
    }
    return bindings;
}

std::vector<long> ArgumentValues::loopValues(const source::Loop& loop) const
{
    const std::optional<long> first = source::evaluate(loop.first, m_file.integers);
    const std::optional<long> bound = source::evaluate(loop.bound, m_file.integers);
    std::vector<long> values;
    if (!first || !bound || loop.step == 0)
        return values;
    const std::string& op = loop.comparison;
    auto holds = [&](long v) {
        if (op == "<")
            return v < *bound;
        if (op == "<=")
            return v <= *bound;
        if (op == ">")
            return v > *bound;
        if (op == ">=")
            return v >= *bound;
        return op == "!=" && v != *bound;
    };
    // From 0 while `< 5` by 2 this gives 0, 2, 4. The size limit ends a loop that would never meet
    // its bound, such as `!=` stepping over it.
    for (long v = *first; holds(v) && values.size() < MOST_NAMES; v += loop.step)
        values.push_back(v);
    return values;
}
