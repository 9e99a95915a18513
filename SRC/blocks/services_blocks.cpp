// Storage of the run-control, text, constant and service blocks, their
// load-time contents and the constant tables of CONDAT/CONDATC.
#include "rt/std_common.h"

#include <cmath>
#include <cstring>

#include <type_traits>

#include "blank_text_block.h"
#include "qor/blocks/services_all.h"
#include "qor/blocks/unit_facts.h"

namespace qor {

DEVICE_t DEVICE;
REPTCH_t REPTCH;
JUSTIFYDLG_t JUSTIFYDLG;
PAGBRK_t PAGBRK;
CONDAT_t CONDAT;
DIRWTH_t DIRWTH;
DIRNRC_t DIRNRC;
AUDECM_t AUDECM;
ORBDAT_t ORBDAT;
FUELC01_t FUELC01;
ECODAT_t ECODAT;
ECODEA_t ECODEA;
CMPDAT_t CMPDAT;
QEM001_t QEM001;
QEM006_t QEM006;
WIZARD_t WIZARD;
LIBREC1_t LIBREC1;
METER01_t METER01;
MCP001_t MCP001;
MCP002_t MCP002;
ASCIIT_t ASCIIT;
ASCIITC_t ASCIITC;
HostFields HOST;

// The blocks of texts only hold blanks from load on (blank_text_block.h).
QOR_BLANK_TEXT_BLOCK("_ZN3qor6FILNAME", 14685);
QOR_BLANK_TEXT_BLOCK("_ZN3qor6CTLCHRE", 566);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7REPTCHCE", 4112);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7CONDATCE", 640);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7DIRWTHCE", 12800);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7FUELC02E", 3296);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7ECODATCE", 64);
QOR_BLANK_TEXT_BLOCK("_ZN3qor6ECODECE", 306);
QOR_BLANK_TEXT_BLOCK("_ZN3qor6CMPDA2E", 1184);
QOR_BLANK_TEXT_BLOCK("_ZN3qor6QEM002E", 6128);
QOR_BLANK_TEXT_BLOCK("_ZN3qor6QEM005E", 232);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7LIBREC2E", 512);
QOR_BLANK_TEXT_BLOCK("_ZN3qor6PFILE1E", 2048);
QOR_BLANK_TEXT_BLOCK("_ZN3qor7METER02E", 240);
static_assert(blank_text_block<FILNAM_t, 14685>);
static_assert(blank_text_block<CTLCHR_t, 566>);
static_assert(blank_text_block<REPTCHC_t, 4112>);
static_assert(blank_text_block<CONDATC_t, 640>);
static_assert(blank_text_block<DIRWTHC_t, 12800>);
static_assert(blank_text_block<FUELC02_t, 3296>);
static_assert(blank_text_block<ECODATC_t, 64>);
static_assert(blank_text_block<ECODEC_t, 306>);
static_assert(blank_text_block<CMPDA2_t, 1184>);
static_assert(blank_text_block<QEM002_t, 6128>);
static_assert(blank_text_block<QEM005_t, 232>);
static_assert(blank_text_block<LIBREC2_t, 512>);
static_assert(blank_text_block<PFILE1_t, 2048>);
static_assert(blank_text_block<METER02_t, 240>);

