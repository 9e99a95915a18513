// The geometry wizard's core path and its page value rules.
#include "rt/std_common.h"

#include "editors/geom_wiz_core.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/application.h"
#include "doc/house_core_transfer.h"
#include "docview/format.h"
#include "docview/resources.h"
#include "editors/geom_wiz_pages.h"
#include "model/model_context.h"
#include "qor/blocks/all.h"
#include "qor/blocks/unit_facts.h"
#include "qor/econ.h"
#include "qor/house.h"
#include "qor/quickentry.h"
#include "rt/files.h"
#include "rt/host.h"
#include "rt/paths.h"
#include "zezideda/DFTLIBForAccess.h"
#include "zezideda/transfer.h"

namespace editors::geomwiz {

namespace {

std::string upper_trimmed(std::string t) {
    const std::size_t end = t.find_last_not_of(' ');
    t.erase(end == std::string::npos ? 0 : end + 1);
    for (char& c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

enum class Listed { Unreadable, Unknown, Known };

// Whether the library's index names the key (case and trailing blanks
// aside), as the transfer compares them.
Listed library_lists(const std::string& library, const std::string& key) {
    CDFTLIBForAccess lib(1);
    const bool read = lib.OnOpenDocument(CString(library));
    bool known = false;
    if (read)
        for (const auto& e : lib.m_IndexEntries)
            known = known || upper_trimmed(std::string(e.key)) == upper_trimmed(key);
    lib.OnCloseDocument();
    return !read ? Listed::Unreadable : known ? Listed::Known : Listed::Unknown;
}

}  // namespace

std::string UnknownKeyMessage(const std::string& key) {
    return dv::fill_values(dv::load_string(41085), {key});
}

std::string LibraryKey(int houseAttachment, int houseType) {
    switch (houseAttachment) {
        case 2:
        case 3: return "Semi-detached";
        case 4: return "Row house";
        default: return houseType <= 3 ? "Bungalow" : "Two-storey";
    }
}

GenerateResult GenerateHouse(const std::string& library, const std::string& key, int number) {
    GenerateResult r;
    r.status = -1;
    switch (library_lists(library, key)) {
        case Listed::Unreadable: return r;
        case Listed::Unknown: r.unknownKey = true; return r;
        case Listed::Known: break;
    }
    CString k(key.c_str());
    if (TransferLibraryRCDtoCMN(CString(library.c_str()), k, number) == 0) return r;
    r.transferred = true;
    rt::int32 st = 0;
    qor::QORWIZARD(1, st);
    r.status = int(st);
    return r;
}

int RebuildHouse() {
    rt::int32 st = 0;
    qor::QORWIZARD(2, st);
    return int(st);
}


FinishResult FinishHouse() {
    FinishResult r;
    r.status = RebuildHouse();
    if (r.status == 0) {
        // The evaluation kind (the model's option 161, the house's
        // GENDES(165)): a house the wizard makes is a standard evaluation
        // (0).  The builder's reset model names none (-1), and the rating
        // export takes no house without one.
        qor::QEM001.QEMOPT(161) = 0;
        qor::RAWDAT.GENDES(165) = 0;
        NameUnnamedCoreParts();
        r.priced = qor::name_wizard_fuel_rates();
    }
    return r;
}

qor::WizardRefusal FinishedHouseRefusal(const std::string& hdf, const std::string& house) {
    qor::WizardRefusal r = qor::wizard_hot_water_reason();
    if (r.kind != qor::WizardRefusal::none) return r;
    r = qor::wizard_house_reason(HouseDataFileCheck(hdf, house));
    if (r.kind == qor::WizardRefusal::none) r = qor::wizard_trial_reason(hdf);
    return r;
}

qor::WizardRefusal WindowsRefusalOfThePlan(const qor::WizardRefusal& r, const std::string& library,
                                           const std::string& key, int number, const std::string& folder) {
    if (r.kind != qor::WizardRefusal::window_distribution) return r;
    namespace fs = std::filesystem;
    auto& W = qor::WIZARD;
    const auto answers = W;
    const std::string scratch = rt::make_temporary_beside((fs::path(folder) / "WizardPlan.hdf").string());
    if (scratch.empty()) return r;
    const rt::FText<256> house = qor::FILNAM.HFILE1;
    const bool byArea = answers.IWIZARD(24) == 2;
    // The plan's sides as answered (by perimeter and area, the rectangle
    // of them).
    float L = answers.RWIZARD(1), Wd = answers.RWIZARD(2);
    if (byArea) {
        const double half = answers.RWIZARD(71) / 4.0,
                     root = std::sqrt(std::max(half * half - double(answers.RWIZARD(72)), 0.0));
        L = float(half + root), Wd = float(half - root);
    }
    // Whether the answers with window distribution d and a plan of
    // length x width build a house whose walls hold their doors and windows.
    auto holds = [&](int d, float length, float width) {
        W = answers;
        W.IWIZARD(10) = d;
        if (byArea) {
            W.RWIZARD(71) = 2 * (length + width);
            W.RWIZARD(72) = length * width;
        } else {
            W.RWIZARD(1) = length;
            W.RWIZARD(2) = width;
        }
        const GenerateResult g = GenerateHouse(library, key, number);
        if (g.status != 0 || RebuildHouse() != 0) return false;
        qor::FILNAM.HFILE1 = rt::to_stored_path(scratch);
        rt::int32 st = 0;
        qor::HSEHND(3, st);
        const ModelContext context = GetModelContext();
        const std::string findings = st == 1 ? HouseDataFileCheck(scratch) : std::string("not written");
        SetModelContext(context);
        return findings.find("doors and windows") == std::string::npos;
    };
    qor::WizardRefusal out = r;
    {
        host::ScopedScript quiet;
        for (int d = 1; d <= 7 && out.builds_with == 0; ++d)
            if (d != answers.IWIZARD(10) && holds(d, L, Wd)) out.builds_with = d;
        if (out.builds_with == 0) {
            // No window distribution builds on this plan: the plan is too
            // small.  The smallest plan found that builds widens the sides
            // below a common least side, step by step (0.1 m, 0.5 ft),
            // with the window distribution answered.
            out.kind = qor::WizardRefusal::plan_too_small;
            const bool imperial = answers.IWIZARD(4) == 2 || answers.IWIZARD(4) == 3;
            const float step = imperial ? 0.5f : 0.1f, start = std::min(L, Wd);
            for (int k = 1; k <= 150; ++k) {
                const float least = std::round((start + float(k) * step) / step) * step;
                const float length = std::max(L, least), width = std::max(Wd, least);
                if (holds(answers.IWIZARD(10), length, width)) {
                    out.least_length = length;
                    out.least_width = width;
                    break;
                }
            }
        }
    }
    W = answers;
    qor::FILNAM.HFILE1 = house;
    std::error_code ec;
    fs::remove(scratch, ec);
    return out;
}

qor::WizardRefusal CheckFinishedHouse(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = folder.empty() ? fs::temp_directory_path(ec) : fs::path(folder);
    const std::string hdf = rt::make_temporary_beside((base / "GeomWizard.hdf").string());
    if (hdf.empty()) return {};
    const rt::FText<256> house = qor::FILNAM.HFILE1;
    qor::FILNAM.HFILE1 = rt::to_stored_path(hdf);
    rt::int32 st = 0;
    qor::HSEHND(3, st);
    qor::WizardRefusal r;
    if (st == 1) {
        // The check makes its scratch document the active one and then
        // clears the model's context: the program's is put back after.
        const ModelContext context = GetModelContext();
        r = FinishedHouseRefusal(hdf, name);
        SetModelContext(context);
        // The check read the house into the core and may have calculated
        // it: the house as built comes back from the file judged.
        qor::FILNAM.HFILE1 = rt::to_stored_path(hdf);
        qor::HSEHND(2, st);
    }
    qor::FILNAM.HFILE1 = house;
    fs::remove(hdf, ec);
    return r;
}

namespace {

// The answers each page writes into WIZARD (IWIZARD, RWIZARD elements), in
// the pages' order.
struct PageAnswers {
    unsigned page;
    std::vector<int> integers, reals;
};
const PageAnswers kPageAnswers[] = {
    {CGeomWiz1::IDD, {1, 2, 23, 26}, {}},
    {CGeomWiz2::IDD, {3, 4, 5, 6, 7, 8, 9, 10, 24, 25}, {1, 2, 71, 72}},
    {CGeomWiz3::IDD, {18, 19, 20, 22}, {3, 4, 5, 6}},
    {CGeomWiz5::IDD, {11, 12, 13, 14, 15, 16, 17, 27, 28}, {}},
};

}  // namespace

namespace {

// The answers of the pages up to `page` given (on line 1 of no file), a
// later page's not yet (cleared in WIZARD): they are judged when that page
// is left.
qor::WizardAnswers pages_answered(unsigned page) {
    auto& W = qor::WIZARD;
    qor::WizardAnswers a;
    bool later = false;
    for (const PageAnswers& p : kPageAnswers) {
        for (int i : p.integers) {
            if (later) W.IWIZARD(i) = 0;
            else a.i_line[i] = 1;
        }
        for (int r : p.reals) {
            if (later) W.RWIZARD(r) = 0;
            else a.r_line[r] = 1;
        }
        later = later || p.page == page;
    }
    return a;
}

}  // namespace

qor::WizardRefusal PageAnswersRefusal(unsigned page) {
    auto& W = qor::WIZARD;
    const auto kept = W;
    const qor::WizardAnswers a = pages_answered(page);
    qor::WizardRefusal r;
    qor::check_wizard_answers(a, int(qor::DIRWTH.NSTATN), &r);
    W = kept;
    return r;
}

qor::WizardRefusal BasementHeightsRefusal(float wallHeight, float aboveGrade) {
    auto& W = qor::WIZARD;
    const int foundation = int(W.IWIZARD(8));
    if (foundation != 1 && foundation != 2) return {};
    // The answers are in metres; the dialog shows the house's units.
    const double metres = W.IWIZARD(4) == 1 ? 1.0 : qor::unit_facts::kUnitFactors[0][0];
    const float h = float(wallHeight * metres), above = float(aboveGrade * metres);
    const auto kept = W;
    qor::WizardAnswers a = pages_answered(CGeomWiz5::IDD);
    qor::WizardRefusal before;
    qor::check_wizard_answers(a, int(qor::DIRWTH.NSTATN), &before);
    // The basement stands r 11 - r 12 above grade, the shallow one
    // 2 x (r 11 - r 12) (the core's wizard builds it so).
    W.RWIZARD(11) = h;
    W.RWIZARD(12) = foundation == 2 ? h - above / 2 : h - above;
    a.r_line[11] = a.r_line[12] = 1;
    qor::WizardRefusal r;
    qor::check_wizard_answers(a, int(qor::DIRWTH.NSTATN), &r);
    W = kept;
    // Only what the heights add: the pages' answers were judged as they
    // were left.
    return before.kind == qor::WizardRefusal::none ? r : qor::WizardRefusal{};
}

AnswerField FieldOfRefusal(const qor::WizardRefusal& r) {
    struct Field {
        int element;
        AnswerField field;
    };
    static const Field integers[] = {
        {1, {CGeomWiz1::IDD, CGeomWiz1::IDC_STATION}},    {2, {CGeomWiz1::IDD, CGeomWiz1::IDC_ORIENT}},
        {23, {CGeomWiz1::IDD, CGeomWiz1::IDC_YEAR}},      {26, {CGeomWiz1::IDD, CGeomWiz1::IDC_MODE}},
        {3, {CGeomWiz2::IDD, CGeomWiz2::IDC_OCCUPANTS}},  {4, {CGeomWiz2::IDD, CGeomWiz2::IDC_METRIC}},
        {5, {CGeomWiz2::IDD, CGeomWiz2::IDC_HOUSETYPE}},  {6, {CGeomWiz2::IDD, CGeomWiz2::IDC_PLANSHAPE}},
        {7, {CGeomWiz2::IDD, CGeomWiz2::IDC_ATTACH}},     {8, {CGeomWiz2::IDD, CGeomWiz2::IDC_FOUNDATION}},
        {9, {CGeomWiz2::IDD, CGeomWiz2::IDC_CEILING}},    {10, {CGeomWiz2::IDD, CGeomWiz2::IDC_GLAZING}},
        {24, {CGeomWiz2::IDD, CGeomWiz2::IDC_BY_SIDES}},  {25, {CGeomWiz2::IDD, CGeomWiz2::IDC_PONY}},
        {18, {CGeomWiz3::IDD, CGeomWiz3::IDC_TYPE}},      {22, {CGeomWiz3::IDD, CGeomWiz3::IDC_TYPE}},
        {19, {CGeomWiz3::IDD, CGeomWiz3::IDC_LOCATION}},  {20, {CGeomWiz3::IDD, CGeomWiz3::IDC_ATTACH}},
        {11, {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL}},  {27, {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL}},
        {12, {CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE}},  {13, {CGeomWiz5::IDD, CGeomWiz5::IDC_DHWFUEL}},
        {28, {CGeomWiz5::IDD, CGeomWiz5::IDC_DHWFUEL}},   {14, {CGeomWiz5::IDD, CGeomWiz5::IDC_DHWTYPE}},
        {16, {CGeomWiz5::IDD, CGeomWiz5::IDC_COOLING}},   {17, {CGeomWiz5::IDD, CGeomWiz5::IDC_VENT}},
    };
    static const Field reals[] = {
        {1, {CGeomWiz2::IDD, CGeomWiz2::IDC_WIDTH}},      {2, {CGeomWiz2::IDD, CGeomWiz2::IDC_DEPTH}},
        {71, {CGeomWiz2::IDD, CGeomWiz2::IDC_PERIMETER}}, {72, {CGeomWiz2::IDD, CGeomWiz2::IDC_AREA}},
        {3, {CGeomWiz3::IDD, CGeomWiz3::IDC_WIDTH}},      {4, {CGeomWiz3::IDD, CGeomWiz3::IDC_DEPTH}},
        {5, {CGeomWiz3::IDD, CGeomWiz3::IDC_ATT_WIDTH}},  {6, {CGeomWiz3::IDD, CGeomWiz3::IDC_ATT_DEPTH}},
    };
    auto of = [](const auto& table, int element) {
        for (const Field& f : table)
            if (f.element == element) return f.field;
        return AnswerField{};
    };
    using K = qor::WizardRefusal;
    if (r.kind == K::plan_too_small) {
        // The plan's field to change: the area, or the narrower side.
        const auto& RW = qor::WIZARD.RWIZARD;
        return of(reals, qor::WIZARD.IWIZARD(24) == 2 ? 72 : RW(2) < RW(1) ? 2 : 1);
    }
    if (r.kind == K::none) return {};
    return r.real_element ? of(reals, r.real_element) : of(integers, r.element);
}

namespace {

const dv::ControlTemplate* control_of(const dv::DialogTemplate* d, unsigned id) {
    return d ? d->Find(id) : nullptr;
}

// The name the user sees of a page (its caption) and of a field on it (the
// label before it, or the frame round a set of buttons), in quotes.
std::string page_name(unsigned page) {
    const dv::DialogTemplate* d = dv::find_dialog(page);
    return "\"" + (d ? d->caption : std::string()) + "\"";
}

std::string bare(std::string label) {
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    return "\"" + label + "\"";
}

// A field by the label before it (a check box by its own text, a button by
// the frame round its set); a field within a frame of several fields, with
// that frame ("\"Width\" in \"Garage size\"").
std::string field_name(unsigned page, unsigned control) {
    const dv::DialogTemplate* d = dv::find_dialog(page);
    const dv::ControlTemplate* field = control_of(d, control);
    if (!field) return bare("");
    if (field->kind == dv::ControlKind::Check) return bare(field->text);
    const bool button = field->kind == dv::ControlKind::Radio;
    std::string label, frame;
    for (const dv::ControlTemplate& c : d->controls) {
        if (c.id == control) break;
        if (button ? c.kind == dv::ControlKind::Group : c.kind == dv::ControlKind::Static) label = c.text;
        if (!button && c.kind == dv::ControlKind::Group && field->x >= c.x && field->x < c.x + c.cx &&
            field->y >= c.y && field->y < c.y + c.cy)
            frame = c.text;
    }
    return frame.empty() ? bare(label) : dv::fill_values(dv::load_string(41074), {bare(label), bare(frame)});
}

// A field and its page: "\"Width\" on the \"House shape\" page".
std::string field_on_page(const AnswerField& f) {
    return dv::fill_values(dv::load_string(41073), {field_name(f.page, f.control), page_name(f.page)});
}

std::string control_text(unsigned page, unsigned control) {
    const dv::ControlTemplate* c = control_of(dv::find_dialog(page), control);
    return "\"" + (c ? c->text : std::string()) + "\"";
}

std::string list_item(unsigned list, int index) {
    const std::vector<std::string> items = app::CApplication::SplitList(dv::load_string(list));
    return "\"" + (index >= 0 && std::size_t(index) < items.size() ? items[std::size_t(index)] : std::string()) +
           "\"";
}

// The pages and fields of the wizard the refusals name, and the lists of
// the choices they name.
constexpr unsigned kLocationPage = CGeomWiz1::IDD, kStation = CGeomWiz1::IDC_STATION, kModeButton = CGeomWiz1::IDC_MODE;
constexpr unsigned kShapePage = CGeomWiz2::IDD, kWidth = CGeomWiz2::IDC_WIDTH, kDepth = CGeomWiz2::IDC_DEPTH,
                   kHouseType = CGeomWiz2::IDC_HOUSETYPE, kWindows = CGeomWiz2::IDC_GLAZING;
constexpr unsigned kGaragePage = CGeomWiz3::IDD;
constexpr unsigned kSystemsPage = CGeomWiz5::IDD, kCooling = CGeomWiz5::IDC_COOLING,
                   kHotWaterFuel = CGeomWiz5::IDC_DHWFUEL;
constexpr unsigned kHouseTypes = 6724, kCoolingTypes = 6736, kPlanShapes = 6451, kAttachments = 6726,
                   kFoundations = 6730, kGarageTypes = 6734, kWindowLists = 6732, kFuels = 6540;
constexpr unsigned kGarage = CGeomWiz3::IDC_TYPE, kFoundation = CGeomWiz2::IDC_FOUNDATION,
                   kAttachment = CGeomWiz2::IDC_ATTACH, kPlanShape = CGeomWiz2::IDC_PLANSHAPE,
                   kArea = CGeomWiz2::IDC_AREA, kPerimeter = CGeomWiz2::IDC_PERIMETER;
// The details dialog's basement wall height and its height above grade.
constexpr unsigned kBasementWall = 1456, kBasementAbove = 1423;

// A length (or an area) in the house's units, as the page labels its
// fields, with the decimal sign of the language.
std::string measure(float v, bool area = false) {
    const int units = std::clamp(int(qor::WIZARD.IWIZARD(4)) - 1, 0, 2);
    const std::vector<std::string> labels = app::CApplication::SplitList(dv::load_string(area ? 2810 : 2809));
    return dv::number_text("%g", double(v)) + " " +
           (std::size_t(units) < labels.size() ? labels[std::size_t(units)] : std::string());
}

std::string fill(unsigned text, const std::vector<std::string>& values) {
    return dv::fill_values(dv::load_string(text), values);
}

// The answers check's words without the line they name (the pages' answers
// are all on line 1 of no file): "line 1: ", "ligne 1 : ".
std::string without_line(std::string why) {
    const std::size_t space = why.find(' ');
    if (space == std::string::npos || space > 8) return why;
    for (const char* tail : {" 1: ", " 1 : "})
        if (why.compare(space, std::char_traits<char>::length(tail), tail) == 0)
            return why.erase(0, space + std::char_traits<char>::length(tail));
    return why;
}

}  // namespace

std::string RefusalMessage(const qor::WizardRefusal& r) {
    using K = qor::WizardRefusal;
    const auto on = [](unsigned page, unsigned field) { return field_on_page(AnswerField{page, field}); };
    switch (r.kind) {
        case K::none: return {};
        case K::half_storey_roof: {
            // In the unit of the refusal, with the language's decimal sign.
            const std::vector<std::string> units = app::CApplication::SplitList(dv::load_string(2809));
            const std::string u = std::size_t(r.imperial) < units.size() ? units[std::size_t(r.imperial)] : "";
            const auto height = [&u](float v) { return dv::number_text("%.2f", double(v)) + " " + u; };
            return fill(41076, {height(r.ridge), height(r.ceiling)}) + "\n\n" +
                   fill(41077, {on(kShapePage, kHouseType), list_item(kHouseTypes, 0), list_item(kHouseTypes, 3),
                                list_item(kHouseTypes, 6), field_name(kShapePage, kWidth),
                                field_name(kShapePage, kDepth)});
        }
        case K::cooling_bypass:
            return fill(41078, {r.city.empty() ? std::to_string(r.station) : r.city,
                                dv::number_text("%.0f", double(r.load)), dv::number_text("%.4g", double(r.bypass))}) +
                   "\n\n" +
                   fill(41079, {on(kSystemsPage, kCooling), list_item(kCoolingTypes, 3), on(kLocationPage, kStation)});
        case K::mode_requirements: {
            // The page's mode buttons in order: codes 1, 3, 2, 4.
            const unsigned button = r.value == 3 ? 1 : r.value == 2 ? 2 : r.value == 4 ? 3 : 0;
            return fill(41080, {control_text(kLocationPage, kModeButton + button)}) + "\n" + r.findings + "\n\n" +
                   fill(41081, {page_name(kSystemsPage), on(kLocationPage, kModeButton)});
        }
        case K::window_distribution:
            // With the choice of windows that builds, when one does.
            return dv::load_string(41062) + "\n" + r.findings + "\n\n" +
                   (r.builds_with > 0 ? fill(41063, {field_name(kShapePage, kWindows), page_name(kShapePage),
                                                     list_item(kWindowLists, r.builds_with - 1)})
                                      : fill(41064, {field_name(kShapePage, kWindows), page_name(kShapePage)}));
        case K::plan_too_small: {
            // The plan's fields, and the smallest plan of its kind found
            // that builds.
            const bool byArea = qor::WIZARD.IWIZARD(24) == 2;
            const std::string fields = byArea ? field_name(kShapePage, kArea) + ", " + field_name(kShapePage, kPerimeter)
                                              : field_name(kShapePage, kWidth) + ", " + field_name(kShapePage, kDepth);
            const std::string why = dv::load_string(41058) + "\n" + r.findings + "\n\n";
            if (!(r.least_length > 0)) return why + fill(41060, {fields, page_name(kShapePage)});
            const float L = r.least_length, Wd = r.least_width;
            const std::string least =
                byArea ? fill(41061, {field_name(kShapePage, kArea), measure(L * Wd, true),
                                      field_name(kShapePage, kPerimeter), measure(2 * (L + Wd))})
                       : fill(41061, {field_name(kShapePage, kWidth), measure(L), field_name(kShapePage, kDepth),
                                      measure(Wd)});
            return why + fill(41059, {fields, page_name(kShapePage), least});
        }
        case K::plan_side:
        case K::plan_perimeter:
        case K::plan_area: {
            const bool area = r.kind == K::plan_area;
            const AnswerField f = FieldOfRefusal(r);
            const std::string field = field_name(f.page, f.control);
            const std::string why =
                r.kind == K::plan_side
                    ? fill(41050, {field, measure(r.given), measure(r.least)})
                    : fill(area ? 41053 : 41052,
                           {field, measure(r.given, area), measure(r.least, area), measure(r.least_side)});
            return why + "\n\n" + fill(41051, {field, page_name(f.page), measure(r.least, area)});
        }
        case K::plan_no_rectangle:
            return fill(41054, {measure(qor::WIZARD.RWIZARD(71)), measure(r.given, true), measure(r.least, true)}) +
                   "\n\n" +
                   fill(41055, {field_name(kShapePage, kArea), page_name(kShapePage), measure(r.least, true),
                                field_name(kShapePage, kPerimeter)});
        case K::plan_narrow:
            return fill(41056, {measure(qor::WIZARD.RWIZARD(71)), measure(r.given, true), measure(r.least_length),
                                measure(r.least_width), measure(r.least_side)}) +
                   "\n\n" + fill(41057, {field_name(kShapePage, kArea), page_name(kShapePage), measure(r.least, true)});
        case K::attached_plan:
            return fill(41065, {field_name(kShapePage, kAttachment),
                                list_item(kAttachments, int(qor::WIZARD.IWIZARD(7)) - 1)}) +
                   "\n\n" +
                   fill(41066, {field_name(kShapePage, kPlanShape), page_name(kShapePage), list_item(kPlanShapes, 0),
                                field_name(kShapePage, kAttachment), list_item(kAttachments, 0)});
        case K::garage_foundation:
            return fill(41067, {list_item(kFoundations, int(qor::WIZARD.IWIZARD(8)) - 1)}) + "\n\n" +
                   fill(41068, {field_name(kGaragePage, kGarage), page_name(kGaragePage), list_item(kGarageTypes, 0),
                                field_name(kShapePage, kFoundation), page_name(kShapePage),
                                list_item(kFoundations, 0)});
        case K::garage_part: {
            const AnswerField f = FieldOfRefusal(r);
            qor::WizardRefusal limit;
            limit.kind = K::answer, limit.real_element = r.limit_element;
            const std::string field = field_name(f.page, f.control);
            return fill(41069, {field, measure(r.given), field_on_page(FieldOfRefusal(limit)), measure(r.least)}) +
                   "\n\n" + fill(41070, {field, page_name(f.page), measure(r.least)});
        }
        case K::system_of_fuel: {
            // The system by its name in the page's list of its fuel.
            const bool heating = r.element == 12;
            const int fuel = int(qor::WIZARD.IWIZARD(heating ? 11 : 13));
            const unsigned field = heating ? CGeomWiz5::IDC_HEATTYPE : CGeomWiz5::IDC_DHWTYPE;
            // The item of the fuel's list that gives the system answered.
            std::string system = std::to_string(r.value);
            if (const WizardList* l = FindWizardList(kSystemsPage, field, fuel)) {
                const auto keys = app::CApplication::SplitList(dv::load_string(l->keys));
                // An item not offered is named by its key, the system's number.
                int key = r.value;
                for (const ListItem& i : l->items)
                    if (i.answer == r.value) key = i.key;
                const auto at = std::find(keys.begin(), keys.end(), std::to_string(key));
                if (at != keys.end()) system = list_item(l->texts, int(at - keys.begin()));
            }
            return fill(41075, {field_name(kSystemsPage, field), system,
                                field_name(kSystemsPage, heating ? CGeomWiz5::IDC_HEATFUEL : kHotWaterFuel),
                                list_item(kFuels, fuel - 1)}) +
                   "\n\n" + fill(41064, {field_name(kSystemsPage, field), page_name(kSystemsPage)});
        }
        case K::answer: {
            // The answers check's own words (a refusal of answers the pages
            // offer no other choice for), with the field it names.
            const AnswerField f = FieldOfRefusal(r);
            return fill(41071, {without_line(r.findings)}) + (f.page ? "\n\n" + fill(41072, {field_on_page(f)}) : std::string());
        }
        case K::house_check: return dv::load_string(41082) + "\n" + r.findings;
        case K::no_result:
            return r.findings.empty() ? dv::load_string(41083) : dv::load_string(41084) + "\n" + r.findings;
        case K::solar_hot_water: {
            std::vector<dv::FormatArg> names;
            names.emplace_back(field_name(kSystemsPage, kHotWaterFuel));
            names.emplace_back(page_name(kSystemsPage));
            return dv::load_string(41041) + "\n\n" + dv::format_or_trace(dv::load_string(41042), names);
        }
    }
    return {};
}

std::string BasementHeightsMessage(const qor::WizardRefusal& r, float wallHeight, float aboveGrade) {
    if (r.kind == qor::WizardRefusal::none) return {};
    const std::string wall = field_name(CGeomWiz7::IDD, kBasementWall),
                      above = field_name(CGeomWiz7::IDD, kBasementAbove);
    return fill(41086, {wall, measure(wallHeight), above, measure(aboveGrade), without_line(r.findings)}) + "\n\n" +
           fill(qor::WIZARD.IWIZARD(8) == 2 ? 41088 : 41087, {wall, above});
}

bool ShowRefusal(const qor::WizardRefusal& r) {
    if (r.kind == qor::WizardRefusal::none) return false;
    host::message_box(RefusalMessage(r), "", host::Buttons::Ok);
    return true;
}

bool GarageTypePreset(int type, int units, float& width, float& depth) {
    if (type == 0) {
        width = depth = 0.0f;
        return true;
    }
    if (type != 1 && type != 2) return false;
    const bool metric = units == 1;
    if (!metric && units != 2 && units != 3) return false;
    if (type == 1) {
        width = metric ? 3.0f : 10.0f;
        depth = metric ? 6.1f : 20.0f;
    } else {
        width = metric ? 6.1f : 20.0f;
        depth = metric ? 6.1f : 20.0f;
    }
    return true;
}

bool AttachmentPreset(int type, int attachment, int units, float W, float D, float& aw, float& ad) {
    if (attachment < 1 || attachment > 6) return false;
    if (type == 3) {
        static const float wf[6] = {0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.25f};
        static const float df[6] = {1.0f, 0.5f, 0.0f, 1.0f, 0.5f, 1.0f};
        aw = W * wf[attachment - 1];
        ad = D * df[attachment - 1];
        return true;
    }
    if (type != 1 && type != 2) return false;
    const bool metric = units == 1;
    if (!metric && units != 2 && units != 3) return false;
    // [type-1][attachment-1] = {metric width, metric depth, imperial width, imperial depth}
    static const float t[2][6][4] = {
        {{0, 6.1f, 0, 20}, {0, 3.0f, 0, 10}, {3.0f, 0, 10, 0}, {3.0f, 6.1f, 10, 20}, {3.0f, 3.0f, 10, 10},
         {1.5f, 6.1f, 5, 20}},
        {{0, 6.1f, 0, 20}, {0, 3.0f, 0, 10}, {6.1f, 0, 20, 0}, {6.1f, 6.1f, 20, 20}, {6.1f, 3.0f, 20, 10},
         {3.0f, 6.1f, 10, 20}},
    };
    const float* c = t[type - 1][attachment - 1];
    aw = metric ? c[0] : c[2];
    ad = metric ? c[1] : c[3];
    return true;
}

}  // namespace editors::geomwiz

#include "qor/blocks/all.h"
#include "rt/host.h"

namespace editors::geomwiz {

void WriteGarageAnswers(app::CApplication::Wizard& w, const GarageAnswers& a) {
    w.garageType = a.type;
    w.garageLocation = a.location;
    w.garageAttachment = a.attachment;
    w.garageWidth = a.width;
    w.garageDepth = a.depth;
    w.attachWidth = a.attached_width;
    w.attachDepth = a.attached_depth;
    auto& W = qor::WIZARD;
    W.IWIZARD(18) = ListAnswer(CGeomWiz3::IDD, CGeomWiz3::IDC_TYPE, 0, a.type);
    W.IWIZARD(22) = ListAnswer(CGeomWiz3::IDD, CGeomWiz3::IDC_TYPE, 0, a.type, true);
    W.IWIZARD(19) = ListAnswer(CGeomWiz3::IDD, CGeomWiz3::IDC_LOCATION, 0, a.location);
    W.IWIZARD(20) = ListAnswer(CGeomWiz3::IDD, CGeomWiz3::IDC_ATTACH, 0, a.attachment);
    W.RWIZARD(3) = a.width;
    W.RWIZARD(4) = a.depth;
    W.RWIZARD(5) = a.attached_width;
    W.RWIZARD(6) = a.attached_depth;
}

long SystemsNext(app::CApplication::Wizard& w, const SystemsAnswers& a, const std::string& library) {
    w.heatingFuel = a.heating_fuel;
    w.heatType = a.heat_type;
    w.dhwFuel = a.dhw_fuel;
    w.dhwType = a.dhw_type;
    w.coolingType = a.cooling;
    w.ventilationType = a.ventilation;
    // The answers of the items chosen, through the table of the page's
    // lists (a key the table does not offer gives 0, which the check refuses).
    auto& W = qor::WIZARD;
    W.IWIZARD(11) = ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, a.heating_fuel);
    W.IWIZARD(27) = ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_HEATFUEL, 0, a.heating_fuel, true);
    W.IWIZARD(12) = ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_HEATTYPE, a.heating_fuel, a.heat_type);
    W.IWIZARD(13) = ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_DHWFUEL, 0, a.dhw_fuel);
    W.IWIZARD(28) = ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_DHWFUEL, 0, a.dhw_fuel, true);
    W.IWIZARD(14) = ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_DHWTYPE, a.dhw_fuel, a.dhw_type);
    W.IWIZARD(15) = 1;
    W.IWIZARD(16) = ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_COOLING, 0, a.cooling);
    W.IWIZARD(17) = ListAnswer(CGeomWiz5::IDD, CGeomWiz5::IDC_VENT, 0, a.ventilation);
    // The answers of every page, judged before the house is generated.
    if (ShowRefusal(PageAnswersRefusal(CGeomWiz5::IDD))) return -1;
    const std::string key = LibraryKey(w.houseAttachment, w.houseType);
    const GenerateResult r = GenerateHouse(library, key, int(W.IWIZARD(23)));
    if (r.unknownKey) {
        host::message_box(UnknownKeyMessage(key), "", host::Buttons::Ok);
        return -1;
    }
    if (!r.transferred) {
        host::message_box(kGenerateFailed, "", host::Buttons::Ok);
        return -1;
    }
    // A stop that the answers give is refused naming the choice to change.
    if (r.status != 0) ShowRefusal(qor::wizard_build_reason());
    return r.status == 0 ? 0 : -1;
}

}  // namespace editors::geomwiz
