#pragma once

#include "tests/stages/SourceDefinitions.h"
#include "tests/stages/SourceText.h"

#include <map>
#include <string>
#include <vector>

// One file as the data check reads it: comments out, every string constant
// replaced by its literal, with the integer constants, lists of literals
// and tables of the file and of the files it includes, and its loops and
// conditions.
struct FileScope {
    std::string text;
    source::IntConstants integers;
    source::StringLists lists;
    source::Tables tables;
    std::vector<source::Loop> loops;
    std::vector<source::Condition> conditions;
};

// What an argument written in a file names: a string literal; a choice of
// two (`a ? "X" : "Y"`); a braced list; a loop variable running over a list
// of literals, or a list constant; a member of a loop variable running over
// a table, or of a row of one (`button.name`, `kRows[i].node`): that member
// of every row; `format(FORMAT, numbers...)` expanded
// over the values of the loops around it that its numbers use, less those
// an `if` around it rules out (`if (k <= PLACES)`). A format
// whose numbers are only known at run time comes out as it is written
// ("Slot%d"). Anything else names nothing.
class ArgumentValues {
public:
    explicit ArgumentValues(const FileScope& file) : m_file(file) {}

    std::vector<std::string> read(source::Span span) const;
    // The format written at `span` numbered with every value from `first`
    // to `last` (expressions of constants); left a format when they are not
    // known.
    std::vector<std::string> readNumbered(source::Span span, const std::string& first, const std::string& last) const;

    // The most names one format gives; a format over more stays a format.
    static constexpr size_t MOST_NAMES = 4096;

private:
    void read(source::Span span, std::vector<std::string>& out, int depth) const;
    void readVariable(const std::string& name, size_t at, std::vector<std::string>& out, int depth) const;
    void readMember(const std::string& name, const std::string& member, size_t at, std::vector<std::string>& out) const;
    void readFormat(const std::vector<source::Span>& arguments, size_t at, std::vector<std::string>& out,
                    int depth) const;
    // The loops whose bodies hold `at`, the innermost first.
    std::vector<const source::Loop*> loopsAround(size_t at) const;
    // The file's constants with each combination of the values of the
    // counted loops around `at` whose variables `numbers` use, but those
    // for which an `if` around `at` does not lead there.
    std::vector<source::IntConstants> loopBindings(size_t at, const std::vector<std::string>& numbers) const;
    std::vector<long> loopValues(const source::Loop& loop) const;

    const FileScope& m_file;
};
