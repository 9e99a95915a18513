// --stations: the stations of the weather directory (the bundled one unless
// the configuration names another), with the numbers --weather takes.
#include "rt/std_common.h"

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "qor/blocks/all.h"
#include "qor/services.h"

namespace {

// Prints the weather directory's path and station count, then a numbered row for each station;
// with no stations it says why and returns 1.
int list_stations(cli::Context&) {
    const int n = qor::DIRWTH.NSTATN;
    if (n < 1) {
        // The reason recorded at boot is preferred; text 40422 stands in only when that is empty.
        const std::string& why = qor::boot_info().weather;
        cli::say(why.empty() ? cli::text(40422) : why);
        return 1;
    }
    const bool french = qor::DEVICE.IODFLT(6) != 0;
    std::printf("%s\n", cli::text(40400, {qor::FILNAM.WTHDIR.trimmed(), std::to_string(n)}).c_str());
    for (int s = 1; s <= n; ++s) {
        const std::string name = french ? qor::DIRWTHC.FNAMCTY(s).trimmed() : qor::DIRWTHC.NAMCTY(s).trimmed();
        const int r = qor::DIRWTH.CTYPTR(s);
        std::string region;
        // Region numbers count from 1; a pointer outside 1 to NREGON leaves the region blank
        // instead of indexing past the names.
        if (r >= 1 && r <= qor::DIRWTH.NREGON)
            region = french ? qor::DIRWTHC.FREGONS(r).trimmed() : qor::DIRWTHC.REGONS(r).trimmed();
        std::printf("  %3d  %s %s\n", s, cli::pad(name, -20).c_str(), region.c_str());
    }
    return 0;
}

// list_stations is local to this file and reached only through this run pointer.
cli::Registration stations{{.name = "--stations", .text = 40142, .kind = cli::Kind::action, .run = list_stations,
                            .order = 40, .heading = 40013}};

}  // namespace
