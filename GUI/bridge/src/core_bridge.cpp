// The bridge object: boot, new house, the calculation run and the drivers
// that move a whole house into the core and results back.
#include "rt/std_common.h"

#include "bridge/core_bridge.h"
#include "bridge/standard_inputs.h"
#include "classlib/codepage.h"

#include "bridge_util.h"
#include "docview/resources.h"
#include "records/code_doc.h"
#include "records/code_records.h"
#include "qor/blocks/all.h"
#include "qor/blocks/host_fields.h"
#include "qor/calc/control.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/services.h"
#include "qor/weather.h"
#include "rt/host.h"

using namespace qor;

// ------------------------------------------------------------ document
CString IBridgeDocument::GetCodeNameFromRef(const CString& ref, int codeType) {
    // An empty string stands both for a document without a code list and for a reference that
    // matches nothing, so callers test for empty only.
    CCodeEditDataArray* codes = GetCodeList();
    if (!codes) return CString();
    CString found;
    for (int i = 0; i < codes->GetSize(); ++i) {
        const CCodeEditData* c = codes->GetAt(i);
        if (!c || c->m_codeType != codeType || c->m_kind != CCodeEditData::kFavourite) continue;
        // The loop does not stop at a match, so the last favourite with that number wins. The
        // match is on the exact text: number 12 is found by "F12" but not by "F012".
        if (ref == "F" + std::to_string(c->m_codeNumber)) found = c->m_standardCode;
    }
    return found;
}

// ------------------------------------------------------------ host
void SetCoreProgramMode(int programMode) {
    // The mode word is written for every mode, but the two further words change only for modes 2,
    // 5 and 6. Any other mode leaves them as they were.
    RAWDAT.GENDES(87) = static_cast<rt::int16>(bridge::CoreApplicationMode(programMode));
    if (programMode == 2) RAWDAT.GENDES(166) = 2;
    if (programMode == 5) RAWDAT.GENDES(166) = 1;
    if (programMode == 6) RAWDAT.GENDAT(145) = 0.0f;
}

// The mode words are written on every call, before the test for an earlier boot, so a change of
// program mode reaches a core that is already running.
void IBridgeHost::BootCore(int programMode, CCoreBridge& bridge) {
    // Without an application the core's mode words follow the house.
    SetCoreProgramMode(programMode);
    if (IsCoreBooted()) return;
    // Zero is the failure value here. Boot starts its status at -1, so any status but zero marks
    // the core as booted and no later call boots it again.
    const rt::int32 st = bridge.Boot(GetModulePath());
    if (st != 0)
        SetCoreBooted(true);
    else
        bridge.ShowMessage(bridgemsg::kBootFailed);
}

CString IBridgeHost::LoadString(unsigned id) { return CString(dv::load_string(id)); }

void IBridgeHost::ShowMessage(const CString& text) {
    host::message_box(text, "Ruvovar", host::Buttons::Ok, host::Icon::Warning);
}

// ------------------------------------------------------------ core calls and steps
namespace {
// Wraps the core's entry points in replaceable callables. Status and mode arguments go by
// reference, because the core hands its answer back through them.
BridgeCoreCalls default_calls() {
    BridgeCoreCalls c;
    c.bootit = [](rt::int32& st) { BOOTIT(st); };
    c.newhse = [] { NEWHSE(); };
    c.calzer = [] { CALZER(); };
    c.calrpt = [](rt::int32& mode) { CALRPT(mode); };
    c.wthand = [](rt::int32 op, rt::int32& st) { WTHAND(op, st); };
    c.lodwth = [](rt::int32 mode, rt::int32& st) { LODWTH(mode, st); };
    c.fuelhand = [](rt::int32 op, rt::int32& st) { FUELHAND(op, st); };
    return c;
}
// The static is built on first use, so it is ready whatever the order in which other files'
// statics are set up. All bridges share this one table.
BridgeCoreCalls& calls_storage() {
    static BridgeCoreCalls c = default_calls();
    return c;
}
BridgeSteps& steps_storage() {
    static BridgeSteps s;
    return s;
}
// Calls f only if it is set. An unset step or core call is passed over without a message, and the
// caller's output variable keeps its starting value.
template <class F, class... A>
void run(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}
}  // namespace

