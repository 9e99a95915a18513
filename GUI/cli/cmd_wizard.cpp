// --wizard ANSWERS [--save HOUSE]: the house wizard without its pages.  The
// answers file fills the wizard's answers (format: qor::read_wizard_answers),
// the library record it names is copied from the standard structure default
// library "Dat\Vovad.ero" of the program folder, the core builds the house
// (QORWIZARD 1, then 2 with the detail values as built) and the house data
// file is saved: to HOUSE when given, else "Wizard.hdf" in the user's data
// folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "qor/blocks.h"
#include "qor/blocks/all.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "qor/services.h"
#include "rt/files.h"
#include "rt/paths.h"
#include "zezideda/transfer.h"

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kMaxAnswersBytes = 64 * 1024;

int wizard(cli::Context& ctx) {
    using namespace qor;
    const std::string answers_path = ctx.value("--wizard");
    // A few lines of answers: the file is read only when it is a regular
    // file of at most 64 KiB (a device or a pipe is never read).
    std::string text, why;
    if (!rt::read_regular_file(answers_path, kMaxAnswersBytes, text, &why)) {
        std::fprintf(stderr, "ruvovar: cannot read the wizard answers: %s\n", why.c_str());
        return 2;
    }
    const WizardAnswers a = read_wizard_answers(text);
    if (!a.error.empty()) {
        std::fprintf(stderr, "ruvovar: %s: %s\n", answers_path.c_str(), a.error.c_str());
        return 2;
    }
    if (a.key.empty()) {
        std::fprintf(stderr, "ruvovar: %s names no library record (library KEY|NUMBER)\n", answers_path.c_str());
        return 2;
    }

    std::error_code ec;
    // Everything the wizard writes goes to the user's data folder.
    if (!cli::use_user_folder(ctx)) return 1;
    const std::string out = ctx.user_data;
    std::string house = ctx.value("--save");
    if (house.empty()) house = (fs::path(out) / "Wizard.hdf").string();
    house = fs::absolute(house, ec).lexically_normal().string();
    if (!cli::check_save_target(ctx, house)) return 1;

    const std::string library = (fs::path(ctx.data) / "Dat" / "Vovad.ero").string();
    CString key(a.key);
    if (TransferLibraryRCDtoCMN(CString(library), key, int(a.number)) == 0) {
        std::fprintf(stderr, "ruvovar: INTERNAL ERROR: Problem generating house data (no record %s|%ld in %s)\n",
                     a.key.c_str(), a.number, library.c_str());
        return 1;
    }
    rt::int32 st = 0;
    QORWIZARD(1, st);
    if (st != 0) {
        std::fprintf(stderr, "ruvovar: the wizard could not build the house (status %d)\n", int(st));
        return 1;
    }
    QORWIZARD(2, st);
    if (st != 0) {
        std::fprintf(stderr, "ruvovar: the wizard could not rebuild the house (status %d)\n", int(st));
        return 1;
    }
    FILNAM.HFILE1 = rt::to_stored_path(house);
    HSEHND(3, st);
    if (st != 1) {
        std::fprintf(stderr, "ruvovar: the house could not be saved to %s\n", house.c_str());
        return 1;
    }
    std::printf("House built by the wizard: %s\n", house.c_str());
    std::printf("Floor area %.1f m2, volume %.1f m3\n", double(QEM001.QEMREL(26)), double(RAWDAT.HSEVOL));
    return 0;
}

const cli::Registration wizard_option{{"--wizard", "ANSWERS",
                                       "build a house from a wizard answers file (saved with --save FILE, else "
                                       "Wizard.hdf in the data folder)",
                                       cli::Kind::action, wizard, 30}};
const cli::Registration save_option{
    {"--save", "FILE", "the house data file that --wizard or --import writes", cli::Kind::modifier, nullptr, 2}};

}  // namespace
