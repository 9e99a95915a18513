// The air-flow network: a fixed infiltration-only network of boundary nodes,
// leakage components and connections, its ".afn" file and its description.
#include "rt/std_common.h"

#include <cstdio>
#include "espr/esp_files.h"
#include <string>

#include "espr/esp_components.h"

namespace espr {

namespace {
// Passed to EspInTable and EspReportUnwritten, so that their messages name this component as the
// one they concern.
constexpr const char* kWhat = "Air-flow network";
// Pairs a component type code with the fixed text that both output files print for it.
struct CatalogueEntry {
    int type;
    const char* description;
};
// Rows are reached by position, not by type code: type 110 stands at index 9 and type 120 at index
// 10. SetComponent takes that index as its entry argument, so inserting or reordering rows changes
// the description of components set up with the old index. The 22 rows match the 0 to 21 range
// checked there, and both numbers have to change together.
constexpr CatalogueEntry kCatalogue[22] = {
    {10, "Power law vol. flow component       m = rho.a.dP^b          "},
    {15, "Power law mass flow component       m = a.dP^b              "},
    {17, "Power law mass flow component       m = a.rho^.5.dP^b       "},
    {20, "Quadratic law vol. flow component   dP= a.m/rho+b.[m/rho]^2 "},
    {25, "Quadratic law mass flow component   dP= a.m+b.m^2           "},
    {30, "Constant vol. flow rate component   m = rho.a               "},
    {35, "Constant mass flow rate component   m = a                   "},
    {40, "Common orifice vol. flow rate comp. m = rho.f[Cd,A,rho,dP]  "},
    {50, "Laminar pipe vol. flow rate comp.   m = rho.f[L,R,mu,dP]    "},
    {110, "Specific air flow opening           m = rho.f[A,dP]         "},
    {120, "Specific air flow crack             m = rho.f[W,L,dP]       "},
    {130, "Specific air flow door              m = rho.f[W,H,dP]       "},
    {210, "General flow conduit component      m = rho.f[D,A,L,k,SCi]  "},
    {220, "Conduit ending in converging 3-leg junction & Ccp = f[q/qc] "},
    {230, "Conduit starts in diverging  3-leg junction & Ccp = f[q/qc] "},
    {240, "Conduit ending in converging 4-leg junction & Ccp = f[q/qc] "},
    {250, "Conduit starts in diverging  4-leg junction & Ccp = f[q/qc] "},
    {310, "General flow inducer component      dP= a0+Sai[m/rho]^i     "},
    {410, "General flow corrector component    m = rho.f[comp, signal] "},
    {420, "Corrector with polynomial flow resistance     C = f[H/H100] "},
    {460, "Fixed flow rates controller                                 "},
    {500, "CFD component                                               "}};

// A name fits the 12-character field with its terminator: 11 characters.
std::string cut_name(const std::string& name) {
    // A name that already fits is returned as it is, including trailing blanks such as those in
    // "east ". A longer one loses its end, so two long names that differ only past the limit
    // become the same name in the files.
    return name.size() <= static_cast<std::size_t>(EspAirFlowNetwork::kNameChars)
               ? name
               : name.substr(0, static_cast<std::size_t>(EspAirFlowNetwork::kNameChars));
}

// Gives the legend that WriteReport prints between a component's heading and its data items. Each
// text carries its own line break, and the legends for 220 to 250 and for 410 run over two lines.
// A type without a legend yields an empty string, so the items then follow the heading directly.
const char* type_comment(int type) {
    switch (type) {
    case 10:
    case 15:
    case 17:
    case 20:
    case 25: return "Fluid, flow coef, flow exp.\n";
    case 30: return "Fluid, flow rate (m^3/s).\n";
    case 35: return "Fluid, flow rate (kg/s).\n";
    case 40: return "Fluid, opening area, discharge factor.\n";
    case 50: return "Fluid, pipe length, pipe radius.\n";
    case 110: return "Fluid, opening area.\n";
    case 120: return "Fluid, crack width, crack length.\n";
    case 130: return "Fluid, door width & height, ref ht, discharge factor.\n";
    case 210: return "Fluid, hydr diam, x-sect, conduit ln, roughness, loss fac.\n";
    case 220:
    case 230:
    case 240:
    case 250:
        return "Fluid, hydr diam, x-sect, conduit ln, roughness, loss fac.\nx-sect of junct, Ccp coef a0 - a5.\n";
    case 310: return "Fluid, lower & upper vol rate, flow coef a0 - a3\n";
    case 410: return "Fluid, density, pres dif, lin/log, open & closed vol flow,\nlow validity limit\n";
    case 420: return "Fluid, x-sec, coef a0-a3\n";
    case 460: return "Fluid, flow when S < Ssp, flow when S > Ssp.\n";
    default: return "";
    }
}
}  // namespace

// Clears all three tables before SetDefaultNetwork fills the first slots, because clearing
// afterwards would wipe the default network. Slots the default leaves alone keep the name "no dir"
// for nodes and the first catalogue description for components.
EspAirFlowNetwork::EspAirFlowNetwork() {
    EspComponent::ResetZoneIndices();
    for (Node& n : Nodes) n = Node{"no dir", 0, 0, 0, 0, 0, 0, 0};
    for (Connection& c : Connections) c = Connection{};
    for (Component& c : Components) {
        c = Component{};
        c.description = kCatalogue[0].description;
    }
    // The counts start at zero, and each setter called from SetDefaultNetwork then raises them to
    // the slot it fills.
    NodeCount = ComponentCount = ConnectionCount = 0;
    SetDefaultNetwork();
}

// Builds the names from the project folder and root name. Write opens FilePath and WriteReport
// opens ReportPath, so this has to run before either of them, and again if the folder or root name
// changes. With root name "house", File becomes "../nets/house.afn", a path relative to a sibling
// folder, while FilePath holds the one under the project folder.
void EspAirFlowNetwork::SetPaths() {
    FolderName = "nets/";
    Folder = sProjectFolder() + "nets/";
    FolderRel = "../" + FolderName;
    FileName = RootName() + ".afn";
    FilePath = Folder + FileName;
    ReportName = "FluidFlow.txt";
    ReportPath = Folder + ReportName;
    ShortFolderRel = "../nets";
    File = ShortFolderRel + "/" + FileName;
}

// Slots count from 1 here, whereas node_name and the plus and minus ends of a connection count
// from 0. Node 5 of this call is therefore number 4 in a connection. A slot outside the table is
// reported through EspInTable and changes nothing.
void EspAirFlowNetwork::SetNode(int slot, int link, int fluid, int type, float height, float temperature, float d1,
                                float d2, const std::string& name) {
    if (!EspInTable(slot, 1, kNodes, kWhat, "node")) return;
    // The count becomes the slot just set, not the highest one so far. Slots must be filled in
    // ascending order: setting slot 3 after slot 6 would leave a count of 3, and the writers would
    // list only the first three nodes.
    NodeCount = slot;
    // The braces fill the members by position, so this order has to follow the declaration of
    // Node. The link goes last and is narrowed to one byte.
    Nodes[static_cast<std::size_t>(slot - 1)] = {cut_name(name), fluid, type, height, temperature, d1, d2,
                                                static_cast<std::uint8_t>(link)};
}

// The type code and the catalogue index arrive separately and nothing compares them, so the caller
// keeps them in step, as with type 120 and entry 10. cPlus tells the writers how many data items
// to print. Only the first three items are set here; later ones keep what they held.
void EspAirFlowNetwork::SetComponent(int slot, const std::string& name, int type, int cPlus, int lPlus, int entry,
                                     float d1, float d2, float d3) {
    // Both numbers are checked before anything is stored, so a bad catalogue index leaves the
    // component and the count untouched.
    if (!EspInTable(slot, 1, kComponents, kWhat, "component") || !EspInTable(entry, 0, 21, kWhat, "catalogue entry"))
        return;
    // As with nodes, the last slot set becomes the count, so components are added in ascending
    // order.
    ComponentCount = slot;
    Component& c = Components[static_cast<std::size_t>(slot - 1)];
    c.name = cut_name(name);
    c.type = type;
    c.cPlus = cPlus;
    c.lPlus = lPlus;
    c.description = kCatalogue[entry].description;
    c.items[0] = d1;
    c.items[1] = d2;
    c.items[2] = d3;
}

// The slot counts from 1, but plus, minus, component and the two supplementary nodes are
// zero-based table positions. They are stored unchecked; node_name and component_name test them
// when the files are written and give an empty name for one outside its table.
void EspAirFlowNetwork::SetConnection(int slot, float dhPlus, float dhMinus, int plus, int minus, int component,
                                      int s1, int s2) {
    if (!EspInTable(slot, 1, kConnections, kWhat, "connection")) return;
    ConnectionCount = slot;
    Connections[static_cast<std::size_t>(slot - 1)] = {plus, minus, component, s1, s2, dhPlus, dhMinus};
}

// Fills six nodes, four components and six connections in ascending slot order, which the counts
// depend on. The constructor calls it once the tables are cleared.
void EspAirFlowNetwork::SetDefaultNetwork() {
    SetNode(1, 0, 0, 2, 2.0f, 0, 1.0f, 0, "north");
    SetNode(2, 0, 0, 2, 2.0f, 0, 1.0f, 90, "east ");
    SetNode(3, 0, 0, 2, 2.0f, 0, 1.0f, 180, "south");
    SetNode(4, 0, 0, 2, 2.0f, 0, 1.0f, 270, "west ");
    SetNode(5, 0, 0, 2, 3.0f, 20.0f, 0, 49.0f, "roof ");
    SetNode(6, 0, 0, 2, 1.0f, 20.0f, 0, 144.0f, "Frt Door");
    // The three items line up with the type 120 legend: fluid 1, crack width 0.01 and crack length
    // 1. The type 110 components below have cPlus 2, so their third value is stored but not
    // printed.
    SetComponent(1, "drcrk ", 120, 3, 0, 10, 1.0f, 0.01f, 1.0f);
    SetComponent(2, "wincrk", 120, 3, 0, 10, 1.0f, 0.005f, 3.0f);
    SetComponent(3, "soffit", 110, 2, 0, 9, 1.0f, 0.01f, 0);
    SetComponent(4, "roofv ", 110, 2, 0, 9, 1.0f, 0.02f, 0);
    WindReduction = 1;
    SetConnection(1, 0, 0, 0, 4, 3, 7, 7);
    // Traced through the zero-based tables, node 2 is "south", node 4 is "roof " and component 2
    // is "soffit", so this connection joins south to roof through the soffit opening.
    SetConnection(2, 0, 0, 2, 4, 2, 7, 7);
    SetConnection(3, 0, 0, 2, 5, 1, 7, 7);
    SetConnection(4, 0, 0, 3, 5, 0, 7, 7);
    SetConnection(5, 0, 0, 3, 6, 1, 7, 7);
    SetConnection(6, 0, 0, 6, 5, 0, 7, 7);
}

// Slot numbers count from 0; one outside the table names nothing.
const std::string& EspAirFlowNetwork::node_name(int slot) const {
    // The return type is a reference, so the empty name needs static storage; a local string would
    // be gone before the caller could read it.
    static const std::string none;
    if (slot < 0 || slot >= kNodes) return none;
    return Nodes[static_cast<std::size_t>(slot)].name;
}

const std::string& EspAirFlowNetwork::component_name(int slot) const {
    static const std::string none;
    if (slot < 0 || slot >= kComponents) return none;
    return Components[static_cast<std::size_t>(slot)].name;
}

// The connection count handed in (the model's surface connections) can
// exceed the network's table: only the connections the table holds are
// listed.
int EspAirFlowNetwork::clamp_connections(int connections) const {
    // EspInTable is called here only for its message, since the test above already shows the count
    // to be too large. A negative count becomes 0 without a message.
    if (connections > kConnections) {
        EspInTable(connections, 0, kConnections, kWhat, "connection count");
        return kConnections;
    }
    return connections < 0 ? 0 : connections;
}

// Writes the counts, then nodes, components and connections, each under a heading line, and ends
// with a comment line naming the file. It returns false only when the file cannot be opened. The
// call is recorded before the opening, so a failed attempt appears in writer_calls too.
bool EspAirFlowNetwork::Write(int connections) {
    writer_calls().push_back("afn");
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspLog("AFN file%s failed to open for write\n", FilePath.c_str());
        // The last argument is false because the failure has just been logged above; the report
        // then goes to the message log alone.
        EspReportUnwritten(kWhat, FilePath, false);
        return false;
    }
    EspLog("AFN file%s open for write\n", FilePath.c_str());
    // The header and the connection loop both use this limited number, so the count announced in
    // the file matches the rows that follow, and the loop cannot run past the table.
    const int n = clamp_connections(connections);
    std::fprintf(f, "%5d%5d%5d    %5.3f   (nodes, components, connections, wind reduction)\n", NodeCount,
                 ComponentCount, n, static_cast<double>(WindReduction));
    std::fprintf(f, " Node         Fld. Type   Height    Temperature    Data_1       Data_2\n");
    for (int i = 0; i < NodeCount && i < kNodes; ++i) {
        const Node& d = Nodes[static_cast<std::size_t>(i)];
        // Link 0 means the node has a temperature of its own. Any other link prints the linked
        // node's name in the temperature column instead, padded to the same 12 characters.
        if (d.link == 0)
            std::fprintf(f, " %-12s%5d%5d %12.5f %12.5f    %12.5f%12.5f\n", d.name.c_str(), d.fluid, d.type,
                         static_cast<double>(d.height), static_cast<double>(d.temperature), static_cast<double>(d.d1),
                         static_cast<double>(d.d2));
        else
            std::fprintf(f, " %-12s%5d%5d %12.5f %-12s  %12.5f%12.5f\n", d.name.c_str(), d.fluid, d.type,
                         static_cast<double>(d.height), node_name(d.link).c_str(), static_cast<double>(d.d1),
                         static_cast<double>(d.d2));
    }
    std::fprintf(f, " Comp   Type C+ L+ Description\n");
    for (int i = 0; i < ComponentCount && i < kComponents; ++i) {
        const Component& c = Components[static_cast<std::size_t>(i)];
        std::fprintf(f, " %-12s%5d%3d%3d %s\n", c.name.c_str(), c.type, c.cPlus, c.lPlus, c.description.c_str());
        // cPlus is stored as the caller gave it, so the second test keeps a larger value from
        // reading past the items array.
        for (int k = 0; k < c.cPlus && k < kItems; ++k)
            std::fprintf(f, " %.5f", static_cast<double>(c.items[static_cast<std::size_t>(k)]));
        std::fprintf(f, "\n");
    }
    std::fprintf(f, " +Node         dHght   -Node         dHght   Comp     Snod1  Snod2\n");
    for (int i = 0; i < n; ++i) {
        const Connection& c = Connections[static_cast<std::size_t>(i)];
        std::fprintf(f, " %-12s%7.3f   %-12s %7.3f  %-12s   %-12s %-12s\n", node_name(c.plus).c_str(),
                     static_cast<double>(c.dhPlus), node_name(c.minus).c_str(), static_cast<double>(c.dhMinus),
                     component_name(c.component).c_str(), node_name(c.suppl1).c_str(), node_name(c.suppl2).c_str());
    }
    std::fprintf(f, "# infiltration only mass flow network for %s\n", FileName.c_str());
    EspCloseWritten(f);
    return true;
}

