// twounit SOURCE_DATA OUTPUT: writes the bundled two-unit house, a
// multi-unit house file of two dwelling units over one heated basement,
// built with the house document's own new-house defaults and written with
// its own file writer.  SOURCE_DATA is the data folder of the sources (its
// readable resources name the components).  The values set here are
// listed in data/README.md.
#include "rt/std_common.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "doc/doc_env.h"
#include "doc/house_doc.h"
#include "records/fuel_doc.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/house_object.h"
#include "model/model_context.h"
#include "model/opening_data.h"
#include "model/room_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"

namespace {

CHouseObject* add_unit(CHouseDoc& doc, const char* name, int level, int foundationId) {
    auto* ob = new CHouseObject(doc.GetNextObjectId(), 0, name, kTypeRoom, nullptr);
    CRoomData* r = ob->GetDataAs<CRoomData>();
    // Numbered as the house window numbers the rooms it adds: a unit's
    // editor finds its components by its number.
    r->m_roomNumber = doc.m_nextRoom++;
    r->m_name = name;
    r->m_level = level;
    r->m_foundationId = level == 0 ? foundationId : 0;
    r->m_roomType = 1;
    // Each unit 8 m by 10 m, 2.5 m high.
    r->m_height = 2.5f;
    r->m_lengthOrPerimeter = 8.0f;
    r->m_widthOrArea = 10.0f;
    r->m_lengthB = 10.0f;
    r->m_occupants[0] = 2;
    r->m_occupancy[0] = 50.0f;
    r->m_hotWaterUse = 140.0f;
    r->m_waterTemperature = 55.0f;
    doc.m_objectList.Add(ob);
    return ob;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: twounit SOURCE_DATA OUTPUT.hse\n");
        return 2;
    }
    const std::string data = std::string(argv[1]) + "/";
    std::string why;
    if (!LoadDocStrings(data, false, &why)) {
        std::fprintf(stderr, "twounit: %s\n", why.c_str());
        return 1;
    }
    // The weather and fuel libraries of the data folder the house is
    // written into; the house names them by their file names alone, as
    // every bundled house does (the writer so names a library of the
    // program folder): opened, the house finds both in the program folder
    // that opens it (nothing to replace, so it opens unmodified) and its
    // costs are priced with the library's rates.
    std::error_code ec;
    const std::filesystem::path out = std::filesystem::absolute(argv[2], ec);
    const std::string weatherLibrary = (out.parent_path() / "WTH910.Dir").string();
    const std::string fuelLibrary = (out.parent_path() / "StdLibs" / "FuelLib.flc").string();
    CFuelCostDoc rates;
    if (!rates.LoadFromFile(fuelLibrary)) {
        std::fprintf(stderr, "twounit: cannot read the fuel library %s\n", fuelLibrary.c_str());
        return 1;
    }
    DocSettings s;
    s.programFolder = data;
    s.weatherFile = weatherLibrary;
    s.fuelCostFile = fuelLibrary;
    set_doc_settings(s);
    CHouseDoc doc;
    ModelContext c;
    c.activeDocument = &doc;
    SetModelContext(c);
    NewHouseOptions o;
    o.floors = 0;  // the units stand on the basement and on each other
    if (!doc.BuildNewHouse(o)) {
        std::fprintf(stderr, "twounit: the new house could not be built\n");
        return 1;
    }
    CHouseData* h = doc.GetHouseData();
    if (!h) return 1;
    h->m_multiUnit = 1;
    // One rate a fuel for the whole year: the library's default rate of
    // each fuel type (Ontario's), as the house page selects them.
    h->m_monthlyRates = 0;
    for (int f = 0; f < 5; ++f)
        h->m_rateIds.SetAt(f, f < rates.defaultRateIds.GetSize() ? rates.defaultRateIds.GetAt(f) : 0u);
    h->m_defaultRegion = 5;  // Ontario
    h->m_defaultCity = 13;   // Ottawa, as the bundled reference house
    h->m_clientName = "Two-unit sample";
    h->m_clientAddress = "12 Sample Street";
    h->m_city = "Ottawa";
    h->m_province = "ON";
    h->m_postalCode = "K1A 0A1";
    h->m_fileId = "TWOUNIT";
    h->m_evaluationDate = "2011/03/09";
    h->m_builderName = "Sample Builders";
    h->m_houseType = 11;          // row of units, end
    h->m_yearBuiltCategory = 1;   // an explicit year
    h->m_yearBuilt = 1987;
    h->m_storeys = 3;  // two storeys
    // The envelope of the building: an 8 m by 10 m plan of two storeys
    // over a heated basement.
    int basement = 0;
    for (int i = 0; i < doc.m_objectList.GetSize(); ++i) {
        CHouseObject* ob = doc.m_objectList.GetAt(i);
        if (CCeilingData* c = ob->GetDataAs<CCeilingData>()) {
            c->m_area = 80.0f;
            c->m_length = 10.0f;
            c->m_insulation = 5.3f;  // RSI 5.3 attic insulation
        } else if (CWallData* w = ob->GetDataAs<CWallData>()) {
            // Both storeys; split between the units below.
            w->m_perimeter = 36.0f;
            w->m_height = 5.0f;
            w->m_area = 180.0f;
            w->m_insulation = 2.1f;  // RSI 2.1 framed wall
        } else if (CDoorData* d = ob->GetDataAs<CDoorData>()) {
            d->m_insulation = 0.7f;  // insulated steel door
        } else if (CFoundationData* f = ob->GetDataAs<CFoundationData>()) {
            basement = ob->m_id;
            f->foundationKind = 1;
            f->totalWallHeight = 2.4f;
            f->depthBelowGrade = 1.8f;
            f->floorLength = 10.0f;
            f->floorWidth = 8.0f;
            f->floorByPerimeter = 0;
            // All of the basement's 36 m of perimeter is exposed, as the
            // walls above it are.
            f->exposedPerimeter = 36.0f;
            // RSI 1.76 interior wall insulation over the full height
            // (configuration BCIN_1, as the reference house's basement).
            f->configCode = "BCIN";
            f->configSubtype = 1;
            f->interiorWallRsi = 1.76f;
            f->exteriorWallRsi = 0.0f;
            f->slabRsi = 0.0f;
            f->floorAboveRsi = 0.3f;  // the uninsulated floor above the basement
        } else if (CHeatCoolData* hc = ob->GetDataAs<CHeatCoolData>()) {
            // 20 kW of electric baseboards for the building, as entered.
            hc->baseboardCapacityMode = 1;
            hc->baseboardCapacity = 20.0f;
            hc->capacity = 20.0f;
            hc->capacityInKw = 1;
        } else if (CHotWaterData* w = ob->GetDataAs<CHotWaterData>()) {
            // The building's water heater: a 151 L natural-gas storage tank
            // in the basement, energy factor 0.62, as the reference house.
            w->energySource[0] = 2;
            w->tankType[0] = 2;
            w->tankLocation[0] = 2;
            w->tankVolume[0] = 151.4f;
            w->energyFactor[0] = 0.62f;
        } else if (CNatAirData* n = ob->GetDataAs<CNatAirData>()) {
            n->houseVolume = 592.0f;  // 2 x 8 x 10 x 2.5 + 8 x 10 x 2.4
            // Two storeys of 2.5 m over the basement's 0.6 m above grade.
            n->buildingHeight = 5.6f;
        }
    }
    // Unit A on the basement with a gas furnace of its own; unit B above,
    // heated and served by the building's central systems.
    CHouseObject* unitA = add_unit(doc, "Unit A", 0, basement);
    CRoomData* a = unitA->GetDataAs<CRoomData>();
    a->m_ownHeating = 1;
    a->m_heatingWords1to3[0] = 2;  // furnace
    a->m_heatingWords1to3[1] = 2;  // natural gas
    a->m_heatingWords1to3[2] = 3;
    a->m_heatingEfficiency = 92.0f;
    a->m_heatingCapacity = 12.0f;  // kW
    a->m_capacityInKw = 1;
    CHouseObject* unitB = add_unit(doc, "Unit B", 1, basement);
    // Each unit owns its storey of the building's envelope, so that the
    // room-by-room design loads (and the capacities and heat losses the
    // reports give per unit) hold the walls and the ceiling: the walls of
    // the lower storey with the door and the window under unit A, those of
    // the upper storey and the ceiling under unit B.
    for (int i = 0, n = doc.m_objectList.GetSize(); i < n; ++i) {
        CHouseObject* ob = doc.m_objectList.GetAt(i);
        if (ob->GetDataAs<CCeilingData>()) {
            ob->m_linkId = unitB->m_id;
        } else if (CWallData* w = ob->GetDataAs<CWallData>(); w && ob->m_linkId == 0) {
            w->m_height = 2.5f;
            w->m_area = 90.0f;
            ob->m_linkId = unitA->m_id;
            auto* upper = new CHouseObject(*ob);
            upper->m_id = doc.GetNextObjectId();
            upper->m_linkId = unitB->m_id;
            upper->SetName("Wall - 2");
            doc.m_objectList.Add(upper);
        }
    }
    // Neither unit has a ventilation system of its own: the building's
    // central exhaust fans serve both, 30 L/s (15 L/s per unit, the
    // continuous exhaust of a small dwelling) at 40 W.
    auto* vent = new CHouseObject(doc.GetNextObjectId(), 0, "Ventilation", kTypeVentilation, nullptr);
    if (CVentData* v = vent->GetDataAs<CVentData>()) {
        v->ventKind = 3;  // fans
        v->flowA1 = 0.0f;
        v->flowB1 = 30.0f;
        v->ventValue1 = 40.0f;
    }
    doc.m_objectList.Add(vent);
    // The building's ventilation requirement counted from its units (two
    // of the smallest kind), as the program counts it when units change.
    if (CVentData* v = doc.UpdateMurbVentRequirement()) v->ComputeRequiredFlow(0);
    // Written into the program folder of those libraries.
    DocSettings written = CurrentDocSettings();
    written.programFolder = out.parent_path().string() + "/";
    set_doc_settings(written);
    if (!doc.OnSaveDocument(argv[2])) {
        std::fprintf(stderr, "twounit: cannot write %s: %s\n", argv[2], doc.GetLastError().c_str());
        return 1;
    }
    return 0;
}
