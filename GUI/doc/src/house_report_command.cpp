// The house document's HTML house reports: the basic, upgrade, rating,
// rating upgrade, before/after shares and new-format rating reports.  The
// house (and its upgraded copy) go to core house data files, the core's
// home report writes the text files the report reads, a report class fills
// its template and "<HOUSE>-<kind>.htm" is written into the reports folder
// of the user's data folder and opened ready to print.
#include "rt/std_common.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "doc/doc_dialogs.h"
#include "doc/doc_env.h"
#include "doc/house_commands.h"
#include "doc/house_doc.h"
#include "model/heatcool_data.h"
#include "docview/host.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "qor/blocks/all.h"
#include "qor/runs.h"

namespace fs = std::filesystem;

namespace {
// The home report run's files, its pass file and SCHEMA.INI too, go into
// the report run's working folder (`folder`, ending with its separator) for
// the life of the object: none is left in the user's data folder.
struct HomeFilesInto {
    explicit HomeFilesInto(const std::string& folder) { qor::set_home_report_folder(rt::to_stored_path(folder)); }
    ~HomeFilesInto() { qor::set_home_report_folder(""); }
    HomeFilesInto(const HomeFilesInto&) = delete;
    HomeFilesInto& operator=(const HomeFilesInto&) = delete;
};

constexpr unsigned IDS_EXPORTING = 3222;

void message(const std::string& text) { host::message_box(text, "Ruvovar", host::Buttons::Ok); }

bool readable(const std::string& path) { return std::ifstream(path).good(); }

// The stand-in report until the report generators are installed: a page
// naming the report and the text files it read.
class StandInReport : public IHouseReport {
public:
    StandInReport(std::string templ, int kind) : templ_(std::move(templ)), kind_(kind) {}
    bool LoadExportFiles(const std::string& stem) override { return note(stem + ".Txt"); }
    bool LoadExportFilePair(const std::string& base, const std::string& up) override {
        return note(base + ".Txt") && note(up + ".Txt");
    }
    void SetHeatingUpgradeRun(int) override {}
    void SetResultSets(CResultSet* base, CResultSet*) override { base_ = base; }
    void SetUpgradeList(CEnergyUpgradeData*, int) override {}
    void Generate() override {}
    std::string GenerateReport(const std::string& path) override {
        std::ofstream out(path, std::ios::trunc);
        if (!out) return std::string();
        out << "<html><body><h1>House report " << kind_ << "</h1><p>Template: " << fs::path(templ_).filename().string()
            << "</p>";
        for (const std::string& f : files_) out << "<p>" << fs::path(f).filename().string() << "</p>";
        if (base_) out << "<p>Rating " << base_->GetRating() << "</p>";
        out << "</body></html>\n";
        out.close();
        return out ? path : std::string();
    }

private:
    bool note(const std::string& f) {
        files_.push_back(f);
        return readable(f);
    }
    std::string templ_;
    int kind_;
    std::vector<std::string> files_;
    CResultSet* base_ = nullptr;
};

// The template (English / French) of a report kind and form.
std::string template_of(int kind, int form, bool murb, bool french) {
    auto pick = [french](const char* en, const char* fr) { return std::string(french ? fr : en); };
    switch (kind) {
        case 1: return pick("T-Basic.htm", "T-Basicf.htm");
        case 2: return pick("T-Upgrade.htm", "T-Upgradef.htm");
        case 3:
        case 4:
            if (form == 1) return "T-TMLabel.htm";
            if (form == 2) return "T-TMLabelFull.htm";
            if (kind == 3)
                return murb ? pick("T-DavevorozMURB.htm", "T-DavevorozMURBf.htm") : pick("T-Davevoroz.htm", "T-Davevorozf.htm");
            return murb ? pick("T-DavevorozUpgMURB.htm", "T-DavevorozUpgMURBf.htm")
                        : pick("T-DavevorozUpg.htm", "T-DavevorozUpgf.htm");
        case 5: return "T-GCA.htm";
        case 6:
            if (form == 1) return pick("T-TMLabelNewe.htm", "T-TMLabelNewf.htm");
            return pick("T-DavevorozNew.htm", "T-DavevorozNewf.htm");
        default: return std::string();
    }
}

// Extra margins L, R, T, B and the two switches of a kind and form.
void layout_of(int kind, int form, float m[4], bool& versionHeader, bool& footer) {
    auto set = [m](float l, float r, float t, float b) { m[0] = l, m[1] = r, m[2] = t, m[3] = b; };
    set(1.0f, 0.5f, 0, 0);
    versionHeader = kind <= 2;
    footer = true;
    if ((kind == 3 || kind == 4) && (form == 1 || form == 2)) set(2.25f, 0, 2.25f, 0), footer = false;
    if (kind == 5) set(0.5f, 0.5f, 0.5f, 0.5f);
    if (kind == 6 && form == 1) set(2.0f, 0, 1.75f, 0), footer = false;
}

std::string stem_of(const std::string& name) { return name.size() >= 4 ? name.substr(0, name.size() - 4) : name; }

// The bundled templates live in "Reports/" of the program folder; a
// template directly in the program folder is taken when that has none.
std::string template_path(const std::string& programFolder, const std::string& name) {
    const std::string bundled = programFolder + "Reports/" + name;
    return readable(bundled) ? bundled : programFolder + name;
}


// The heating report run of a rating upgrade report with upgrade kind 8
// selected: the house with every selected upgrade but kind 8 is exported
// and run through the core's rating report; its text file is kept as
// "<stem>h.Txt", which the report compares the heating systems with.  Kind
// 8 is selected again and the run's own files are removed on every path.
// False (with the message) when the run failed.
// A heating run of a rating upgrade report: the house exported with its
// selected upgrades but the upgrade kind `kind` (8 the heating-system
// upgrade, 11 the heating/cooling record), reported by the core in
// rating mode and kept as "<stem>h.Txt" beside the later base export.
// With `kind` -1 the house is exported as it is, without its upgrades.
// The result is "<stem>h.Txt" of the export, or `keepAs` when given.
bool heating_export_run(CHouseDoc& doc, HouseCommandSteps& st, const std::string& work, int kind,
                        const char* exportFailed, const std::string& keepAs = std::string()) {
    struct Reselect {
        CEnergyUpgradeData& data;
        int kind;
        ~Reselect() {
            if (kind >= 0) data.SetUpgradeSelected(kind, 1);
        }
    } reselect{doc.m_upgradeData, kind};
    if (kind >= 0) doc.m_upgradeData.SetUpgradeSelected(kind, 0);
    CCoreBridge& bridge = st.bridge();
    bridge.SetNoWriteBack(kind >= 0 ? 1 : 0);
    const std::string hdf = st.exportHouseFileTo(doc, work);
    bridge.SetNoWriteBack(0);
    if (hdf.empty()) {
        message(exportFailed);
        return false;
    }
    const std::string h = stem_of(hdf);
    struct Remove {
        std::string h;
        ~Remove() {
            std::error_code ec;
            fs::remove(h + ".hdf", ec);
            fs::remove(h + ".Txt", ec);
        }
    } remove{h};
    // The core reads its files by their stored names (it takes the house
    // file's name after the last backslash for the report's File row).
    qor::PFILE1.FILELIST(1) = rt::to_stored_path(h + ".hdf");
    qor::PFILE1.FILELIST(2) = std::string_view("");
    rt::int32 status = 0;
    {
        const HomeFilesInto into(work);
        qor::HOMRPT(3, status);
    }
    if (status == 0) {
        message("INTERNAL ERROR: DoReport - Heating Report failed.");
        return false;
    }
    std::error_code ec;
    fs::copy_file(h + ".Txt", keepAs.empty() ? h + "h.Txt" : keepAs, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        message("INTERNAL ERROR: DoReport - Cannot copy export file");
        return false;
    }
    return true;
}

bool heating_upgrade_run(CHouseDoc& doc, HouseCommandSteps& st, IHouseReport& report, const std::string& work) {
    report.SetHeatingUpgradeRun(1);
    return heating_export_run(doc, st, work, 8,
                              "INTERNAL ERROR: DoReport - ExportHouse failed during heating upgrade run!");
}

// The first heating/cooling record of a house that is not deleted.
const CHouseObject* first_heat_cool(CHouseDoc& doc) {
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
        const CHouseObject* o = doc.m_objectList.GetAt(i);
        if (o && !o->IsDeleted() && o->m_type == kTypeHeatCool) return o;
    }
    return nullptr;
}

