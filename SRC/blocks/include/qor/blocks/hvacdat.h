// HEATPM (heating equipment), COOLCM (cooling) and HRVDAT (ventilation and
// heat recovery): equipment inputs, working values and results.  Element 13
// of a 13-element series is the annual value.
#pragma once
#include <cstddef>
#include "qor/blocks/block_view.h"
#include "rt/farray.h"
#include "rt/types.h"

namespace qor {
#pragma pack(push, 1)

struct HEATPM_t : blockview::ElementAccess<HEATPM_t> {
    rt::FArray<rt::real4, 13> COPMON;   // monthly heat-pump COP
    rt::FArray<rt::real4, 13> HPMPEN;   // heat-pump electricity, kWh
    rt::FArray<rt::real4, 13> FURNEN;   // furnace/boiler/electric/back-up energy, kWh
    rt::FArray<rt::real4, 13> FANEN;    // heating fan electricity, kWh
    rt::FArray<rt::real4, 13> PILOTE;   // pilot-light energy, kWh
    rt::FArray<rt::real4, 12> ESPHR;    // monthly space heat supplied, kWh
    // Outdoor temperature of the first unmet bin or the balance-point bin,
    // else -99.9 degC.
    rt::FArray<rt::real4, 12> TODXCD;
    rt::FArray<rt::real4, 12> SOILT;    // monthly ground temperature, degC
    rt::real4 FURNP;     // output capacity of the furnace/boiler/electric system, kW
    rt::real4 HPOFFW;    // power while the heat pump is off / crankcase heater, W
    rt::real4 HPcap;     // rated heat-pump heating capacity, kW
    rt::real4 Cop;       // rated COP
    rt::real4 HPCUTT;    // cut-off outdoor temperature, degC
    rt::real4 GAUCAP;    // gas stage of a gas-assisted outdoor unit: output, kW
    rt::real4 GAUEFF;    // its efficiency
    rt::real4 GAUELEC;   // its electric input at full output, kW
    rt::real4 QFFAN;     // furnace (low-speed) fan power, W
    rt::real4 QHPFAN;    // heat-pump (high-speed) fan power, W
    rt::real4 PLECON;    // pilot input, MJ/day
    rt::int16 HPBACKUP;  // back-up fuel of a heat pump (0 none, 1 electric, >= 2 fuel)
    rt::int16 HPCUTTYPE; // cut-off rule: 1 balance point, 2 at HPCUTT, 3 none
    rt::int16 HPSOURCE;  // heat-pump source: 0 air, 1 water, 2 ground
    rt::int16 HPMODEL;   // 1 standard heat pump, 2 gas-assisted outdoor unit
    // Monthly capacity flags: 0 none, 2 balance point reached, 3 load not met.
    rt::FArray<rt::int16, 12> MONFLG;
    // Furnace fan mode: 0 none, 1 automatic, 2 continuous, 3 low-power fan.
    rt::int16 FANMODE;
    rt::int16 HPI6;      // fan-load word of the heating record

