/*
 * Collects the names that stage sources pass to known functions, sorted by kind: nodes, props,
 * timelines, sounds and so on. table() says which argument of which function holds a name, and
 * forwardingArguments() finds functions of the files that hand their own text parameters on to
 * those. Its result holds just the new entries, so the caller has to join them with the known ones
 * before readNamedArguments() goes through the calls of a file. That last step also needs the
 * constants and look defaults from readToolkitDeclarations(), for arguments a call leaves out.
 * ArgumentValues turns each argument into strings.
 */
#include "tests/stages/NamedArguments.h"

#include <algorithm>
#include <regex>
#include <set>
#include <tuple>

namespace {

using source::Span;

// The members not set here keep the defaults of NamedArgument; numbered() and counted() build on
// this and fill in more places.
NamedArgument at(const char* qualifier, const char* function, int place, NameKind kind)
{
    NamedArgument argument;
    argument.qualifier = qualifier;
    argument.function = function;
    argument.place = place;
    argument.kind = kind;
    return argument;
}

// `place` holds a format, and the arguments at `firstPlace` and `lastPlace` give the first and
// last number put into it, both included.
NamedArgument numbered(const char* qualifier, const char* function, int place, int firstPlace, int lastPlace)
{
    NamedArgument argument = at(qualifier, function, place, NameKind::NODE);
    argument.firstPlace = firstPlace;
    argument.lastPlace = lastPlace;
    return argument;
}

// Like numbered(), but the numbers run from 1 to the argument at `countPlace`.
NamedArgument counted(const char* qualifier, const char* function, int place, int countPlace)
{
    NamedArgument argument = at(qualifier, function, place, NameKind::NODE);
    argument.countPlace = countPlace;
    return argument;
}

std::vector<NamedArgument> table()
{
    std::vector<NamedArgument> all;
    // Adds one entry per function. A function may have several entries, as setObjIntro has for a
    // scene object at 0 and a text at 1, and all that apply to a call are read.
    auto each = [&all](const char* qualifier, std::initializer_list<const char*> functions, int place,
                       NameKind kind) {
        for (const char* function : functions)
            all.push_back(at(qualifier, function, place, kind));
    };
    // The stage base, its model and managers.
    each("", {"searchPath", "gotoSceneObj", "getSceneObj", "setObj", "enableTeleporter", "clearIntro", "setObjIntro",
              "setObjSpace"},
         0, NameKind::SCENE_OBJECT);
    each("", {"setObjIntro"}, 1, NameKind::TEXT);
    each("",
         {"useProp", "erasePropWithoutAnyEffect", "getProp", "hasProp", "eraseProp", "isPropActive", "activeProp",
          "createProp", "setFrom", "giveProp"},
         0, NameKind::PROP);
    each("", {"runTimelineAction", "newActorTimelineNode", "actorBinding", "setActorNormalPose"}, 0,
         NameKind::TIMELINE);
    // (parent, z, "Row") or (node, "Row").
    each("", {"newTimelineNode"}, NamedArgument::LAST, NameKind::TIMELINE);
    // Stage 10's own showNode among them.
    each("", {"removeCsbNode", "delayFadeIn", "getChildByName", "getCsbNode", "showNode", "putHeroBelow",
              "setSpeakDirection"},
         0, NameKind::NODE);
    each("", {"getChild"}, 1, NameKind::NODE);
    // The qualifier matters here: `find` is also a method of strings and containers, whose
    // arguments are no nodes.
    each("DialogFile", {"find"}, 1, NameKind::NODE);
    // The hero shown at a node.
    each("", {"showActor"}, NamedArgument::LAST, NameKind::NODE);
    each("", {"doneStep", "isStepDone", "isDone"}, 0, NameKind::STEP);
    // A node named by the code is not looked for in the data.
    all.push_back(at("", "setName", 0, NameKind::NODE));
    all.back().gives = true;

    // The dialog toolkit: stage/DialogPage.h, PuzzleDialog.h, SymbolSlots.h,
    // PictureViewer.h (its look: lookMembers).
    each("", {"findNode", "findWidget", "findText", "findSprite", "onRelease", "onTouchEvents", "touchIn", "copyToSlot",
              "closeOn"},
         0, NameKind::NODE);
    all.push_back(numbered("", "onNumberedRelease", 0, 1, 2));
    // `SymbolSlots slots(page(), "Slot%d", 4)` names Slot1 to Slot4.
    all.push_back(counted("", "SymbolSlots", 1, 2));
    // A second entry for closeOn, beside its node at 0. A call that leaves the sound out is taken
    // to use the toolkit constant named by `fallback`.
    NamedArgument closeSound = at("", "closeOn", 1, NameKind::SOUND);
    closeSound.fallback = "CLOSE_SOUND";
    all.push_back(closeSound);
    for (const char* function : {"closeWith", "hideWith", "play"}) {
        all.push_back(at("", function, 0, NameKind::SOUND));
        // Only calls with a single argument count; others of these names are passed over.
        all.back().arity = 1;
    }
    each("", {"initDialog", "initStillDialog", "showPage", "initViewer"}, 0, NameKind::SCENE_FILE);
    each("DialogPage", {"load", "loadStill"}, 0, NameKind::SCENE_FILE);
    each("", {"DialogPage"}, 1, NameKind::SCENE_FILE);
    return all;
}

// The calls of `arguments` by function name.
std::multimap<std::string, const NamedArgument*> byFunction(const std::vector<NamedArgument>& arguments)
{
    std::multimap<std::string, const NamedArgument*> index;
    for (const NamedArgument& argument : arguments)
        index.emplace(argument.function, &argument);
    return index;
}

// An entry without a qualifier takes a call however it is qualified; one with a qualifier needs
// exactly that.
bool appliesTo(const NamedArgument& argument, const source::Call& call)
{
    return (argument.qualifier.empty() || argument.qualifier == call.qualifier) &&
           (argument.arity == NamedArgument::ANY || argument.arity == static_cast<int>(call.arguments.size()));
}

// The argument written at `place` (LAST: the last one); false when the call
// has none there.
bool placeOf(const source::Call& call, int place, Span& span)
{
    const int count = static_cast<int>(call.arguments.size());
    // LAST in a call without arguments gives -1, which the range check turns down.
    const int index = place == NamedArgument::LAST ? count - 1 : place;
    if (index < 0 || index >= count)
        return false;
    span = call.arguments[static_cast<size_t>(index)];
    return true;
}

// The whole text must match, so `look.closeButton` fails. readLook also relies on this to put the
// name into a regex without escaping it.
bool isIdentifier(const std::string& text)
{
    static const std::regex identifier(R"re([A-Za-z_]\w*)re");
    return std::regex_match(text, identifier);
}

// Needs both quotes to be there: under two characters the length would wrap around. Escapes are
// left as written.
std::string withoutQuotes(const std::string& literal) { return literal.substr(1, literal.size() - 2); }

// A picture viewer's look, the argument at place 1 of initViewer: a braced
// list in member order (`{"CloseBT", ""}`, `Look{...}`), a default look
// (`Look()`, `{}`), or a look of the file declared either way and given
// members one by one (`look.closeButton = ...`, read where it is written).
// What the look does not give is the toolkit's default.
void readLook(const FileScope& file, const source::Call& call, const ToolkitDeclarations& toolkit, StageNames& names)
{
    const std::string& text = file.text;
    Span look;
    if (!placeOf(call, 1, look))
        return;
    // The members the look sets, with the span of each value. An empty span means the member is
    // set, but its value is read elsewhere.
    std::map<std::string, Span> given;
    bool isLook = false;
    // Values go to members by position, so lookOrder must follow the declaration. If that is
    // closeButton, openSound, closeSound, then `{"CloseBT", ""}` sets the first two and closeSound
    // takes its default.
    auto fromBraces = [&](Span braces) {
        const std::vector<Span> items = source::splitTopLevel(text, {braces.begin + 1, braces.end - 1});
        for (size_t i = 0; i < items.size() && i < toolkit.lookOrder.size(); ++i)
            given[toolkit.lookOrder[i]] = items[i];
        isLook = true;
    };
    const std::string written = source::slice(text, look);
    // The lookahead leaves the bracket out of the match, so `value` below starts right at it.
    static const std::regex typed(R"re(^[\w:]*Look\s*(?=[({]))re");
    std::smatch match;
    const size_t typeLength = std::regex_search(written, match, typed) ? static_cast<size_t>(match.length(0)) : 0;
    const Span value{look.begin + typeLength, look.end};
    if (text[value.begin] == '{' && source::pastClosing(text, value.begin) == value.end) {
        fromBraces(value);
    } else if (typeLength > 0 && source::slice(text, value) == "()") {
        isLook = true;
    } else if (isIdentifier(written)) {
        // Matches up to where the value starts: before the brace in `Look look{...}`, `Look look =
        // {...}` and `Look look = Look{...}`, or before the semicolon in `Look look;`.
        const std::regex declaration("\\bLook\\s+" + written + "\\s*(?:=\\s*(?:[\\w:]*Look\\s*)?)?");
        if (std::regex_search(text, match, declaration)) {
            const size_t after = static_cast<size_t>(match.position(0) + match.length(0));
            if (after < text.size() && text[after] == '{' && source::pastClosing(text, after) != std::string::npos)
                fromBraces({after, source::pastClosing(text, after)});
            else
                isLook = after < text.size() && text[after] == ';';
            // An assigned member no longer has its default or its braced value. The empty span
            // records that; the last loop of readNamedArguments reads the value itself.
            for (const auto& member : lookMembers())
                if (std::regex_search(text, std::regex("\\b" + written + "\\s*\\.\\s*" + member.first + "\\s*=")))
                    given[member.first] = {};
        }
    }
    // The argument was not understood, so not even the defaults can be taken to apply.
    if (!isLook)
        return;
    for (const auto& [member, kind] : lookMembers()) {
        const auto found = given.find(member);
        if (found != given.end()) {
            // Nothing comes out of an empty span, so members assigned elsewhere add no name here.
            const std::vector<std::string> values = ArgumentValues(file).read(found->second);
            names[kind].insert(values.begin(), values.end());
            continue;
        }
        const auto fallback = toolkit.lookDefaults.find(member);
        if (fallback != toolkit.lookDefaults.end() && !fallback->second.empty())
            names[kind].insert(fallback->second);
    }
}

// A function of the stage's files: its name, the names of its parameters
// that hold text ("" for the others) and the calls in its body.
struct Definition {
    std::string name;
    // Kept in step with the argument places of a call, which is why parameters without text stay
    // in as "".
    std::vector<std::string> parameters;
    // These lead into the call lists held by forwardingArguments.
    std::vector<const source::Call*> calls;
    const FileScope* file;
};

std::vector<std::string> textParameters(const std::string& text, Span list)
{
    // Captures the last word of a parameter whose type mentions string or char: `const
    // std::string& name` gives "name", `int count` gives "".
    static const std::regex textParameter(R"re(^[\s\S]*\b(?:string|char)\b[\s\S]*?\b(\w+)$)re");
    std::vector<std::string> names;
    for (const Span& parameter : source::splitTopLevel(text, list)) {
        // Without its default.
        const std::string written = source::slice(text, source::splitTopLevel(text, parameter, '=').front());
        std::smatch match;
        names.push_back(std::regex_match(written, match, textParameter) ? match[1].str() : "");
    }
    return names;
}

// Functions `name(...) {` (members, free functions) and lambdas
// `name = [...](...) {` of one file.
void addDefinitions(const FileScope& file, const std::vector<source::Call>& calls, std::vector<Definition>& out)
{
    const std::string& text = file.text;
    auto define = [&](const std::string& name, Span parameters, size_t open) {
        const size_t close = source::pastClosing(text, open);
        if (close == std::string::npos)
            return;
        Definition definition{name, textParameters(text, parameters), {}, &file};
        // Takes the calls anywhere inside the braces, so a call within a named lambda counts for
        // the lambda and for the function around it.
        for (const source::Call& call : calls)
            if (call.at > open && call.at < close)
                definition.calls.push_back(&call);
        out.push_back(std::move(definition));
    };
    // What may stand between the parameter list and the brace of a body. The match ends with the
    // brace, so its length less one is the brace's offset.
    static const std::regex body(R"re(^\s*(?:(?:const|override|final|noexcept|mutable)\b\s*)*\{)re");
    std::smatch match;
    // A definition `name(...) {` has the form of a call; only what follows the closing bracket
    // tells them apart.
    for (const source::Call& call : calls) {
        const std::string after = text.substr(call.end, 80);
        // Without parameters there is nothing to hand on, and front() and back() below need at
        // least one.
        if (!call.arguments.empty() && std::regex_search(after, match, body))
            define(call.name, {call.arguments.front().begin, call.arguments.back().end},
                   call.end + static_cast<size_t>(match.length(0)) - 1);
    }
    static const std::regex lambda(R"re(\b(\w+)\s*=\s*\[)re");
    for (std::sregex_iterator it(text.begin(), text.end(), lambda), end; it != end; ++it) {
        const size_t captures = source::pastClosing(text, static_cast<size_t>(it->position(0) + it->length(0) - 1));
        const size_t open = captures == std::string::npos ? captures : text.find_first_not_of(" \t\n", captures);
        // A lambda written without a parameter list has nothing to hand on either.
        if (open == std::string::npos || text[open] != '(')
            continue;
        const size_t close = source::pastClosing(text, open);
        // An unclosed list gives an empty text, which cannot match `body`, so `close` is not used
        // when it is npos.
        const std::string after = close == std::string::npos ? "" : text.substr(close, 80);
        if (std::regex_search(after, match, body))
            define((*it)[1].str(), {open + 1, close - 1}, close + static_cast<size_t>(match.length(0)) - 1);
    }
}

} // namespace