namespace {

using blockview::zero_block;
using blockview::blank_block;
template <std::size_t N>
void blank(rt::FText<N>& t) {
    t.blank();
}
template <std::size_t N, int... D>
void blank(rt::FArray<rt::FText<N>, D...>& a) {
    for (auto& t : a) t.blank();
}

// Values are written as doubles and converted to the element type.
template <class T, int N, std::size_t M>
void put(rt::FArray<T, N>& a, const double (&v)[M]) {
    static_assert(M == std::size_t(N), "table length must match the array");
    for (int i = 0; i < N; ++i) a(i + 1) = T(v[i]);
}
// Pairs (first index 1 and 2) for each second index.
template <class T, int N, std::size_t M>
void put_pairs(rt::FArray<T, 2, N>& a, const double (&v)[M][2]) {
    static_assert(M == std::size_t(N), "table length must match the array");
    for (int k = 0; k < N; ++k) {
        a(1, k + 1) = T(v[k][0]);
        a(2, k + 1) = T(v[k][1]);
    }
}


// The construction-code digit table: material code and thickness (mm) of
// entries 1..85; entries 86..128 are blank and 0.
struct DigitEntry {
    const char* code;
    double mm;
};
constexpr DigitEntry kDigitTable[85] = {
    // outer finish (base 0)
    {"MLA41", 19}, {"MLA44", 10}, {"MLA45", 10}, {"MLA22", 101.6}, {"MLA2D", 12.7},
    {"MLA2E", 12.7}, {"MLA2F", 152.4},
    // sheathing (base 7)
    {"MLA17", 9.5}, {"MLA17", 11.1}, {"MLA17", 15.9}, {"MLA14", 9.5}, {"MLA14", 12.7},
    {"MLA14", 15.5}, {"MLA14", 18.5}, {"MLA15", 9.5}, {"MLA15", 11.1}, {"MLA11", 9.5},
    {"MLA11", 12.7}, {"MLA23", 50.8},
    // continuous insulation (base 19)
    {"MLB32", 50.8}, {"MLB33", 38.1}, {"MLB33", 76.2}, {"MLB34", 19}, {"MLB34", 38.1},
    {"MLB34", 63.5}, {"MLB30", 25.4}, {"MLB35", 19}, {"SameA", 0}, {"MLB33", 50.8},
    {"MLB34", 25.4}, {"MLB33", 25.4},
    // cavity insulation (base 31)
    {"MLB10", 65}, {"MLB13", 89}, {"MLB15", 152}, {"MLB16", 140}, {"MLB17", 202},
    {"MLB22", 148}, {"MLB22", 207}, {"MLB22", 380}, {"MLB22", 0}, {"MLB23", 0},
    {"MLB21", 191}, {"MLB21", 265}, {"MLB21", 483}, {"MLB21", 0}, {"MLB44", 0},
    {"MLB44", 89}, {"MLB44", 140}, {"MLB44", 177.8}, {"MLB1E", 280}, {"MLB1F", 72},
    {"MLB1G", 241}, {"MLB26", 0}, {"MLB29", 0}, {"MLB27", 0}, {"MLB24", 0},
    {"MLB28", 0}, {"MLB32", 0}, {"MLB33", 0}, {"MLB34", 0},
    // inner finish (base 60)
    {"MLA11", 12.7}, {"MLC15", 19}, {"MLB10", 6.5}, {"MLA57", 3}, {"MLA57", 3},
    {"MLA56", 19}, {"MLA56", 19}, {"MLA52", 12.7}, {"MLA5B", 25.4},
    // solid structure (base 69)
    {"MLA23", 76.2}, {"MLA23", 203.2}, {"MLA23", 304.8}, {"MLA26", 200}, {"MLA27", 304.8},
    {"MLA2C", 254}, {"MLA23", 203.2}, {"MLA23", 139.7}, {"MLA23", 159}, {"MLA59", 304.8},
    {"MLA5A", 152.4}, {"MLA59", 254}, {"MLA59", 406.4}, {"MLA2F", 609.6}, {"MLA5A", 101.6},
    {"MLA22", 101.6},
};

// RSI per mm of the material table, positions 1..96 (subgroups MLA1x,
// MLA2x, MLA3x, MLA4x, MLA5x, MLB1x, MLB2x, MLB3x, MLB4x, MLC1x in order);
// positions 97..128 are 0.
constexpr double kMaterialRsiPerMm[96] = {
    // MLA1x (1-9)
    0.00173, 0.0062, 0.00866, 0.0095, 0.0087, 0.0165, 0.015, 0.011, 0.0085,
    // MLA2x (10-25)
    0.00076, 0.00113, 0.00151, 0.00058, 0.0013, 0.0069, 0.000975, 0.00075, 0.001357,
    0.001105, 0.002857, 0.002684, 0.00693, 0.00071, 0.00069, 0.00058,
    // MLA3x (26-28)
    0.01417, 0.0125, 0.015,
    // MLA4x (29-35)
    0.007, 0.009473, 0.010909, 0.0107, 0.011, 0.032, 0.025,
    // MLA5x (36-47)
    0.0005, 0.00125, 0.02882, 0.01779, 0.00467, 0.00056, 0.00632, 0.003, 0.00018, 0.0081,
    0.0081, 0.0062,
    // MLB1x (48-64)
    0.0217, 0.02, 0.02, 0.0236, 0.027, 0.023, 0.02764, 0.0243, 0.0243, 0.02126, 0.0243,
    0.0243, 0.0217, 0.02642, 0.025, 0.0236, 0.02324,
    // MLB2x (65-74)
    0.01832, 0.0186, 0.0237, 0.0253, 0.0144, 0.0231, 0.0169, 0.0085, 0.01005, 0.017,
    // MLB3x (75-84)
    0.0305, 0.03, 0.0257, 0.0277, 0.0347, 0.0409, 0.0305, 0.0194, 0.0182, 0.0257,
    // MLB4x (85-89)
    0.0409, 0.02215, 0.02615, 0.0201, 0.02496,
    // MLC1x (90-96)
    0.00585, 0.00585, 0.0061, 0.0063, 0.00655, 0.0085, 0.009,
};

// Default leakage distribution: rows are (surface c, storeys code s) for
// c = ceiling, walls, floor and s = 1..5; columns are (foundation f, house
// type t) in the order f1t1, f1t2, f2t1, f2t2, f3t1, f3t2, f4t1, f4t2.
constexpr double kLeakageDistribution[15][8] = {
    {0.2, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3},          // ceiling, 1
    {0.2, 0.3, 0.3, 0.3, 0.3, 0.3, 0.2, 0.3},          // ceiling, 2
    {0.15, 0.2, 0.2, 0.2, 0.2, 0.25, 0.2, 0.2},        // ceiling, 3
    {0.15, 0.2, 0.2, 0.2, 0.15, 0.2, 0.2, 0.2},        // ceiling, 4
    {0.1, 0.2, 0.15, 0.2, 0.1, 0.2, 0.1, 0.2},         // ceiling, 5
    {0.5, 0.4, 0.5, 0.4, 0.5, 0.5, 0.5, 0.5},          // walls, 1
    {0.5, 0.4, 0.5, 0.5, 0.5, 0.55, 0.6, 0.5},         // walls, 2
    {0.6, 0.5, 0.6, 0.6, 0.6, 0.6, 0.65, 0.6},         // walls, 3
    {0.6, 0.6, 0.65, 0.6, 0.7, 0.7, 0.7, 0.7},         // walls, 4
    {0.7, 0.6, 0.7, 0.65, 0.8, 0.7, 0.8, 0.7},         // walls, 5
    {0.3, 0.3, 0.2, 0.3, 0.2, 0.2, 0.2, 0.2},          // floor, 1
    {0.3, 0.3, 0.2, 0.2, 0.2, 0.15, 0.2, 0.2},         // floor, 2
    {0.25, 0.3, 0.2, 0.2, 0.2, 0.15, 0.15, 0.2},       // floor, 3
    {0.25, 0.2, 0.15, 0.2, 0.15, 0.1, 0.1, 0.1},       // floor, 4
    {0.2, 0.2, 0.15, 0.15, 0.1, 0.1, 0.1, 0.1},        // floor, 5
};

// Default seasonal heating efficiency, %, of system types 1..16 (rows) for
// fuels electricity, natural gas, oil, propane, wood; fuels 6..8 are 0.
constexpr int kSeasonalEfficiency[16][5] = {
    {100, 78, 71, 80, 70}, {100, 78, 71, 80, 75}, {100, 78, 83, 80, 50},
    {100, 80, 85, 82, 50}, {100, 90, 93, 91, 60}, {100, 0, 87, 0, 75},
    {100, 0, 0, 0, 70},    {100, 0, 0, 0, 35},    {100, 0, 0, 0, 70},
    {100, 0, 0, 0, 70},    {100, 0, 0, 0, 0},     {100, 0, 0, 0, 0},
    {100, 0, 0, 0, 0},     {100, 0, 0, 0, 0},     {100, 0, 0, 0, 0},
    {100, 0, 0, 0, 0},
};

void fill_condat_calendar_and_solar() {
    CONDAT_t& c = CONDAT;
    put(c.DAYMON, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31});
    // Hours of each month: 24 per day.
    for (int m = 1; m <= 12; ++m) c.HOURS(m) = 24.0f * c.DAYMON(m);
    put(c.DECLIN, {-20.9, -13.0, -2.4, 9.4, 18.8, 23.1, 21.2, 13.5, 2.2, -9.6, -18.9, -23.0});
    put(c.SOLCON, {38.45, 38.12, 37.60, 36.97, 36.41, 36.09, 36.02, 36.29, 36.79, 37.42,
                   38.02, 38.26});
    put(c.ASHRAB, {0.142, 0.144, 0.156, 0.180, 0.196, 0.205, 0.207, 0.201, 0.177, 0.160,
                   0.149, 0.142});
    put(c.HAYCOF, {0.9702, 1.6688, -21.303, 51.288, -50.081, 17.551});

