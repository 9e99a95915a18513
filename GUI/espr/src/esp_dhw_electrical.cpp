// The domestic hot-water file and the electrical network file.
#include "rt/std_common.h"

#include <cstdio>
#include "espr/esp_files.h"

#include "espr/esp_components.h"

namespace espr {

// Sets the count to 0 because AddTank counts up from it. SetDefaults runs afterwards and leaves
// the count, the fuel type and the tank type alone.
EspDhw::EspDhw() {
    EspComponent::ResetZoneIndices();
    TankCount = 0;
    SetDefaults();
    Active = false;
}

// These values hold until AddTank copies an entry over them. Of the five, only
// HotSupplyTemperature is not touched there, so 55 still reaches the file after a tank is added.
// Efficiency and TankType are not set here; they come from SetTankTypeByFuel.
void EspDhw::SetDefaults() {
    HotSupplyTemperature = 55.0f;
    BurnerCapacity = 2000.0f;
    PilotEnergy = 0.0f;
    TemperatureBand = 10.0f;
    BlanketRsi = 0.0f;
}

// Must run before Write, which opens FilePath. The project folder is joined without a separator,
// so it has to end in a slash. With the root name "house", File becomes "../hvac/house.Dhw", while
// FilePath is the same file under the project folder.
void EspDhw::SetPaths() {
    SubFolder = "hvac/";
    Folder = sProjectFolder() + "hvac/";
    // Has no trailing slash, unlike FolderRel in the electrical network, so File adds one below.
    // Changing one without the other breaks the relative path.
    FolderRel = "../hvac";
    FileName = RootName() + ".Dhw";
    FilePath = Folder + FileName;
    File = FolderRel + "/" + FileName;
}

// Sets type and efficiency as a pair. Fuels 2 and 4 share tank type 1 and differ only in
// efficiency, 0.55 against 0.57. A fuel outside 1 to 5 changes neither field, so the values from
// before the call stay.
void EspDhw::SetTankTypeByFuel(int fuel) {
    switch (fuel) {
    case 1: TankType = 15; Efficiency = 0.82f; break;
    case 2: TankType = 1; Efficiency = 0.55f; break;
    case 3: TankType = 11; Efficiency = 0.53f; break;
    case 4: TankType = 1; Efficiency = 0.57f; break;
    case 5: TankType = 14; Efficiency = 0.3f; break;
    default: break;
    }
}

// Overrides the zone only for the names it knows: both basement names give 2 and "main_floor"
// gives 1. With another name, or an empty one, TankZone keeps the value it had.
void EspDhw::SetZoneByLocationName(const std::string& name) {
    if (name == "basement" || name == "walkout_half_basement")
        TankZone = 2;
    else if (name == "main_floor")
        TankZone = 1;
}

// Copies the entry into the object's single set of tank fields, so after several calls they hold
// the last tank's values while TankCount holds the number of calls.
void EspDhw::AddTank(EspDhwTankEntry t) {
    TankZone = t.zone;
    FuelType = t.fuelType;
    BurnerCapacity = t.burnerCapacity;
    PilotEnergy = t.pilotEnergy;
    TankSize = t.tankSize;
    TemperatureBand = t.temperatureBand;
    BlanketRsi = t.blanketRsi;
    SetTankTypeByFuel(t.fuelType);
    // Has to follow the assignment of t.zone, since a known location name wins over the entry's
    // zone number. An entry with zone 1 and the name "basement" ends in zone 2.
    SetZoneByLocationName(t.locationName);
    ++TankCount;
}

bool EspDhw::Write() {
    // Recorded before the file is opened, so the list also shows attempts that fail.
    writer_calls().push_back("dhw");
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspReportUnwritten("DHW", FilePath);
        return false;
    }
    std::fprintf(f, "#\n");
    std::fprintf(f, "# Dhw input file\n");
    std::fprintf(f, "#\n");
    std::fprintf(f, "%d    # Num of Dhw tanks\n", TankCount);
    // Neither the constructor nor AddTank assigns the occupants or the two ground temperatures
    // written here, so a caller that needs the house's own values must set them before Write.
    std::fprintf(f, "%d    # Num of Occupants\n", Occupants);
    std::fprintf(f, "%f    # Mean Grnd Temp \n", static_cast<double>(MeanGroundTemperature));
    std::fprintf(f, "%f    # grnd temp \n", static_cast<double>(GroundTemperatureAmplitude));
    std::fprintf(f, "%f    # Hot Supply Temp\n", static_cast<double>(HotSupplyTemperature));
    std::fprintf(f, "%d    # Zone location of tank\n", TankZone);
    std::fprintf(f, "%d    # Fuel Type\n", FuelType);
    std::fprintf(f, "%d    # Tank Type\n", TankType);
    std::fprintf(f, "%f    # Tank efficiency\n", static_cast<double>(Efficiency));
    std::fprintf(f, "%f    # Tank Burner Capacity\n", static_cast<double>(BurnerCapacity));
    std::fprintf(f, "%f    # Pilot Energy Rate\n", static_cast<double>(PilotEnergy));
    std::fprintf(f, "%f    # Tank Size\n", static_cast<double>(TankSize));
    std::fprintf(f, "%f    # Temperature Band\n", static_cast<double>(TemperatureBand));
    std::fprintf(f, "%f    # Blanket RSI\n", static_cast<double>(BlanketRsi));
    EspCloseWritten(f);
    return true;
}

