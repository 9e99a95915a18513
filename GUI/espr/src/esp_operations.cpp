// The zone operations files: air-flow control, flow periods and casual gains
// of each zone, and the occupancy schedule the gains come from.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "espr/esp_files.h"

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"

namespace espr {

namespace {
// Names this component to the range checks, the occupancy message and the report of a file that
// could not be written.
constexpr const char* kWhat = "Operations";
}  // namespace

// Constructing an object reaches beyond it: ResetZoneIndices puts the shared zone numbers back to
// main 1, basement 2, attic 3 and garage 4, and closes the log. Assign other zone numbers after
// this has run, or they are lost.
EspOperations::EspOperations() {
    EspComponent::ResetZoneIndices();
    Reset();
}

// Puts the zones and texts back to their starting state. The zone numbers kept in names() are not
// touched here; the constructor resets those separately.
void EspOperations::Reset() {
    for (Zone& z : Zones) {
        z = Zone{};
        for (std::size_t d = 0; d < 3; ++d)
            for (std::size_t g = 0; g < 24; ++g) {
                // The first 24 gain slots start out as consecutive hours, so slot index 7 runs
                // from 7 to 8. SetGain replaces both times when it fills a slot.
                z.gains[d][g].start = static_cast<int>(g);
                z.gains[d][g].stop = static_cast<int>(g + 1);
            }
    }
    Description = "nil_operations";
    ControlTextLast = "no control of air flow";
    SetPointTemperature = 0;
    CoolingValue = 0;
    SetDefaultLabels();
}

// Labels sit at gain type minus one, so type 1 is Occupt, 2 is Lights and 3 is Equipt. A call on
// its own also puts back the description and the control text, while the control kinds of the
// zones stay as they are.
void EspOperations::SetDefaultLabels() {
    for (Zone& z : Zones) {
        z.labels[0] = "Occupt";
        z.labels[1] = "Lights";
        z.labels[2] = "Equipt";
    }
    Description = "nil_operations";
    ControlTextLast = "no control of air flow";
}

// Folder keeps its trailing slash because Write appends the file name straight to it. Call this
// before writing, since the file paths are built from Folder at that moment.
void EspOperations::SetPaths() {
    FolderName = "zones/";
    Folder = sProjectFolder() + "zones/";
    FolderRel = "../zones";
}

// Turns a zone number counted from 1 into its entry, so zone 1 is Zones[0]. A number the range
// check refuses gives null, which the callers take as a reason to do nothing or to return false.
EspOperations::Zone* EspOperations::zone_at(int zone, const char* what) {
    if (!EspInTable(zone, 1, kMaxZones, kWhat, what)) return nullptr;
    return &Zones[static_cast<std::size_t>(zone - 1)];
}

// The sign and size of the kind choose what is controlled: 1 to 4 act on infiltration and
// ventilation, -1 to -4 on ventilation alone, -11 to -14 on infiltration alone. The last digit
// chooses what is sensed: 1 zone temperature, 2 adjacent zone, 3 outdoor dry bulb, 4 wind speed.
// The texts for known kinds are padded to 24 characters, which is why one of them shortens temp to
// tmp.
const char* EspOperations::ControlText(int kind) {
    switch (kind) {
    case 0: return "no control of air flow  ";
    case 1: return "infil & vent: zone T    ";
    case 2: return "infil & vent: adj zone T";
    case 3: return "infil & vent: ext db T  ";
    case 4: return "infil & vent: wind speed";
    case -1: return "vent only: zone temp    ";
    case -2: return "vent only: adj zone temp";
    case -3: return "vent only: ext db temp  ";
    case -4: return "vent only: wind speed   ";
    case -11: return "infil only: zone temp   ";
    case -12: return "infil only: adj zone tmp";
    case -13: return "infil only: ext db temp ";
    case -14: return "infil only: wind speed  ";
    default: return "unknown flow control   ";
    }
}

// The kind belongs to the zone, but ControlTextLast is one string for the whole object and holds
// the text of the latest accepted call. An unlisted kind is still stored, with the unknown text.
void EspOperations::SetControlKind(int zone, int kind) {
    Zone* z = zone_at(zone, "zone");
    if (!z) return;
    z->kind = kind;
    ControlTextLast = ControlText(kind);
}

// The three band setters differ just in the slot they fill: 0 lower, 1 middle, 2 high. Each
// replaces the whole band with infiltration, ventilation, source zone and data, in that order.
void EspOperations::SetLowerBand(int zone, float i, float v, int s, float d) {
    if (Zone* z = zone_at(zone, "zone")) z->bands[0] = {i, v, s, d};
}
void EspOperations::SetMiddleBand(int zone, float i, float v, int s, float d) {
    if (Zone* z = zone_at(zone, "zone")) z->bands[1] = {i, v, s, d};
}
void EspOperations::SetHighBand(int zone, float i, float v, int s, float d) {
    if (Zone* z = zone_at(zone, "zone")) z->bands[2] = {i, v, s, d};
}

// Day 0 is the weekday, 1 Saturday and 2 Sunday. The period number is both the slot to fill,
// counted from 1, and the new length of the day's list. Setting period 3 fills slot index 2 and
// makes the count 3, so periods have to be set in ascending order; going back to period 1 would
// cut the list to one entry.
void EspOperations::SetFlowPeriod(int day, int zone, int period, int start, int stop, float infil, float vent,
                                  int source, float data) {
    Zone* z = zone_at(zone, "zone");
    if (!z || !EspInTable(period, 0, kFlowPeriods, kWhat, "flow period")) return;
    const std::size_t d = static_cast<std::size_t>(day);
    // Period 0 empties the day's list and keeps the values in the first slot.
    const std::size_t k = period == 0 ? 0 : static_cast<std::size_t>(period - 1);
    z->flow[d][k] = {start, stop, infil, vent, source, data};
    z->flowCount[d] = period;
}

// Works like SetFlowPeriod: the gain number, counted from 1, picks the slot and becomes the day's
// count, so fill gains in ascending order. There is no gain 0 to empty a list.
void EspOperations::SetGain(int day, int zone, int gain, int type, int start, int stop, float sensible, float latent,
                            float rad, float conv, bool electrical, float pf, int sign, float power, float voltage,
                            float phase) {
    Zone* z = zone_at(zone, "zone");
    if (!z || !EspInTable(gain, 1, kGains, kWhat, "gain")) return;
    const std::size_t d = static_cast<std::size_t>(day);
    // The phase arrives as a float and is stored as a whole number, so 1.9 becomes 1.
    z->gains[d][static_cast<std::size_t>(gain - 1)] = {type, start, stop, sensible, latent, rad, conv,
                                                      pf,   sign,  power, voltage, static_cast<int>(phase)};
    z->gainCount[d] = gain;
    // This flag belongs to the zone, not to the gain or the day. The latest call decides which
    // column layout Write uses for all three day types of the zone.
    z->electrical = electrical;
}

// Sets a gain with the electrical values at zero. It also clears the zone's electrical flag, even
// if an earlier gain had set it.
void EspOperations::SetGainNoLoad(int day, int zone, int gain, int type, int start, int stop, float sensible,
                                  float latent, float rad, float conv) {
    SetGain(day, zone, gain, type, start, stop, sensible, latent, rad, conv, false, 0, 0, 0, 0, 0);
}

void EspOperations::SetGainLabel(int zone, int type, const std::string& label) {
    Zone* z = zone_at(zone, "zone");
    if (!z || !EspInTable(type, 1, 7, kWhat, "gain type")) return;
    z->labels[static_cast<std::size_t>(type - 1)] = label;
}

// Stores the kind, then derives the three set points from SetPointTemperature as it stands now: 20
// gives 18, 20 and 22. A later change of that temperature does not reach the zone until this is
// called again. Kind 0 has no set points, so they become zero.
void EspOperations::SetZoneFlowControl(int zone, int kind) {
    SetControlKind(zone, kind);
    Zone* z = zone_at(zone, "zone");
    if (!z) return;
    if (z->kind == 0)
        z->setPoints = {0, 0, 0};
    else
        z->setPoints = {SetPointTemperature - 2, SetPointTemperature, SetPointTemperature + 2};
}

// Clears the three bands and empties the flow list of each day type through period 0. The control
// kind and set points stay as they were.
void EspOperations::SetNoScheduledAirFlow(int zone) {
    SetLowerBand(zone, 0, 0, 0, 0);
    SetMiddleBand(zone, 0, 0, 0, 0);
    SetHighBand(zone, 0, 0, 0, 0);
    for (int d = 0; d < 3; ++d) SetFlowPeriod(d, zone, 0, 0, 0, 0, 0, 0, 0);
}

// Gives the zone one constant infiltration rate: the same value in the three bands and in a single
// period from 0 to 24 on each day type. Ventilation is zero.
void EspOperations::SetOutdoorAirChanges(int zone, float airChanges) {
    // A negative, infinite or NaN rate becomes 0. The zone then still has one period per day type,
    // with a zero rate, unlike SetNoScheduledAirFlow, which leaves no periods.
    const float ach = airChanges > 0 && std::isfinite(airChanges) ? airChanges : 0.0f;
    SetLowerBand(zone, ach, 0, 0, 0);
    SetMiddleBand(zone, ach, 0, 0, 0);
    SetHighBand(zone, ach, 0, 0, 0);
    for (int d = 0; d < 3; ++d) SetFlowPeriod(d, zone, 1, 0, 24, ach, 0, 0, 0);
}

void EspOperations::SetGarageAirFlow() { SetNoScheduledAirFlow(GarageZoneIndex()); }

// Builds the day of a zone as three periods: home in the morning, away, home in the evening. The
// head counts are kept once for the object while zoneShare is kept per zone, so run
// ComputeOccupantGains for this zone before setting the occupancy of another one. The gains in the
// periods stay zero until then.
void EspOperations::occupancy(int zone, int adults, float adultShare, int children, int infants, float zoneShare) {
    Zone* z = zone_at(zone, "zone");
    if (!z) return;
    Adults = adults;
    Children = children;
    Infants = infants;
    z->occupancyShare = zoneShare;
    // A share outside 0..1 would give hours outside the day.
    float share = adultShare;
    // Written as a negated range so that NaN is caught too, since its comparisons are false. Above
    // 1 becomes 1; a negative share or NaN becomes 0.
    if (!(share >= 0 && share <= 1)) {
        share = share > 1 ? 1.0f : 0.0f;
        const std::string text = EsprText(33225, {kWhat, EsprNumber("%g", adultShare), EsprNumber("%g", share)});
        EspLog("%s\n", text.c_str());
        EspMessageLog::Add(text);
    }
    // Hours at home are cut to a whole number and split around the absence. A share of 0.55 gives
    // 13.2, so 13 hours at home: morningEnd is 6, away is 11, and the periods are 0-6, 6-17 and
    // 17-24. The odd hour falls to the evening.
    const int home = static_cast<int>(24.0f * share);
    const int morningEnd = home / 2;
    const int away = 24 - home;
    // Weekday, Saturday and Sunday get the same three periods. Each ends where the next begins and
    // the last ends at 24, so the day is covered without gaps.
    for (std::size_t d = 0; d < 3; ++d) {
        z->occupancyCount[d] = 3;
        z->occupancy[d][0] = {0, morningEnd, 0, 0, 0, 0};
        z->occupancy[d][1] = {morningEnd, morningEnd + away, 0, 0, 0, 0};
        z->occupancy[d][2] = {morningEnd + away, 24, 0, 0, 0, 0};
    }
}

void EspOperations::SetZoneOccupancy(int zone, int adults, float adultShare, int children, float, int infants, float,
                                     float zoneShare) {
    occupancy(zone, adults, adultShare, children, infants, zoneShare);
    LatentOccupants = static_cast<std::uint32_t>(adults);
}

// Uses zone 1, the number ResetZoneIndices gives the main zone.
void EspOperations::SetMainZoneOccupancy(int adults, float adultShare, int children, float, int infants, float,
                                         float zoneShare) {
    occupancy(1, adults, adultShare, children, infants, zoneShare);
    LatentOccupants = static_cast<std::uint32_t>(adults);
}

// Uses zone 2, the number ResetZoneIndices gives the basement.
void EspOperations::SetBasementOccupancy(int adults, float adultShare, int children, float, int infants, float,
                                         float zoneShare) {
    occupancy(2, adults, adultShare, children, infants, zoneShare);
    LatentOccupants = static_cast<std::uint32_t>(adults + children + infants);
}

// Fills in the sensible and latent power of the periods that occupancy() laid out. It belongs
// between that call and the Apply methods, which copy these values into the casual gains.
void EspOperations::ComputeOccupantGains(int zone) {
    Zone* z = zone_at(zone, "zone");
    if (!z) return;
    const float share = z->occupancyShare;
    // Each adult counts for 66.6 W and each child or infant for 33.3 W, scaled by the part of the
    // occupants given to this zone. Two adults and one child with a share of 1 give 166.5 W.
    const float sensibleHour = share * (66.6f * static_cast<float>(Adults) + 33.3f * static_cast<float>(Children) +
                                        33.3f * static_cast<float>(Infants));
    const float latentHour = share * (66.6f * static_cast<float>(LatentOccupants) +
                                      33.3f * static_cast<float>(Children) + 33.3f * static_cast<float>(Infants));
    for (std::size_t d = 0; d < 3; ++d) {
        const int n = z->occupancyCount[d] < kOccupancy ? z->occupancyCount[d] : kOccupancy;
        for (int i = 0; i < n; ++i) {
            Occupancy& o = z->occupancy[d][static_cast<std::size_t>(i)];
            // Clearing first makes a repeated call harmless: the time away and empty periods end
            // at zero whatever they held before.
            o.sensible = 0;
            o.latent = 0;
            if (i == 1) continue;  // the time away
            // A casual gain is a power through its period (W), not the
            // energy of its hours.
            if (o.stop > o.start) {
                // Empty periods do occur: an adult share of 0 gives 0-0, 0-24 and 24-24, so
                // neither home period receives a gain.
                o.sensible = sensibleHour;
                o.latent = latentHour;
            }
        }
    }
}

// Copies the occupancy periods into gain slots 1 onward as type 1, replacing what those slots
// held. Radiant and convective fractions are set to one half each, whatever the periods carry.
// ComputeOccupantGains has to run first, or the copied powers are out of date.
void EspOperations::ApplyOccupantGains(int zone, float allDayGain) {
    Zone* z = zone_at(zone, "zone");
    if (!z) return;
    for (int d = 0; d < 3; ++d) {
        const std::size_t k = static_cast<std::size_t>(d);
        const int n = z->occupancyCount[k] < kGains ? z->occupancyCount[k] : kGains;
        for (int i = 1; i <= n; ++i) {
            const Occupancy& o = z->occupancy[k][static_cast<std::size_t>(i - 1)];
            SetGainNoLoad(d, zone, i, 1, o.start, o.stop, o.sensible, o.latent, 0.5f, 0.5f);
        }
    }
    AddAllDayGain(zone, 3, 4, allDayGain);
}

// Fills slots from firstGain up to but not including endGain, so 3 and 4 fill slot 3 alone. Each
// slot gets the full power, which is not divided among them.
void EspOperations::AddAllDayGain(int zone, int firstGain, int endGain, float sensible) {
    // A zero, negative or NaN gain changes nothing, so the gain counts stay as they were.
    if (!(sensible > 0)) return;
    for (int g = firstGain; g < endGain; ++g)
        for (int d = 0; d < 3; ++d) SetGainNoLoad(d, zone, g, 5, 1, 24, sensible, 0, 0.5f, 0.5f);
}

// Averages the sensible casual gains over a week, in W, weighting each by its share of the 24
// hours and by its day type. A gain of 100 W from 0 to 12 on weekdays alone gives 100 * 12 / 24 *
// 5 / 7, about 35.7 W. Latent gains are left out.
float EspOperations::MeanSensibleGain(int zone) const {
    // The range is tested here because zone_at is not const and cannot be called from this const
    // method. A zone outside the table counts as having no gain.
    if (zone < 1 || zone > kMaxZones) return 0;
    const Zone& z = Zones[static_cast<std::size_t>(zone - 1)];
    // Weekdays five days of seven, Saturday and Sunday one each.
    const double weight[3] = {5.0 / 7, 1.0 / 7, 1.0 / 7};
    double mean = 0;
    for (std::size_t d = 0; d < 3; ++d)
        for (int i = 0; i < z.gainCount[d] && i < kGains; ++i) {
            const Gain& g = z.gains[d][static_cast<std::size_t>(i)];
            // The lower limit of 0 keeps a gain whose stop lies before its start from being
            // subtracted from the mean.
            mean += weight[d] * g.sensible * std::max(0, g.stop - g.start) / 24.0;
        }
    return static_cast<float>(mean);
}

// Appends a constant gain of type 3 after those already present instead of naming a fixed slot.
// Call it after the methods that fill slots by number, because they would overwrite it or reset
// the count.
void EspOperations::AddBaseLoadGain(int zone, float sensible) {
    Zone* z = zone_at(zone, "zone");
    if (!z || !(sensible > 0)) return;
    for (int d = 0; d < 3; ++d) {
        // Each day type is extended from its own count: with 3 gains on weekdays and 1 on
        // Saturday, the new one becomes gain 4 and gain 2.
        const int next = z->gainCount[static_cast<std::size_t>(d)] + 1;
        // A day type with a full table is passed over, and the others still get their gain.
        if (next > kGains) continue;
        SetGainNoLoad(d, zone, next, 3, 0, 24, sensible, 0, 0.5f, 0.5f);
    }
}

// Gives gain g the hour from g - 1 to g, so 1 and 25 ask for 24 gains from 0-1 to 23-24. The gain
// number thus fixes the hour as well as the slot. These are type 2, and the count ends at the last
// gain accepted.
void EspOperations::AddHourlyGains(int zone, int firstGain, int endGain, float sensible) {
    for (int g = firstGain; g < endGain; ++g)
        for (int d = 0; d < 3; ++d) SetGainNoLoad(d, zone, g, 2, g - 1, g, sensible, 0, 0.5f, 0.5f);
}

// The same hourly layout as AddHourlyGains, but as type 3. Both write to the slots they are given,
// so overlapping ranges replace each other rather than add up.
void EspOperations::AddHourlyEquipmentGains(int zone, int firstGain, int endGain, float sensible) {
    for (int g = firstGain; g < endGain; ++g)
        for (int d = 0; d < 3; ++d) SetGainNoLoad(d, zone, g, 3, g - 1, g, sensible, 0, 0.5f, 0.5f);
}

// Copies the occupancy periods into the gains like ApplyOccupantGains, but with the radiant and
// convective fractions stored in each period and without an all-day gain.
void EspOperations::ApplyOccupantSchedule(int zone) {
    Zone* z = zone_at(zone, "zone");
    if (!z) return;
    for (int d = 0; d < 3; ++d) {
        const std::size_t k = static_cast<std::size_t>(d);
        const int n = z->occupancyCount[k] < kGains ? z->occupancyCount[k] : kGains;
        for (int i = 1; i <= n; ++i) {
            const Occupancy& o = z->occupancy[k][static_cast<std::size_t>(i - 1)];
            SetGainNoLoad(d, zone, i, 1, o.start, o.stop, o.sensible, o.latent, o.rad, o.conv);
        }
    }
}

// Here the caller, not the stored occupancy count, says how many periods to copy, and the same
// number goes to each day type.
void EspOperations::ApplyOccupantGainsWithFractions(int count, int zone) {
    Zone* z = zone_at(zone, "zone");
    if (!z) return;
    // Two limits apply: kOccupancy bounds the periods read and kGains the slots written. A count
    // of zero or less copies nothing.
    const int n = count < kOccupancy ? count : kOccupancy;
    for (int d = 0; d < 3; ++d)
        for (int i = 1; i <= n && i <= kGains; ++i) {
            const Occupancy& o = z->occupancy[static_cast<std::size_t>(d)][static_cast<std::size_t>(i - 1)];
            SetGainNoLoad(d, zone, i, 1, o.start, o.stop, o.sensible, o.latent, o.rad, o.conv);
        }
}

// Sets bands and schedule together, with the same infiltration in both. The bands draw their
// ventilation from the basement zone, while the daily period uses the source and ventilation rate
// given by the caller.
void EspOperations::SetFixedAirFlow(int zone, int source, float bandVentilation, float infiltration,
                                    float periodVentilation) {
    // The basement number is read at the time of the call, so it must be assigned before this
    // runs.
    const int basement = BasementZoneIndex();
    SetLowerBand(zone, infiltration, bandVentilation, basement, 21.0f);
    SetMiddleBand(zone, infiltration, bandVentilation, basement, 21.0f);
    SetHighBand(zone, infiltration, bandVentilation, basement, 21.0f);
    for (int d = 0; d < 3; ++d) SetFlowPeriod(d, zone, 1, 0, 24, infiltration, periodVentilation, source, 21.0f);
}

bool EspOperations::Read(const std::string& zoneName) {
    std::FILE* f = std::fopen((Folder + "/" + zoneName + ".opr").c_str(), "r");
    if (!f) return false;
    EspCloseWritten(f);
    return true;
}

// Writes a readable summary of the zone's air flow, showing rates both in air changes per hour and
// in m3/s. It needs the zone's entry in ZoneVolumes to be set beforehand; a volume of zero would
// show zero flows in m3/s.
bool EspOperations::WriteFlowReport(const std::string& zoneName, int zone) {
    Zone* zp = zone_at(zone, "zone");
    if (!zp) return false;
    const Zone& z = *zp;
    FilePath = Folder + "/" + zoneName + ".vinf";
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) return false;
    const double volume = static_cast<double>(ZoneVolumes[static_cast<std::size_t>(zone - 1)]);
    // Air changes per hour times volume gives m3 per hour, and 3600 turns that into seconds: 0.5
    // ac/h in 360 m3 is 0.05 m3/s.
    auto m3s = [volume](float ach) { return static_cast<double>(ach) * volume / 3600.0; };
    const char* text = ControlText(z.kind);
    // The unknown text from ControlText is 23 characters long; this replaces it with a
    // 24-character one, the width of the other control texts.
    if (std::string(text) == "unknown flow control   ") text = "unknown flow control    ";
    std::fprintf(f, " Description: %s", Description.c_str());
    std::fprintf(f, " Control: %s", text);
    if (z.kind != 0) {
        std::fprintf(f, "Lower/Middle/High temp setpoints: %7.2f %7.2f %7.2f ", static_cast<double>(z.setPoints[0]),
                     static_cast<double>(z.setPoints[1]), static_cast<double>(z.setPoints[2]));
        std::fprintf(f, "Infil. ac/h m^3/s  Vent. ac/h m^3/s  from  data");
        const char* rows[3] = {" Lower range data ,%9.3f %8.4f %10.3f %8.4f %5d %10.3f\n",
                               " Middle range data %9.3f %8.4f %10.3f %8.4f %5d %10.3f\n",
                               "  High range data  %9.3f %8.4f %10.3f %8.4f %5d %10.3f\n"};
        for (std::size_t b = 0; b < 3; ++b) {
            const Band& band = z.bands[b];
            std::fprintf(f, rows[b], static_cast<double>(band.infil), m3s(band.infil), static_cast<double>(band.vent),
                         m3s(band.vent), band.source, static_cast<double>(band.data));
        }
    }
    std::fprintf(f, "  Number of Weekday Sat Sun air change periods = %d %d %d\n ", z.flowCount[0], z.flowCount[1],
                 z.flowCount[2]);
    // The table and its headings are left out when none of the three day types has a period.
    if (z.flowCount[0] != 0 || z.flowCount[1] != 0 || z.flowCount[2] != 0) {
        std::fprintf(f, "     Period   Infiltration   Ventilation     From Source\n");
        std::fprintf(f, "     id Hours Rate ac/h m3/s Rate ac/h m3/s  Zone Temp.\n");
        const char* rows[3] = {"Wkd,%3d %3d - %2d %9.2f %8.4f %8.2f %8.4f %4d %9.2f\n",
                               "Sat,%3d %3d - %2d %9.2f %8.4f %8.2f %8.4f %4d %9.2f\n",
                               "Sun,%3d %3d - %2d %9.2f %8.4f %8.2f %8.4f %4d %9.2f\n"};
        for (std::size_t d = 0; d < 3; ++d) {
            const int n = z.flowCount[d] < kFlowPeriods ? z.flowCount[d] : kFlowPeriods;
            for (int i = 0; i < n; ++i) {
                const FlowPeriod& p = z.flow[d][static_cast<std::size_t>(i)];
                std::fprintf(f, rows[d], i, p.start, p.stop, static_cast<double>(p.infil), m3s(p.infil),
                             static_cast<double>(p.vent), m3s(p.vent), p.source, static_cast<double>(p.data));
            }
        }
    }
    EspCloseWritten(f);
    return true;
}

