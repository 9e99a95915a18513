// The mechanical ventilation file and the AIM-2 infiltration file.
#include "rt/std_common.h"

#include <cstdio>
#include "espr/esp_files.h"

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"

namespace espr {

EspVentilation::EspVentilation() {
    EspComponent::ResetZoneIndices();
    SetDefaults();
}

// With these values Write gives the shortest file: the heading, system type 1 and other fans type
// 1, with no flows or ducts.
void EspVentilation::SetDefaults() {
    SystemType = 1;
    HighTest = LowTest = {};
    CoolingEfficiency = SupplyFlow = ExhaustFlow = PreheaterCapacity = 0;
    // Of the flags Write describes, only 3 is temperature controlled, so with 7 the two trip
    // temperatures below have no part to play.
    ControlFlag = 7;
    LowTrip = HighTrip = 0;
    SupplyDuct = ExhaustDuct = Duct{};
    OtherFansType = 1;
    OtherSupply = OtherExhaust = OtherPower = 0;
}

// Must run before Write, which opens FilePath. The project folder is joined without a separator,
// so it has to end in one. For a root name of "house", FilePath ends in "mvnt/house.vnt" and File
// is "../mvnt/house.vnt".
void EspVentilation::SetPaths() {
    FolderName = "mvnt/";
    Folder = sProjectFolder() + "mvnt/";
    FolderRel = std::string("../mvnt") + "/";
    // FilePath and File are both built from this name, so it has to be set first.
    FileName = RootName() + ".vnt";
    FilePath = Folder + FileName;
    File = FolderRel + FileName;
}

// The system type decides which lines follow it, so the branches here must stay in step with the
// number printed. Returns false only when the file can't be opened.
bool EspVentilation::Write() {
    writer_calls().push_back("mvnt");
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspLog(" Mech Vent: Cannot assign input unit#.");
        EspReportUnwritten("Ventilation", FilePath, false);
        return false;
    }
    auto d = [](float v) { return static_cast<double>(v); };
    std::fprintf(f, "#\n");
    std::fprintf(f, "# Sample ventilation system input file\n");
    std::fprintf(f, "#\n");
    std::fprintf(f, "%d # Central Ventilation System (CVS) type (1=None, 2=HRV, 3=Fans with no heat recovery)\n",
                 SystemType);
    // Type 2 writes test data, flows, cooling efficiency, preheater, control line and ducts, in
    // that order. A type other than 2 or 3 writes none of this and goes on to the other fans.
    if (SystemType == 2) {
        std::fprintf(f, "#   HRV test data (temperature C, efficiency %%, fan + preheater power watts)\n");
        // Each test point is held as temperature, efficiency and power, in the order the heading
        // gives.
        std::fprintf(f, "%.2f   %.2f   %.2f # high\n", d(HighTest[0]), d(HighTest[1]), d(HighTest[2]));
        std::fprintf(f, "%.2f   %.2f   %.2f # low\n", d(LowTest[0]), d(LowTest[1]), d(LowTest[2]));
        std::fprintf(f, "# CVS supply air flow rate (L/s)\n");
        // Both flows stand on this line, supply first and exhaust second.
        std::fprintf(f, "%.2f   %.2f\n", d(SupplyFlow), d(ExhaustFlow));
        std::fprintf(f,
                     "%.2f    # HRV efficiency in cooling mode (used by A/C model, included here for completeness)\n",
                     d(CoolingEfficiency));
        std::fprintf(f, "%.2f   # Preheater capacity (watts)\n", d(PreheaterCapacity));
        std::fprintf(f, "# CVS temperature control data (flag,low temperature trip, high temperature trip)\n");
        std::fprintf(f, "%d   %.2f   %.2f # flag 3 = Temperature controlled, or 1,2,4,5,6,7 = N/A\n", ControlFlag,
                     d(LowTrip), d(HighTrip));
        std::fprintf(f, "# HRV duct data\n");
        std::fprintf(f, "# Vent. Duct Location: # of zone in which duct is located\n");
        std::fprintf(f, "# Duct Type: # 1=Flexible, 2=Sheet metal with liner, 3=Ext. insulated Sheet metal\n");
        std::fprintf(f, "# Sealing Characteristic: # 1=Very Tight, 2=Sealed, 3=Unsealed\n");
        std::fprintf(f, "#\n");
        std::fprintf(f, "# Location,Type,Sealing, Length(m), Diameter(mm),Insul.RSI\n");
        // Location, type and sealing are whole-number codes explained by the headings above;
        // length is in metres and diameter in millimetres. The supply duct comes before the
        // exhaust duct.
        const Duct& s = SupplyDuct;
        std::fprintf(f, "    %d    %d    %d    %.1f    %.1f    %.1f  # Supply duct\n", s.location, s.type, s.sealing,
                     d(s.length), d(s.diameter), d(s.rsi));
        const Duct& e = ExhaustDuct;
        std::fprintf(f, "    %d    %d    %d    %.1f    %.1f    %.1f  # Exhaust duct\n", e.location, e.type, e.sealing,
                     d(e.length), d(e.diameter), d(e.rsi));
    } else if (SystemType == 3) {
        // Fans without heat recovery, in the simulator's order: the flows
        // and the fans' power, then the control line.
        std::fprintf(f, "#   CVS supply, exhaust air flow rates (L/s), total fan power(watts)\n");
        // Flows of 30 and 28.5 L/s with 60 W of fan power give "30.0   28.5   60.0".
        std::fprintf(f, "%.1f   %.1f   %.1f\n", d(SupplyFlow), d(ExhaustFlow), d(FanPower));
        std::fprintf(f, "# CVS temperature control data (flag,low temperature trip, high temperature trip)\n");
        std::fprintf(f, "%d   %.1f    %.1f  # flag 3 = Temperature controlled, or 1,2,4,5,6,7 = N/A\n", ControlFlag,
                     d(LowTrip), d(HighTrip));
    }
    // Every system type ends with the other fans (point exhaust and supply
    // fans), which the simulator always reads.
    std::fprintf(f, "#    Other fans (point exhaust and supply fans)\n");
    // Any value but 2 is written as 1, so the number printed agrees with whether the flow line
    // follows: an OtherFansType of 0 or 5 prints 1 and no flows.
    std::fprintf(f, "   %d   # Type (1=None, 2=Other)\n", OtherFansType == 2 ? 2 : 1);
    if (OtherFansType == 2) {
        std::fprintf(f, "# Supply, Exhaust flow(L/s), Total fan power(watts)\n");
        std::fprintf(f, "    %.1f           %.1f             %.1f\n", d(OtherSupply), d(OtherExhaust), d(OtherPower));
    }
    EspCloseWritten(f);
    return true;
}