    set_condat_derived_constants();

    // Orientations 1..8 (south, south-east, east, north-east, north,
    // north-west, west, south-west): azimuths 0, -45, -90, -135, 180, 135,
    // 90, 45 degrees from south, west positive; exact values.
    const double h = 0.70710678118654752;
    put(c.SINWA, {0.0, -h, -1.0, -h, 0.0, h, 1.0, h});
    put(c.COSWA, {1.0, h, 0.0, -h, -1.0, -h, 0.0, h});
}

void fill_condat_air_and_windows() {
    CONDAT_t& c = CONDAT;
    put(c.DAVPRT, {0.0002, 0.005, 0.03, 0.1, 0.25, 0.5, 1.0, 2.0});
    put(c.SHLTRC, {1.0, 0.9, 0.7, 0.5, 0.3});
    put_pairs(c.STDWIN, {{1.22, 1.22}, {0.6, 1.22}, {0.92, 1.55}, {0.92, 1.55}, {1.83, 2.085}});
    put(c.CSA440, {2.79, 1.65, 0.55, 0.25});
    put(c.ACR50P, {10.35, 4.55, 3.57, 1.5});
    for (int cs = 0; cs < 15; ++cs) {
        const int surface = cs / 5 + 1, storeys = cs % 5 + 1;
        for (int col = 0; col < 8; ++col) {
            const int foundation = col / 2 + 1, type = col % 2 + 1;
            c.LEAKDIS(type, foundation, storeys, surface) = rt::real4(kLeakageDistribution[cs][col]);
        }
    }
    put(c.ROOFR, {0.1045, 0.1221, 0.1749, 0.0826, 0.1105, 0.1348, 0.1609, 0.1567, 0.1831,
                  0.0589, 0.0787, 0.18, 0.11, 0.32, 0.32, 0.009, 0.0088, 0.078, 0.11, 0.058,
                  0.026, 0.165, 0.15, 0.009, 0.2});
    put(c.DOORR, {0.37, 0.39, 0.29, 0.98, 1.14, 0.85, 0.98, 0.0});
    put(c.WPRESID, {130, 131, 132, 135, 133, 134});
}

