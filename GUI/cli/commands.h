// The command line of the main program: options are registered by the files
// that implement them (one file per command), so the main routine parses the
// whole command line once, checks every option against the registry and runs
// the one action asked for.
//
// An action is an option that does a job (print a station's weather, build a
// house, calculate); a modifier is an option that only changes how an action
// works (the data folder, a file to save to).  At most one action runs; with
// none, the default action runs.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class CHouseDoc;

namespace cli {

// What the main routine hands every action.
struct Context {
    std::string data;       // the program folder (bundled, read-only data)
    std::string user_data;  // the user's data folder (everything written)
    // Every option given, by name ("--save") with its value ("" for a flag).
    std::map<std::string, std::string> options;
    bool has(const std::string& name) const { return options.count(name) != 0; }
    std::string value(const std::string& name) const {
        auto it = options.find(name);
        return it == options.end() ? std::string() : it->second;
    }
};

enum class Kind { action, modifier };

struct Option {
    std::string name;      // "--weather"
    std::string argument;  // "N" ("" for an option without a value)
    std::string help;      // one line for --help
    Kind kind = Kind::modifier;
    // Actions: runs the job after the core has booted; returns the exit code.
    int (*run)(Context&) = nullptr;
    // Lower runs first when two actions are named (only one runs); also the
    // order of --help.
    int order = 100;
    // Actions: true when the core must have booted before run is called.
    bool needs_core = true;
};

// Registers an option at static-initialisation time:
//   static cli::Registration reg{{"--weather", "N", "...", cli::Kind::action, run}};
struct Registration {
    explicit Registration(Option o);
};

const std::vector<Option>& options();

// Writes the --help text: the options grouped by task, each action with the
// options that go with it.
void print_help(std::FILE* to);

// The action run when none is named on the command line (registered with
// set_default_action; without one the program prints what the core loaded).
struct DefaultAction {
    explicit DefaultAction(int (*run)(Context&));
};
int (*default_action())(Context&);

// The command line's own texts are the program's resources (numbers 40000
// to 40999 of data/resources/cli.*.txt), in the language in force.
// load_texts reads the resources of the program folder `data` and takes
// the language (French when `french`); text(id, args) is text id with
// "%1" to "%9" replaced by args (a number the resources lack reads as
// "[text N]", so a missing text shows rather than vanishes).
void load_texts(const std::string& data, bool french);
bool french();
std::string text(unsigned id, const std::vector<std::string>& args = {});
// The ";"-separated items of text id, exactly `count` of them (missing
// ones empty).
std::vector<std::string> items(unsigned id, std::size_t count, const std::vector<std::string>& args = {});
// A number as printf writes it with `format` (one conversion of a double).
std::string number(const char* format, double value);

// The characters of a UTF-8 text (its bytes less the continuation bytes).
std::size_t characters(const std::string& text);
// A text padded with blanks to `width` characters (UTF-8 characters, not
// bytes): on the left (right-aligned) for a positive width, on the right
// for a negative one; a longer text is kept whole.
std::string pad(const std::string& text, int width);

// Strict numbers of option values: the whole text must be a decimal whole
// number (digits, an optional leading minus) in [lo, hi]; otherwise false.
bool parse_int(const std::string& text, long lo, long hi, long& out);

// Messages for the user go to standard error once a run: the same text
// given again (a check the core runs twice, a command repeating what a
// message of the core already said) is not printed again.  first_message
// records the text and is true the first time it is given; say prints
// "ruvovar: TEXT" the first time.
bool first_message(const std::string& text);
void say(const std::string& text);

// Makes the user's data folder (ctx.user_data) the core's folder for every
// file it writes, creating it when missing; false, with a message, when it
// cannot be used.
bool use_user_folder(const Context& ctx);

// The check every command makes before it writes a file a user names
// (rt::save_target_problem against the program folder): false, with a
// message, when the file may not be written.
bool check_save_target(const Context& ctx, const std::string& target);

// Copies the house data file `given` into the user's data folder as
// "<stem>.hdf" (stem: the file's own when empty), or "<stem>-N.hdf" when
// that name is taken by another file; the file itself when it already lies
// there.  "" with a message when it cannot be copied.
std::string copy_house_in(const Context& ctx, const std::string& given, const std::string& stem = "");

// A house file (".hse") written through the bridge as a house data file in
// the user's data folder, for the calculation; "" with the findings when
// the pre-calculation check refuses it or it cannot be read.
std::string house_file_for_calculation(const Context& ctx, const std::string& house);

// The house document's commands on the command line: the program's
// resources and settings on the program folder, files written to the
// user's data folder, the core already booted.
void set_up_house_commands(const Context& ctx);
// The house file read into the document, which becomes the model's active
// document; false with a message when it cannot be read.
bool read_house_file(const std::string& path, CHouseDoc& doc);

}  // namespace cli