const std::vector<NamedArgument>& namedArguments()
{
    // Built on the first call and kept until the program ends, so references and pointers to the
    // entries stay valid.
    static const std::vector<NamedArgument> all = table();
    return all;
}

// The members of a look that hold names, and their kinds. The keys are put into regexes as they
// are, so they must be plain identifiers.
const std::map<std::string, NameKind>& lookMembers()
{
    static const std::map<std::string, NameKind> members = {
        {"closeButton", NameKind::NODE}, {"openSound", NameKind::SOUND}, {"closeSound", NameKind::SOUND}};
    return members;
}

ToolkitDeclarations readToolkitDeclarations(const std::string& headers)
{
    // Comments go first, so that a declaration inside one is not picked up.
    const std::string text = source::withoutComments(headers);
    ToolkitDeclarations toolkit;
    // A literal, or a constant of the toolkit ("DialogPage::CLOSE_SOUND").
    auto valueOf = [&toolkit](const std::string& written) {
        if (written.size() >= 2 && written.front() == '"')
            return withoutQuotes(written);
        // Constants are kept under their bare names: `DialogPage::CLOSE_SOUND` is looked up as
        // CLOSE_SOUND. Anything unknown gives an empty string.
        const size_t scope = written.rfind("::");
        const auto found = toolkit.constants.find(scope == std::string::npos ? written : written.substr(scope + 2));
        return found == toolkit.constants.end() ? std::string() : found->second;
    };
    static const std::regex constant(R"re(\bstatic\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*([^;\s]+)\s*;)re");
    // Twice, so a constant given as another header's is found in any order.
    for (int pass = 0; pass < 2; ++pass)
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            if (const std::string value = valueOf((*it)[2].str()); !value.empty())
                toolkit.constants[(*it)[1].str()] = value;
    static const std::regex look(R"re(\bstruct\s+Look\s*\{)re");
    // The last word before the `=`, or before the end when there is none, is the member's name;
    // the default is captured apart.
    static const std::regex member(R"re(^[\s\S]*?(\w+)\s*(?:=\s*([^=]+?))?$)re");
    std::smatch match;
    if (!std::regex_search(text, match, look))
        return toolkit;
    const size_t open = static_cast<size_t>(match.position(0) + match.length(0) - 1);
    const size_t close = source::pastClosing(text, open);
    if (close == std::string::npos)
        return toolkit;
    for (const Span& declaration : source::splitTopLevel(text, {open + 1, close - 1}, ';')) {
        const std::string written = source::slice(text, declaration);
        if (!std::regex_match(written, match, member))
            continue;
        // Members that hold no name are listed too, or the positions in a braced look would shift.
        toolkit.lookOrder.push_back(match[1].str());
        if (match[2].matched)
            toolkit.lookDefaults[match[1].str()] = valueOf(match[2].str());
    }
    return toolkit;
}