void fill_condat_hot_water_and_heating() {
    CONDAT_t& c = CONDAT;
    put_pairs(c.H2ODAT, {{0, 1}, {1, 1}, {0, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 1}, {0, 0}, {1, 1},
                         {0, 0}});
    put(c.PIDFLT, {25.3, 999.17, 17.7, 699.015});
    put(c.DHWFD, {76.2, 76.2, 0, 0, 76.2, 76.2, 76.2, 0, 25.4, 25.4, 101.6, 127.0});
    put(c.EQPTR, {81, 82, 83, 82, 84});
    put(c.DHWTOS, {3, 8, 18, 4, 4, 7, 7, 7, 3, 3, 7, 7, 7, 3, 3, 3, 3, 3, 3, 7});
    put(c.NUMDHW, {6, 11, 3, 11, 6, 2});
    // The lists that name the hot-water equipment of each hot-water fuel.
    put(c.DHWPUL, {175, 176, 177, 178, 179, 180});
    put(c.DHWEFF, {0.8218, 0.5711, 0.5302, 0.5711, 0.3, 0});
    put_pairs(c.DHWEFQ, {{0.879, 0.0003443}, {0.942, 0.00025}, {0.936, 0}, {1.9, 0}, {1.901, 0},
                         {0.63, 0.0007936}, {0.63, 0.0007936}, {0.72, 0}, {0.83, 0}, {0.8, 0},
                         {0.63, 0.0006173}, {0.63, 0.0006173}, {0.63, 0.0005732},
                         {0.63, 0.0005732}, {0.86, 0}, {0.568, 0.0004401}, {0.4, 0}});
    const double hl[3][4] = {{0.095, 1.0, 0.95, 3.0}, {0.09, 0.237, 1.222, 8.0},
                             {0.0075, 1.0, 1.148, 30.0}};
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 4; ++k) c.HLCOEF(r, k) = rt::real4(hl[r - 1][k - 1]);
    put(c.FALPHA, {0.314113, 0.393257, 1.0, 0.588235, 0.708805, 0.489625, 0.624103, 0.494467,
                   0.633287, 0, 0.468284, 1.0});
    put(c.NUMSYS, {4, 6, 6, 6, 10});
    put(c.DFLTHS, {1, 4, 4, 4, 1});
    for (int t = 1; t <= 16; ++t)
        for (int f = 1; f <= 5; ++f) c.ISEASONALEFF(f, t) = kSeasonalEfficiency[t - 1][f - 1];
    put(c.GPDFLT, {152.4, 127.0, 101.6, 0, 0, 101.6});
    c.SH_FLUEDIAMETER(1, 1) = 152.4f;
    c.SH_FLUEDIAMETER(1, 2) = 127.0f;
    c.SH_FLUEDIAMETER(1, 3) = 127.0f;
    c.SH_FLUEDIAMETER(2, 1) = 127.0f;
    c.SH_FLUEDIAMETER(2, 2) = 101.6f;
    for (int t = 3; t <= 10; ++t) c.SH_FLUEDIAMETER(2, t) = 203.2f;
    put(c.PWALLC, {1, 1, 1, 1, 1, 1, 2, 7, 7, 8, 6});
    put(c.RADTMP, {31, 31, 33, 33, 33, 33});
}

