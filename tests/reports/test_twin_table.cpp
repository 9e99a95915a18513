// The twin table: each wizard sample (data/wizard) and the quick-entry
// upgrade house (data/houses/QuickUpgrade.txt, built as tools/qehouse
// builds it) described once in metres and once in feet (units answer 2,
// the plan's length and width divided by 0.3048 m a foot), and every
// command that takes a house run on both twins: the calculation of the
// house data file, of its house file and of the house data file written
// back from that, every report, the comparisons, the analysis, the check,
// the three exports, the home report in its six modes, the upgrade
// measures, the reconciliation and the ESP-r export.  The twins give the
// same figures and write the same files: a figure of the same unit within
// its printed rounding and 0.2 %, a figure a page prints in the house's
// units by the one conversion its label names (the factors of
// unit_pages.h), a file of the calculation's own units (the standard
// export, the home report files) figure for figure.
//
// Each command runs on two of the four twins (a sample that keeps the
// table cheap: every twin meets every kind of command); the calculations
// run on all four.
#include "test_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core_test.h"
#include "program_run.h"
#include "unit_pages.h"

#if defined(RUVOVAR_BIN) && defined(RUVOVAR_QEHOUSE)
namespace {
namespace fs = std::filesystem;
using namespace unit_pages;
using reports_run::data;
using reports_run::run;


struct Twin {
    std::string name;
    bool quick = false;     // the quick-entry house with its upgrade case
    bool gas = false;       // heated with natural gas
    fs::path house[2];      // in metres, in feet
};

// `text` with each "key VALUE" line's value (`key` "r 1", "r 2") divided by
// 0.3048, and the units answer set to imperial.
std::string in_feet(std::string text) {
    auto set = [&](const std::string& key, const std::function<std::string(const std::string&)>& to) {
        const std::size_t at = text.find("\n" + key + " ");
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t v = at + key.size() + 2, end = text.find('\n', v);
        text.replace(v, end - v, to(text.substr(v, end - v)));
    };
    set("i 4", [](const std::string&) { return std::string("2"); });
    for (const char* key : {"r 1", "r 2"})
        set(key, [](const std::string& metres) {
            char b[32];
            std::snprintf(b, sizeof b, "%.10g", std::strtod(metres.c_str(), nullptr) / 0.3048);
            return std::string(b);
        });
    return text;
}

// A command of the table: its arguments for a house (and the house's
// folder, where a command writes a file beside it), the outputs compared.
struct Output {
    // The program's output, a page's tables, a page's text (a page whose
    // figures stand in its sentences), a text file, a file of tab-separated
    // columns under a line of their names, the names of the files of a
    // folder.
    enum Kind { Stdout, Page, PageText, Lines, Columns, Names } kind;
    std::string file;  // under the user folder ("{}" the house's stem); "" for Stdout
    bool houseUnits = false;  // a file in the house's units (a factor allowed)
};
struct Command {
    std::string name;
    std::function<std::string(const Twin&, const fs::path& house)> args;
    std::vector<Output> outputs;
    // The twins it runs on (all, sampled, when none is given): the upgrade
    // measures need the house's upgrade case, the reconciliation a house
    // heated with the gas of its meter file.
    std::function<bool(const Twin&)> on = nullptr;
};

// The words and figures of a line.
struct Tokens {
    std::vector<std::string> words;
    std::vector<double> figures, steps;
};
Tokens tokens_of(const std::string& line) {
    Tokens t;
    static const std::regex token("(-?[0-9]+(\\.[0-9]*)?)|([^\\s0-9\"',;:=|()\\[\\]<>-][^\\s\"',;:=|()\\[\\]<>]*)");
    for (auto m = std::sregex_iterator(line.begin(), line.end(), token); m != std::sregex_iterator(); ++m) {
        if ((*m)[1].matched) {
            const std::string n = (*m)[1];
            const std::size_t dot = n.find('.');
            t.figures.push_back(std::strtod(n.c_str(), nullptr));
            t.steps.push_back(dot == std::string::npos ? 1.0 : std::pow(10.0, -double(n.size() - dot - 1)));
        } else {
            t.words.push_back((*m)[3]);
        }
    }
    return t;
}

// The factors a line pair allows between its figures: those of the units
// in which the metric line's words and the other's differ (a unit of the
// table in place of its imperial unit); false when they differ otherwise.
bool unit_factors(const Tokens& m, const Tokens& x, std::vector<double>& factors) {
    if (m.words.size() != x.words.size()) return false;
    for (std::size_t i = 0; i < m.words.size(); ++i) {
        if (m.words[i] == x.words[i]) continue;
        bool known = false;
        const Unit* k = unit_of(m.words[i], x.words[i], 1, known);
        // The house's own labels of the values export.
        if (!k && m.words[i] == "kW" && x.words[i] == "BTU/hr") {
            factors.push_back(3412.14);
            continue;
        }
        if (!k || k->temperature) return false;
        factors.push_back(k->factor);
    }
    return true;
}

// Compares two texts line by line: the same words, the same figures, or
// figures of the one conversion their line (or the heading above it)
// names.  `skip` leaves out the lines of the known cases.
void compare_lines(const std::string& metric, const std::string& feet, const std::string& what, double relative,
                   const std::function<bool(const std::string&)>& skip, bool houseUnits, int& compared) {
    // A file in the house's units names no unit per figure: any one factor
    // of the table (never two, never a factor twice).
    std::vector<double> any;
    if (houseUnits)
        for (const Unit& k : kUnitTable)
            if (!k.temperature) any.push_back(k.factor);
    std::vector<std::string> a, b;
    for (std::istringstream in(metric); std::getline(in, a.emplace_back());) {}
    for (std::istringstream in(feet); std::getline(in, b.emplace_back());) {}
    ASSERT_EQ(a.size(), b.size()) << what << ": other lines\n" << metric << "\n----\n" << feet;
    std::vector<double> heading;  // the factors the last heading pair names
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(what + " line " + std::to_string(i + 1) + ": '" + a[i] + "' / '" + b[i] + "'");
        const Tokens m = tokens_of(a[i]), x = tokens_of(b[i]);
        std::vector<double> factors;
        ASSERT_TRUE(unit_factors(m, x, factors)) << "other words";
        ASSERT_EQ(m.figures.size(), x.figures.size()) << "other figures";
        if (m.figures.empty() && !factors.empty()) heading = factors;
        if (m.figures.empty()) continue;
        if (skip && skip(a[i])) continue;
        std::vector<double> allowed = factors.empty() ? heading : factors;
        allowed.insert(allowed.end(), any.begin(), any.end());
        for (std::size_t k = 0; k < m.figures.size(); ++k) {
            const double v = m.figures[k], w = x.figures[k];
            bool ok = std::fabs(w - v) <= m.steps[k] + x.steps[k] + std::fabs(v) * relative;
            for (double f : allowed)
                ok = ok || std::fabs(w - v * f) <= m.steps[k] * f + x.steps[k] + std::fabs(v * f) * relative;
            EXPECT_TRUE(ok) << "figure " << k + 1 << ": " << v << " against " << w;
            ++compared;
        }
    }
}