// Whether two heating/cooling records give the core a different system:
// its kind with its fuel, and its efficiency.
bool heating_differs(const CHouseObject* a, const CHouseObject* b) {
    const CHeatCoolData* x = a ? a->GetDataAs<CHeatCoolData>() : nullptr;
    const CHeatCoolData* y = b ? b->GetDataAs<CHeatCoolData>() : nullptr;
    if (!x || !y) return false;
    const float ex = x->systemKind == 1 ? x->baseboardEfficiency : x->efficiency;
    const float ey = y->systemKind == 1 ? y->baseboardEfficiency : y->efficiency;
    return x->systemKind != y->systemKind || x->fuel != y->fuel || ex != ey;
}

}  // namespace

namespace {
// The prefixes of the program's working folders (MakePrivateWorkFolder).
const char* const kWorkFolderPrefixes[] = {"work", "export-run", "report-run"};

// The process id in the name of a working folder (".ruvovar-<prefix>.<pid>-
// XXXXXX", with one of the program's prefixes and the six letters or
// digits mkdtemp puts in); "" for any other name.
std::string work_folder_owner(const std::string& name) {
    static const std::string start = ".ruvovar-";
    if (name.compare(0, start.size(), start) != 0) return {};
    const std::size_t dot = name.find('.', start.size());
    if (dot == std::string::npos) return {};
    const std::string prefix = name.substr(start.size(), dot - start.size());
    if (std::find(std::begin(kWorkFolderPrefixes), std::end(kWorkFolderPrefixes), prefix) ==
        std::end(kWorkFolderPrefixes))
        return {};
    const std::size_t dash = name.find('-', dot + 1);
    if (dash == std::string::npos || dash == dot + 1 || name.size() != dash + 7) return {};
    for (std::size_t i = dash + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return {};
    const std::string pid = name.substr(dot + 1, dash - dot - 1);
    if (pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9) return {};
    return pid;
}
}  // namespace

int RemoveStaleWorkFolders(const std::string& dataFolder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string pid = work_folder_owner(it->path().filename().string());
        if (pid.empty()) continue;
        std::error_code e;
        if (it->is_symlink(e) || !it->is_directory(e)) continue;
        // Stale only when the run that made it is over, as its run lock in
        // the data folder tells (or, for a run that took none, its process
        // number).
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !rt::run_is_over(dataFolder, pid, st.st_mtime)) continue;
        if (fs::remove_all(it->path(), e) > 0 && !e) ++removed;
    }
    return removed;
}