void fill_condat_house_tables() {
    CONDAT_t& c = CONDAT;
    put(c.LOCSEC, {1, 0, 0, 2, 0, 3, 4, 5, 0, 0, 0, 7, 8, 0, 0, 9, 10});
    put(c.TBATYP, {1, 2, 0, 3, 2, 3, 3, 3, 2, 2, 2, 3, 3, 2, 2, 3, 3});
    put_pairs(c.T92312A, {{560, 0.14}, {1400, 0.184}, {1960, 0.235}, {2240, 0.286}});
    put(c.ZONCTL, {13, 18, 11, 6, 19, 37,
                   1, 2, 3, 4, 18, 19, 20, 21, 22, 23, 24, 25, 8,
                   9, 10, 3, 18, 19, 20, 21, 22, 23, 24, 25, 11, 12, 13, 14, 15, 16, 17,
                   5, 18, 19, 20, 21, 22, 23, 24, 25, 6, 7});
    // Comparison items 48..89: CVRT quantity of item k + 47 (0: printed as
    // it is in every unit system).
    c.PTRUNIT.fill(0);
    auto unit_of = [&](int item, int q) { c.PTRUNIT(item - 47) = q; };
    unit_of(48, 3);
    unit_of(49, 2);
    unit_of(51, 17);
    for (int item : {56, 57, 58, 59, 61, 63, 65, 67, 68, 69, 70, 75, 76, 78, 80}) unit_of(item, 6);
    unit_of(60, 7);
    unit_of(71, 7);
    unit_of(86, 8);
    unit_of(87, 9);
    unit_of(88, 9);
    // Item 89, the wood, is in cords: a volume that no unit system changes
    // (the tonnes to short tons of quantity 10 would make 1 cord 1.1 cords).
}