// Compares two files of tab-separated columns under a line of their names,
// column by column: the same texts, or the same figures within their
// printed rounding; `skip` leaves out the columns of the known cases.
void compare_columns(const std::string& metric, const std::string& feet, const std::string& what, double relative,
                     const std::function<bool(const std::string&)>& skip, int& compared) {
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream in(line);
        for (std::string c; std::getline(in, c, '\t');) {
            if (!c.empty() && c.back() == '\r') c.pop_back();
            std::string t = trimmed(c);
            if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = trimmed(t.substr(1, t.size() - 2));
            out.push_back(t);
        }
        return out;
    };
    std::vector<std::string> a, b;
    for (std::istringstream in(metric); std::getline(in, a.emplace_back());) {}
    for (std::istringstream in(feet); std::getline(in, b.emplace_back());) {}
    ASSERT_EQ(a.size(), b.size()) << what << ": other lines";
    ASSERT_GE(a.size(), 2u) << what << ": no line of figures";
    const std::vector<std::string> names = cells(a[0]);
    EXPECT_EQ(cells(b[0]), names) << what << ": other columns";
    for (std::size_t i = 1; i < a.size(); ++i) {
        const std::vector<std::string> m = cells(a[i]), x = cells(b[i]);
        ASSERT_EQ(x.size(), m.size()) << what << " line " << i + 1;
        for (std::size_t k = 0; k < m.size(); ++k) {
            const std::string name = k < names.size() ? names[k] : std::to_string(k + 1);
            SCOPED_TRACE(what + " line " + std::to_string(i + 1) + " column " + name + ": " + m[k] + " / " + x[k]);
            if (skip && skip(name)) continue;
            double v, vs, w, ws;
            if (numeric(m[k], v, vs) && numeric(x[k], w, ws)) {
                EXPECT_NEAR(w, v, vs + ws + std::fabs(v) * relative);
                ++compared;
            } else {
                EXPECT_EQ(x[k], m[k]);
            }
        }
    }
}