// --- electrical network ------------------------------------------------------------

EspElectricalNetwork::EspElectricalNetwork() { EspComponent::ResetZoneIndices(); }

// Must run before Write, which opens Path. FolderRel carries its own trailing slash here, so File
// is joined without one: the root name "house" gives "../nets/house.enf".
void EspElectricalNetwork::SetPaths() {
    SubFolder = "nets/";
    Folder = sProjectFolder() + "nets/";
    FolderRel = std::string("../nets") + "/";
    FileName = RootName() + ".enf";
    Path = Folder + FileName;
    File = FolderRel + FileName;
}

// Codes count from 0, so 1 gives "  1-phase". NetType counts from 1 for the same words, and the
// two numbers must not be mixed. A code outside 0 to 5 gives an empty string, never null, so the
// result can go straight to a %s. The leading blanks are part of the written text.
const char* EspElectricalNetwork::PhaseTypeName(int code) {
    static const char* names[] = {"  d.c.", "  1-phase", "  2-phase", "  3-phase", "  balanced", "  mixed"};
    if (code >= 0 && code <= 5) return names[code];
    return "";
}

// Derives the name from the code already stored in the entry. The index counts from 1, so index 1
// is Hybrids[0]. Type code 3 gives "plant"; a code outside 1 to 4 gives the "Unknown" text instead
// of reading past the table.
void EspElectricalNetwork::SetHybridTypeName(int index) {
    if (!EspInTable(index, 1, kHybrid, "Electrical network", "hybrid component")) return;
    Hybrid& h = Hybrids[static_cast<std::size_t>(index - 1)];
    static const char* names[] = {"zone", "spmaterial", "plant", "flow"};
    h.typeName = (h.typeCode >= 1 && h.typeCode <= 4) ? names[h.typeCode - 1] : " Unknown hybrid component defined.";
}

// The reverse of SetHybridTypeName, and its table must keep the same order: "flow" gives 4, which
// leads back to "flow".
void EspElectricalNetwork::SetHybridTypeCode(int index) {
    if (!EspInTable(index, 1, kHybrid, "Electrical network", "hybrid component")) return;
    Hybrid& h = Hybrids[static_cast<std::size_t>(index - 1)];
    static const char* names[] = {"zone", "spmaterial", "plant", "flow"};
    // Cleared first so that an unmatched name ends as 0 and not as the code of an earlier type.
    // The comparison is exact, including case.
    h.typeCode = 0;
    for (int i = 0; i < 4; ++i)
        if (h.typeName == names[i]) h.typeCode = i + 1;
}

// Must be called before SetUpFuelCellNetwork, which builds LoadFilePath from this name; a later
// call would change the component's name but not the path. Profile 2 selects
// "load_profile_2O_HIGH", and a number outside 1 to 4 falls back to "4UH".
void EspElectricalNetwork::SetLoadProfile(int profile) {
    static const char* names[] = {"load_profile_2O_LOW", "load_profile_2O_HIGH", "load_profile_4O_LOW",
                                  "load_profile_4O_HIGH"};
    PowerOnlys[0].name = (profile >= 1 && profile <= 4) ? names[profile - 1] : "4UH";
}

