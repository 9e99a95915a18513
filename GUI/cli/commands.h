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

#include "records/file_kind.h"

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

// A command an option goes with, and how --help shows the option there.
// The command is an action ("--wizard") or one kind of an option whose
// value names its job ("--report full"); an option's command alone
// ("--report") stands for every kind of it.
struct Use {
    std::string command = "";
    std::string argument = "";  // its argument under this command ("": the option's own)
    unsigned text = 0;          // its --help text under this command (0: the option's own)
    // The file ending the command's value must have for the option to do
    // anything (".wea": --city only with a weather library); "": any.
    std::string ending = "";
};

// One option, declared once where it is implemented: its name, its value,
// its --help text and the commands it goes with.  The parser refuses it
// with any other command (exit 2, the message naming its commands) and
// --help lists it under each of them.
struct Option {
    std::string name = "";      // "--weather"
    std::string argument = "";  // "N" ("" for an option without a value)
    unsigned text = 0;     // its --help text (a number of the command line's resources)
    Kind kind = Kind::modifier;
    // Actions: runs the job after the core has booted; returns the exit code.
    int (*run)(Context&) = nullptr;
    // Lower runs first when two actions are named (only one runs); also the
    // order of --help within a heading.
    int order = 100;
    // Actions: true when the core must have booted before run is called.
    bool needs_core = true;
    // Actions, and an option that names a job of its own by its value: the
    // --help heading it is listed under (a number of the resources; 0 with
    // no commands below: a general option, listed first).
    unsigned heading = 0;
    // The commands it goes with; none: every command (a general option).
    // An action listed here may be named with that command too.
    std::vector<Use> with = {};
    // An option whose value names a job (--report KIND without an action,
    // --export KIND): the kinds it takes, each a command of its own.
    std::vector<std::string> kinds = {};
    // Another spelling of the name (the desktop's).
    std::string alias = "";
    // What the argument is at its own entry in --help ("": `argument`),
    // when it differs from its uses.
    std::string entry_argument = "";
    // Another option it does something only with ("--run" for the
    // simulator's options of --export-model): refused without it.
    std::string needs = "";
    // Its value names a file the command reads (a house, a library, a list
    // of costs): checked before the command runs (input_is_a_file).
    bool reads = false;
};

// Registers an option at static-initialisation time:
//   static cli::Registration reg{{.name = "--weather", .argument = "N", .text = 40145,
//                                 .kind = cli::Kind::action, .run = run, .heading = 40013}};
struct Registration {
    explicit Registration(Option o);
};

const std::vector<Option>& options();
// The option registered as `name` (or with that other spelling); null when none.
const Option* find_option(const std::string& name);
// The command of a run: the action named, with its kind when it takes
// kinds ("--export standard"); without an action, "--report KIND" when
// --report is given, else "--calculate" (the default action).
std::string command_of(const Context& ctx, const Option* action);
// True when option `o` goes with `command`.
bool goes_with(const Option& o, const std::string& command);
// The file ending (".wea") the value of `command` must have for `o` to go
// with it ("" when any does, or `o` does not go with `command`).
std::string ending_with(const Option& o, const std::string& command);
// The commands `o` goes with, as the refusal names them ("--compare or
// --report full").
std::string commands_of(const Option& o);
// The kinds of option `name`, joined as a message lists them ("full,
// basic ... or label").
std::string kinds_of(const std::string& name);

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
// load_texts opens the resources of the program folder `data` (their texts
// are read at the first text looked up, the rest only if a run needs it) and takes
// the language (French when `french`); text(id, args) is text id with
// "%1" to "%9" replaced by args (a number the resources lack reads as
// "[text N]", so a missing text shows rather than vanishes).  The texts
// of the language are read at once: false, with a message naming the
// damaged resource file and its line printed, when one of them is broken
// (the run then stops, never printing placeholders); `tell` false: no
// message.
bool load_texts(const std::string& data, bool french, bool tell = true);
bool french();
std::string text(unsigned id, const std::vector<std::string>& args = {});
// text(id, args), or `fallback` filled the same way when no resources are
// loaded (what a start prints before it finds a program folder).
std::string text_or(unsigned id, const char* fallback, const std::vector<std::string>& args = {});
// The ";"-separated items of text id, exactly `count` of them (missing
// ones empty).
std::vector<std::string> items(unsigned id, std::size_t count, const std::vector<std::string>& args = {});
// A number as printf writes it with `format` (one conversion of a double).
std::string number(const char* format, double value);

