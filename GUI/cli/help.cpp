// `ruvovar --help`: the options grouped by task under headings, each action
// followed by the options that go with it.  The texts are the command
// line's resources (cli::text): the registered options' texts by option
// name, the headings and the texts a modifier carries under one action.
// An option registered but placed in no group is listed under "Other
// options", so none is ever left out.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace cli {
namespace {

// A modifier under an action; argument "" and text 0 take the registered ones.
struct With {
    const char* name;
    const char* argument = "";
    unsigned text = 0;
};
struct Entry {
    const char* action;
    std::vector<With> with = {};
    const char* argument = "";  // "" the registered one
    unsigned text = 0;          // 0 the registered one
};
struct Group {
    unsigned heading;
    std::vector<Entry> entries;
};

const std::vector<Group>& groups() {
    static const std::vector<Group> g = {
        {40010,
         {{"--calculate",
           {{"--report", "[FILE]", 40200}}},
          {"--check"},
          {"--analysis"},
          {"--upgrade-analysis"},
          {"--upgrade-measures", {{"--costs"}}},
          {"--room-loads"}}},
        {40011,
         {{"--wizard", {{"--save", "FILE", 40201}}},
          {"--new-house", {{"--save", "OUT.hse", 40202}, {"--template"}}},
          {"--house", {{"--save", "OUT.hse", 40203}}},
          {"--import", {{"--save", "FILE", 40204}}}}},
        {40012,
         {{"--to-hse", {{"--save", "OUT.hse", 40202}}},
          {"--to-hdf", {{"--save", "OUT.hdf", 40206}}}}},
        {40013,
         {{"--report",
           {{"--report-of"},
            {"--upgraded", "FILE", 40207},
            {"--sections", "LIST", 40208},
            {"--units", "metric|imperial|us", 40209},
            {"--open"}},
           "KIND", 40210},
          {"--home-report", {{"--upgraded"}, {"--mode"}}},
          {"--weather"},
          {"--stations"},
          {"--plot-demo"}}},
        {40014,
         {{"--export", {{"--export-house"}, {"--separator"}}},
          {"--export-variables"},
          {"--rating-export", {{"--upgraded", "FILE", 40211}, {"--separator"}}}}},
        {40015,
         {{"--compare", {{"--house2"}, {"--house3"}, {"--house4"}, {"--units"}, {"--sections"}}}}},
        {40016,
         {{"--reconcile",
           {{"--weather-file"},
            {"--years"},
            {"--meters"},
            {"--save", "OUT.hdf", 40212}}}}},
        {40017,
         {{"--library", {{"--save", "TEXT", 40213}}},
          {"--make-library", {{"--save", "FILE", 40214}}},
          {"--code", {{"--type"}, {"--library", "FILE", 40215}}},
          {"--copy-house-codes", {{"--library", "FILE", 40216}}},
          {"--weather-library", {{"--save", "LIB.wea", 40217}}},
          {"--fuel-import", {{"--save", "LIB.flc", 40218}}},
          {"--fuel-export", {{"--save", "FILE.CST", 40219}}},
          {"--library-report", {{"--city"}}}}},
        {40018, {{"--export-model", {{"--run"}, {"--bps"}, {"--time-limit"}, {"--espr-installation"}}}}},
    };
    return g;
}

// Options that go with every action.
const char* const kGeneral[] = {"--data", "--user-data", "--language", "--verbose", "--version"};

// The resource number of each registered option's text.
const std::map<std::string, unsigned>& option_texts() {
    static const std::map<std::string, unsigned> m = {
    {"--calculate", 40100},
    {"--report", 40101},
    {"--code", 40102},
    {"--type", 40103},
    {"--copy-house-codes", 40104},
    {"--compare", 40105},
    {"--house2", 40106},
    {"--house3", 40107},
    {"--house4", 40108},
    {"--units", 40109},
    {"--sections", 40110},
    {"--check", 40111},
    {"--to-hse", 40112},
    {"--to-hdf", 40113},
    {"--export", 40114},
    {"--export-house", 40115},
    {"--separator", 40116},
    {"--export-variables", 40117},
    {"--home-report", 40118},
    {"--upgraded", 40119},
    {"--mode", 40120},
    {"--house", 40121},
    {"--new-house", 40122},
    {"--template", 40123},
    {"--analysis", 40124},
    {"--room-loads", 40125},
    {"--report-of", 40126},
    {"--open", 40127},
    {"--import", 40128},
    {"--library", 40129},
    {"--make-library", 40130},
    {"--weather-library", 40131},
    {"--fuel-import", 40132},
    {"--fuel-export", 40133},
    {"--library-report", 40134},
    {"--city", 40135},
    {"--plot-demo", 40136},
    {"--rating-export", 40137},
    {"--reconcile", 40138},
    {"--weather-file", 40139},
    {"--years", 40140},
    {"--meters", 40141},
    {"--stations", 40142},
    {"--upgrade-measures", 40143},
    {"--costs", 40144},
    {"--weather", 40145},
    {"--wizard", 40146},
    {"--save", 40147},
    {"--export-model", 40148},
    {"--run", 40149},
    {"--bps", 40150},
    {"--time-limit", 40151},
    {"--espr-installation", 40158},
    {"--upgrade-analysis", 40152},
    {"--data", 40153},
    {"--user-data", 40154},
    {"--verbose", 40155},
    {"--language", 40156},
    {"--version", 40157}};
    return m;
}

// An option's text in the language in force; the registered text of an
// option that has none in the resources.
std::string option_text(const Option& o) {
    const auto it = option_texts().find(o.name);
    return it == option_texts().end() ? o.help : text(it->second);
}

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
        if (used > kColumn && used + 1 + characters(word) > kWidth) {
            out += "\n" + std::string(kColumn, ' ');
            used = kColumn;
        } else if (used > kColumn) {
            out += ' ';
            ++used;
        }
        out += word;
        used += characters(word);
        at = end + 1;
    }
    std::fprintf(to, "%s\n", out.c_str());
}