// Fills the tables that Write prints, each with its count. It can be called again: the counts are
// assigned, not added to, and the entries in use are overwritten.
void EspElectricalNetwork::SetUpFuelCellNetwork(int systemType) {
    Description = "Electrical network for " + RootName() + " house with fuel cell";
    // Write counts network types from 1, so 5 is printed as "balanced".
    NetType = 5;
    BasePower = 2000.0f;
    PhaseAngles = {0.0f, 120.0f, 240.0f};
    NodeCount = 2;
    Nodes[0] = {1, 1, 1, "grid_inter", "fixed_V", 120.0f};
    Nodes[1] = {2, 1, 1, "kvest_bus", "variable", 120.0f};
    struct Row {
        const char* name;
        int location;
        const char* description;
    };
    // The order matters, because a system type takes the first rows of this table and not a
    // selection. The two rows for the fuel cell itself must stay ahead of the coil rows.
    const Row rows[4] = {{"fuel-cell", 1, "CHP fuel cell connected to the electrical network"},
                         {"fc-pump", 3, "Pump circulating water through the fuel cell"},
                         {"coil-pump", 4, "Pump circulating water through the fuel cell"},
                         {"coil-fan", 5, "Fan circulating air through the cooling coil"}};
    // Types 1 and 3 take all four rows. Type 2 takes the fuel cell and its pump, at locations 1
    // and 3. Any other type leaves the network without hybrid components.
    int hybrids = 0;
    if (systemType == 1 || systemType == 3)
        hybrids = 4;
    else if (systemType == 2)
        hybrids = 2;
    HybridCount = hybrids;
    for (int i = 0; i < hybrids; ++i) {
        Hybrid& h = Hybrids[static_cast<std::size_t>(i)];
        // Resets the entry so that nothing from an earlier setup remains in fields not assigned
        // below.
        h = Hybrid{};
        h.number = i + 1;
        // Code and name are set together and must agree with the table in SetHybridTypeName, where
        // 3 is "plant".
        h.typeCode = 3;
        h.typeName = "plant";
        h.name = rows[i].name;
        h.phaseType = 1;
        // Node 2 is kvest_bus, to which the hybrid and power-only components are all attached; the
        // zeros fill the unused places.
        h.nodes = {2, 0, 0};
        h.location = {rows[i].location, 0, 0};
        h.description = rows[i].description;
        h.itemCount = 0;
    }
    PowerOnlyCount = 2;
    // Not reset as a whole, unlike the second component, because its name may already hold the
    // choice made by SetLoadProfile.
    PowerOnly& p1 = PowerOnlys[0];
    p1.number = 1;
    p1.id = 10;
    p1.phaseType = 1;
    p1.nodes = {2, 0, 0};
    p1.description = "Test of applying .fcl file as a power-only component";
    // Must stay above 0: Write prints LoadFilePath only for a component with data items.
    p1.itemCount = 1;
    p1.items = {};
    p1.items[0] = 1.0f;
    p1.textCount = 1;
    if (p1.name.empty()) p1.name = "4UH";
    // The load file lies in the shared loads folder the project makes beside
    // the models (the same name: a case-sensitive system tells them apart).
    LoadFilePath = std::string("../../") + kElecLoadsFolderName + "/" + p1.name + ".fcl";
    PowerOnly& p2 = PowerOnlys[1];
    p2 = PowerOnly{};
    p2.number = 2;
    p2.id = 11;
    p2.name = "Varnet_HVAC";
    p2.phaseType = 1;
    p2.nodes = {2, 0, 0};
    p2.description = "HVAC loads assocaited with Varnet idealized HVAC models";
    ConnectingCount = 1;
    Connecting& c = Connectings[0];
    c = Connecting{};
    c.number = 1;
    c.id = 2;
    c.name = "ph_cable";
    c.phaseType = 1;
    c.description = "Single phase cable connecting grid interface with kvest bus";
    c.itemCount = 6;
    c.items[0] = 0.0001;
    c.items[1] = 0.0001;
    c.items[2] = 0.000001;
    c.items[3] = 0.000001;
    c.items[4] = 0.000001;
    c.items[5] = 15.0;
    ConnectionCount = 1;
    // Joins node 1, grid_inter, to node 2, kvest_bus, through connecting component 1, the cable.
    // These numbers refer to the number fields set above, so renumbering a node or the cable means
    // changing this row too.
    Connections[0] = {1, 1, 1, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}};
}

