// The exporter's project-wide names and zone numbers: one vocabulary for
// every part of the exporter.  The geometry and constructions part of the
// exporter names some of these differently; the other names are kept as
// references to the same objects so that both read and write one value:
//
//   MainZoneIndex        is iMainZoneTable[0]   (the table's other entries
//                                                are the spare slots, 999)
//   BasementZoneIndex    is iBsmtZone
//   AtticZoneIndex       is iAtticZone
//   GarageZoneIndex      is iGarageZone
//   RootName             is sModelName
//   ProjectFolder        is sProjectFolder
//   ZoneNames            is sZoneName
//   LogFile              is EspLogFile
//
// Folders are absolute here: the project tree lies in the user's data folder
// (never the program folder), so no name depends on the process's current
// folder.  The texts the configuration file carries stay relative to the
// project's cfg folder ("../zones/", "../../databases/").
#pragma once
#include <array>
#include <cstdio>
#include <string>

namespace espr {

inline constexpr int kMaxZones = 6;
inline constexpr int kNoZone = 999;

// Folder and log names of a project.
inline constexpr const char* kUserFolderName = "user";
inline constexpr const char* kCfgFolderName = "cfg/";
inline constexpr const char* kZonesFolderName = "zones/";
inline constexpr const char* kDatabasesFolderName = "databases/";
inline constexpr const char* kClimateFolderName = "climate/";
inline constexpr const char* kElecLoadsFolderName = "Elec_Loads";
inline constexpr const char* kLogExtension = ".log";

struct EspNames {
    std::string RootName;             // house title reduced to a safe name
    std::string BaseFolder;           // <espr>/user/ (absolute, ends with "/")
    std::string ProjectFolder;        // BaseFolder + RootName + "/"
    std::string CfgFolder;            // ProjectFolder + "cfg/"
    std::string LogFileName;          // RootName + ".log"
    std::string LogFilePath;          // CfgFolder + LogFileName
    std::string BuildingDescription;  // RootName + " N zone model."
    std::string ProjectFolderName;    // RootName + "/"
    std::string BaseFolderName;       // "user/"
    std::array<std::string, kMaxZones> ZoneNames;
    // iMainZoneTable: entry 0 the main zone, entries 1-4 the spare slots.
    std::array<int, 5> MainZoneTable{1, kNoZone, kNoZone, kNoZone, kNoZone};
    int BasementZoneIndex = 2;
    int AtticZoneIndex = 3;
    int GarageZoneIndex = 4;
    int CrawlSpaceZoneIndex = 0;
    std::FILE* LogFile = nullptr;  // the exporter's log; none when not open
    bool TraceFlag = false;
    bool Debug = false;            // bEspDebug
};

// The one instance.
EspNames& names();

// References under both vocabularies.
inline int& MainZoneIndex() { return names().MainZoneTable[0]; }
inline int& BasementZoneIndex() { return names().BasementZoneIndex; }
inline int& AtticZoneIndex() { return names().AtticZoneIndex; }
inline int& GarageZoneIndex() { return names().GarageZoneIndex; }
inline int& CrawlSpaceZoneIndex() { return names().CrawlSpaceZoneIndex; }
inline std::string& RootName() { return names().RootName; }
inline std::string& sModelName() { return names().RootName; }
inline std::string& sProjectFolder() { return names().ProjectFolder; }
inline std::array<int, 5>& iMainZoneTable() { return names().MainZoneTable; }
inline int& iBsmtZone() { return names().BasementZoneIndex; }
inline int& iAtticZone() { return names().AtticZoneIndex; }
inline int& iGarageZone() { return names().GarageZoneIndex; }
inline std::FILE*& EspLogFile() { return names().LogFile; }

// Writes one formatted line to the exporter's log when it is open.
void EspLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Closes the exporter's log when it is open (every path that ends an
// export calls it).
void EspCloseLog();
// Forgets every name and closes the log (tests).
void reset_names();

// When a house has an attic or roof zone.  One rule for the zone list and
// the attic builder: a house of house type 4 or 5, or one whose ceiling type
// is 4 (sloped ceiling) or 5 (flat roof), has none.
bool HasAtticZone(int houseType, int ceilingType);

namespace EspComponent {
// Main zone 1, basement 2, attic 3, garage 4, spare slots 999; forgets the
// log handle (an open log is closed first, so no handle is lost).
void ResetZoneIndices();
}  // namespace EspComponent

}  // namespace espr
