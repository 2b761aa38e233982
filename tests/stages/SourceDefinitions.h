#pragma once

#include <map>
#include <string>
#include <vector>

// What a source text defines that the data check follows to the names it
// holds: string constants, lists of them and tables of rows.
namespace source {

// String constants by name, each as its literal, quotes and all.
using StringConstants = std::map<std::string, std::string>;
// `constexpr const char* NAME = "x"`, `const char NAME[] = "x"` and the like.
void addStringConstants(const std::string& text, StringConstants& constants);
// Every use of a constant, qualified (`Stage9::SCENE_FILE`) or not, becomes
// its literal; a member of something else (`look.name`) keeps its name.
std::string inlineConstants(const std::string& text, const StringConstants& constants);

// Lists of literals by name, each literal's text without its quotes:
// `const char* NAME[] = {"a", "b"}`, `std::vector<std::string> NAME = {...}`
// and the like, every item a literal.
using StringLists = std::map<std::string, std::vector<std::string>>;
void addStringLists(const std::string& text, StringLists& lists);

// The members of the structs a text declares, by struct name, in order.
using Structs = std::map<std::string, std::vector<std::string>>;
void addStructs(const std::string& text, Structs& structs);

// A table: an array of structs written as braced rows, each row's items in
// member order, as written.
struct Table {
    std::vector<std::string> members;
    std::vector<std::vector<std::string>> rows;
};
using Tables = std::map<std::string, Table>;
// `const struct { ... } NAME[] = {{...}, ...}`, and `Row NAME[] = {...}` or
// `std::vector<Row> NAME = {...}` of a struct of `structs`.
void addTables(const std::string& text, const Structs& structs, Tables& tables);

} // namespace source
