// `ruvovar --help`: the options grouped by task under headings, each action
// followed by the options that go with it, all read from the options'
// registrations (their headings, their commands and the texts they carry
// there); the texts are the command line's resources (cli::text).  An
// option placed under no heading is listed under "Other options", so none
// is ever left out.
#include "rt/std_common.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace cli {
namespace {

std::string option_text(unsigned id, const std::vector<std::string>& args = {}) {
    return id ? text(id, args) : std::string();
}

// Kinds as --help lists them: "a, b and c" (`last` the word before the last).
std::string joined(const std::vector<std::string>& kinds, const std::string& last) {
    std::string out;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        out += (k == 0 ? "" : k + 1 == kinds.size() ? last : std::string(", ")) + kinds[k];
    return out;
}

// The name as --help shows it: with its other spelling.
std::string shown_name(const Option& o) { return o.alias.empty() ? o.name : o.name + ", " + o.alias; }

// The options in --help order (their order, then as registered).
std::vector<const Option*> in_order() {
    std::vector<const Option*> all;
    for (const Option& o : options()) all.push_back(&o);
    std::stable_sort(all.begin(), all.end(), [](const Option* a, const Option* b) { return a->order < b->order; });
    return all;
}

// An option and its text: the text in a column of its own from column 29,
// its lines broken between words before column 100.
void line(std::FILE* to, int indent, const std::string& name, const std::string& argument,
          const std::string& text) {
    constexpr std::size_t kColumn = 28, kWidth = 100;
    const std::string left = std::string(indent, ' ') + name + (argument.empty() ? "" : " " + shown_argument(argument));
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

}  // namespace

void print_help(std::FILE* to) {
    std::set<const Option*> placed;
    const std::vector<const Option*> all = in_order();
    std::fprintf(to, "%s\n", text(40000).c_str());
    wrapped(to, text(40001));
    std::fprintf(to, "\n%s\n", text(40002).c_str());
    for (const Option* o : all)
        if (o->heading == 0 && o->with.empty()) {
            line(to, 2, shown_name(*o), o->argument, option_text(o->text));
            placed.insert(o);
        }
    line(to, 2, "-h, --help", "", text(40003));
    // Each heading with its commands, each command followed by the options
    // that go with it (as they are shown there).
    std::set<unsigned> headings;
    for (const Option* o : all)
        if (o->heading) headings.insert(o->heading);
    for (const unsigned h : headings) {
        std::fprintf(to, "\n%s\n", text(h).c_str());
        for (const Option* e : all) {
            if (e->heading != h) continue;
            placed.insert(e);
            // An option naming kinds lists them in its text.
            line(to, 2, shown_name(*e), e->entry_argument.empty() ? e->argument : e->entry_argument,
                 option_text(e->text, {joined(e->kinds, ", ")}));
            for (const Option* m : all) {
                if (m == e) continue;
                const Use* first = nullptr;
                std::vector<std::string> kinds;  // the kinds of e it goes with
                for (const Use& u : m->with) {
                    if (u.command != e->name && u.command.rfind(e->name + " ", 0) != 0) continue;
                    if (!first) first = &u;
                    if (u.command != e->name) kinds.push_back(u.command.substr(e->name.size() + 1));
                }
                if (!first) continue;
                placed.insert(m);
                line(to, 6, shown_name(*m), first->argument.empty() ? m->argument : first->argument,
                     option_text(first->text ? first->text : m->text, {joined(kinds, text(40724))}));
            }
        }
    }
    bool heading = false;
    for (const Option* o : all) {
        if (placed.count(o)) continue;
        if (!heading) std::fprintf(to, "\n%s\n", text(40004).c_str());
        heading = true;
        line(to, 2, shown_name(*o), o->argument, option_text(o->text));
    }
    std::fputs("\n", to);
    wrapped(to, text(40005));
}

}  // namespace cli