// Finds functions that pass a text parameter on to a known one. If `openSlot(n)` calls
// `showSlot(n)`, which calls `getCsbNode(n)`, the first round adds showSlot at place 0, the second
// openSlot, and the third finds nothing new and ends the search.
std::vector<NamedArgument> forwardingArguments(const std::vector<FileScope>& files,
                                               const std::vector<NamedArgument>& known)
{
    // The definitions point to the calls in these lists and to the files, so neither may change
    // until the search is over.
    std::vector<std::vector<source::Call>> calls;
    calls.reserve(files.size());
    std::vector<Definition> definitions;
    for (const FileScope& file : files) {
        calls.push_back(source::findCalls(file.text));
        addDefinitions(file, calls.back(), definitions);
    }
    std::vector<NamedArgument> found;
    // What was found already. Each combination is added once, and there are finitely many, so the
    // rounds come to an end.
    std::set<std::tuple<std::string, int, NameKind, bool>> have;
    for (bool grew = true; grew;) {
        grew = false;
        // A copy for this round: the index points into it, while `found` may grow and move its
        // entries.
        std::vector<NamedArgument> all = known;
        all.insert(all.end(), found.begin(), found.end());
        const auto index = byFunction(all);
        for (const Definition& definition : definitions)
            for (const source::Call* call : definition.calls) {
                const auto [first, last] = index.equal_range(call->name);
                for (auto it = first; it != last; ++it) {
                    const NamedArgument& argument = *it->second;
                    Span span;
                    if (!appliesTo(argument, *call) || !placeOf(*call, argument.place, span))
                        continue;
                    const std::string written = source::slice(definition.file->text, span);
                    // Only an argument that is exactly the parameter counts; `name + "_1"` is not
                    // passed on unchanged and is left out.
                    const auto parameter =
                        std::find(definition.parameters.begin(), definition.parameters.end(), written);
                    // Parameters without text are stored as "", so an empty argument would match
                    // one of them.
                    if (written.empty() || parameter == definition.parameters.end())
                        continue;
                    const int place = static_cast<int>(parameter - definition.parameters.begin());
                    // `gives` is part of the key, so a function that both names a node and looks
                    // one up gets an entry for each.
                    if (have.emplace(definition.name, place, argument.kind, argument.gives).second) {
                        found.push_back(at("", definition.name.c_str(), place, argument.kind));
                        found.back().gives = argument.gives;
                        grew = true;
                    }
                }
            }
    }
    return found;
}