    // Other names of the same storage.
    rt::real4& HPCAP() { return HPcap; }
    rt::real4& COP() { return Cop; }
    rt::real4& HPCCH() { return HPOFFW; }
    rt::real4& CUTTMP() { return HPCUTT; }
    rt::int16& Cuttyp() { return HPCUTTYPE; }
    rt::int16& FURFAN() { return FANMODE; }
    rt::int16& HTGFLG() { return HPBACKUP; }
    // Heating record words: HPR1..HPR10 are the ten reals HPOFFW..PLECON,
    // HPI1..HPI5 the words HPBACKUP, HPCUTTYPE, HPSOURCE, HPMODEL, FANMODE.
    rt::real4& HPR(int k) { return HTGREL()(k); }
    rt::int16& HPI1() { return HPBACKUP; }
    rt::int16& HPI2() { return HPCUTTYPE; }
    rt::int16& HPI3() { return HPSOURCE; }
    rt::int16& HPI4() { return HPMODEL; }
    rt::int16& HPI5() { return FANMODE; }
    rt::FArray<rt::real4, 10>& HTGREL() { return blockview::as_array<rt::FArray<rt::real4, 10>>(HPOFFW); }
    rt::FArray<rt::int16, 2>& HTGINT() { return blockview::as_array<rt::FArray<rt::int16, 2>>(HPCUTTYPE); }
    rt::FArray<rt::int16, 2>& HTGSW() { return blockview::as_array<rt::FArray<rt::int16, 2>>(FANMODE); }
};

struct COOLCM_t : blockview::ElementAccess<COOLCM_t> {
    rt::FArray<rt::real4, 12> BLDLDC;   // monthly building load coefficient, W/K
    rt::FArray<rt::real4, 12> QBHTL;    // foundation (slab term) heat loss of month m, W
    rt::FArray<rt::real4, 13> ACTHL;    // cooling result
    rt::FArray<rt::real4, 13> ACTEN;    // total cooling electricity, kWh
    rt::FArray<rt::real4, 13> ACMCOP;   // monthly COP of the cooling system
    rt::FArray<rt::real4, 13> ACSCL;    // sensible cooling load, kWh
    rt::FArray<rt::real4, 13> ACLCL;    // latent cooling load, kWh
    rt::FArray<rt::real4, 13> ACACE;    // air-conditioner electricity
    rt::FArray<rt::real4, 13> ACIFE;    // indoor fan electricity
    rt::FArray<rt::real4, 13> ACVE;     // ventilation electricity during cooling
    rt::FArray<rt::real4, 13> ACRH;     // mean indoor relative humidity %
    rt::real4 COOLTS;    // cooling set point, degC
    rt::real4 ACRCAP;    // rated total capacity entered, W (< 1: size it)
    rt::real4 ACRSHR;    // rated sensible heat ratio entered
    rt::real4 ACRCOP;    // rated COP of the air conditioner
    rt::real4 ACFLOW;    // air flow entered, L/s
    rt::real4 CCR6;      // wall absorptance / 34.08
    rt::real4 ACDTOT;    // design total cooling load / sized capacity, W
    rt::real4 ACSRAT;    // design sensible load / design capacity
    rt::real4 VNTFLW;    // ventilation-cooling air flow, L/s
    rt::real4 WINOPN;    // window-opening fraction 0..1
    rt::real4 ACFRAT;    // air-flow ratio operating/rated
    rt::real4 ACCch;     // crankcase heater power, W
    rt::real4 VNTFAN;    // ventilation-cooling fan power, W
    rt::real4 ACDSEN;    // design sensible cooling load, W
    rt::real4 ACDLAT;    // design latent cooling load, W
    rt::real4 ACDESCAP;  // copy of the design capacity
    rt::real4 ACCAP;     // rated total capacity used by the model, W
    rt::real4 ACAFLW;    // operating air flow, L/s
    rt::real4 ACFANW;    // indoor fan power, W
    rt::real4 ACCAPF;    // total capacity at the operating flow, W
    rt::real4 ACSHRF;    // sensible heat ratio at the operating flow
    rt::real4 ACBF;      // coil bypass factor at rating
    rt::real4 ACSHR;     // rated sensible heat ratio used by the model
    rt::real4 ACDCAP;    // design capacity, 1.3 x design sensible load
    rt::real4 ACNCAP;    // nominal capacity
    rt::real4 ACRFLW;    // rated air flow, L/s
    rt::real4 ACFAND;    // default indoor fan power
    rt::real4 WINARE;    // total window area
    rt::real4 ACDHF;     // enthalpy rise through the fan, J/kg
    rt::real4 ACDHAD;    // entering-air minus apparatus-dew-point enthalpy, J/kg
    rt::real4 ACMDOT;    // coil air mass flow, kg/s
    rt::int16 CCI1;      // cooling operation word (1 = heat pump cools)
    rt::int16 CCI2;      // capacity choice (1 or 3: rated capacity cleared)
    rt::int16 ACFANL;    // fan-heat location / cooling fan mode
    rt::int16 CCI4;      // cooling subtype
    rt::int16 ACTYPE;    // cooling-system kind (4 none)
    rt::int16 ACFANX;    // fan-power switch (negative: default fan power)
    rt::FArray<rt::int16, 12> ACOPMN;   // 1 for a month of the cooling season
    // Placement as listed with the cooling block: four values named like the
    // ventilator's test points; meaning and type not known (reals taken).
    rt::FArray<rt::real4, 4> CLGTST;