// An option's value as --help and the messages name it ("FILE", "HOUSE.hse",
// "KEY|NUMBER"), in the language in force: each placeholder word in
// capitals is the language's own (text 40963), the rest kept as it is.
std::string shown_argument(const std::string& argument);

// The characters of a UTF-8 text (its bytes less the continuation bytes).
std::size_t characters(const std::string& text);
// A text padded with blanks to `width` characters (UTF-8 characters, not
// bytes): on the left (right-aligned) for a positive width, on the right
// for a negative one; a longer text is kept whole.
std::string pad(const std::string& text, int width);

// The units --units asks for, as the core numbers them (1 metric, the
// default; 2 imperial; 3 US); 0, with the message, for any other value.
int units_asked(const Context& ctx);

// The message of a house data file the core could not read, with the
// reason in the user's words (empty, cut short, of a version not read,
// not to be opened, damaged) from its size and the reader's `status`.
std::string unreadable_house(const std::string& house, int status);

// True when `house` (the full path of the user's `given`) may be handed to
// the core as a house data file by name: not a house file (".hse", said
// with the way to a house data file, as every command says it) and a name
// the core takes (core_takes_name); false with the message.  With the
// run's context a multi-unit building's house file is told the commands
// that work for it (it has no house data file).
bool house_data_file_named(const std::string& house, const std::string& given, const Context* ctx = nullptr);
// True when `house` is a house file of a multi-unit building; false, and
// nothing said, for any other file or one that does not read.
bool house_file_is_building(const Context& ctx, const std::string& house);

// True when the core reads the house data file `file` (a run's working
// copy of the user's file `given`); false with the reason, naming the
// user's file (empty, cut short, damaged).
bool house_data_readable(const std::string& file, const std::string& given);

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
// A message with the system's reasons in it (strerror's English, "cannot
// open FILE: ...") in the user's language; say() gives every message so.
std::string in_language(std::string text);

// True, with the reason told, when a file the core wrote since the last
// call could not be written (a full disk: the file there before is kept):
// the command then ends non-zero.
bool write_failed();
// The same for a read: true, with the file and the reason told, when a
// file the core read through its units since the last call stopped
// reading (a disk error), which its readers may have taken for the end of
// the file; the command then ends non-zero.
bool read_failed();
// read_failed, or a file a unit could not open to read for a reason other
// than its not being there (a disk error): told the same way.
bool read_or_open_failed();

// Makes the user's data folder (ctx.user_data) the core's folder for every
// file it writes, creating it when missing; false, with a message, when it
// cannot be used.
bool use_user_folder(const Context& ctx);

// The one check of every file a command reads, made before anything opens
// it: a name the system takes (names_fit) and, when it is there, a regular
// file (a named pipe would never open, a device never ends, a folder is no
// file); false with the message naming it.  A name that is not there is
// left to the command, which says what it looked for.
bool input_is_a_file(const std::string& given);
// True when the regular file `given` gives its first bytes (the one read
// every reader's input passes first), or all of them (`whole`: asked by a
// reader that found nothing in it, before it says the file is of the wrong
// kind); false, with the message naming it and the system's reason (no
// permission, a disk error, or a read the core's units saw stop).
bool input_readable(const std::string& given, bool whole = false);
// True when the file `given` is there to be read; false, with the message
// naming it and the system's reason (no such file, no permission to reach
// it), when it cannot be found.
bool input_there(const std::string& given);
// True when the file `file` is of the kind `wanted` by its first bytes
// (a fuel cost file is a text); false, saying what it is not and what it
// is, for a file of another kind or of none the program reads.
bool file_is_kind(const std::string& file, filekind::Kind wanted);
// input_is_a_file of the value of every option given that names a file the
// command reads (Option::reads).
bool inputs_are_files(const Context& ctx);