BridgeCoreCalls& bridge_core_calls() { return calls_storage(); }
// Assigns into the same storage, so references obtained earlier from bridge_core_calls stay valid
// and see the default calls again.
void reset_bridge_core_calls() { calls_storage() = default_calls(); }
BridgeSteps& bridge_steps() { return steps_storage(); }
void set_bridge_steps(BridgeSteps steps) { steps_storage() = std::move(steps); }
void reset_bridge_steps() { steps_storage() = BridgeSteps(); }

// Trailing blanks are cut, but an empty or all-blank field comes back as one space: "AB  " gives
// "AB" and "    " gives " ". A test for an empty result therefore never succeeds.
CString StringFromCore(std::string_view field) {
    std::size_t n = field.size();
    while (n > 0 && field[n - 1] == ' ') --n;
    if (n == 0) return CString(" ");
    return CString(std::string(field.substr(0, n)));
}

namespace {
bool validUtf8(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        // The top bits of the first byte give the letter's length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte such as 0xA9 in first place matches no case, gives 0 and fails the
        // text.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > t.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}
}  // namespace

// Tries the least lossy form first: the UTF-8 as it is, then Windows-1252, then a cut. With width
// 4, "été" takes 5 bytes in UTF-8 but 3 in Windows-1252, so it is kept whole in the second form.
std::string CoreTextOf(const std::string& utf8, std::size_t width) {
    if (utf8.size() <= width) return utf8;
    std::string single;
    if (codepage::utf8_to_cp1252(utf8, single) && single.size() <= width) return single;
    // Cut before the first letter that does not fit whole: a letter cut
    // in two would leave the field neither UTF-8 nor Windows-1252.
    std::size_t n = width;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    // With width 2, "aéé" fits in neither encoding. Byte 2 continues the first é, so n steps back
    // to 1 and "a" is returned.
    return utf8.substr(0, n);
}

// The way back from CoreTextOf, which may have stored either encoding without marking which. Text
// that is well-formed UTF-8 is taken as it is, anything else is read as Windows-1252.
std::string TextFromCore(std::string_view text) {
    return validUtf8(text) ? std::string(text) : codepage::cp1252_to_utf8(text);
}

// ------------------------------------------------------------ bridge
CCoreBridge::CCoreBridge(IBridgeHost* host) : m_host(host ? host : &m_defaultHost) {
    DEVICE.LISTUN = 3;
    m_useUpgrades = 0;
}

CCoreBridge::~CCoreBridge() = default;

// A null host selects the built-in default, here as in the constructor, so m_host is never null
// and the other methods use it without a test.
void CCoreBridge::SetHost(IBridgeHost* host) { m_host = host ? host : &m_defaultHost; }

void CCoreBridge::ShowText(const CString& text) { m_host->ShowMessage(text); }
void CCoreBridge::ShowMessage(unsigned id) { m_host->ShowMessage(m_host->LoadString(id)); }

rt::int32 CCoreBridge::Boot(const std::string& modulePath) {
    // Stays -1 when the host reports a booted core or no boot call is set. Only the core's own
    // answer can turn it into zero, which BootCore reads as failure.
    rt::int32 status = -1;
    set_main_window(m_host->GetMainWindow());
    // The folder of the program file, without its final separator; either
    // separator counts.
    const std::size_t cut = modulePath.find_last_of("\\/");
    // "C:\App\prog.exe" gives "C:\App". A path without a separator gives an empty folder and a
    // length of 0 below.
    const std::string folder = cut == std::string::npos ? std::string() : modulePath.substr(0, cut);
    FILNAM.HOMEDIR = folder;
    DEVICE.LINCNT = static_cast<rt::int32>(std::min<std::size_t>(folder.size(), 256));
    set_fuel_cost_loader(&NewFuelCost);
    if (!m_host->IsCoreBooted()) run(bridge_core_calls().bootit, status);
    return status;
}

void CCoreBridge::NewHouse(IBridgeDocument* /*doc*/) {
    // The reset runs first, so the file name set below stands whatever the reset leaves in that
    // field.
    run(bridge_core_calls().newhse);
    FILNAM.HFILES(1) = "temp.hdf";
}

// Only the two spellings tested here are removed: "Cabin.hse" gives "Cabin.hdf", while "Cabin.Hse"
// gives "Cabin.Hse.hdf". A title without either just gets the new ending.
CString CCoreBridge::HouseDataFileName(const CString& title) {
    CString name = title;
    if (name.size() >= 4) {
        const CString ext = name.Right(4);
        if (ext == ".hse" || ext == ".HSE") name = name.Left(name.GetLength() - 4);
    }
    return name + ".hdf";
}

// Clears the core, loads weather, house and fuel data, runs the calculation and brings results
// back. It returns 0 when the house check refuses or the run fails, and 1 otherwise, including
// when only the transfer was asked for.
int CCoreBridge::Calculate(IBridgeDocument& doc, int transferOnly, int skipCheck) {
    BridgeCoreCalls& core = bridge_core_calls();
    run(core.calzer);
    run(core.newhse);
    // Must come before the transfer, which reads the document's records and not the editors.
    doc.ApplyEditorViews();
    m_host->BootCore(doc.GetProgramMode(), *this);
    LoadWeather(doc, 1);
    if (!TransferHouse(doc, skipCheck)) return 0;
    LoadFuelLibrary(doc.GetFuelCostPath());
    TransferFuelCosts(doc);
    if (transferOnly) return 1;
    RAWDAT.GENDES(88) = 1;
    DEVICE.LISTUN = 3;
    // A named variable is needed because calrpt takes the mode by reference.
    rt::int32 mode = 3;
    run(core.calrpt, mode);
    // The run reports no status of its own; a zero or negative value in this word is taken as
    // failure, and the document then keeps its records unchanged by the way back.
    if (RAWDAT.GENDES(13) <= 0) {
        ShowMessage(bridgemsg::kCalculationFailed);
        return 0;
    }
    // With fullImport 0 the envelope's way back returns at once, so ceilings, walls, floors, doors
    // and windows keep the values entered.
    TransferHouseBack(doc, 0);
    return 1;
}

int CCoreBridge::TransferHouse(IBridgeDocument& doc, int skipCheck) {
    const CString name = HouseDataFileName(doc.GetTitle());
    if (m_host->GetReportUnits() == 3) DEVICE.IODFLT(4) = doc.GetUnitSystem() + 1;
    m_house = &doc;
    BridgeSteps& steps = bridge_steps();
    // The code library is read once: the check and the transfer share it.
    OpenCodeLibrary();
    // A check that refuses must close the library here, since this return bypasses the close at
    // the end of the transfer.
    if (skipCheck == 0 && steps.checkHouse && steps.checkHouse(*this, doc) == 0) {
        CloseCodeLibrary();
        return 0;
    }
    FILNAM.HFILES(1) = std::string_view(name);
    // An unknown unit system leaves the letter already in the core.
    switch (doc.GetUnitSystem()) {
        case 0: RAWCHR.IMUCHR() = "M"; break;
        case 1: RAWCHR.IMUCHR() = "I"; break;
        case 2: RAWCHR.IMUCHR() = "U"; break;
        default: break;
    }
    // The fixed order: the code library is open for every envelope
    // transfer; walls go before the doors and windows that sit on them; the
    // general data precede everything that reads its counts and switches.
    // 1: the code library, open since the check.
    TransferControlStrings();                   // 2
    TransferGeneralData(doc);                   // 3
    run(steps.temperatures, *this, doc);        // 4
    run(steps.baseLoads, *this, doc);           // 5
    TransferWallsAndFloorHeaders(doc, -1, -1);  // 6
    TransferCeilings(doc, -1, -1);              // 7
    TransferFloors(doc, -1, -1);                // 8
    TransferDoors(doc, -1, -1);                 // 9
    TransferWindows(doc, -1, -1);               // 10
    run(steps.foundations, *this, doc);         // 11
    TransferGarageWalls(doc);
    run(steps.heatingCooling, *this, doc);      // 12
    run(steps.naturalAir, *this, doc);          // 13
    run(steps.ventilation, *this, doc);         // 14
    run(steps.hotWater, *this, doc);            // 15
    run(steps.rooms, *this, doc);               // 16
    run(steps.generation, *this, doc);          // 17
    CloseCodeLibrary();                         // 18
    return 1;
}

void CCoreBridge::TransferHouseBack(IBridgeDocument& doc, int fullImport) {
    // After a run with upgrades the core holds the substituted components. Writing those back
    // would overwrite the house's own records with the upgrades' values.
    if (m_useUpgrades) return;
    BridgeSteps& steps = bridge_steps();
    TransferGeneralDataBack(doc, fullImport);
    run(steps.temperaturesBack, *this, doc, fullImport);
    run(steps.baseLoadsBack, *this, doc, fullImport);
    TransferWallsAndFloorHeadersBack(doc, fullImport);
    TransferCeilingsBack(doc, fullImport);
    TransferFloorsBack(doc, fullImport);
    TransferDoorsBack(doc, fullImport);
    TransferWindowsBack(doc, fullImport);
    run(steps.foundationsBack, *this, doc, fullImport);
    TransferGarageWallsBack(doc, fullImport);
    run(steps.heatingCoolingBack, *this, doc, fullImport);
    run(steps.ventilationBack, *this, doc, fullImport);
    run(steps.hotWaterBack, *this, doc, fullImport);
    run(steps.naturalAirBack, *this, doc, fullImport);
    run(steps.generationBack, *this, doc, fullImport);
}

// Switches substitution on for one run and copies the core's totals into the summary slots. If the
// run returns 0, the summary keeps its earlier contents.
int CCoreBridge::CalculateSummary(IBridgeDocument& doc, int transferOnly) {
    m_useUpgrades = 1;
    const int ok = Calculate(doc, transferOnly, 0);
    if (ok) {
        m_summary.Slot(3) = SUMMR1.SPCON;
        m_summary.Slot(4) = SUMMR1.FULCON(1, 2);
        // Slots 5 to 10 take words 72 to 77, and slots 11 to 16 take costs 1 to 6. Word 78 follows
        // on in the core but goes to slot 17.
        for (int i = 0; i < 6; ++i) m_summary.Slot(5 + i) = RAWDAT.GENDAT(72 + i);
        for (int i = 0; i < 6; ++i) m_summary.Slot(11 + i) = FUELC01.FCOSTA(1 + i);
        m_summary.Slot(17) = RAWDAT.GENDAT(78);
        m_summary.Slot(18) = RAWDAT.GENDAT(79);
        m_summary.Slot(19) = RAWDAT.GENDAT(62);
        m_summary.Slot(20) = RAWDAT.GENDAT(94);
        m_summary.Slot(21) = RAWDAT.GENDAT(95);
        m_summary.Slot(22) = SUMMR1.ASTTAR;
        m_summary.Slot(23) = SUMMR1.ASDHEC;
    }
    // Reset on failure as well; left on, it would make the next plain Calculate send upgrades and
    // bring nothing back.
    m_useUpgrades = 0;
    return ok;
}

// The count is what is already held, before adding: with a limit of 10, a count of 9 passes and 10
// shows the message and returns true.
bool CCoreBridge::limitReached(int count, int limit, unsigned what) {
    if (count < limit) return false;
    ShowText(bridgeutil::fill(m_host->LoadString(what), {std::to_string(limit)}));
    return true;
}