    // Other names of the same storage.
    rt::real4& TCOOL() { return COOLTS; }
    rt::real4& AIRCAP() { return ACRCAP; }
    rt::real4& ACSHRA() { return ACRSHR; }
    rt::real4& AIRFLO() { return ACFLOW; }
    rt::real4& ACqFan() { return ACFANW; }
    rt::int16& ACSys() { return ACTYPE; }
    // The air conditioner's own electricity of month m (13 the year), kWh:
    // its compressor and its crankcase heater (which runs in every month of
    // the cooling season, loaded or not), i.e. ACTEN less the indoor fan
    // and the ventilation.  ACACE alone leaves the crankcase heater out.
    rt::real4 unit_electricity(int m) const { return ACTEN(m) - ACIFE(m) - ACVE(m); }
    rt::int16& CCI3() { return ACFANL; }
    rt::int16& CCI5() { return ACTYPE; }
    // Cooling record: CCR1..CCR12 are CLGREL(1..10, 12, 19).
    rt::FArray<rt::real4, 19>& CLGREL() { return blockview::as_array<rt::FArray<rt::real4, 19>>(COOLTS); }
    rt::FArray<rt::int16, 5>& CLGINT() { return blockview::as_array<rt::FArray<rt::int16, 5>>(CCI1); }
};

struct HRVDAT_t : blockview::ElementAccess<HRVDAT_t> {
    // (1,j) test temperature, (2,j) sensible efficiency % of test point
    // j = 1, 2; (1,4), (2,4) supply and exhaust air changes.
    rt::FArray<rt::real4, 2, 4> HRVTST;
    // Flows of other exhaust devices, L/s: (1,1) dryer / first device,
    // (1,2..4) further devices, (1,6) other devices.
    rt::FArray<rt::real4, 2, 6> EXHFLO;
    rt::FArray<rt::real4, 13> HRVEFF;   // mean sensible effectiveness %
    rt::FArray<rt::real4, 13> HRVKWD;   // ventilation fan (and preheater) energy, kWh
    rt::FArray<rt::real4, 13> HRVHDC;   // monthly hours value at -10 degC
    // Duct d (1 supply, 2 exhaust): 1 location, 2 type, 3 sealing class.
    rt::FArray<rt::int16, 2, 3> INTDD;
    // Duct d: 1 length m, 2 diameter mm, 3 insulation RSI, 4 annual duct
    // heat gain.
    rt::FArray<rt::real4, 2, 4> REALDD;
    rt::real4 HRVPW1;    // total fan (and preheater) power at test point 1, W
    rt::real4 HRVPW2;    // the same at test point 2
    rt::real4 VNTSUP;    // central supply flow, L/s
    rt::real4 VNTEXH;    // central exhaust flow, L/s
    rt::real4 HRVCLD;    // cold-weather input of the ventilation check (0: no estimate)
    rt::real4 HRVPRE;    // preheater capacity, W
    rt::real4 VNTHTC;    // ventilation heat-transfer rate, W/K
    rt::real4 HRVFAC;    // relative increase of the cold-weather estimate
    rt::real4 HRVACH;    // raised air change of the cold-weather estimate
    rt::real4 HVR8;      // annual ventilation sum, MJ
    rt::real4 HVR9;      // annual ventilation fan electricity in heating hours, kWh
    rt::real4 HVR10;     // annual ventilation fan electricity, kWh
    rt::real4 HVR11;     // annual ventilation sum, MJ
    rt::real4 FANHTD;    // annual fan heat delivered to the house, kWh
    rt::real4 HRVCEF;    // sensible (cooling) efficiency of the ventilator, %
    rt::real4 HVR13;     // a further pressure, Pa
    rt::real4 VNTOEX;    // exhaust flow of the other fans, L/s
    rt::real4 HVR15;     // power of the continuously running other fans, W
    rt::int16 F326SW;    // non-zero: test the house against the ventilation standard
    rt::int16 F326OK;    // 1 when the ventilation capacity meets the standard