// The text a reader sees of a page: one line between two tags.
std::string visible_text(const std::string& html) {
    std::string t = std::regex_replace(html, std::regex("<(script|style)[^>]*>[\\s\\S]*?</\\1>", std::regex::icase), "");
    t = std::regex_replace(t, std::regex("<!--[\\s\\S]*?-->"), "");
    t = std::regex_replace(t, std::regex("<[^>]*>"), "\n");
    t = replaced(replaced(replaced(t, "&nbsp;", " "), "&deg;", "\xC2\xB0"), "&amp;", "&");
    std::string out;
    std::istringstream in(t);
    for (std::string line; std::getline(in, line);) {
        line = trimmed(line);
        if (!line.empty()) out += line + "\n";
    }
    return out;
}

class TwinTable : public ::testing::Test {
protected:
    coretest::TempDir dir;
    fs::path root() const { return dir.path; }
    // A twin's folder: m (metres) or f (feet).
    fs::path side(int s) const { return dir.path / (s == 0 ? "m" : "f"); }

    std::vector<Twin> build_twins() {
        struct Sample {
            const char* name;
            const char* answers;
            bool quick, gas;
        };
        const Sample samples[] = {{"Bungalow", "data/wizard/bungalow_basement.txt", false, true},
                                  {"RowHouse", "data/wizard/row_house_crawl.txt", false, false},
                                  {"TwoStorey", "data/wizard/two_storey_slab.txt", false, true},
                                  {"Quick", "data/houses/QuickUpgrade.txt", true, true}};
        std::vector<Twin> twins;
        std::vector<std::future<int>> builds;
        for (const Sample& s : samples) {
            Twin t;
            t.name = s.name, t.quick = s.quick, t.gas = s.gas;
            const std::string text = coretest::read_file(fs::path(RUVOVAR_SOURCE_DIR) / s.answers);
            for (int k = 0; k < 2; ++k) {
                fs::create_directories(side(k));
                const fs::path answers = side(k) / (t.name + ".txt");
                coretest::write_file(answers, k == 0 ? text : in_feet(text));
                t.house[k] = side(k) / (t.name + ".hdf");
                const fs::path house = t.house[k], user = side(k) / ("build-" + t.name);
                builds.push_back(std::async(std::launch::async, [=, this] {
                    if (s.quick) {
                        const std::string cmd = std::string("\"") + RUVOVAR_QEHOUSE + "\" \"" + RUVOVAR_TEST_DATA +
                                                "\" \"" + answers.string() + "\" \"" + house.string() + "\" > \"" +
                                                (side(k) / (t.name + ".log")).string() + "\" 2>&1";
                        return std::system(cmd.c_str());
                    }
                    return run(user, "--wizard \"" + answers.string() + "\" --save \"" + house.string() + "\"");
                }));
            }
            twins.push_back(t);
        }
        for (auto& b : builds) EXPECT_EQ(b.get(), 0);
        return twins;
    }
};

std::string q(const fs::path& p) { return "\"" + p.string() + "\""; }
fs::path with_extension(const fs::path& p, const char* ext) {
    fs::path r = p;
    return r.replace_extension(ext);
}