std::string HouseFileStem(const std::string& house) {
    // A stored name may use either separator.
    std::string name = house;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name.empty() ? std::string("House") : name;
}

std::string HouseReportFileName(const std::string& house, const std::string& kind) {
    return HouseFileStem(house) + "-" + kind + ".htm";
}

std::string WeatherReportFileName(const std::string& library, int station) {
    const std::string name = "weather-" + std::to_string(station) + ".htm";
    return library.empty() ? name : HouseFileStem(library) + "-" + name;
}

std::string ComparisonReportFileName(const std::vector<std::string>& houses) {
    std::string stem;
    for (const std::string& h : houses) stem += (stem.empty() ? "" : "-") + HouseFileStem(h);
    return stem + "-comparison.htm";
}

std::string StandardExportFileName(const std::string& house) { return HouseFileStem(house) + ".TSV"; }
std::string RatingExportFileName(const std::string& house) { return HouseFileStem(house) + "-rating.TSV"; }

std::string HouseReportKindName(int kind, int form, bool murb) {
    if ((kind == 3 || kind == 4) && (form == 1 || form == 2)) return form == 1 ? "label" : "label-full";
    switch (kind) {
        case 1: return "basic";
        case 2: return "upgrade";
        case 3: return murb ? "rating-murb" : "rating";
        case 4: return murb ? "rating-upgrade-murb" : "rating-upgrade";
        case 5: return "shares";
        case 6: return form == 1 ? "label-new" : "rating-new";
        default: return "report";
    }
}