// --- AIM-2 ---------------------------------------------------------------------

EspAim::EspAim() {
    EspComponent::ResetZoneIndices();
    // The two hot-water flues are cleared here and not in SetDefaults, so diameters given to them
    // later outlast the reset at the end of Write.
    Flues[3] = Flues[4] = 0;
    SetDefaults();
}

// Runs at construction and again after each successful Write. Air changes, eaves height, terrain
// and flue diameters are not touched, so they carry over from one file to the next.
void EspAim::SetDefaults() {
    InputType = 1;
    LeakagePressure = 10.0f;
    // Derived from InputType, so it must come after that assignment: 1 is below 3, which makes it
    // true.
    LeakageAreaGiven = InputType < 3;
    LeakageArea = 0;
    // A value other than 0 makes Write print the three fractions below; 0 prints a lone 0, which
    // asks for the default distribution.
    DistributionGiven = 1;
    CeilingFraction = 0.1f;
    WallFraction = 0.6f;
    FloorFraction = 0.2f;
    Shielding[0] = 3;
    DensityZone = 1;
}

// Must run before Write or Read, as both open FilePath. FileName has to be set before the two
// paths made from it.
void EspAim::SetPaths() {
    FolderName = "aim/";
    Folder = sProjectFolder() + "aim/";
    FolderRel = std::string("../aim") + "/";
    FileName = RootName() + ".aim";
    FilePath = Folder + FileName;
    File = FolderRel + FileName;
}

// The argument works as a code rather than a plain count: 1 and 2 give one height of 2.95 m, 3 and
// 4 give twice that, and 5 gives three times, 8.85 m. Any other value leaves EavesHeight as it
// was.
void EspAim::SetEavesHeightByStoreys(int storeys) {
    if (storeys == 1 || storeys == 2)
        EavesHeight = 2.95f;
    else if (storeys == 3 || storeys == 4)
        EavesHeight = 5.9f;
    else if (storeys == 5)
        EavesHeight = 8.85f;
}

