// `ruvovar --help`: the options grouped by task under headings, each action
// followed by the options that go with it.  The lines' texts are those the
// command files register; a modifier that several actions share may carry
// a text of its own under one of them.  An option registered but placed in
// no group is listed under "Other options", so none is ever left out.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace cli {
namespace {

// A modifier under an action; argument and text "" take the registered ones.
struct With {
    const char* name;
    const char* argument = "";
    const char* text = "";
};
struct Entry {
    const char* action;
    std::vector<With> with = {};
    const char* argument = "";  // "" the registered one
    const char* text = "";      // "" the registered one
};
struct Group {
    const char* heading;
    std::vector<Entry> entries;
};

const std::vector<Group>& groups() {
    static const std::vector<Group> g = {
        {"Calculate a house",
         {{"--calculate",
           {{"--report", "[FILE]",
             "also write the report as a person reads it to FILE (default: Browse.txt in your data folder)"}}},
          {"--check"},
          {"--analysis"},
          {"--upgrade-analysis"},
          {"--upgrade-measures", {{"--costs"}}},
          {"--room-loads"}}},
        {"Build a house",
         {{"--wizard", {{"--save", "FILE", "the house data file to write (default: Wizard.hdf in your data folder)"}}},
          {"--new-house", {{"--save", "OUT.hse", "the house file to write"}, {"--template"}}},
          {"--house", {{"--save", "OUT.hse", "write the house file in the current layout"}}},
          {"--import", {{"--save", "FILE", "the house data file to write (default: NAME.hdf in your data folder)"}}}}},
        {"Convert between house files and house data files",
         {{"--to-hse", {{"--save", "OUT.hse", "the house file to write"}}},
          {"--to-hdf", {{"--save", "OUT.hdf", "the house data file to write"}}}}},
        {"Reports",
         {{"--report",
           {{"--report-of"},
            {"--upgraded", "FILE", "with upgrade, shares and rating-upgrade: the upgraded copy of the house"},
            {"--sections", "LIST", "with full, comparison and murb-technical: the sections, numbers separated by commas"},
            {"--units", "metric|imperial|us", "with full, comparison and murb-technical: the report's units"},
            {"--open"}},
           "KIND",
           "write the HTML report KIND (full, basic, economics, comparison, upgrade, shares, rating, "
           "rating-upgrade, fuel-cost, weather, murb-technical, label, label-full, rating-new, label-new, "
           "rating-murb, rating-upgrade-murb) into your data folder"},
          {"--home-report", {{"--upgraded"}, {"--mode"}}},
          {"--weather"},
          {"--stations"},
          {"--plot-demo"}}},
        {"Export",
         {{"--export", {{"--export-house"}, {"--separator"}}},
          {"--export-variables"},
          {"--rating-export", {{"--upgraded", "FILE", "the upgraded copy of the house"}, {"--separator"}}}}},
        {"Compare houses",
         {{"--compare", {{"--house2"}, {"--house3"}, {"--house4"}, {"--units"}, {"--sections"}}}}},
        {"Reconcile with meter readings",
         {{"--reconcile",
           {{"--weather-file"},
            {"--years"},
            {"--meters"},
            {"--save", "OUT.hdf", "the working copy of the house (default: NAME-reconcile.hdf in your data folder)"}}}}},
        {"Libraries",
         {{"--library", {{"--save", "TEXT", "write the text form to TEXT instead of printing it"}}},
          {"--make-library", {{"--save", "FILE", "the library to write"}}},
          {"--code", {{"--type"}, {"--library", "FILE", "the code library (default: the bundled StdLibs/codeLib.cod)"}}},
          {"--copy-house-codes", {{"--library", "FILE", "the code library the codes are copied into"}}},
          {"--weather-library", {{"--save", "LIB.wea", "the weather library to write"}}},
          {"--fuel-import", {{"--save", "LIB.flc", "the fuel-cost library to write"}}},
          {"--fuel-export", {{"--save", "FILE.CST", "the fuel cost file to write"}}},
          {"--library-report", {{"--city"}}}}},
        {"ESP-r", {{"--export-model", {{"--run"}, {"--bps"}, {"--time-limit"}, {"--espr-installation"}}}}},
    };
    return g;
}

// Options that go with every action.
const char* const kGeneral[] = {"--data", "--user-data", "--language", "--verbose", "--version"};

const Option* registered(const std::string& name) {
    for (const Option& o : options())
        if (o.name == name) return &o;
    return nullptr;
}

// An option and its text: the text in a column of its own from column 29,
// its lines broken between words before column 100.
void line(std::FILE* to, int indent, const std::string& name, const std::string& argument,
          const std::string& text) {
    constexpr std::size_t kColumn = 28, kWidth = 100;
    const std::string left = std::string(indent, ' ') + name + (argument.empty() ? "" : " " + argument);
    std::string out = left.size() < kColumn ? left + std::string(kColumn - left.size(), ' ')
                                            : left + "\n" + std::string(kColumn, ' ');
    std::size_t used = kColumn, at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        if (used > kColumn && used + 1 + word.size() > kWidth) {
            out += "\n" + std::string(kColumn, ' ');
            used = kColumn;
        } else if (used > kColumn) {
            out += ' ';
            ++used;
        }
        out += word;
        used += word.size();
        at = end + 1;
    }
    std::fprintf(to, "%s\n", out.c_str());
}

void option_line(std::FILE* to, int indent, const std::string& name, const char* argument, const char* text,
                 std::set<std::string>& placed) {
    const Option* o = registered(name);
    if (!o) return;  // a command not built into this program
    placed.insert(name);
    line(to, indent, name, *argument ? argument : o->argument, *text ? text : o->help);
}

}  // namespace

void print_help(std::FILE* to) {
    std::set<std::string> placed;
    std::fputs("usage: ruvovar [ACTION [OPTION ...]] [GENERAL OPTION ...]\n"
               "With no action, ruvovar calculates the bundled reference house.  One action a run; the\n"
               "options under an action go with it.\n",
               to);
    std::fputs("\nGeneral options (with any action)\n", to);
    for (const char* name : kGeneral) option_line(to, 2, name, "", "", placed);
    line(to, 2, "-h, --help", "", "this text");
    for (const Group& g : groups()) {
        std::fprintf(to, "\n%s\n", g.heading);
        for (const Entry& e : g.entries) {
            option_line(to, 2, e.action, e.argument, e.text, placed);
            if (!registered(e.action)) continue;
            for (const With& w : e.with) option_line(to, 6, w.name, w.argument, w.text, placed);
        }
    }
    bool heading = false;
    for (const Option& o : options()) {
        if (placed.count(o.name)) continue;
        if (!heading) std::fputs("\nOther options\n", to);
        heading = true;
        line(to, 2, o.name, o.argument, o.help);
    }
    std::fputs("\nExit status: 0 done; 1 the job failed (a house that does not calculate, a file that cannot\n"
               "be read or written); 2 a usage error (an unknown option, a bad value, options that do not\n"
               "go together).\n",
               to);
}

}  // namespace cli