// The one rule of long names, settled before a run writes anything: the
// file `given` of the user's (a house, a name to save to) is a path the
// system takes, and `target`, the file the run delivers named after it
// ("" for none), takes its temporary's name beside it; false with the
// message naming `given` and its letters.
bool names_fit(const std::string& given, const std::string& target);

// True when the core can be handed `file` by name (its stored form of at
// most 255 letters); false with the message naming it, before the core
// is asked and says only that the file cannot be opened.
bool core_takes_name(const std::string& file);

// The data folder's settings files and the files the run was given to
// read are kept by every write of the run (platform's replace in one step
// refuses them), whichever writer it is.
void keep_run_files(const Context& ctx);
// The one gate of every file a command writes that a user names, passed
// before anything is written: false, with a message, when the file may not
// be written (rt::save_target_problem against the program folder: a
// write-protected file too, a link being replaced, never followed), or
// when it is a file the run reads (an input, a settings file of the data
// folder, a library loaded: by device and inode), unless the command
// `updates` that file in place by design.  Temporaries that killed runs
// left in the target's folder are removed.
bool check_save_target(const Context& ctx, const std::string& target, bool updates = false);

// The core's settings file of the user's data folder (CONFIG.QOR) left
// as it is while the object lives: a command that sets core settings for
// its own work (the quick-entry edition of the upgrade cases, the
// separator of an export) leaves them to no later run, though the core
// saves the settings in force at every house load; the core's writes of
// the file are held meanwhile, so nothing has to be put back.
class SettingsKept {
public:
    explicit SettingsKept(const Context& ctx);
    ~SettingsKept();
    SettingsKept(const SettingsKept&) = delete;
    SettingsKept& operator=(const SettingsKept&) = delete;

private:
    bool held_ = false;  // held before (an enclosing object's)
};

// The private working folder of one run, in the user's data folder
// (".ruvovar-work.<pid>-XXXXXX", made by MakePrivateWorkFolder): the copies
// of the houses the run calculates and the files the core writes beside
// them go there, and it is removed with everything in it when the object
// goes.  Making one first removes the folders of runs that were stopped
// (their process is gone).
// The user's file a run's working copy `file` was made of (copy_house);
// `file` itself when it is no such copy: a message names what the user
// gave.
std::string user_file_of(const std::string& file);