// A paragraph broken between words before column 100.
void wrapped(std::FILE* to, const std::string& paragraph) {
    std::string out, word;
    std::size_t used = 0;
    for (std::size_t at = 0; at <= paragraph.size(); ++at) {
        if (at < paragraph.size() && paragraph[at] != ' ') {
            word += paragraph[at];
            continue;
        }
        if (word.empty()) continue;
        if (used > 0 && used + 1 + characters(word) > 100) {
            out += '\n';
            used = 0;
        } else if (used > 0) {
            out += ' ';
            ++used;
        }
        out += word;
        used += characters(word);
        word.clear();
    }
    std::fprintf(to, "%s\n", out.c_str());
}

void option_line(std::FILE* to, int indent, const std::string& name, const char* argument, unsigned text_id,
                 std::set<std::string>& placed) {
    const Option* o = registered(name);
    if (!o) return;  // a command not built into this program
    placed.insert(name);
    line(to, indent, name, *argument ? argument : o->argument, text_id ? cli::text(text_id) : option_text(*o));
}

}  // namespace

void print_help(std::FILE* to) {
    std::set<std::string> placed;
    std::fprintf(to, "%s\n", text(40000).c_str());
    wrapped(to, text(40001));
    std::fprintf(to, "\n%s\n", text(40002).c_str());
    for (const char* name : kGeneral) option_line(to, 2, name, "", 0, placed);
    line(to, 2, "-h, --help", "", text(40003));
    for (const Group& g : groups()) {
        std::fprintf(to, "\n%s\n", text(g.heading).c_str());
        for (const Entry& e : g.entries) {
            option_line(to, 2, e.action, e.argument, e.text, placed);
            if (!registered(e.action)) continue;
            for (const With& w : e.with) option_line(to, 6, w.name, w.argument, w.text, placed);
        }
    }
    bool heading = false;
    for (const Option& o : options()) {
        if (placed.count(o.name)) continue;
        if (!heading) std::fprintf(to, "\n%s\n", text(40004).c_str());
        heading = true;
        line(to, 2, o.name, o.argument, option_text(o));
    }
    std::fputs("\n", to);
    wrapped(to, text(40005));
}

}  // namespace cli