TEST_F(TwinTable, AHouseInFeetGivesTheFiguresOfItsTwinInMetres) {
    const std::vector<Twin> twins = build_twins();
    ASSERT_EQ(twins.size(), 4u);
    const std::string reconcile = " --weather-file " + q(data("Reconcile/Ottawa2014.WTH")) + " --years 1 --meters " +
                                  q(fs::path(RUVOVAR_SOURCE_DIR) / "data/reconcile/Reference.meters");
    using O = Output;
    auto of = [](const std::string& option) {
        return [option](const Twin&, const fs::path& h) { return option + " " + q(h); };
    };
    auto report = [](const std::string& kind, const std::string& extra = "") {
        return [kind, extra](const Twin&, const fs::path& h) {
            return "--report " + kind + " --report-of " + q(h) + (extra == "upgraded" ? " --upgraded " + q(h) : "");
        };
    };
    std::vector<Command> commands = {
        {"calculate .hdf", of("--calculate"), {{O::Stdout, ""}}},
        {"calculate .hse", [](const Twin&, const fs::path& h) { return "--calculate " + q(with_extension(h, ".hse")); },
         {{O::Stdout, ""}}},
        {"calculate round trip",
         [](const Twin&, const fs::path& h) { return "--calculate " + q(with_extension(h, ".back.hdf")); },
         {{O::Stdout, ""}}},
        {"check", [](const Twin&, const fs::path& h) { return "--check " + q(with_extension(h, ".hse")); },
         {{O::Stdout, ""}}},
        {"analysis", [](const Twin&, const fs::path& h) { return "--analysis " + q(with_extension(h, ".hse")); },
         {{O::Stdout, ""}}},
        {"export standard", [](const Twin&, const fs::path& h) { return "--export standard --export-house " + q(h); },
         {{O::Columns, "{}.TSV"}}},
        {"export values", [](const Twin&, const fs::path& h) { return "--export values --export-house " + q(h); },
         {{O::Lines, "{}-values.txt", true}}},
        {"export description",
         [](const Twin&, const fs::path& h) { return "--export description --export-house " + q(h); },
         {{O::Lines, "{}-Marvex.Txt", true}}},
        {"upgrade measures", of("--upgrade-measures"), {{O::Stdout, ""}}, [](const Twin& t) { return t.quick; }},
        {"reconcile", [reconcile](const Twin&, const fs::path& h) { return "--reconcile " + q(h) + reconcile; },
         {{O::Lines, "Reconcile.Rpt", true}}, [](const Twin& t) { return t.gas && !t.quick; }},
        {"export model", of("--export-model"), {{O::Names, "espr"}}},
        {"compare", [](const Twin&, const fs::path& h) { return "--compare " + q(h) + " --house2 " + q(h); },
         {{O::Lines, "Compare.txt"}}},
        // On every twin: the quick-entry upgrade house (built as the bundled
        // one is) exports its rating as the wizard's houses do.
        {"rating export",
         [](const Twin&, const fs::path& h) { return "--rating-export " + q(h) + " --upgraded " + q(h); },
         {{O::Columns, "{}-rating.TSV"}}, [](const Twin&) { return true; }},
    };
    for (int mode = 1; mode <= 6; ++mode)
        commands.push_back({"home report mode " + std::to_string(mode),
                            [mode](const Twin&, const fs::path& h) {
                                return "--home-report " + q(h) + " --mode " + std::to_string(mode) +
                                       (mode == 2 || mode == 4 ? " --upgraded " + q(h) : "");
                            },
                            {{mode >= 5 ? O::Lines : O::Columns,
                              mode >= 5 ? "CheersRM.Qor" : mode % 2 == 0 ? "{}-U.Txt" : "{}.Txt"},
                             {O::Names, ""}}});
    for (const char* kind : {"full", "rating", "rating-new"})
        commands.push_back({std::string("report ") + kind, report(kind), {{O::Page, std::string("Reports/{}-") + kind + ".htm"}}});
    for (const char* kind : {"basic", "label", "label-full", "label-new"})
        commands.push_back(
            {std::string("report ") + kind, report(kind), {{O::PageText, std::string("Reports/{}-") + kind + ".htm"}}});
    for (const char* kind : {"upgrade", "shares", "rating-upgrade"})
        commands.push_back(
            {std::string("report ") + kind, report(kind, "upgraded"), {{O::Page, std::string("Reports/{}-") + kind + ".htm"}}});
    commands.push_back({"report comparison",
                        [](const Twin&, const fs::path& h) { return "--report comparison --report-of " + q(h) + "," + q(h); },
                        {{O::Page, "Reports/{}-{}-comparison.htm"}}});
    for (const char* units : {"imperial", "us"})
        commands.push_back({std::string("report full in ") + units,
                            [units](const Twin&, const fs::path& h) {
                                return "--report full --report-of " + q(h) + " --units " + units;
                            },
                            {{O::Page, "Reports/{}-full.htm"}}});

    // The house files and the house data files written back from them
    // first (the calculations of .hse and of the round trip read them).
    for (const Twin& t : twins)
        for (int k = 0; k < 2; ++k) {
            std::string out;
            ASSERT_EQ(run(side(k) / "convert", "--to-hse " + q(t.house[k]) + " --save " + q(with_extension(t.house[k], ".hse")), &out), 0) << out;
            ASSERT_EQ(run(side(k) / "convert", "--to-hdf " + q(with_extension(t.house[k], ".hse")) + " --save " +
                                                 q(with_extension(t.house[k], ".back.hdf")), &out), 0) << out;
        }

    // Every run of the table side by side, each in a user folder of its own.
    struct Run {
        std::size_t command, twin;
        std::future<std::pair<int, std::string>> done[2];
    };
    std::vector<Run> runs;
    for (std::size_t c = 0; c < commands.size(); ++c)
        for (std::size_t t = 0; t < twins.size(); ++t) {
            const Command& cmd = commands[c];
            // The calculations on every twin; the other commands on two of
            // them in turn, the upgrade measures on the upgrade house.
            const bool calculation = c < 3;
            if (cmd.on ? !cmd.on(twins[t]) : !calculation && (t + c) % 2 != 0) continue;
            Run r{c, t, {}};
            for (int k = 0; k < 2; ++k) {
                const fs::path user = side(k) / ("u" + std::to_string(c) + "-" + twins[t].name);
                const std::string args = cmd.args(twins[t], twins[t].house[k]);
                r.done[k] = std::async(std::launch::async, [user, args] {
                    std::string out;
                    const int rc = run(user, args, &out);
                    return std::make_pair(rc, out);
                });
            }
            runs.push_back(std::move(r));
        }

    std::set<std::string> seen;  // the commands compared
    int compared = 0;
    for (Run& r : runs) {
        const Command& cmd = commands[r.command];
        const Twin& twin = twins[r.twin];
        SCOPED_TRACE(twin.name + ": " + cmd.name);
        std::pair<int, std::string> done[2] = {r.done[0].get(), r.done[1].get()};
        EXPECT_EQ(done[0].first, 0) << done[0].second;
        EXPECT_EQ(done[1].first, done[0].first) << done[1].second;
        const fs::path user[2] = {side(0) / ("u" + std::to_string(r.command) + "-" + twin.name),
                                  side(1) / ("u" + std::to_string(r.command) + "-" + twin.name)};
        // The twins' own folders and files read alike, and so do the times
        // of day the files were made at.
        auto same_names = [&](std::string text, int k) {
            for (const fs::path& p : {user[k], side(k)})
                for (std::size_t at = text.find(p.string()); at != std::string::npos; at = text.find(p.string(), at))
                    text.replace(at, p.string().size(), "<folder>");
            static const std::regex time("[0-9]{2}:[0-9]{2}:[0-9]{2}");
            return std::regex_replace(text, time, "<time>");
        };
        const double relative = 2e-3;
        const std::function<bool(const std::string&)> skip = nullptr;
        for (const Output& o : cmd.outputs) {
            std::string file = o.file;
            for (std::size_t at = file.find("{}"); at != std::string::npos; at = file.find("{}")) file.replace(at, 2, twin.name);
            std::string text[2];
            for (int k = 0; k < 2; ++k)
                text[k] = same_names(o.kind == Output::Stdout ? done[k].second : coretest::read_file(user[k] / file), k);
            switch (o.kind) {
                case Output::PageText:
                    for (std::string& t : text) t = visible_text(t);
                    [[fallthrough]];
                case Output::Stdout:
                case Output::Lines:
                    EXPECT_FALSE(text[0].empty()) << file;
                    compare_lines(text[0], text[1], cmd.name, relative, skip, o.houseUnits, compared);
                    break;
                case Output::Columns:
                    EXPECT_FALSE(text[0].empty()) << file;
                    compare_columns(text[0], text[1], cmd.name, relative, skip, compared);
                    break;
                case Output::Page: {
                    Checked checked;
                    CompareOptions options;
                    options.relative = relative;
                    options.skip = skip;
                    compare_pages(std::vector<Page>{html_rows(text[0]), html_rows(text[1])}, {0, 1}, cmd.name, checked,
                                  options);
                    EXPECT_GE(checked.figures, 3) << file << ": too few figures";
                    compared += checked.figures;
                    break;
                }
                case Output::Names: {
                    // The same files, named alike (the house's stem is the
                    // same in both folders).
                    std::set<std::string> names[2];
                    for (int k = 0; k < 2; ++k)
                        for (const auto& e : fs::recursive_directory_iterator(user[k] / file))
                            names[k].insert(fs::relative(e.path(), user[k]).string());
                    EXPECT_EQ(names[1], names[0]);
                    EXPECT_FALSE(names[0].empty());
                    // The model's files figure for figure (ESP-r's units
                    // are metric).
                    if (file == "espr" && names[1] == names[0])
                        for (const std::string& name : names[0])
                            if (fs::is_regular_file(user[0] / name))
                                compare_lines(same_names(coretest::read_file(user[0] / name), 0),
                                              same_names(coretest::read_file(user[1] / name), 1), cmd.name + " " + name,
                                              relative, skip, false, compared);
                    break;
                }
            }
        }
        seen.insert(cmd.name);
    }
    EXPECT_EQ(seen.size(), commands.size()) << "a command of the table ran on no twin";
    EXPECT_GT(compared, 3000) << "too few figures compared";
}


