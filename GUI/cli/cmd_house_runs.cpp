// The house document's own runs on a house file, as the desktop runs them:
//   --analysis FILE.hse    the energy-upgrade analysis: a row for the base
//                          house, one per selected upgrade when the house
//                          asks for them one by one, and one for all of
//                          them (label, cost, energy, annual cost, rating);
//   --room-loads FILE.hse  the room-by-room design loads written to
//                          QORRoomLoads.txt in the user's data folder;
// and, for --calculate with a house file, the results record's rating,
// costs by fuel and emissions after the core's summary.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bridge/core_bridge.h"
#include "bridge/result_set.h"
#include "cli/commands.h"
#include "doc/house_commands.h"
#include "doc/house_core_transfer.h"
#include "doc/house_doc.h"
#include "model/heatcool_data.h"
#include "model/house_object.h"
#include "model/house_object_list.h"
#include "model/model_context.h"
#include "model/report_units.h"
#include "model/room_data.h"
#include "model/units.h"
#include "qor/blocks/all.h"

namespace cli {
namespace {
namespace fs = std::filesystem;

// The document's command steps for a run without windows: the command
// line's bridge, no progress window, files to the user's data folder, the
// results and the analysis printed.
void use_command_line_steps(const Context& ctx, bool& shown) {
    HouseCommandSteps s;
    s.bridge = []() -> CCoreBridge& { return house_core_bridge(); };
    s.hasMenuOptions = [] { return false; };
    s.settings = [folder = (fs::path(ctx.user_data) / "").string(), data = (fs::path(ctx.data) / "").string()] {
        CommandSettings c;
        c.dataFolder = folder;
        c.programFolder = data;
        return c;
    };
    s.showResults = [&shown](CalcResultsKind, CHouseDoc& doc, CResultSet* base, CResultSet* upgraded) {
        shown = true;
        // The results record's own rating is 100 - 20 x the house's energy
        // use / the reference house's: not the energy rating above.  A
        // house without a dwelling unit has none, and its heading names none.
        const bool rated = base->HasRating(&doc);
        std::printf("%s\n", text(doc.IsMURB() ? (rated ? 40327 : 40331) : (rated ? 40328 : 40332)).c_str());
        for (const std::string& line : ResultsSummaryLines(doc, *base)) std::printf("  %s\n", line.c_str());
        if (upgraded && upgraded != base) {
            std::printf("%s\n", text(40321).c_str());
            for (const std::string& line : ResultsSummaryLines(doc, *upgraded)) std::printf("  %s\n", line.c_str());
        }
    };
    s.showAnalysis = [&shown](CHouseDoc& doc, const std::vector<EnergyAnalysisResult>& rows) {
        shown = true;
        // The runs' energy is in GJ, or million Btu in a house of other units.
        const std::vector<std::string> h =
            items(40322, 5, {units::figure_label(units::Quantity::EnergyGJ, doc.m_unitSystem)});
        std::printf("%s %s %s %s %s\n", pad(h[0], -40).c_str(), pad(h[1], 10).c_str(), pad(h[2], 12).c_str(),
                    pad(h[3], 12).c_str(), pad(h[4], 7).c_str());
        for (const EnergyAnalysisResult& r : rows) {
            if (r.values[5] != 0) {
                std::printf("%s %10.2f %s %12s %7s\n", pad(std::string(r.label), -40).c_str(), double(r.values[1]),
                            pad(text(40323), 12).c_str(), "", "");
                continue;
            }
            std::printf("%s %10.2f %12.2f %12.2f %7.1f\n", pad(std::string(r.label), -40).c_str(), double(r.values[1]),
                        double(r.values[2]), double(r.values[3]), double(r.values[4]));
        }
    };
    set_house_command_steps(std::move(s));
}

// Runs one of the document's commands on the house file; the exit code.
template <class Run>
int on_house(Context& ctx, const std::string& path, Run run) {
    set_up_house_commands(ctx);
    if (!use_user_folder(ctx)) return 1;
    CHouseDoc doc;
    if (!read_house_file(path, doc)) return 1;
    bool shown = false;
    use_command_line_steps(ctx, shown);
    const int code = run(doc, shown);
    reset_house_command_steps();
    ResetModelContext();
    return code;
}

int analysis(Context& ctx) {
    const std::string path = ctx.value("--analysis");
    return on_house(ctx, path, [&path](CHouseDoc& doc, bool& shown) {
        // Without a selected upgrade every row is the base house's: said,
        // as --upgrade-analysis says it.
        if (!doc.m_upgradeData.HasSelectedUpgrades()) say(text(40430, {path}));
        doc.DoEnergyAnalysis();
        if (!shown) say(text(40324, {path}));
        return shown ? 0 : 1;
    });
}

int room_loads(Context& ctx) {
    const std::string path = ctx.value("--room-loads");
    return on_house(ctx, path, [&path](CHouseDoc& doc, bool&) {
        doc.OnRoomLoadsExport();
        std::error_code ec;
        const std::string written = doc.m_lastCommandFile;
        if (written.empty() || !fs::is_regular_file(written, ec)) {
            // Once the document has named the file it has said why none is
            // there (no rooms, a file that cannot be written).
            if (written.empty()) say(text(40325, {path}));
            return 1;
        }
        // The document's own message has named the file written.
        return 0;
    });
}

const Registration analysis_option{{.name = "--analysis", .argument = "FILE.hse", .text = 40124, .kind = Kind::action,
                                    .run = analysis, .order = 48, .heading = 40010, .reads = true}};
const Registration room_loads_option{{.name = "--room-loads", .argument = "FILE.hse", .text = 40125,
                                      .kind = Kind::action, .run = room_loads, .order = 49, .heading = 40010, .reads = true}};

}  // namespace

namespace {

// A capacity in kW from a record's value and its unit flag (else Btu/h),
// and back.
float record_kw(float value, int inKw) {
    return inKw ? value : float(units::convert_figure(units::Quantity::PowerKW, value, units::kImperial, units::kMetric));
}
float in_record_unit(float kw, int inKw) {
    return inKw ? kw : float(units::convert_figure(units::Quantity::PowerKW, kw, units::kMetric, units::kImperial));
}

// After a run of a multi-unit building that raised a capacity entered
// (the core's status -522, the capacities before and after in kW): the
// record that entered it (the building's heating or a unit's own) takes
// the raised capacity, in its own unit.  False when no entered capacity
// is the one raised.
bool take_over_raised_capacity(CHouseDoc& doc, float before, float after) {
    auto near = [before](float kw) { return std::fabs(kw - before) <= 0.005f * std::max(before, 0.01f); };
    if (CHeatCoolData* h = doc.GetHeatCoolData()) {
        const bool baseboards = h->systemKind == 1;
        float& value = baseboards ? h->baseboardCapacity : h->capacity;
        const int mode = baseboards ? h->baseboardCapacityMode : h->capacityMode;
        if (mode != 2 && near(record_kw(value, h->capacityInKw))) {
            value = in_record_unit(after, h->capacityInKw);
            return true;
        }
    }
    CHouseObjectList& list = doc.GetObjectList();
    for (int i = 0; i < list.GetSize(); ++i) {
        CHouseObject* ob = list.GetAt(i);
        CRoomData* r = ob && !ob->IsDeleted() ? ob->GetDataAs<CRoomData>() : nullptr;
        if (r && r->m_ownHeating && r->m_capacityMode != 2 && near(record_kw(r->m_heatingCapacity, r->m_capacityInKw))) {
            r->m_heatingCapacity = in_record_unit(after, r->m_capacityInKw);
            return true;
        }
    }
    return false;
}

}  // namespace

int print_house_results(Context& ctx, const std::string& path) {
    return on_house(ctx, path, [&path](CHouseDoc& doc, bool& shown) {
        doc.OnCalculate();
        // A building's run that raised a capacity entered gives no results:
        // the raised capacity is taken over, said, and the building
        // calculated again (each run can raise one; a few rounds at most).
        for (int round = 0; round < 4 && !shown && doc.IsMURB() && qor::RAWDAT.GENDES(13) == -522; ++round) {
            // The run hands its capacities back in the house's units (kW or
            // Btu/h).
            const int inKw = qor::RAWCHR.IMUCHR()[0] == 'M' ? 1 : 0;
            const float before = record_kw(qor::RAWDAT.GENDAT(55), inKw), after = record_kw(qor::RAWDAT.GENDAT(56), inKw);
            if (!(after > before) || !take_over_raised_capacity(doc, before, after)) break;
            say(text(40980, {path, number("%.2f", double(before)) + " kW", number("%.2f", double(after)) + " kW"}));
            doc.OnCalculate();
        }
        if (!shown) say(text(40326, {path}));
        return shown ? 0 : 1;
    });
}

}  // namespace cli
