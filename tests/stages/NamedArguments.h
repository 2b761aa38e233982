#pragma once

#include "tests/stages/ArgumentValues.h"
#include "tests/stages/StageSourceScan.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Which argument of which call is a name the stage's data must hold, and
// how a name is read from what is written there.
//
// An argument names something when it is a string literal (a constant of
// one has been put in its place), a choice of two (`a ? "X" : "Y"`), a
// braced list, a loop variable running over a list of literals, or
// `format(FORMAT, numbers...)`. A format is expanded over the loops around
// the call and the number arguments it is given; one whose numbers are only
// known at run time stays a format ("Slot%d"), which the data check holds
// against the names of the data that it matches.
struct NamedArgument {
    // The call's scope as written before its name ("DialogPage"); "" for
    // any, a member call or none.
    std::string qualifier;
    std::string function;
    // The argument's place; LAST for the last argument.
    int place = 0;
    NameKind kind = NameKind::NODE;
    // A name format numbered from the argument at `firstPlace` to the one
    // at `lastPlace`, or from 1 to the one at `countPlace`.
    int firstPlace = NONE;
    int lastPlace = NONE;
    int countPlace = NONE;
    // The toolkit's constant that the call takes when the argument is not
    // written (closeOn's sound).
    std::string fallback;
    // The number of arguments the call must have: `play(sound)` is the
    // toolkit's, `timeline->play(animation, loop)` is not.
    int arity = ANY;
    // The call gives a node the name (`setName`) instead of looking for it.
    bool gives = false;

    static constexpr int NONE = -1;
    static constexpr int LAST = -2;
    static constexpr int ANY = -1;
};

// The calls of the stage base, of the dialog toolkit in stage/ and of the
// stage kits still in use, with the places of their names.
const std::vector<NamedArgument>& namedArguments();

// The members of the toolkit's PictureViewer::Look that are names, with
// their kinds; a look is a braced list in member order or assigned member
// by member.
const std::map<std::string, NameKind>& lookMembers();

// What the toolkit's headers give the reader: the values of their string
// constants and the members of a look as declared, with their defaults.
struct ToolkitDeclarations {
    std::map<std::string, std::string> constants;
    std::vector<std::string> lookOrder;
    std::map<std::string, std::string> lookDefaults;
};
ToolkitDeclarations readToolkitDeclarations(const std::string& headers);

// A stage's own functions that hand a parameter on as a name, found in its
// files: `onPress(const std::string& name, ...)` calling `onRelease(name,
// ...)` names at its place 0 as onRelease does. Found again over the ones
// found, so a function handing on to such a function counts too.
std::vector<NamedArgument> forwardingArguments(const std::vector<FileScope>& files,
                                               const std::vector<NamedArgument>& known);

// Every name the calls of `file` write at the places of `arguments`, and
// the names of the looks its picture viewers are given; the names the code
// gives nodes itself go to `given`.
void readNamedArguments(const FileScope& file, const std::vector<NamedArgument>& arguments,
                        const ToolkitDeclarations& toolkit, StageNames& names, std::set<std::string>& given);
