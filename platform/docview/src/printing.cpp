/*
 * Builds the page footer text and directs printing to the host set by set_print_host(), or to a
 * plain default when none is set; ScriptedPrintHost answers from prepared values and keeps the
 * jobs.
 */
#include "rt/std_common.h"

#include "docview/printing.h"

#include "docview/resources.h"

namespace dv {

std::string page_footer() { return load_string_or(61477, "&bPage &p of &P"); }

namespace {
PrintHost& no_printer() {
    static PrintHost h;
    return h;
}
PrintHost*& current() {
    static PrintHost* h = nullptr;
    return h;
}
}  // namespace

PrintHost& print_host() { return current() ? *current() : no_printer(); }

PrintHost* set_print_host(PrintHost* h) {
    PrintHost* prev = current();
    current() = h;
    return prev;
}

bool ScriptedPrintHost::page_setup(PageMargins& margins) {
    // Records the margins as offered, before an answer replaces them.
    page_setups_shown.push_back(margins);
    if (page_setup_answers.empty()) return false;
    margins = page_setup_answers.front();
    page_setup_answers.erase(page_setup_answers.begin());
    return true;
}

PrintResult ScriptedPrintHost::print(const PrintJob& job) {
    // Each successful print uses up one allowed answer; a cancelled job is neither laid out nor
    // recorded.
    if (print_answers_ok <= 0) return PrintResult::Cancelled;
    --print_answers_ok;
    jobs.push_back({job.name, job.preview, job.layout ? job.layout(metrics) : std::vector<PrintedPage>{}});
    return PrintResult::Printed;
}

}  // namespace dv