class WorkFolder {
public:
    explicit WorkFolder(const Context& ctx);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    // False (the message already out) when no folder could be made.
    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // Subfolder `n` of the working folder, made when missing ("" when it
    // cannot be): one per house, so that houses of the same name keep
    // their own name.
    std::string slot(int n) const;
    // The house data file `given` copied into slot `n` as "<stem>.hdf"
    // (its own stem when `stem` is empty) and read by the core once;
    // "" with a message naming `given` and the reason when it cannot be
    // copied or read (house_data_readable).
    std::string copy_house(const std::string& given, int n, const std::string& stem = "") const;
    // The finished file `made` (in the working folder) renamed over
    // `target`, which is so replaced whole; false with a message.
    bool deliver(const std::string& made, const std::string& target) const;
    // True when the core can be given this folder for the files it writes
    // under names of its own (their stored paths, at most 255 letters,
    // have room for its longest name); false for a data folder whose name
    // leaves no room (the core then writes into the data folder itself,
    // under the output lock: OutputLock).
    bool fits_core() const;

private:
    const Context* ctx_;
    std::string user_;
    std::string path_;
};
// The outputs of one run put in place together: each finished file
// (`made`, in the run's working folder) is to replace its `target` (in the
// user's data folder, or a file the user named).  deliver() takes the data
// folder's output lock (flock on the folder) for the replacing step only, so that runs that overlap replace their sets one after the
// other; it moves every file into the folder ".ruvovar-outputs.staged"
// (flushed), writes the journal ".ruvovar-outputs.journal" naming them and
// their targets, renames them over the targets and removes the journal.
// A run killed with the journal written is finished by the next run
// (finish_interrupted_delivery, under the lock); one killed before it is
// rolled back (its staged files removed): the targets are one run's set or
// the other's, never a mix.  A rename that fails puts the old files back
// (kept as links in the staged folder until the set is in place).
class OutputSet {
public:
    explicit OutputSet(const Context& ctx) : user_(ctx.user_data) {}
    void add(const std::string& made, const std::string& target) { files_.push_back({made, target}); }
    bool empty() const { return files_.empty(); }
    // False, with a message naming the file and the reason, when the set
    // could not be put in place (every target is then as it was).
    bool deliver();

private:
    struct File {
        std::string made, target;
    };
    std::string user_;
    std::vector<File> files_;
};
// The data folder's output lock (that of OutputSet::deliver) held while the
// object lives: a step that replaces outputs in place itself.
class OutputLock {
public:
    explicit OutputLock(const Context& ctx);
    ~OutputLock();
    OutputLock(const OutputLock&) = delete;
    OutputLock& operator=(const OutputLock&) = delete;

private:
    int fd_ = -1;
};
// Finishes (or rolls back) the delivery of a run that was killed while it
// put its outputs in place in the data folder `user`; nothing when none
// was left.  use_user_folder calls it.
void finish_interrupted_delivery(const std::string& user);

// The core's home report run (HOMRPT `mode`, 1 to 4) of `house` and, for
// the modes of two houses, `upgraded`: both copied into `work` (slots 1 and
// 2), the home report files written into the folder `into` (by default the
// working folder itself: a report run's files go with it) named after the
// houses ("<stem>.Txt"; "<stem>-B.Txt" and "<stem>-U.Txt" when both have
// one name) with SCHEMA.INI and the pass file beside them.  The home report
// files written, in order; none, with a message, when the run failed.
std::vector<std::string> home_report_files(const Context& ctx, const WorkFolder& work, int mode,
                                           const std::string& house, const std::string& upgraded = "",
                                           const std::string& into = "");
// The home report file of the house of --report-of (the bundled reference
// house without it): the run of mode 1 above, into `work`; "" with a
// message.
std::string home_report_of(const Context& ctx, const WorkFolder& work);

// A house file (".hse") written through the bridge as a house data file
// "<stem>.hdf" in `folder` (a run's working folder: never a name of the
// user's), for the calculation; "" with the findings when the
// pre-calculation check refuses it or it cannot be read.  `multiUnit`, when
// given, is set when the house file is a multi-unit building (whose figures
// are the results record's only).
std::string house_file_for_calculation(const Context& ctx, const std::string& house, const std::string& folder,
                                       bool* multiUnit = nullptr);

// The economics file `file` read and analysed as every report of it is
// (the economics document's one analysis, which the desktop's window
// runs too): true when it gave its results, left in the core's economics
// blocks and the file's path in the core's file-name field for the report;
// false with the reason told and "no report was made".
bool analyse_economics(const Context& ctx, const std::string& file);

// The house document's commands on the command line: the program's
// resources and settings on the program folder, files written to the
// user's data folder, the core already booted.
void set_up_house_commands(const Context& ctx);
// The house file read into the document, which becomes the model's active
// document; false with a message when it cannot be read.
bool read_house_file(const std::string& path, CHouseDoc& doc);

}  // namespace cli