// Writes a readable account of the same tables to ReportPath, adding node type names and item
// legends that Write leaves out. A file that cannot be opened gives false without a message.
bool EspAirFlowNetwork::WriteReport(int connections) {
    writer_calls().push_back("afn report");
    std::FILE* f = EspOpenForWrite(ReportPath);
    if (!f) return false;
    const int n = clamp_connections(connections);
    std::fprintf(f, "Flow Network Description\n\n");
    std::fprintf(f, "nodes          = %3d\ncomponents     = %3d\nconnections    = %3d\nwind reduction = %6.3f\n\n",
                 NodeCount, ComponentCount, n, static_cast<double>(WindReduction));
    if (NodeCount > 0) {
        std::fprintf(f, "Node  Fluid  Node Type                Height Temp       Data 1   Data 2\n");
        std::fprintf(f, "%s\n", std::string(72, '-').c_str());
        static const char* types[] = {"internal & unknown  ", "internal & known    ", "boundary & known    ",
                                      "boundary & wind ind "};
        for (int i = 0; i < NodeCount && i < kNodes; ++i) {
            const Node& d = Nodes[static_cast<std::size_t>(i)];
            const char* fluid = d.fluid == 7 ? "air   " : "water ";
            // A type outside 0 to 3 prints as empty text rather than indexing past the table. The
            // default nodes have type 2 and show as "boundary & known".
            const char* type = (d.type >= 0 && d.type <= 3) ? types[d.type] : "";
            if (d.link == 0)
                std::fprintf(f, " %12s %s %s %12.5f %12.5f %12.5f %12.5f\n", d.name.c_str(), fluid, type,
                             static_cast<double>(d.height), static_cast<double>(d.temperature),
                             static_cast<double>(d.d1), static_cast<double>(d.d2));
            else
                std::fprintf(f, " %12s %s %s %12.5f    %6s    %12.5f %12.5f\n", d.name.c_str(), fluid, type,
                             static_cast<double>(d.height), node_name(d.link).c_str(), static_cast<double>(d.d1),
                             static_cast<double>(d.d2));
        }
    }
    if (ComponentCount > 0) {
        std::fprintf(f, "\n Comp   Type C+ L+ Description\n");
        for (int i = 0; i < ComponentCount && i < kComponents; ++i) {
            const Component& c = Components[static_cast<std::size_t>(i)];
            std::fprintf(f, " %s %5d %3d %3d %s\n", c.name.c_str(), c.type, c.cPlus, c.lPlus, c.description.c_str());
            std::fputs(type_comment(c.type), f);
            // Items are printed nine to a line. With 12 items and a large enough table, the first
            // line holds items 0 to 8 and the second holds the remaining three; with nine or fewer
            // there is no second line.
            const int items = c.cPlus < kItems ? c.cPlus : kItems;
            for (int k = 0; k < items && k < 9; ++k)
                std::fprintf(f, "%8.2f", static_cast<double>(c.items[static_cast<std::size_t>(k)]));
            std::fprintf(f, "\n");
            if (items > 9) {
                for (int k = 9; k < items; ++k)
                    std::fprintf(f, "%8.2f", static_cast<double>(c.items[static_cast<std::size_t>(k)]));
                std::fprintf(f, "\n");
            }
        }
        // This sits inside the component block, so a network without components lists no
        // connections, although the count at the top of the report still shows n.
        if (n != 0) {
            std::fprintf(f, " +Node   dHght   -Node   dHght   Comp     Snod1  Snod2\n");
            for (int i = 0; i < n; ++i) {
                const Connection& c = Connections[static_cast<std::size_t>(i)];
                std::fprintf(f, " %12s %7.3f   %s %7.3f   %s   %s %s\n", node_name(c.plus).c_str(),
                             static_cast<double>(c.dhPlus), node_name(c.minus).c_str(), static_cast<double>(c.dhMinus),
                             component_name(c.component).c_str(), node_name(c.suppl1).c_str(),
                             node_name(c.suppl2).c_str());
            }
        } else {
            std::fprintf(f, " MFLIST: no more information available!\n");
        }
    }
    EspCloseWritten(f);
    return true;
}

bool EspAirFlowNetwork::Read() {
    std::FILE* f = std::fopen(FilePath.c_str(), "r");
    if (!f) return false;
    char word[128];
    while (std::fscanf(f, "%127s", word) == 1) {
    }
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