// Every fuel once as space heating and once as hot water (electricity,
// natural gas, oil, propane and each of the four kinds of wood), each
// house the wizard's row house in metres and in feet: every report page
// that shows the fuels, the home report and the description export give
// each fuel's quantity and energy of --calculate, and so do both twins.
// Wood is sold by the cord, of the kind the house burns: worked by hand,
// a cord is 17 738 MJ of wood kind 1, 10 753 MJ of kind 2, 13 956 MJ of
// kind 3 (plain wood) and 19 800 MJ of kind 4, so a house burning one
// kind has WoodEn (kWh) x 3.6 / those MJ cords.
TEST_F(TwinTable, EveryFuelHasOneQuantityInEveryReport) {
    struct FuelHouse {
        const char* name;
        int heat, heatWood, water, waterWood;  // wizard fuels (1 electricity .. 5 wood) and kinds of wood
    };
    const FuelHouse houses[] = {{"Electric", 1, 0, 1, 0},     {"OilWood1", 3, 0, 5, 1},   {"PropaneWood2", 4, 0, 5, 2},
                                {"Wood1Oil", 5, 1, 3, 0},     {"Wood2Propane", 5, 2, 4, 0}, {"Wood3Wood4", 5, 3, 5, 4},
                                {"Wood4Gas", 5, 4, 2, 0},     {"GasWood3", 2, 0, 5, 3}};
    const double mjPerCord[5] = {0, 17738, 10753, 13956, 19800};
    const char* const fuelName[6] = {"", "Electricity", "Natural gas", "Oil", "Propane", "Wood"};
    const std::string row = coretest::read_file(fs::path(RUVOVAR_SOURCE_DIR) / "data/wizard/row_house_crawl.txt");

    // The houses, both twins of each, built side by side.
    std::vector<std::future<int>> builds;
    for (const FuelHouse& h : houses) {
        std::string text = row;
        auto set = [&](const std::string& key, int v) {
            const std::size_t at = text.find("\n" + key + " ");
            ASSERT_NE(at, std::string::npos) << key;
            const std::size_t end = text.find('\n', at + 1);
            text.replace(at + 1, end - at - 1, key + " " + std::to_string(v));
        };
        set("i 11", h.heat);
        set("i 13", h.water);
        if (h.heatWood) text += "i 27 " + std::to_string(h.heatWood) + "\n";
        if (h.waterWood) text += "i 28 " + std::to_string(h.waterWood) + "\n";
        for (int k = 0; k < 2; ++k) {
            fs::create_directories(side(k));
            const fs::path answers = side(k) / (std::string(h.name) + ".txt"), house = side(k) / (std::string(h.name) + ".hdf");
            coretest::write_file(answers, k == 0 ? text : in_feet(text));
            const fs::path user = side(k) / ("build-" + std::string(h.name));
            builds.push_back(std::async(std::launch::async, [=] {
                return run(user, "--wizard \"" + answers.string() + "\" --save \"" + house.string() + "\"");
            }));
        }
    }
    for (auto& b : builds) ASSERT_EQ(b.get(), 0);

    // The commands of each twin, each in a user folder of its own.
    const std::vector<std::pair<std::string, std::string>> commands = {
        {"calculate", "--calculate {h}"},
        {"rating", "--report rating --report-of {h}"},
        {"label", "--report label --report-of {h}"},
        {"label-new", "--report label-new --report-of {h}"},
        {"rating-new", "--report rating-new --report-of {h}"},
        {"rating-upgrade", "--report rating-upgrade --report-of {h} --upgraded {h}"},
        {"upgrade", "--report upgrade --report-of {h} --upgraded {h}"},
        {"shares", "--report shares --report-of {h} --upgraded {h}"},
        {"home report", "--home-report {h} --mode 1"},
        {"description", "--export description --export-house {h}"}};
    struct Run {
        std::size_t house, command;
        int twin;
        fs::path user;
        std::future<std::pair<int, std::string>> done;
    };
    std::vector<Run> runs;
    for (std::size_t h = 0; h < std::size(houses); ++h)
        for (int k = 0; k < 2; ++k)
            for (std::size_t c = 0; c < commands.size(); ++c) {
                const fs::path user = side(k) / ("q" + std::to_string(c) + "-" + houses[h].name);
                std::string args = commands[c].second;
                for (std::size_t at = args.find("{h}"); at != std::string::npos; at = args.find("{h}"))
                    args.replace(at, 3, q(side(k) / (std::string(houses[h].name) + ".hdf")));
                runs.push_back({h, c, k, user, {}});
            }
    // A few runs at a time.
    for (std::size_t from = 0; from < runs.size(); from += 8) {
        for (std::size_t i = from; i < std::min(runs.size(), from + 8); ++i) {
            Run& r = runs[i];
            std::string args = commands[r.command].second;
            for (std::size_t at = args.find("{h}"); at != std::string::npos; at = args.find("{h}"))
                args.replace(at, 3, q(side(r.twin) / (std::string(houses[r.house].name) + ".hdf")));
            r.done = std::async(std::launch::async, [user = r.user, args] {
                std::string out;
                const int rc = run(user, args, &out);
                return std::make_pair(rc, out);
            });
        }
        for (std::size_t i = from; i < std::min(runs.size(), from + 8); ++i) runs[i].done.wait();
    }

    // A quantity against --calculate's: within both printed roundings.
    struct Figure {
        double value = -1, step = 1;
    };
    auto near = [](const Figure& page, const Figure& calc) {
        return std::fabs(page.value - calc.value) <= page.step / 2 + calc.step / 2 + 1e-3 * std::fabs(calc.value);
    };
    auto figure = [](const std::string& text) {
        Figure f;
        double v, step;
        if (numeric(trimmed(text), v, step)) f.value = v, f.step = step;
        return f;
    };
    // The rows of a page by their fuel's name ("Wood (cords)" is "Wood").
    auto by_fuel = [](const Page& page) {
        std::map<std::string, std::vector<std::string>> rows;
        for (const auto& r : page) {
            if (r.empty()) continue;
            std::string label = r[0];
            const std::size_t paren = label.find(" (");
            if (paren != std::string::npos) label = label.substr(0, paren);
            rows.emplace(label, r);
        }
        return rows;
    };
    std::map<std::string, Figure> calcOf[std::size(houses)][2];
    int compared = 0;
    for (Run& r : runs) {
        const FuelHouse& h = houses[r.house];
        const std::string& what = commands[r.command].first;
        SCOPED_TRACE(std::string(h.name) + (r.twin == 0 ? " in metres: " : " in feet: ") + what);
        const std::pair<int, std::string> done = r.done.get();
        ASSERT_EQ(done.first, 0) << done.second;
        std::map<std::string, Figure>& calc = calcOf[r.house][r.twin];
        if (what == "calculate") {
            static const std::regex line("\n  (Electricity|Natural gas|Oil|Propane|Wood) +([0-9.]+) ");
            for (auto m = std::sregex_iterator(done.second.begin(), done.second.end(), line); m != std::sregex_iterator(); ++m)
                calc[(*m)[1]] = figure((*m)[2]);
            std::smatch total;
            ASSERT_TRUE(std::regex_search(done.second, total, std::regex("Total energy: +([0-9.]+) GJ"))) << done.second;
            calc["Total"] = figure(total[1]);
            // The house burns its two fuels and nothing else.
            std::set<std::string> burnt;
            for (const auto& [name, f] : calc)
                if (name != "Total") burnt.insert(name);
            EXPECT_EQ(burnt, (std::set<std::string>{"Electricity", fuelName[h.heat], fuelName[h.water]})) << done.second;
            continue;
        }
        ASSERT_FALSE(calc.empty()) << "no calculation before the reports";
        const std::string stem = h.name;
        const fs::path page = r.user / "Reports" / (stem + "-" + what + ".htm");
        auto expect = [&](const std::string& fuel, const Figure& shown) {
            const auto it = calc.find(fuel);
            const Figure want = it == calc.end() ? Figure{0, 0.1} : it->second;
            EXPECT_TRUE(near(shown, want)) << fuel << ": " << shown.value << " against --calculate's " << want.value;
            ++compared;
        };
        if (what == "rating" || what == "rating-new" || what == "rating-upgrade" || what == "upgrade" || what == "shares") {
            const auto rows = by_fuel(html_rows(coretest::read_file(page)));
            // The columns of the house's figures (base, upgraded), by page.
            std::vector<std::size_t> columns = what == "rating" || what == "rating-new" ? std::vector<std::size_t>{1}
                                               : what == "rating-upgrade"              ? std::vector<std::size_t>{1, 2}
                                               : what == "upgrade"                     ? std::vector<std::size_t>{2, 4}
                                                                                       : std::vector<std::size_t>{2, 3};
            // The new rating page and the shares give wood in the total alone.
            const bool wood = what != "rating-new" && what != "shares";
            std::vector<std::string> fuels = {"Electricity", "Total"};
            for (int f : {h.heat, h.water})
                if (f != 1 && (f != 5 || wood)) fuels.push_back(fuelName[f]);
            for (const std::string& fuel : fuels) {
                const auto it = rows.find(fuel);
                ASSERT_NE(it, rows.end()) << fuel << " has no row";
                for (std::size_t c : columns) {
                    ASSERT_GT(it->second.size(), c) << fuel;
                    expect(fuel, figure(it->second[c]));
                }
            }
        } else if (what == "label" || what == "label-new") {
            std::string text = visible_text(coretest::read_file(page));
            std::replace(text.begin(), text.end(), '\n', ' ');
            const std::regex shown(what == "label" ? "(Electricity|Natural gas|Oil|Propane|Wood)(?: / [^:]*)?: ([0-9.]+)"
                                                   : "(Electricity|Natural gas|Oil|Propane|Wood): \\. ([0-9.]+) \\.");
            std::set<std::string> seen;
            for (auto m = std::sregex_iterator(text.begin(), text.end(), shown); m != std::sregex_iterator(); ++m) {
                expect((*m)[1], figure((*m)[2]));
                seen.insert((*m)[1]);
            }
            EXPECT_EQ(seen.size(), calc.size() - 1) << text;
        } else if (what == "home report") {
            // Energies in kWh, each the calculation's quantity by its
            // fuel's units a MJ.
            const std::string file = coretest::read_file(r.user / (stem + ".Txt"));
            std::istringstream in(file);
            std::string names, values;
            std::getline(in, names);
            std::getline(in, values);
            std::map<std::string, std::string> col;
            std::stringstream n(names), v(values);
            for (std::string a, b; std::getline(n, a, '\t') && std::getline(v, b, '\t');) col[trimmed(replaced(a, "\"", ""))] = b;
            auto kwh = [&](const char* key) { return std::strtod(col[key].c_str(), nullptr); };
            const double E = kwh("ElectricEn"), G = kwh("NatGasEn"), O = kwh("OilEn"), P = kwh("PropaneEn"), W = kwh("WoodEn");
            expect("Electricity", {E, 0.1});
            expect("Natural gas", {G * 3.6 * 0.0268391, 0.1});
            expect("Oil", {O * 3.6 * 0.0259578, 0.1});
            expect("Propane", {P * 3.6 * 0.0390625, 0.1});
            expect("Total", {(E + G + O + P + W) * 0.0036, 0.1});
            // One kind of wood: its cords by hand.
            const int kind = h.heat == 5 && h.water == 5 ? 0 : h.heat == 5 ? h.heatWood : h.water == 5 ? h.waterWood : 0;
            if (kind) expect("Wood", {W * 3.6 / mjPerCord[kind], 0.01});
        } else if (what == "description") {
            // The annual energy of each fuel, MJ, and their total.
            const std::string file = coretest::read_file(r.user / (stem + "-Marvex.Txt"));
            const std::size_t at = file.find("Annual fuel cons.");
            ASSERT_NE(at, std::string::npos) << file;
            const std::size_t start = file.rfind('\n', at) + 1;
            std::istringstream line(file.substr(start, at - start));
            double mj[6] = {};
            for (double& x : mj) line >> x;
            expect("Electricity", {mj[0] / 3.6, 0.1});
            expect("Natural gas", {mj[1] * 0.0268391, 0.1});
            expect("Oil", {mj[2] * 0.0259578, 0.1});
            expect("Propane", {mj[3] * 0.0390625, 0.1});
            expect("Total", {mj[5] / 1000, 0.1});
            EXPECT_NEAR(mj[0] + mj[1] + mj[2] + mj[3] + mj[4], mj[5], 0.5);
        }
    }
    // The twins' calculations: one quantity of each fuel.
    for (std::size_t h = 0; h < std::size(houses); ++h)
        for (const auto& [fuel, f] : calcOf[h][0]) {
            SCOPED_TRACE(std::string(houses[h].name) + ": " + fuel);
            ASSERT_EQ(calcOf[h][1].count(fuel), 1u);
            EXPECT_NEAR(calcOf[h][1].at(fuel).value, f.value, f.step + 2e-3 * f.value);
        }
    EXPECT_GT(compared, 500);
}

}  // namespace
#endif