// A successful call ends by putting the defaults back, so the leakage inputs, Shielding[0] and
// DensityZone have to be set again before another Write. A failed open returns early and keeps
// them.
bool EspAim::Write() {
    writer_calls().push_back("aim");
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspLog("AIM file%s failed to open for write\n", FilePath.c_str());
        EspReportUnwritten("AIM-2", FilePath, false);
        return false;
    }
    EspLog("AIM file%s open for write\n", FilePath.c_str());
    auto d = [](float v) { return static_cast<double>(v); };
    std::fprintf(f, "#\n");
    std::fprintf(f, "# AIM-2 input file\n");
    std::fprintf(f, "#\n");
    std::fprintf(f, "#---Blower Door Test--------------------------------------\n");
    // The comment names the values written: the air changes at 50 Pa, the
    // pressure of the leakage area and whether it is given.
    std::fprintf(f, "%d  %.2f %.0f %d %.1f        # blower door input; %.2f ac/h @50Pa; ELA dP=%.0fPa; ELA %s.\n",
                 static_cast<int>(InputType), d(AirChanges50), d(LeakagePressure), LeakageAreaGiven ? 1 : 0,
                 d(LeakageArea), d(AirChanges50), d(LeakagePressure), LeakageAreaGiven ? "given" : "not given");
    std::fprintf(f, "#                           # Set first number to 6 (and no other data) for energy tight house\n");
    std::fprintf(f, "#---Leakage distribution----------------------------------\n");
    if (DistributionGiven != 0)
        std::fprintf(f, "%d %.2f  %.2f  %.2f                 # leakage distribution.\n",
                     static_cast<int>(DistributionGiven), d(CeilingFraction), d(WallFraction), d(FloorFraction));
    else
        std::fprintf(f, "%d                           # Use default leakage distribution.\n", 0);
    std::fprintf(f, "#---Shielding and terrain data----------------------------\n");
    std::fprintf(f, "%d %d %d %d %.1f\n", Shielding[0], Shielding[1], Shielding[2], Shielding[3], d(Terrain));
    std::fprintf(f, "#---Height of building eaves (m)--------------------------\n");
    std::fprintf(f, "%.2f\n", d(EavesHeight));
    std::fprintf(f, "#---Flue diameters (mm)-----------------------------------\n");
    std::fprintf(f, "%.1f %.1f %.1f %.1f %.1f # furnace, fire#1, fire#2, dhw#1, dhw#2.\n", d(Flues[0]), d(Flues[1]),
                 d(Flues[2]), d(Flues[3]), d(Flues[4]));
    std::fprintf(f, "#---Zone indices------------------------------------------\n");
    std::fprintf(f, "%d                  # Zone whose temperature used to calculate density of indoor air.\n",
                 DensityZone);
    // The attic takes its air from the roof vents and a crawl space its own
    // ventilation, both from outdoors at the rates of their operations
    // files, not from the house's leakage: every other zone receives
    // infiltration.
    const int crawl = CrawlSpaceZoneIndex();
    // Zone numbers count from 1 and ZoneNames from 0. The attic is known by its exact name, so a
    // zone called anything else, apart from the crawl space, counts as receiving.
    auto receives = [crawl](int z) {
        return z != crawl && names().ZoneNames[static_cast<std::size_t>(z - 1)] != "attic";
    };
    int receiving = 0;
    // The count has to be printed before the indices, so the zones are walked twice with the same
    // test and the two agree. Four zones with the attic last and no crawl space give "3  1  2  3
    // ".
    for (int z = 1; z <= ZoneCount && z <= kMaxZones; ++z) receiving += receives(z);
    std::fprintf(f, "%d  ", receiving);
    for (int z = 1; z <= ZoneCount && z <= kMaxZones; ++z)
        if (receives(z)) std::fprintf(f, "%d  ", z);
    std::fprintf(f, "           # Total number of zones receiving infil; indices of zones receive infil.\n");
    // The basement line: the basement zone (0 when the model has none or its
    // foundation zone is a crawl space) and no crawl space of AIM-2's own,
    // whose fixed 0.5 ac/h would replace the house's crawl-space ventilation.
    const int b = BasementZoneIndex();
    // If BasementZoneIndex gives 2 and the crawl space is also zone 2, this is 0; if the crawl
    // space is not zone 2, it stays 2. An index outside the zone table becomes 0 as well.
    const int basement = (b >= 1 && b <= kMaxZones && b != crawl) ? b : 0;
    std::fprintf(f, "%d %d               # Index of basement zone (=0 if no basement).\n", basement, 0);
    std::fprintf(f, "#----------------------------------------------------------------------\n");
    EspCloseWritten(f);
    // The file has to be closed first, since Read opens it again by name. This happens only when
    // there is a log file, and the result is dropped, so a failed read doesn't change what Write
    // returns.
    if (EspLogFile()) Read();
    SetDefaults();
    return true;
}

// False means only that the file could not be opened; a short or unreadable line still gives true.
bool EspAim::Read() {
    std::FILE* f = std::fopen(FilePath.c_str(), "r");
    if (!f) return false;
    // Only the blower-door line is read back; what is read is not kept.
    char line[256];
    // Passes over the four heading lines Write puts before the blower-door values, and stops early
    // if the file ends.
    for (int i = 0; i < 4 && std::fgets(line, sizeof line, f); ++i) {
    }
    int type = 0;
    float ach = 0;
    // From a line starting "1  5.00 10 1" this takes 1 and 5.0. If the line is missing or doesn't
    // parse, the zeros set above remain.
    if (std::fgets(line, sizeof line, f)) std::sscanf(line, "%d %f", &type, &ach);
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