void fill_condat_materials() {
    CONDAT_t& c = CONDAT;
    put(c.LAYPTR, {0, 7, 19, 31, 60, 69, 85, 0});
    blank(CONDATC.MLNAME);
    c.LAYTHK.fill(0.0f);
    for (int e = 1; e <= 85; ++e) {
        CONDATC.MLNAME(e) = kDigitTable[e - 1].code;
        c.LAYTHK(e) = rt::real4(kDigitTable[e - 1].mm);
    }
    c.RSIPMM.fill(0.0f);
    for (int p = 1; p <= 96; ++p) c.RSIPMM(p) = rt::real4(kMaterialRsiPerMm[p - 1]);
    c.THICKMM.fill(0.0f);
    const double thick[7] = {200, 300, 140, 190, 140, 190, 254};
    for (int i = 1; i <= 7; ++i) c.THICKMM(i) = rt::real4(thick[i - 1]);
    put(c.MLPTRS, {0, 9, 25, 28, 35, 47, 64, 74, 84, 89});
    put(c.MLBPTR, {0, 5, 9});
}

// Load-time contents of the blocks other than CONDAT.
void fill_initial_data() {
    DEVICE.GENUNIT = 2;
    DEVICE.UNITB = 9;
    DEVICE.RECLUN = 4;
    DEVICE.IODFLT(10) = 1;

    CTLCHR.CODALF = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) REPTCHC.MONTH(m) = months[m - 1];

    DIRWTH.DIRW259 = 255;
    DIRWTH.USRRGN = 63;
    DIRWTH.RECWDS = 152;

    for (int k = 1; k <= 11; ++k) CMPDAT.CMPFLG(k) = 1;
    for (int k = 12; k <= 15; ++k) CMPDAT.CMPFLG(k) = 2;
}

}  // namespace

void set_condat_derived_constants() {
    CONDAT_t& c = CONDAT;
    c.PI = 3.1415927f;
    c.PI2 = c.PI / 2.0f;
    c.PI4 = c.PI / 4.0f;
    c.PI6 = c.PI / 6.0f;
    c.RADDEG = 180.0f / c.PI;
    c.CPAIR = 1005.0f;
    c.RHOAIR = 1.177f;
    c.AIRCAP = c.CPAIR * c.RHOAIR / 3600.0f;
    for (int m = 1; m <= 12; ++m) {
        const double r = double(c.DECLIN(m)) * 3.14159265358979323846 / 180.0;
        c.SINDEC(m) = rt::real4(std::sin(r));
        c.COSDEC(m) = rt::real4(std::cos(r));
        c.TANDEC(m) = rt::real4(std::tan(r));
    }
}

void fill_condat_constants() {
    CONDAT_t& c = CONDAT;
    c.CVRT.fill(0.0f);
    for (int q = 1; q <= 18; ++q) {
        c.CVRT(1, q) = rt::real4(unit_facts::kUnitFactors[q - 1][0]);
        c.CVRT(2, q) = rt::real4(unit_facts::kUnitFactors[q - 1][1]);
    }
    fill_condat_calendar_and_solar();
    fill_condat_air_and_windows();
    fill_condat_hot_water_and_heating();
    fill_condat_house_tables();
    fill_condat_materials();
}

