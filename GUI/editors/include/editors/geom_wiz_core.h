#pragma once
// The geometry wizard's core side and the value rules its pages share:
// the house generation (library record transfer, then QORWIZARD 1 and 2),
// which the wizard pages and `ruvovar --wizard` both run, the garage
// presets of the garage page and the fuel coding of the systems page.
#include <string>
#include <vector>

#include "qor/quickentry.h"

namespace editors::geomwiz {

// The text shown when the library record cannot be transferred.
inline constexpr const char* kGenerateFailed = "INTERNAL ERROR: Problem generating house data";

struct GenerateResult {
    bool transferred = false;  // a library record was copied into the core
    int status = 0;            // QORWIZARD's status (0 = built); -1 when nothing ran
    // The library lists no record under the key: nothing was copied (the
    // transfer itself would take the library's first house).
    bool unknownKey = false;
    bool ok() const { return transferred && status == 0; }
};

// The text shown when the library has no record for the house's key.
std::string UnknownKeyMessage(const std::string& key);
// The key of the structure default library for the house the wizard's
// answers describe: the library is keyed by house kind, from the
// house-attachment key (1 detached, 2 and 3 semi-detached, 4 row house) and,
// for a detached house, the house-type key (up to 3 one storey and a half,
// above two storeys).
std::string LibraryKey(int houseAttachment, int houseType);

// Copies the record KEY|NUMBER (from the pages, the house kind's key and
// the year of construction) of the structure default library at LIBRARY
// into the core and runs QORWIZARD 1 on the WIZARD block's answers.  A key
// that the library does not list copies nothing (unknownKey).  When the
// transfer fails QORWIZARD is not called and status is -1, so a caller
// never takes the answers of an earlier run for a built house.
GenerateResult GenerateHouse(const std::string& library, const std::string& key, int number);
// QORWIZARD 2: rebuilds the house with the detail values as they stand.
int RebuildHouse();
// The wizard builds with the fuel-cost load held back, so its house names
// no rates: FinishHouse names them (qor::name_wizard_fuel_rates).
// The wizard's last step, for its Finish and for `ruvovar --wizard`:
// QORWIZARD 2, then (when it built the house) the fuel rates named.
struct FinishResult {
    int status = 0;       // QORWIZARD 2's status (0 = built)
    bool priced = false;  // the fuel rates were named
};
FinishResult FinishHouse();

// The house the wizard built, as written to the house data file `hdf`,
// judged as `ruvovar --wizard` and Finish both judge it: a solar water
// heater, the findings of its house file's check, then (with an air conditioner) one quiet
// calculation of a copy.  Kind none when the house may be made.
// `house`: the name the check's windows give the house (the file's when
// empty).
qor::WizardRefusal FinishedHouseRefusal(const std::string& hdf, const std::string& house = std::string());
// A refusal of walls that hold less than their windows (kind
// window_distribution) judged again on the answers in WIZARD, built from
// the record KEY|NUMBER of LIBRARY: when another window distribution
// builds, the refusal names it (builds_with); when none does, the plan is
// too small (kind plan_too_small) and the smallest plan found that builds,
// its short sides widened, is named.  The trial houses are written in
// `folder`; WIZARD is put back, the core's house is a trial's.  Any other
// refusal comes back as it is.
qor::WizardRefusal WindowsRefusalOfThePlan(const qor::WizardRefusal& r, const std::string& library,
                                           const std::string& key, int number, const std::string& folder);
// Finish's judgement of the house in the core: written to a scratch house
// data file in `folder` (the system's temporary folder when empty), judged
// by FinishedHouseRefusal and read back into the core from that file, so
// the house made is the house judged.  Kind none when no scratch file could
// be written (the house is then made as before).
qor::WizardRefusal CheckFinishedHouse(const std::string& folder, const std::string& name = std::string());
// The answers the pages have written into WIZARD, those of the page
// `page` (CGeomWiz2::IDD, CGeomWiz3::IDD or CGeomWiz5::IDD) and of the pages
// before it, judged by the answers check of `ruvovar --wizard`
// (qor::check_wizard_answers), the answers of the later pages taken as not
// given yet.  WIZARD is left as it was.  Kind none when they may be built.
qor::WizardRefusal PageAnswersRefusal(unsigned page);
// The details dialog's basement heights (its wall height and its height
// above grade, in the house's units) judged as the answers' r 11 and r 12
// with every page's answers: the check's refusal they give (kind none when
// they build, or for a foundation other than a basement).
qor::WizardRefusal BasementHeightsRefusal(float wallHeight, float aboveGrade);
// That refusal worded for the dialog: its two fields and values, the
// check's words (the range of r 12 that builds) and how the fields make
// r 11 and r 12; "" for none.
std::string BasementHeightsMessage(const qor::WizardRefusal& r, float wallHeight, float aboveGrade);
// The page (its IDD) and the field (its control) of the answer a refusal
// names first; 0 and 0 when it names none the pages have.
struct AnswerField {
    unsigned page = 0, control = 0;
};
AnswerField FieldOfRefusal(const qor::WizardRefusal& r);
// A refusal worded for the wizard's pages: what cannot be built, and the
// choice to change by the page and field names the user sees (the texts
// of the language in force); "" for none.
std::string RefusalMessage(const qor::WizardRefusal& r);
// Shows the refusal `r` in a message box (RefusalMessage); false, showing
// nothing, for kind none.
bool ShowRefusal(const qor::WizardRefusal& r);

// Garage type keys: 0 none, 1 single, 2 double, 3 user-specified size.
// Unit system: 1 metric, 2 or 3 imperial.
// The standard size of a garage type; false (width and depth unchanged)
// for type 3 and unknown types or unit systems.  Type 0 gives 0 x 0.
bool GarageTypePreset(int type, int units, float& width, float& depth);
// The part of the garage shared with the house for attachment keys 1-6;
// false (values unchanged) for other types, keys or unit systems.  W and D
// are the garage's width and depth as they stand (used for type 3).
bool AttachmentPreset(int type, int attachment, int units, float W, float D, float& attached_width,
                      float& attached_depth);

// One item of a list of the wizard's pages: its key (the list's key, which
// the wizard settings keep) and the answers it gives, `answer` on the
// answers file's line `i element` and `second` on `i second_element`.
struct ListItem {
    int key = 0, answer = 0, second = 0;
};
// A list of a page: its page (IDD) and control, the key of the fuel whose
// systems it lists (0 for a list of every fuel), the texts and keys of its
// items (resource lists), the answers' lines it fills and the items the
// page offers, in the list's order.  The pages load their lists from it and
// write their answers through it, so an item builds what `ruvovar
// --wizard` builds from the same answers.
struct WizardList {
    unsigned page = 0, control = 0;
    int when = 0;
    unsigned texts = 0, keys = 0;
    int element = 0, second_element = 0;
    std::vector<ListItem> items;
};
const std::vector<WizardList>& WizardLists();
// The list of a control of a page (for a systems list, that of fuel key
// `when`); nullptr when there is none.
const WizardList* FindWizardList(unsigned page, unsigned control, int when = 0);
const ListItem* FindListItem(const WizardList& list, int key);
// The answer (or, `second`, the second answer) of item `key` of a list;
// `fallback` when the list has no such item.
int ListAnswer(unsigned page, unsigned control, int when, int key, bool second = false, int fallback = 0);


}  // namespace editors::geomwiz