std::string MakePrivateWorkFolder(const std::string& dataFolder, const std::string& prefix) {
    std::error_code ec;
    const fs::path base = dataFolder.empty() ? fs::temp_directory_path(ec) : fs::path(dataFolder);
    RemoveStaleWorkFolders(base.string());
    // mkdtemp makes a new folder of a unique name, readable by its owner only.
    std::string name = (base / (".ruvovar-" + prefix + "." + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(name.data())) return std::string();
    // What is written in it goes with it: none of it waits on the disk.
    rt::add_scratch_folder(name);
    return name + "/";
}

std::string ReportTemplateName(int kind, int form, bool murb, bool french) { return template_of(kind, form, murb, french); }
void ReportLayout(int kind, int form, float margins[4], bool& versionHeader, bool& footer) {
    layout_of(kind, form, margins, versionHeader, footer);
}

bool CHouseDoc::IsReportEnabled(int kind) {
    const bool opts = house_command_steps().hasMenuOptions();
    switch (kind) {
        case 1:
        case 2: return !IsMURB() && !opts;
        case 3: return m_programMode == 2;
        case 4: return !opts && m_programMode == 2;
        case 5:
            return !opts && !IsMURB() && m_programMode == 2 &&
                   readable(template_path(house_command_steps().settings().programFolder, "T-GCA.htm"));
        case 6: return !opts && m_programMode == 5;
        default: return false;
    }
}

bool CHouseDoc::RunHeatCoolHeatingReport(CHouseDoc* base, CHouseDoc* upgraded, const std::string&,
                                          std::string upgradedStem) {
    if (!base || !upgraded) return false;
    // The run's files go beside the upgraded stem.
    const std::string folder = fs::path(upgradedStem).parent_path().string() + "/";
    const CHouseObject* own = first_heat_cool(*base);
    const CHouseObject* up = first_heat_cool(*upgraded);
    // One document for both houses: its upgraded heating is the heating
    // record of its upgrade list (upgrade kind 11).
    if (base == upgraded && up)
        if (const CHouseObject* u = upgraded->m_upgrades.FindUpgradeFor(up->m_id)) up = u;
    if (!heating_differs(own, up)) return false;
    // The upgraded house with the base house's heating: with one document,
    // its selected upgrades without the heating record's.
    if (base == upgraded)
        return heating_export_run(*upgraded, house_command_steps(), folder, 11,
                                  "INTERNAL ERROR: DoReport - ExportHouse failed!");
    // Two houses: the base house's record put in the upgraded house's
    // place for the run, and the upgraded house's own put back after it.
    int at = -1;
    for (int i = 0; i < upgraded->m_objectList.GetSize() && at < 0; ++i)
        if (upgraded->m_objectList.GetAt(i) == up) at = i;
    if (at < 0) return false;
    CHouseObject* mine = upgraded->m_objectList.GetAt(at);
    auto swapped = std::make_unique<CHouseObject>(*own);
    upgraded->m_objectList.SetAt(at, swapped.get());
    struct PutBack {
        CHouseObjectList& list;
        int at;
        CHouseObject* mine;
        ~PutBack() { list.SetAt(at, mine); }
    } putBack{upgraded->m_objectList, at, mine};
    // The report reads the heating run beside the base house's export:
    // the run's file takes the base house's name.
    std::string baseTitle = base->GetTitle();
    if (baseTitle.find('.') != std::string::npos && baseTitle.size() >= 4) baseTitle.resize(baseTitle.size() - 4);
    return heating_export_run(*upgraded, house_command_steps(), folder, -1,
                              "INTERNAL ERROR: DoReport - ExportHouse failed!", folder + baseTitle + "h.Txt");
}

void CHouseDoc::DoReport(int kind) {
    HouseCommandSteps& st = house_command_steps();
    const CommandSettings set = st.settings();
    const bool french = set.language == 1;
    UpdateAllViews(nullptr, HINT_COMMIT_EDITS);
    if (set.saveDoc && !GetPathName().empty()) DoSave(GetPathName());
    std::string title = GetTitle();
    if (title.find('.') != std::string::npos && title.size() >= 4) title.resize(title.size() - 4);
    std::string baseStem = set.dataFolder + title, upStem = baseStem;
    int form = 0, upgradeRun = 0, second = 0;
    CHouseDoc* baseDoc = this;
    CHouseDoc* upDoc = this;
    bool chosen = false;
    const bool murb = IsMURB();
    int mode = kind == 1 ? 1 : kind == 2 ? 2 : (kind == 3 || kind == 6) ? 3 : 4;
    switch (kind) {
        case 1:
            if (st.htmlPrintDialog && !st.htmlPrintDialog(upgradeRun)) return;
            break;
        case 3:
        case 4:
        case 6:
            if (st.ratingPrintDialog && !st.ratingPrintDialog(kind == 4 ? 1 : 0, 0, form, second)) return;
            if (kind != 4) upgradeRun = second;
            if (kind == 4 && second && !IsMURB()) {
                // Choose the houses: the base and the upgraded house are two
                // open houses.
                CUpgradeSelectDlg sel(nullptr);
                if (sel.DoModal() != host::IDOK || !sel.m_pFirstDoc || !sel.m_pSecondDoc) return;
                baseDoc = sel.m_pFirstDoc;
                upDoc = sel.m_pSecondDoc;
                chosen = true;
            }
            if (kind == 6 && form > 1) return;
            break;
        default: break;
    }
    const std::string templ = template_path(set.programFolder, template_of(kind, form, murb, french));
    std::unique_ptr<IHouseReport> report =
        st.makeReport ? st.makeReport(templ, kind, form) : std::unique_ptr<IHouseReport>(new StandInReport(templ, kind));
    if (!report) return;
    // The house data files and the core's text files of this run live in a
    // private folder of the user's data folder, removed on every path.
    const std::string work = murb ? std::string() : MakePrivateWorkFolder(set.dataFolder, "report-run");
    if (!murb && work.empty()) {
        message("The report's working folder cannot be made in " + set.dataFolder + "; no report was made.");
        return;
    }
    struct RemoveWork {
        std::string folder;
        ~RemoveWork() {
            std::error_code ec;
            if (!folder.empty()) fs::remove_all(folder, ec);
        }
    } removeWork{work};
    std::unique_ptr<IHouseProgress> progress = st.progress();
    progress->SetRange(0, 3);
    progress->SetPos(0);
    progress->SetStatusText(DocString(IDS_EXPORTING));
    progress->SetPos(1);

    rt::int32 status = 0;
    std::string baseHdf, upHdf;
    const int n = murb ? st.murbIterationCount(*this) : 0;
    CResultSet** runs = murb ? CreateResultSets(n) : nullptr;
    auto baseSet = std::make_unique<CResultSet>(), upSet = std::make_unique<CResultSet>();
    std::unique_ptr<CHouseDoc> copy;
    CCoreBridge& bridge = st.bridge();
    if (murb) {
        if (mode == 1 || mode == 3) {
            CHouseDoc* target = this;
            if (upgradeRun) {
                copy = std::make_unique<CHouseDoc>(*this);
                st.applySelectedUpgrades(*copy);
                target = copy.get();
            }
            status = st.calculateMurb(*target, runs);
            if (status) BuildResultSet(target, runs, baseSet.get());
            report->SetResultSets(baseSet.get(), nullptr);
        } else {
            status = st.calculateMurb(*this, runs);
            if (status) {
                BuildResultSet(this, runs, baseSet.get());
                progress->SetPos(2);
                report->SetResultSets(baseSet.get(), baseSet.get());
                if (m_upgradeData.HasSelectedUpgrades()) {
                    copy = std::make_unique<CHouseDoc>(*this);
                    st.applySelectedUpgrades(*copy);
                    status = st.calculateMurb(*copy, runs);
                    if (status) {
                        BuildResultSet(copy.get(), runs, upSet.get());
                        report->SetResultSets(baseSet.get(), upSet.get());
                    }
                }
            }
        }
    } else {
        if (kind == 4 && !chosen && m_upgradeData.IsUpgradeSelected(8)) {
            if (!heating_upgrade_run(*this, st, *report, work)) {
                progress->Destroy();
                return;
            }
        } else if (kind == 4 && upDoc->m_upgradeData.IsUpgradeSelected(11)) {
            // The upgraded heating/cooling record against the base house's.
            if (!RunHeatCoolHeatingReport(baseDoc, upDoc, baseStem, work + title)) {
                progress->Destroy();
                return;
            }
            report->SetHeatingUpgradeRun(1);
        }
        bridge.SetNoWriteBack(upgradeRun);
        baseHdf = st.exportHouseFileTo(*baseDoc, work);
        bridge.SetNoWriteBack(0);
        if (baseHdf.empty()) {
            progress->Destroy();
            message("INTERNAL ERROR: DoReport - ExportHouse failed!");
            return;
        }
        baseStem = stem_of(baseHdf);
        qor::PFILE1.FILELIST(1) = rt::to_stored_path(baseStem + ".hdf");
        qor::DEVICE.LSWTCH(14) = 0;  // no user export during report runs
        if (mode == 2 || mode == 4) {
            bridge.SetNoWriteBack(chosen ? 0 : 1);
            upHdf = st.exportHouseFileTo(*upDoc, work);
            bridge.SetNoWriteBack(0);
            if (upHdf.empty()) {
                std::error_code ec;
                fs::remove(baseHdf, ec);
                progress->Destroy();
                message("INTERNAL ERROR: DoReport - upgrade ExportHouse failed!");
                return;
            }
            upStem = stem_of(upHdf);
            qor::PFILE1.FILELIST(2) = rt::to_stored_path(upStem + ".hdf");
        } else {
            qor::PFILE1.FILELIST(2) = std::string_view("");
        }
        const HomeFilesInto into(work);
        qor::HOMRPT(mode, status);
    }
    progress->SetPos(2);
    if (status == 0) {
        message("INTERNAL ERROR: DoReport - creating results failed (txt files or MURB run).");
    } else {
        bool loaded = true;
        if (!murb) {
            if (mode == 2 || mode == 4)
                loaded = report->LoadExportFilePair(baseStem, upStem);
            else
                loaded = report->LoadExportFiles(baseStem);
        }
        if (!loaded) {
            message("INTERNAL ERROR: DoReport - Couldn't set path to files - Report Failed!");
        } else {
            report->SetUpgradeList(&m_upgradeData, chosen ? 1 : 0);
            // Each house and kind has its own report file (and charts), as
            // the command line names them.
            const std::string out =
                set.dataFolder + HouseReportFileName(GetPathName().empty() ? title : std::string(GetPathName()),
                                                     HouseReportKindName(kind, form, murb));
            report->SetFileName(fs::path(out).filename().string());
            report->Generate();
            const std::string written = report->GenerateReport(out);
            // The written file is tested: an empty name or a missing file
            // is a failed report, said so rather than opened.
            if (written.empty() || !readable(written)) {
                message("INTERNAL ERROR: DoReport - the report file could not be written: " + out);
            } else {
                m_lastCommandFile = written;
                float extra[4];
                bool versionHeader = false, footer = true;
                layout_of(kind, form, extra, versionHeader, footer);
                const float margins[4] = {extra[0] + set.margins[0], extra[1] + set.margins[1], extra[2] + set.margins[2],
                                          extra[3] + set.margins[3]};
                const std::string header =
                    versionHeader ? "Ruvovar Version " + std::string(qor::FILNAM.PRGVER.trimmed()) + "&b&b&d - &t" : "";
                if (st.openReport) st.openReport(written, "House Report", margins, header, footer ? "&bPage &p" : "");
            }
        }
    }
    if (murb) {
        DeleteResultSets(runs, n);
    } else {
        std::error_code ec;
        fs::remove(baseStem + ".hdf", ec);
        fs::remove(upStem + ".hdf", ec);
    }
    progress->Destroy();
}