namespace {
// Every services block reset.  At load time (zeros false) the numeric blocks
// are zero already, being static storage of trivially constructed types,
// and the blocks of texts only blank: writing their zeros or blanks again
// would only make the system give the process their pages at start-up.
void services_contents(bool zeros) {
    // Blocks of numbers (texts inside them blanked afterwards).
    if (zeros) zero_block(DEVICE);
    if (zeros) zero_block(REPTCH);
    if (zeros) zero_block(JUSTIFYDLG);
    blank(JUSTIFYDLG.JUSTIFY_TXT);
    if (zeros) zero_block(PAGBRK);
    if (zeros) zero_block(CONDAT);
    if (zeros) zero_block(DIRWTH);
    if (zeros) zero_block(DIRNRC);
    if (zeros) zero_block(AUDECM);
    blank(AUDECM.VARLIST);
    blank(AUDECM.CSVALS);
    if (zeros) zero_block(ORBDAT);
    blank(ORBDAT.PV_MODEL);
    blank(ORBDAT.PV_MANUFACTURER);
    if (zeros) zero_block(FUELC01);
    if (zeros) zero_block(ECODAT);
    if (zeros) zero_block(ECODEA);
    if (zeros) zero_block(CMPDAT);
    if (zeros) zero_block(QEM001);
    if (zeros) zero_block(QEM006);
    if (zeros) zero_block(WIZARD);
    if (zeros) zero_block(LIBREC1);
    blank(LIBREC1.QEMCHRA);
    blank(LIBREC1.QEMWCHRA);
    blank(LIBREC1.HEATINGSYSTEMMODELA);
    blank(LIBREC1.BATFIL);
    if (zeros) zero_block(METER01);
    if (zeros) zero_block(MCP001);
    if (zeros) zero_block(MCP002);
    blank(MCP002.AMNAMES);
    blank(MCP002.WCITY);
    blank(MCP002.RAWNAM);
    blank(MCP002.CTYFIL);
    blank(MCP002.RASNAM);
    blank(MCP002.RASTTL);
    blank(MCP002.RSELST);
    blank(MCP002.FMTS);
    blank(MCP002.FMTSPC);
    if (zeros) zero_block(ASCIIT);
    // The plot package's character table is zero at load, not blank.
    if (zeros) zero_block(ASCIITC);

    // Blocks of texts only (blank at load time already).
    if (zeros) {
        blank_block(FILNAM);
        blank_block(CTLCHR);
        blank_block(REPTCHC);
        blank_block(CONDATC);
        blank_block(DIRWTHC);
        blank_block(FUELC02);
        blank_block(ECODATC);
        blank_block(ECODEC);
        blank_block(CMPDA2);
        blank_block(QEM002);
        blank_block(QEM005);
        blank_block(LIBREC2);
        blank_block(PFILE1);
        blank_block(METER02);
    }

    HOST = HostFields{};

    fill_condat_constants();
    fill_initial_data();
}

}  // namespace

void reset_services_blocks() { services_contents(true); }

template <class... B>
constexpr bool zero_at_load = (std::is_trivially_default_constructible_v<B> && ...);
static_assert(zero_at_load<decltype(DEVICE), decltype(REPTCH), decltype(JUSTIFYDLG), decltype(PAGBRK), decltype(CONDAT), decltype(DIRWTH), decltype(DIRNRC), decltype(AUDECM), decltype(ORBDAT), decltype(FUELC01), decltype(ECODAT), decltype(ECODEA), decltype(CMPDAT), decltype(QEM001), decltype(QEM006), decltype(WIZARD), decltype(LIBREC1), decltype(METER01), decltype(MCP001), decltype(MCP002), decltype(ASCIIT), decltype(ASCIITC)>);

namespace {
// The blocks hold their load-time contents (unit numbers, constant tables,
// initial texts) from program start on, before anything boots the core.
struct LoadTimeContents {
    LoadTimeContents() { services_contents(false); }
} load_time_contents;
}  // namespace

}  // namespace qor