// Writes the zone's operations in a fixed order: description, control, bands, flow periods, casual
// gains, labels. The flow and gain sections run weekday, Saturday, Sunday. Set everything for the
// zone before calling, since the file is made from the values held now.
bool EspOperations::Write(const std::string& zoneName, int zone) {
    // Recorded before the zone is checked or the file opened, so the list holds attempts,
    // including those that return false.
    writer_calls().push_back("opr " + std::to_string(zone));
    Zone* zp = zone_at(zone, "zone");
    if (!zp) return false;
    const Zone& z = *zp;
    FilePath = Folder + zoneName + ".opr";
    std::FILE* f = EspOpenForWrite(FilePath);
    if (!f) {
        EspReportUnwritten(kWhat, FilePath);
        return false;
    }
    std::fprintf(f, "# operations of %s defined in: \n# %s\n", zoneName.c_str(), FilePath.c_str());
    std::fprintf(f, "%s  # description\n", Description.c_str());
    std::fprintf(f, "# control(%s ), low & high setpoints\n", ControlTextLast.c_str());
    std::fprintf(f, "%4d %10.3f %10.3f %10.3f\n", z.kind, static_cast<double>(z.setPoints[0]),
                 static_cast<double>(z.setPoints[1]), static_cast<double>(z.setPoints[2]));
    // The band lines exist only for a nonzero control kind; with kind 0 the flow period counts
    // follow the set points directly.
    if (z.kind != 0) {
        const char* heads[3] = {"# lower: infil, vent, source, data\n", "# middle: infil, vent, source, data\n",
                                "# high: infil, vent, source, data\n"};
        for (std::size_t b = 0; b < 3; ++b) {
            std::fputs(heads[b], f);
            std::fprintf(f, "%10.3f %10.3f %5d %10.3f\n", static_cast<double>(z.bands[b].infil),
                         static_cast<double>(z.bands[b].vent), z.bands[b].source, static_cast<double>(z.bands[b].data));
        }
    }
    const char* flowCounts[3] = {" %5d   # number of Weekday flow periods\n", " %5d  # number of Saturday flow periods\n",
                                 " %5d   # number of Sunday flow periods\n"};
    const char* flowHeads[3] = {"#Wkd:start, stop, infil, ventil, source, data\n",
                                "# Sat: start, stop, infil, ventil, source, data\n",
                                "# Sun: start, stop, infil, ventil, source, data\n"};
    for (std::size_t d = 0; d < 3; ++d) {
        const int n = z.flowCount[d] < kFlowPeriods ? z.flowCount[d] : kFlowPeriods;
        // The limited count is written, not the stored one, so the number always matches the rows
        // that follow. A day type without periods still gets its count line, but no heading.
        std::fprintf(f, flowCounts[d], n);
        if (n <= 0) continue;
        std::fputs(flowHeads[d], f);
        for (int i = 0; i < n; ++i) {
            const FlowPeriod& p = z.flow[d][static_cast<std::size_t>(i)];
            std::fprintf(f, " %3d,%3d,%9.3f %9.3f %5d %9.3f\n", p.start, p.stop, static_cast<double>(p.infil),
                         static_cast<double>(p.vent), p.source, static_cast<double>(p.data));
        }
    }
    const char* gainCounts[3] = {" %5d  # number of Weekday casual gains \n", " %5d  # number of Saturday casual gains\n",
                                 " %5d  # number of Sunday casual gains\n"};
    const char* electricalColumns = "# typ, sta, fin,      sen,      lat,   rad,   con, pf, +/-, pwr, volt, pha\n";
    for (std::size_t d = 0; d < 3; ++d) {
        const int n = z.gainCount[d] < kGains ? z.gainCount[d] : kGains;
        std::fprintf(f, gainCounts[d], n);
        if (n <= 0) continue;
        // The zone's flag picks between two row layouts: seven columns ending with the convective
        // fraction, or twelve with power factor, sign, power, voltage and phase added. Headings
        // and rows have to change together if a column is added.
        if (!z.electrical) {
            if (d == 0) {
                std::fprintf(f, "# Weekdays: <<<<<<<<<<<<<No zone electrical load>>>>>>>>>>>>>>\n");
                std::fputs(electricalColumns, f);
            } else if (d == 1) {
                std::fprintf(f, "# Saturday: (%d)\n", n);
                std::fprintf(f, "# typ, sta, stop,sensible,   latent, rad_frac, conv_frac\n");
            } else {
                std::fprintf(f, "# Sun:\n# typ, sta, stop,sensible,   latent, rad_frac, conv_frac\n");
            }
            for (int i = 0; i < n; ++i) {
                const Gain& g = z.gains[d][static_cast<std::size_t>(i)];
                std::fprintf(f, " %4d,%4d,%4d,%9.1f,%9.1f,%6.3f,%6.3f\n", g.type, g.start, g.stop,
                             static_cast<double>(g.sensible), static_cast<double>(g.latent), static_cast<double>(g.rad),
                             static_cast<double>(g.conv));
            }
        } else {
            if (d == 0)
                std::fprintf(f, "# Weekdays: <<<<<<<<<<<<<zone electrical load>>>>>>>>>>>>>>\n");
            else
                std::fprintf(f, "# Weekdays: (%d)\n", n);
            std::fputs(electricalColumns, f);
            for (int i = 0; i < n; ++i) {
                const Gain& g = z.gains[d][static_cast<std::size_t>(i)];
                std::fprintf(f, " %3d,%3d,%3d,%7.1f,%7.1f,%4.1f,%4.1f,%5.2f,%2d,%7.1f,%7.1f,%2d\n", g.type, g.start,
                             g.stop, static_cast<double>(g.sensible), static_cast<double>(g.latent),
                             static_cast<double>(g.rad), static_cast<double>(g.conv), static_cast<double>(g.pf), g.sign,
                             static_cast<double>(g.power), static_cast<double>(g.voltage), g.phase);
            }
        }
    }
    std::fprintf(f, "# Labels for gain types \n");
    for (std::size_t t = 0; t < 3; ++t) std::fprintf(f, "%s ", z.labels[t].c_str());
    std::fprintf(f, "\n");
    EspCloseWritten(f);
    return true;
}

}  // namespace espr
