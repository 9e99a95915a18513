// A structural check of an exported model as written on disk: the
// configuration file's first line, every file it names, and for each zone
// the agreement of its geometry, constructions and connections files, with
// the geometry check of the zones' surfaces.
#pragma once
#include <string>
#include <vector>

namespace espr {

struct EspWrittenModelCheck {
    // Problems of the model itself (a file it names that is missing, zones
    // whose files disagree, a surface outside its zone's vertices ...).
    std::vector<std::string> problems;
    // Of those, what the written files lack of the house (with the house's
    // facts only).
    std::vector<std::string> houseProblems;
    // Shared files the configuration names (standard databases, climate
    // file) that are not there: the simulator's installation supplies them.
    std::vector<std::string> missingShared;
    // The model files the configuration names that are not there (as it
    // names them).
    std::vector<std::string> missing;
    // A file of the model that is there but could not be read (its open or
    // a read failed), with the system's error number: the check then finds
    // nothing (no problems, nothing missing), for what it could not read
    // tells nothing of the model.
    std::string unread;
    int unreadError = 0;
    int zones = 0;
    std::vector<int> surfaces;  // per zone, from its geometry file
    bool ok() const { return problems.empty() && unread.empty(); }
};

// A window or door of the house: where its record puts it.
struct EspOpeningFact {
    std::string name;  // the record's name
    bool door = false;
    // The storey of the wall its record stands on: 1 the first storey, up
    // to the half storey above the full ones; 0 the foundation; -1 unknown
    // (not checked).
    int storey = -1;
    // The side it faces in the model's plan (before the zone's rotation):
    // 1 south, 2 south-east, 3 east ... 8 south-west; 0 any side.
    int side = 0;
};

// A floor of the house the main zone holds as a surface of its own: an
// exposed floor record (over a garage) or the floor over the foundation.
struct EspFloorFact {
    std::string name;   // the surface's name as written (12 characters at most)
    double area = 0;    // m2
    double rsi = 0;     // the construction's layers and air gaps, m2K/W (0: not checked)
};

// What the house gives its model to hold, as the translation found it in
// the house's records: the check of the written files against the house.
struct EspHouseFacts {
    bool known = false;        // false: the house is not checked against
    int windows = 0;           // window records of the house (-1: not checked)
    int windowsLeftOut = 0;    // of those, the ones the export named as left out
    std::vector<int> heatedZones;  // the zones the house heats (the main zone first)
    bool cools = false;        // the house cools
    int heatPump = 0;          // 0 none, 7 an air-source, 8 a ground-source heat pump
    bool heatPumpCools = false;  // the heat pump is the house's cooling
    int backup = 0;            // a heat pump's back-up: 1 furnace, 2 boiler, 3 baseboards
    // The house's windows and doors (empty: their places are not checked),
    // the zone that holds its storeys (1-based, in the configuration's
    // order) and the height of each full storey's walls from that zone's
    // floor, lowest first (a half storey stands above them).
    std::vector<EspOpeningFact> openings;
    int mainZone = 1;
    std::vector<double> storeyHeights;
    int attached = -1;         // 1 the house has a neighbour (a partition), 0 none, -1 not checked
    // The model side the main zone's front wall faces (1, 3, 5 or 7; 0 not
    // checked) and the sides of the side walls the house shares (empty: not
    // checked): a partition to a neighbour stands on those, and on the back
    // wall only beside one of them (what the side wall cannot hold), never
    // on the street wall.
    int frontSide = 0;
    std::vector<int> sharedSides;
    // The house's walls' exposed length on each full storey, lowest first
    // (0, or none: not checked): the main zone's outside walls on that
    // storey (as storeyHeights places it) are as long, within 1 %.
    std::vector<double> exposedWall;
    // The floors of the main zone, each a surface of its name, area and
    // construction (empty: not checked).
    std::vector<EspFloorFact> floors;
    // The plan every full storey stands on: its two sides, the longer first
    // (0: not checked); each storey's walls span it within 1 %.
    double planLong = 0, planShort = 0;
    int planStoreys = 0;  // the full storeys (the half storey stands in its own shape)
};

// Checks the model whose configuration file is `cfgPath`; the files it
// names are taken relative to the configuration file's folder.  With the
// house's facts, also the written files against the house: every window of
// the house there (or named as left out), every heated zone served by a
// heating system of the HVAC file (and by a cooling system where the house
// cools), the HVAC file declaring the blocks it holds, a heat pump of the
// house's source with its back-up in the file and in control below its
// cut-off, and a ground-source heat pump's loop file; with the house's
// openings, each of them on the storey and the face its record names and
// none cut into a surface to a neighbour (adiabatic), no partition to a
// neighbour in a house that has none, and none on the street wall, on the
// back wall away from a shared side wall's, or on a side the house does not
// share; each floor of the house a surface of the main zone of its area and
// construction, and each full storey's walls spanning the house's plan.
EspWrittenModelCheck CheckWrittenModel(const std::string& cfgPath);
EspWrittenModelCheck CheckWrittenModel(const std::string& cfgPath, const EspHouseFacts& house);

// The files the configuration file names (model files and shared files),
// as written (relative to the cfg folder).
std::vector<std::string> NamedModelFiles(const std::string& cfgPath, bool shared);

}  // namespace espr