bool EspElectricalNetwork::Write(const std::string& cfgFileName) {
    writer_calls().push_back("enf");
    std::FILE* f = EspOpenForWrite(Path);
    if (!f) {
        EspLog("Enf file %s failed to open for write\n", Path.c_str());
        EspReportUnwritten("Electrical network", Path, false);
        return false;
    }
    EspLog("Enf file %s open for write\n", Path.c_str());
    // Keeps each count within its array, so the loops below cannot index past the end. The limited
    // number is also the one printed, so a count always matches the rows after it: with a cap of
    // 30, 40 becomes 30 and -1 becomes 0.
    auto clamp = [](int n, int cap) { return n < 0 ? 0 : (n > cap ? cap : n); };
    std::fprintf(f, "* electrical network\n");
    std::fprintf(f, "# ESP-r Electrical network file created with configuration file:\n");
    std::fprintf(f, "%s\n", cfgFileName.c_str());
    std::fprintf(f, "# Network description:\n");
    std::fprintf(f, "%s\n", Description.c_str());
    std::fprintf(f, "* net type\n");
    static const char* netTypes[] = {"  d.c.\n", "  1-phase\n", "  2-phase\n", "  3-phase\n", "  balanced\n",
                                     "  mixed\n"};
    // NetType counts from 1, hence the subtraction. A value outside 1 to 6 puts the error text in
    // the file, and writing goes on.
    std::fputs(NetType >= 1 && NetType <= 6 ? netTypes[NetType - 1] : " Error: network type not recognised.\n", f);
    std::fprintf(f, "* base power value (all nodes)\n");
    std::fprintf(f, "  %10.2f\n", static_cast<double>(BasePower));
    std::fprintf(f, "* phase angles (each phase)\n");
    for (float a : PhaseAngles) std::fprintf(f, "  %8.2f ", static_cast<double>(a));
    std::fprintf(f, "\n");
    std::fprintf(f, "# List and details of nodes in the network\n");
    std::fprintf(f, "* nodes\n");
    const int nodes = clamp(NodeCount, kNodes);
    std::fprintf(f, "    %d\n", nodes);
    std::fprintf(f, "# No.    Node name   Phase type  Phase  Node type   Base volt\n");
    for (int i = 0; i < nodes; ++i) {
        const Node& n = Nodes[static_cast<std::size_t>(i)];
        std::fprintf(f, "    %d %10s  %10s      %d  %12s    %.2f\n", n.number, n.name.c_str(), PhaseTypeName(n.phaseType),
                     n.phase, n.nodeType.c_str(), static_cast<double>(n.baseVoltage));
    }
    std::fprintf(f, "** end nodes\n");
    std::fprintf(f, "# List and details of load and generator connections to nodes\n");
    std::fprintf(f, "* hybrid components\n");
    const int hybrids = clamp(HybridCount, kHybrid);
    std::fprintf(f, "    %d\n", hybrids);
    for (int i = 0; i < hybrids; ++i) {
        const Hybrid& h = Hybrids[static_cast<std::size_t>(i)];
        std::fprintf(f, "# No. comp. type    comp. name   phase type   connects node(s)   location\n");
        std::fprintf(f, "    %d  %s         %s %s          %d    %d    %d      %d    %d    %d\n", h.number,
                     h.typeName.c_str(), h.name.c_str(), PhaseTypeName(h.phaseType), h.nodes[0], h.nodes[1],
                     h.nodes[2], h.location[0], h.location[1], h.location[2]);
        std::fprintf(f, "# description:\n");
        std::fprintf(f, " %s\n", h.description.c_str());
        std::fprintf(f, "# No. of additional data items:\n");
        const int items = clamp(h.itemCount, 3);
        std::fprintf(f, "    %d\n", items);
        // The data line is left out altogether when there are no items, whereas the connecting
        // components below end theirs with a newline even when it is empty.
        if (items > 0) {
            for (int k = 0; k < items; ++k) std::fprintf(f, "%e", static_cast<double>(h.items[static_cast<std::size_t>(k)]));
            std::fprintf(f, "\n");
        }
    }
    std::fprintf(f, "** end hybrid\n");
    std::fprintf(f, "# List and details of power only components\n");
    std::fprintf(f, "* power-only components\n");
    const int powers = clamp(PowerOnlyCount, kPowerOnly);
    std::fprintf(f, "    %d\n", powers);
    for (int i = 0; i < powers; ++i) {
        const PowerOnly& p = PowerOnlys[static_cast<std::size_t>(i)];
        std::fprintf(f, "# No.  i.d. Comp. name   Phase type    links to nodes\n");
        std::fprintf(f, "    %d   %d  %s        %s            %d   %d   %d\n", p.number, p.id, p.name.c_str(),
                     PhaseTypeName(p.phaseType), p.nodes[0], p.nodes[1], p.nodes[2]);
        std::fprintf(f, "# description:\n");
        std::fprintf(f, " %s\n", p.description.c_str());
        std::fprintf(f, "# no. of additional data items:\n");
        const int items = clamp(p.itemCount, 30);
        // The text count stands beside the item count only when there are items. The first
        // component from SetUpFuelCellNetwork gives 1 and 1, then the value 1.000, then the load
        // file's path.
        if (items > 0)
            std::fprintf(f, "    %d   %d\n", items, p.textCount);
        else
            std::fprintf(f, "    %d\n", items);
        if (items > 0) {
            for (int k = 0; k < items; ++k)
                std::fprintf(f, "    %.3f\n", static_cast<double>(p.items[static_cast<std::size_t>(k)]));
            // The path belongs to the network, not to the component, so each component with items
            // is followed by the same one.
            std::fprintf(f, "%s\n", LoadFilePath.c_str());
        }
    }
    std::fprintf(f, "** end power-only\n");
    std::fprintf(f, "# Listing and Description of components connecting the nodes\n");
    std::fprintf(f, "* connecting components\n");
    const int connecting = clamp(ConnectingCount, kConnecting);
    std::fprintf(f, "    %d\n", connecting);
    for (int i = 0; i < connecting; ++i) {
        const Connecting& c = Connectings[static_cast<std::size_t>(i)];
        std::fprintf(f, "# No.  i.d. Comp. name    Phase type\n");
        std::fprintf(f, "  %d    %d    %s    %s\n", c.number, c.id, c.name.c_str(), PhaseTypeName(c.phaseType));
        std::fprintf(f, "# description: \n");
        std::fprintf(f, "  %s\n", c.description.c_str());
        std::fprintf(f, "# No. of additional data items:\n");
        const int items = clamp(c.itemCount, 30);
        std::fprintf(f, "  %d\n", items);
        // Exponent form keeps the small cable values readable: 0.000001 is written as 1.00e-06,
        // where two fixed decimals would give 0.00. 15.0 becomes 1.50e+01.
        for (int k = 0; k < items; ++k) std::fprintf(f, "  %.2e", c.items[static_cast<std::size_t>(k)]);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "** end connecting components\n");
    std::fprintf(f, "# connections between nodes in the network\n");
    std::fprintf(f, "* connections\n");
    const int connections = clamp(ConnectionCount, kConnections);
    std::fprintf(f, "  %d\n", connections);
    // The column heading is written once for the whole table, and not at all when the table is
    // empty; the tables of components repeat theirs for each entry.
    if (connections > 0) {
        std::fprintf(f, "# No. Conn. type  Phase.   Conn. com.    Start nodes       End nodes\n");
        for (int i = 0; i < connections; ++i) {
            const Connection& c = Connections[static_cast<std::size_t>(i)];
            std::fprintf(f, "  %d  %s      %d %d %d     %d          %d   %d   %d        %d   %d   %d\n", c.number,
                         PhaseTypeName(c.type), c.phases[0], c.phases[1], c.phases[2], c.component, c.start[0],
                         c.start[1], c.start[2], c.end[0], c.end[1], c.end[2]);
        }
    }
    std::fprintf(f, "** end connections\n");
    std::fprintf(f, "** electrical network end\n");
    EspCloseWritten(f);
    // Says that the file was opened and its lines issued; the results of the single prints are not
    // looked at here.
    return true;
}

}  // namespace espr