    // Other names of the same storage.
    rt::int16& HVL1() { return F326SW; }
    rt::int16& HVL2() { return F326OK; }
    rt::real4& VENTVAL1() { return VNTSUP; }
    rt::real4& VENTVAL2() { return VNTEXH; }
    rt::real4& VENTVAL3() { return VNTOEX; }
    rt::real4& HRVANNKWH() { return HVR9; }
    // Ventilation record: HVR1..HVR15 are HRVRL(1..6, 8, 10..13, 15..18).
    rt::real4& HVR1() { return HRVPW1; }
    rt::real4& HVR2() { return HRVPW2; }
    rt::real4& HVR3() { return VNTSUP; }
    rt::real4& HVR4() { return VNTEXH; }
    rt::real4& HVR5() { return HRVCLD; }
    rt::real4& HVR6() { return HRVPRE; }
    rt::real4& HVR7() { return HRVFAC; }
    rt::real4& HVR12() { return HRVCEF; }
    rt::real4& HVR14() { return VNTOEX; }
    rt::FArray<rt::real4, 18>& HRVRL() { return blockview::as_array<rt::FArray<rt::real4, 18>>(HRVPW1); }
};

#pragma pack(pop)

static_assert(offsetof(HEATPM_t, COPMON) == 0);
static_assert(offsetof(HEATPM_t, HPMPEN) == 52);
static_assert(offsetof(HEATPM_t, FURNEN) == 104);
static_assert(offsetof(HEATPM_t, FANEN) == 156);
static_assert(offsetof(HEATPM_t, PILOTE) == 208);
static_assert(offsetof(HEATPM_t, ESPHR) == 260);
static_assert(offsetof(HEATPM_t, TODXCD) == 308);
static_assert(offsetof(HEATPM_t, FURNP) == 404);
static_assert(offsetof(HEATPM_t, HPOFFW) == 408);
static_assert(offsetof(HEATPM_t, HPcap) == 412);
static_assert(offsetof(HEATPM_t, Cop) == 416);
static_assert(offsetof(HEATPM_t, HPCUTT) == 420);
static_assert(offsetof(HEATPM_t, GAUCAP) == 424);
static_assert(offsetof(HEATPM_t, GAUEFF) == 428);
static_assert(offsetof(HEATPM_t, GAUELEC) == 432);
static_assert(offsetof(HEATPM_t, QFFAN) == 436);
static_assert(offsetof(HEATPM_t, QHPFAN) == 440);
static_assert(offsetof(HEATPM_t, PLECON) == 444);
static_assert(offsetof(HEATPM_t, HPBACKUP) == 448);
static_assert(offsetof(HEATPM_t, HPCUTTYPE) == 450);
static_assert(offsetof(HEATPM_t, HPSOURCE) == 452);
static_assert(offsetof(HEATPM_t, MONFLG) == 456);
static_assert(offsetof(HEATPM_t, FANMODE) == 480);
static_assert(offsetof(HEATPM_t, HPI6) == 482);

static_assert(offsetof(COOLCM_t, BLDLDC) == 0);
static_assert(offsetof(COOLCM_t, ACTHL) == 96);
static_assert(offsetof(COOLCM_t, ACTEN) == 148);
static_assert(offsetof(COOLCM_t, ACMCOP) == 200);
static_assert(offsetof(COOLCM_t, ACSCL) == 252);
static_assert(offsetof(COOLCM_t, ACLCL) == 304);
static_assert(offsetof(COOLCM_t, ACACE) == 356);
static_assert(offsetof(COOLCM_t, ACIFE) == 408);
static_assert(offsetof(COOLCM_t, ACVE) == 460);
static_assert(offsetof(COOLCM_t, ACRH) == 512);
static_assert(offsetof(COOLCM_t, COOLTS) == 564);
static_assert(offsetof(COOLCM_t, ACRCAP) == 568);
static_assert(offsetof(COOLCM_t, ACRSHR) == 572);
static_assert(offsetof(COOLCM_t, ACRCOP) == 576);
static_assert(offsetof(COOLCM_t, ACFLOW) == 580);
static_assert(offsetof(COOLCM_t, CCR6) == 584);
static_assert(offsetof(COOLCM_t, ACDTOT) == 588);
static_assert(offsetof(COOLCM_t, ACSRAT) == 592);
static_assert(offsetof(COOLCM_t, VNTFLW) == 596);
static_assert(offsetof(COOLCM_t, WINOPN) == 600);
static_assert(offsetof(COOLCM_t, ACCch) == 608);
static_assert(offsetof(COOLCM_t, ACFANW) == 636);
static_assert(offsetof(COOLCM_t, WINARE) == 672);
static_assert(offsetof(COOLCM_t, CCI1) == 688);
static_assert(offsetof(COOLCM_t, CCI2) == 690);
static_assert(offsetof(COOLCM_t, ACFANL) == 692);
static_assert(offsetof(COOLCM_t, CCI4) == 694);
static_assert(offsetof(COOLCM_t, ACTYPE) == 696);
static_assert(offsetof(COOLCM_t, ACFANX) == 698);
static_assert(offsetof(COOLCM_t, ACOPMN) == 700);

static_assert(offsetof(HRVDAT_t, HRVTST) == 0);
static_assert(offsetof(HRVDAT_t, EXHFLO) == 32);
static_assert(offsetof(HRVDAT_t, HRVEFF) == 80);
static_assert(offsetof(HRVDAT_t, HRVKWD) == 132);
static_assert(offsetof(HRVDAT_t, HRVHDC) == 184);
static_assert(offsetof(HRVDAT_t, INTDD) == 236);
static_assert(offsetof(HRVDAT_t, REALDD) == 248);
static_assert(offsetof(HRVDAT_t, HRVPW1) == 280);
static_assert(offsetof(HRVDAT_t, HRVPW2) == 284);
static_assert(offsetof(HRVDAT_t, VNTSUP) == 288);
static_assert(offsetof(HRVDAT_t, VNTEXH) == 292);
static_assert(offsetof(HRVDAT_t, HRVCLD) == 296);
static_assert(offsetof(HRVDAT_t, HRVPRE) == 300);
static_assert(offsetof(HRVDAT_t, VNTHTC) == 304);
static_assert(offsetof(HRVDAT_t, HRVFAC) == 308);
static_assert(offsetof(HRVDAT_t, HVR8) == 316);
static_assert(offsetof(HRVDAT_t, HVR9) == 320);
static_assert(offsetof(HRVDAT_t, HVR10) == 324);
static_assert(offsetof(HRVDAT_t, HVR11) == 328);
static_assert(offsetof(HRVDAT_t, FANHTD) == 332);
static_assert(offsetof(HRVDAT_t, HRVCEF) == 336);
static_assert(offsetof(HRVDAT_t, HVR13) == 340);
static_assert(offsetof(HRVDAT_t, VNTOEX) == 344);
static_assert(offsetof(HRVDAT_t, HVR15) == 348);
static_assert(offsetof(HRVDAT_t, F326SW) == 352);
static_assert(offsetof(HRVDAT_t, F326OK) == 354);

extern HEATPM_t HEATPM;
extern COOLCM_t COOLCM;
extern HRVDAT_t HRVDAT;
}  // namespace qor