void readNamedArguments(const FileScope& file, const std::vector<NamedArgument>& arguments,
                        const ToolkitDeclarations& toolkit, StageNames& names, std::set<std::string>& given)
{
    const ArgumentValues values(file);
    const auto index = byFunction(arguments);
    auto readCall = [&](const source::Call& call) {
        // Only the look is read here; the scene file at place 0 comes from the table like other
        // arguments.
        if (call.name == "initViewer")
            readLook(file, call, toolkit, names);
        const auto [first, last] = index.equal_range(call.name);
        for (auto it = first; it != last; ++it) {
            const NamedArgument& argument = *it->second;
            Span span;
            Span from;
            Span to;
            std::vector<std::string> read;
            if (!appliesTo(argument, call)) {
                // The order of these cases matters: a call without the argument can only use the
                // fallback, and the plain reading is left for entries whose number arguments are
                // not there.
                continue;
            } else if (!placeOf(call, argument.place, span)) {
                const auto fallback = toolkit.constants.find(argument.fallback);
                // An entry whose fallback is no known constant adds nothing for such a call.
                if (fallback != toolkit.constants.end())
                    read.push_back(fallback->second);
            } else if (placeOf(call, argument.firstPlace, from) && placeOf(call, argument.lastPlace, to)) {
                read = values.readNumbered(span, source::slice(file.text, from), source::slice(file.text, to));
            } else if (placeOf(call, argument.countPlace, to)) {
                // A count is the last number, with the first fixed at 1: "Slot%d" with 4 gives
                // Slot1 to Slot4.
                read = values.readNumbered(span, "1", source::slice(file.text, to));
            } else {
                read = values.read(span);
            }
            (argument.gives ? given : names[argument.kind]).insert(read.begin(), read.end());
        }
    };
    for (const source::Call& call : source::findCalls(file.text))
        readCall(call);
    // A toolkit class made as a variable: `SymbolSlots slots(page(), ...)`.
    static const std::regex declared(R"re(\b([A-Z]\w*)\s+\w+\s*([({]))re");
    for (std::sregex_iterator it(file.text.begin(), file.text.end(), declared), end; it != end; ++it) {
        // The pattern also fits other declarations, such as a function returning a class; only
        // types with an entry go further.
        if (index.count((*it)[1].str()) == 0)
            continue;
        source::Call call;
        call.name = (*it)[1].str();
        call.at = static_cast<size_t>(it->position(1));
        const size_t open = static_cast<size_t>(it->position(2));
        call.end = source::pastClosing(file.text, open);
        if (call.end == std::string::npos)
            continue;
        call.arguments = source::splitTopLevel(file.text, {open + 1, call.end - 1});
        readCall(call);
    }
    // Reads members assigned one by one, which readLook marks with an empty span. The object
    // before the `.` or `->` is not checked, so any assignment to a member of these names counts.
    for (const auto& [member, kind] : lookMembers()) {
        const std::regex assigned("(?:\\.|->)\\s*" + member + "\\s*=\\s*");
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), assigned), end; it != end; ++it) {
            const size_t from = static_cast<size_t>(it->position(0) + it->length(0));
            // The span runs from behind the `=` to the end of the statement, the -1 leaving out
            // its semicolon.
            const std::vector<std::string> read = values.read({from, source::pastStatement(file.text, from) - 1});
            names[kind].insert(read.begin(), read.end());
        }
    }
}
