/*
 * Holds the fixed list of foundation configurations and answers questions about it. The rows of
 * kRows are turned once into CFoundationConfig objects in g_table, which is constant afterwards,
 * so references handed out by the lookups stay good until exit. The find functions fall back to
 * the first entry when nothing matches, while the list function gives an empty result. Kind name
 * and default RSI both depend on the second letter of the name. Picture and RSI also depend on the
 * document's units, which are read at the time of the call.
 */
#include "rt/std_common.h"

#include "controls/foundation_config.h"

#include <cstdio>

#include "controls/services.h"
#include "docview/resources.h"

namespace app {
namespace {

// The fields stand in the order of the initialisers below, so a new field or a changed order must
// be matched in every row and in the call in build(). The row count must agree with
// kFoundationConfigCount: one row too many does not compile, and a count set too high leaves
// zeroed rows at the end with a null code.
struct Row {
    int index;
    // Points at a string literal; the object built from the row keeps a copy of its own in a
    // std::string.
    const char* code;
    // All are plain ints, so the compiler cannot notice two that are swapped. A zero in imperial
    // means that the row has no separate picture for non-metric documents, and GetBitmapId then
    // uses bitmap.
    int subtype, a, b, c, d, f, e, g, bitmap, imperial;
};

// index, code, subtype, A, B, C, D, F, E, G, picture, imperial picture
// (F before E, as the constructor takes them).
const Row kRows[kFoundationConfigCount] = {
    {1, "BCIN", 1, -1, 0, 1, 0, 1, 3, 1, 330, 0},
    {2, "BCIN", 2, -1, 0, 1, 0, 1, 3, 1, 328, 387},
    {3, "BCIN", 3, -1, 0, 1, 0, 1, 3, 1, 329, 388},
    {4, "BCIN", 4, -1, 0, 1, 0, 1, 3, 1, 327, 389},
    {5, "BCEN", 1, -1, 0, 1, 0, 3, 1, 1, 320, 0},
    {6, "BCEN", 2, -1, 0, 1, 0, 3, 1, 1, 318, 0},
    {7, "BCEN", 3, -1, 0, 1, 0, 3, 1, 1, 319, 0},
    {8, "BCEN", 4, -1, 0, 1, 0, 3, 1, 1, 317, 0},
    {9, "BCNN", 1, -1, 0, 1, 0, 1, 1, 1, 332, 0},
    {10, "BCNN", 2, -1, 0, 1, 0, 1, 1, 1, 331, 0},
    {11, "BCCN", 1, -1, 0, 1, 0, 3, 3, 1, 313, 0},
    {12, "BCCN", 2, -1, 0, 1, 0, 3, 3, 1, 312, 0},
    {13, "BWNN", 1, -1, 0, 1, 0, 1, 1, 1, 336, 0},
    {14, "BWIN", 1, -1, 0, 1, 0, 1, 3, 1, 335, 0},
    {15, "BWIN", 2, -1, 0, 1, 0, 1, 3, 1, 334, 390},
    {16, "BWIN", 3, -1, 0, 1, 0, 1, 3, 1, 333, 391},
    {17, "BWEN", 1, -1, 0, 1, 0, 3, 1, 1, 339, 0},
    {18, "BWEN", 2, -1, 0, 1, 0, 3, 1, 1, 338, 0},
    {19, "BCIB", 1, -1, 0, 1, 0, 1, 3, 3, 326, 0},
    {20, "BCIB", 2, -1, 0, 1, 0, 1, 3, 3, 322, 383},
    {21, "BCIB", 3, -1, 0, 1, 0, 1, 3, 3, 323, 384},
    {22, "BCIB", 4, -1, 0, 3, 0, 1, 3, 3, 324, 0},
    {23, "BCIB", 5, -1, 0, 3, 0, 1, 3, 3, 325, 385},
    {24, "BCIB", 6, -1, 0, 3, 0, 1, 3, 3, 321, 386},
    {25, "BCEB", 1, -1, 0, 1, 0, 3, 1, 3, 314, 0},
    {26, "BCEB", 2, -1, 0, 1, 0, 3, 1, 3, 315, 381},
    {27, "BCEB", 3, -1, 0, 1, 0, 3, 1, 3, 316, 382},
    {28, "SCN", 1, 1, 0, 1, 1, 0, 0, 1, 353, 0},
    {29, "SCN", 2, 1, 0, 1, 1, 0, 0, 1, 349, 0},
    {30, "SCN", 3, 1, 0, 3, 1, 0, 0, 1, 350, 0},
    {31, "SCN", 4, 1, 0, 3, 1, 0, 0, 1, 351, 0},
    {32, "SCN", 7, 0, 0, 1, 3, 0, 0, 1, 352, 417},
    {33, "SCN", 8, 0, 0, 1, 3, 0, 0, 1, 348, 418},
    {34, "SCB", 1, 1, 4, 1, 1, 0, 0, 3, 377, 396},
    {35, "SCB", 2, 1, 4, 1, 1, 0, 0, 3, 362, 404},
    {36, "SCB", 3, 1, 3, 1, 1, 0, 0, 3, 369, 408},
    {37, "SCB", 4, 1, 3, 1, 1, 0, 0, 3, 379, 413},
    {38, "SCB", 5, 1, 4, 2, 1, 0, 0, 3, 375, 414},
    {39, "SCB", 6, 1, 4, 2, 1, 0, 0, 3, 376, 415},
    {40, "SCB", 9, 0, 4, 2, 2, 0, 0, 3, 354, 416},
    {41, "SCB", 10, 0, 4, 2, 2, 0, 0, 3, 355, 397},
    {42, "SCB", 11, 0, 4, 1, 2, 0, 0, 3, 356, 398},
    {43, "SCB", 12, 0, 4, 1, 2, 0, 0, 3, 357, 399},
    {44, "SCB", 13, 1, 2, 1, 1, 0, 0, 3, 358, 400},
    {45, "SCB", 14, 1, 2, 1, 1, 0, 0, 3, 359, 401},
    {46, "SCB", 17, 1, 2, 2, 1, 0, 0, 3, 360, 402},
    {47, "SCB", 18, 1, 2, 2, 1, 0, 0, 3, 361, 403},
    {48, "SCB", 21, 0, 2, 2, 2, 0, 0, 3, 380, 442},
    {49, "SCB", 22, 0, 2, 2, 2, 0, 0, 3, 363, 405},
    {50, "SCB", 23, 0, 2, 1, 2, 0, 0, 3, 364, 406},
    {51, "SCB", 24, 0, 2, 1, 2, 0, 0, 3, 365, 407},
    {52, "SCB", 25, 1, 1, 1, 1, 0, 0, 3, 366, 0},
    {53, "SCB", 26, 1, 1, 1, 1, 0, 0, 3, 367, 0},
    {54, "SCB", 29, 1, 1, 2, 1, 0, 0, 3, 368, 0},
    {55, "SCB", 30, 1, 1, 2, 1, 0, 0, 3, 370, 0},
    {56, "SCB", 33, 0, 1, 2, 2, 0, 0, 3, 371, 409},
    {57, "SCB", 34, 0, 1, 2, 2, 0, 0, 3, 372, 410},
    {58, "SCB", 35, 0, 1, 1, 2, 0, 0, 3, 373, 411},
    {59, "SCB", 36, 0, 1, 1, 2, 0, 0, 3, 374, 412},
    {60, "SCA", 17, 1, 0, 1, 1, 0, 0, 3, 347, 0},
    {61, "SCA", 18, 1, 0, 1, 1, 0, 0, 3, 341, 0},
    {62, "SCA", 19, 1, 0, 2, 1, 0, 0, 3, 342, 0},
    {63, "SCA", 20, 1, 0, 2, 1, 0, 0, 3, 343, 0},
    {64, "SCA", 21, 0, 0, 2, 2, 0, 0, 3, 344, 392},
    {65, "SCA", 22, 0, 0, 2, 2, 0, 0, 3, 345, 393},
    {66, "SCA", 23, 0, 0, 1, 2, 0, 0, 3, 346, 394},
    {67, "SCA", 24, 0, 0, 1, 2, 0, 0, 3, 340, 395},
    {68, "BCCN", 3, -1, 0, 1, 0, 3, 3, 1, 454, 0},
    {69, "BCCB", 4, -1, 0, 1, 0, 3, 3, 3, 453, 0},
    {70, "BCEA", 1, -1, 0, 1, 0, 3, 1, 3, 455, 0},
    {71, "BCEA", 4, -1, 0, 1, 0, 3, 1, 3, 456, 0},
    {72, "BCIA", 1, -1, 0, 1, 0, 1, 3, 3, 457, 0},
    {73, "BCIA", 4, -1, 0, 1, 0, 1, 3, 3, 490, 0},
    {74, "BCEA", 7, -1, 0, 1, 0, 3, 1, 3, 492, 0},
    {75, "BCEA", 8, -1, 0, 1, 0, 3, 1, 3, 491, 0},
    {76, "BCEB", 8, -1, 0, 2, 0, 3, 1, 3, 496, 494},
    {77, "BCEB", 9, -1, 0, 2, 0, 3, 1, 3, 495, 493},
    {78, "BWEN", 3, -1, 0, 1, 0, 3, 1, 1, 498, 497},
    {79, "BBIB", 3, -1, 0, 2, 0, 1, 3, 3, 501, 0},
    {80, "BBIB", 4, -1, 0, 2, 0, 1, 3, 3, 500, 499},
    {81, "SCB", 31, 1, 1, 2, 1, 0, 0, 3, 580, 0},
    {82, "SCB", 32, 1, 1, 2, 1, 0, 0, 3, 581, 0},
    {83, "SCB", 37, 1, 4, 2, 1, 0, 0, 3, 509, 503},
    {84, "SCB", 38, 1, 4, 2, 1, 0, 0, 3, 504, 505},
    {85, "SCB", 39, 1, 2, 2, 1, 0, 0, 3, 506, 507},
    {86, "SCB", 40, 1, 2, 2, 1, 0, 0, 3, 508, 502},
    {87, "BBEB", 1, -1, 0, 1, 0, 3, 1, 3, 510, 0},
    {88, "BBEN", 1, -1, 0, 1, 0, 3, 1, 1, 513, 0},
    {89, "BBEN", 2, -1, 0, 1, 0, 3, 1, 1, 512, 511},
    {90, "BBIA", 2, -1, 0, 1, 0, 1, 3, 3, 514, 0},
    {91, "BBIN", 2, -1, 0, 1, 0, 1, 3, 1, 516, 515},
    {92, "BCCB", 8, -1, 0, 1, 0, 3, 3, 3, 517, 518},
    {93, "BCCA", 7, -1, 0, 1, 0, 3, 3, 3, 522, 520},
    {94, "BCCA", 8, -1, 0, 1, 0, 3, 3, 3, 521, 519},
    {95, "BCCN", 4, -1, 0, 1, 0, 3, 3, 1, 526, 524},
    {96, "BCCN", 5, -1, 0, 1, 0, 3, 3, 1, 525, 523},
    {97, "BCEA", 5, -1, 0, 1, 0, 3, 1, 3, 547, 594},
    {98, "BCEA", 6, -1, 0, 1, 0, 3, 1, 3, 548, 595},
    {99, "BCEB", 4, -1, 0, 1, 0, 3, 1, 3, 549, 0},
    {100, "BCEB", 5, -1, 0, 1, 0, 3, 1, 3, 550, 599},
    {101, "BCEB", 6, -1, 0, 1, 0, 3, 1, 3, 551, 600},
    {102, "BWIA", 1, -1, 0, 1, 0, 1, 3, 3, 529, 528},
    {103, "BWIA", 2, -1, 0, 1, 0, 1, 3, 3, 527, 0},
    {104, "SCA", 1, 1, 4, 1, 1, 0, 0, 3, 552, 613},
    {105, "SCA", 2, 1, 4, 1, 1, 0, 0, 3, 553, 615},
    {106, "SCA", 9, 1, 2, 1, 1, 0, 0, 3, 554, 586},
    {107, "SCA", 10, 1, 2, 1, 1, 0, 0, 3, 555, 614},
    {108, "BBIN", 1, -1, 0, 1, 0, 1, 3, 1, 556, 0},
    {109, "BCEN", 5, -1, 0, 1, 0, 3, 1, 1, 557, 601},
    {110, "BCEN", 6, -1, 0, 1, 0, 3, 1, 1, 558, 602},
    {111, "BBIA", 1, -1, 0, 1, 0, 1, 3, 3, 531, 530},
    {112, "BBIB", 1, -1, 0, 1, 0, 1, 3, 3, 534, 533},
    {113, "BBIB", 2, -1, 0, 1, 0, 1, 3, 3, 532, 0},
    {114, "BCCB", 9, -1, 0, 1, 0, 3, 3, 3, 536, 535},
    {115, "BCCB", 10, -1, 0, 1, 0, 3, 3, 3, 538, 537},
    {116, "BCCA", 1, -1, 0, 1, 0, 3, 3, 3, 540, 0},
    {117, "BCCA", 4, -1, 0, 1, 0, 3, 3, 3, 539, 0},
    {118, "BCIB", 7, -1, 0, 2, 0, 1, 3, 3, 544, 542},
    {119, "BCIB", 8, -1, 0, 2, 0, 1, 3, 3, 543, 541},
    {120, "BBEB", 2, -1, 0, 2, 0, 3, 1, 3, 546, 545},
    {121, "BCIA", 3, -1, 0, 1, 0, 1, 3, 0, 561, 0},
    {122, "BCIA", 5, -1, 0, 1, 0, 1, 3, 0, 562, 603},
    {123, "BCIA", 6, -1, 0, 1, 0, 1, 3, 0, 563, 604},
    {124, "BCIB", 9, -1, 0, 1, 0, 1, 3, 0, 559, 606},
    {125, "BCIB", 10, -1, 0, 1, 0, 1, 3, 0, 560, 605},
    {126, "BCEB", 10, -1, 0, 1, 0, 3, 1, 3, 564, 597},
    {127, "BCEB", 11, -1, 0, 1, 0, 3, 1, 3, 565, 598},
    {128, "BCEA", 3, -1, 0, 1, 0, 3, 1, 0, 566, 593},
    {129, "BCEA", 9, -1, 0, 1, 0, 3, 1, 0, 582, 596},
    {130, "BCEA", 10, -1, 0, 1, 0, 3, 1, 3, 583, 591},
    {131, "BCEA", 11, -1, 0, 1, 0, 3, 1, 3, 584, 592},
    {132, "BWIB", 1, -1, 0, 1, 0, 1, 3, 0, 567, 611},
    {133, "BWIB", 2, -1, 0, 1, 0, 1, 3, 0, 568, 0},
    {134, "BWIB", 4, -1, 0, 1, 0, 1, 3, 0, 569, 612},
    {135, "BWIA", 3, -1, 0, 1, 0, 1, 3, 0, 585, 610},
    {136, "BWEB", 1, -1, 0, 1, 0, 3, 1, 0, 570, 607},
    {137, "BWEB", 2, -1, 0, 1, 0, 3, 1, 0, 571, 0},
    {138, "BWEB", 3, -1, 0, 1, 0, 3, 1, 0, 572, 608},
    {139, "BWEB", 4, -1, 0, 1, 0, 3, 1, 0, 573, 609},
    {140, "BBIB", 5, -1, 0, 1, 0, 1, 3, 0, 574, 589},
    {141, "BBIB", 6, -1, 0, 1, 0, 1, 3, 0, 575, 590},
    {142, "BBEB", 3, -1, 0, 1, 0, 3, 1, 0, 576, 616},
    {143, "BBEB", 4, -1, 0, 1, 0, 3, 1, 0, 577, 587},
    {144, "BBEB", 5, -1, 0, 1, 0, 3, 1, 0, 578, 588},
    {145, "BBEA", 2, -1, 0, 1, 0, 3, 1, 0, 579, 0},
};

// Keeps the order of kRows. That order matters twice: the first row is what the find functions
// return for an unknown key, and ListFoundationConfigs reports its matches in it.
std::vector<CFoundationConfig> build() {
    std::vector<CFoundationConfig> t;
    // With the room taken up front the vector does not grow while it is filled, so entries already
    // built are not relocated.
    t.reserve(kFoundationConfigCount);
    for (const Row& r : kRows)
        t.emplace_back(r.index, r.code, r.subtype, r.a, r.b, r.c, r.d, r.f, r.e, r.g, r.bitmap, r.imperial);
    return t;
}

// Built before main (a static initialiser), destroyed at exit.
const std::vector<CFoundationConfig> g_table = build();

// Works on the full name, so BCIN_2 and SCB_1 both give C, BWNN_1 gives W and BBIB_3 gives B. A
// name shorter than two characters gives a zero character, which the switches below send to their
// default case.
char second_letter(const CFoundationConfig& c) {
    const std::string n = c.GetName();
    return n.size() > 1 ? n[1] : '\0';
}

}  // namespace

// The parameters take f before e, but m_nAttr is filled in the order a, b, c, d, e, f, g. Row 2
// passes -1, 0, 1, 0, 1, 3, 1 and is stored as -1, 0, 1, 0, 3, 1, 1. A null code becomes an empty
// string.
CFoundationConfig::CFoundationConfig(int index, const char* code, int subtype, int a, int b, int c, int d, int f,
                                     int e, int g, int bitmap, int imperialBitmap)
    : m_nIndex(index), m_strCode(code ? code : ""), m_nSubtype(subtype), m_nAttr{a, b, c, d, e, f, g},
      m_nBitmapSI(bitmap), m_nBitmapImperial(imperialBitmap) {}

// Copies member by member, so a field added to the class has to be added here too, or copies will
// lack its value.
CFoundationConfig::CFoundationConfig(const CFoundationConfig& o)
    : CObject(o), m_nIndex(o.m_nIndex), m_strCode(o.m_strCode), m_nSubtype(o.m_nSubtype),
      m_nBitmapSI(o.m_nBitmapSI), m_nBitmapImperial(o.m_nBitmapImperial) {
    // The seven attributes are an array and are copied one at a time; the bound must follow the
    // size of m_nAttr.
    for (int k = 0; k < 7; ++k) m_nAttr[k] = o.m_nAttr[k];
}

std::string CFoundationConfig::GetName() const {
    char buf[64];
    // Code and subtype are joined by an underscore, as in BCIN_2. snprintf cuts the result to 63
    // characters and the terminator, far more than the three- and four-letter codes of the table
    // need.
    std::snprintf(buf, sizeof buf, "%s_%d", m_strCode.c_str(), m_nSubtype);
    return buf;
}

int CFoundationConfig::GetBitmapId() const {
    // US and imperial documents are treated alike. Row 2 gives 387 for them and 328 for metric
    // ones; row 1 has no second picture and gives 330 for both.
    if (services().DocumentUnits() != Metric && m_nBitmapImperial != 0) return m_nBitmapImperial;
    return m_nBitmapSI;
}

std::string CFoundationConfig::GetKindName() const {
    // Only the second letter counts; the first letter and the rest of the code play no part. The
    // fallback text is fixed and does not come from the string resources.
    switch (second_letter(*this)) {
    case 'B': return dv::load_string(IDS_FND_KIND_B);
    case 'C': return dv::load_string(IDS_FND_KIND_C);
    case 'W': return dv::load_string(IDS_FND_KIND_W);
    default: return "Unknown";
    }
}

// Chooses a metric value by kind, then converts it if the document is not metric. For kind C,
// 0.346 divided by 0.1761101 gives about 1.96; the fallback of 0.176 comes out close to 1.
float CFoundationConfig::GetDefaultRsi() const {
    float rsi;
    switch (second_letter(*this)) {
    case 'B': rsi = 0.006f; break;
    case 'C': rsi = 0.346f; break;
    case 'W': rsi = 0.006f; break;
    default: rsi = 0.176f; break;
    }
    // RSI to R for a house shown in imperial or US units.
    if (services().DocumentUnits() != Metric) rsi = static_cast<float>(rsi / 0.1761101f);
    return rsi;
}

// The table is filled by a static initialiser, and the order of those across source files is not
// fixed. Call this and the lookups only once main has started.
const std::vector<CFoundationConfig>& FoundationConfigTable() { return g_table; }

// A linear search that does not report failure: index 0 or 200 yields the first entry, whose own
// index is 1. A caller that must tell a miss from a hit has to compare m_nIndex with what it asked
// for.
const CFoundationConfig& FindFoundationConfig(int index) {
    for (const CFoundationConfig& c : g_table)
        if (c.m_nIndex == index) return c;
    return g_table.front();
}

// Both parts must match exactly, including letter case. SCN with subtype 5 is not in the table, so
// the result is the first entry, BCIN with subtype 1, rather than another SCN.
const CFoundationConfig& FindFoundationConfigByCode(const std::string& code, int subtype) {
    for (const CFoundationConfig& c : g_table)
        if (c.m_strCode == code && c.m_nSubtype == subtype) return c;
    return g_table.front();
}

// Here a and b are compared with the first two attributes. SCN with 1 and 0 gives 28, 29, 30 and
// 31, and SCN with 0 and 0 gives 32 and 33.
void ListFoundationConfigs(const std::string& code, int a, int b, std::vector<int>& out) {
    // Cleared first, so earlier contents do not mix with the matches and an unknown code leaves
    // the vector empty.
    out.clear();
    for (const CFoundationConfig& c : g_table)
        if (c.m_strCode == code && c.m_nAttr[0] == a && c.m_nAttr[1] == b) out.push_back(c.m_nIndex);
}

}  // namespace app