#include "controls/application.h"
#include "controls/popup_list.h"

namespace editors::geomwiz {

// The garage page's answers as its Next takes them: into the wizard
// settings and the WIZARD block (IWIZARD 18-20 and 22, RWIZARD 3-6).  The
// lists' keys are written even when the lists are disabled (no garage).
struct GarageAnswers {
    int type = 0, location = 1, attachment = 1;
    float width = 0, depth = 0, attached_width = 0, attached_depth = 0;
};
void WriteGarageAnswers(app::CApplication::Wizard& w, const GarageAnswers& a);

// Loads the items a list of the table offers into `list` (texts from the
// resources), selecting the item of key `select` or else the first; false,
// leaving the list as it is, when the table has no such list.
bool LoadWizardList(app::CPopupList& list, unsigned page, unsigned control, int when, int select);

// The systems page's answers (list keys) as its Next takes them.
struct SystemsAnswers {
    int heating_fuel = 2, heat_type = 3, dhw_fuel = 2, dhw_type = 1, cooling = 4, ventilation = 2;
};
// Writes the settings and IWIZARD 11-17, 27 and 28, then generates the
// house from the record the library LIBRARY gives for the house kind of
// the answers (LibraryKey) and the year IWIZARD(23).  Returns what the page's Next
// returns: 0 to move to the summary page, -1 to stay.  A failed transfer
// shows kGenerateFailed and stays (the core is not run, so the summary
// never shows an earlier run's values as this one's); a non-zero status of
// QORWIZARD 1 stays, with the refusal of the answer that gave it
// (ShowRefusal of qor::wizard_build_reason) or else no message of its own;
// a house kind that the library does not list shows UnknownKeyMessage and
// stays.
long SystemsNext(app::CApplication::Wizard& w, const SystemsAnswers& a, const std::string& library);

}  // namespace editors::geomwiz
