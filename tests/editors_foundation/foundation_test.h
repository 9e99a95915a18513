// The foundation editors' fixture: the house editors' fixture with
// foundations, garages and rooms added to the new house, the core's
// resistance routines recorded, and configurations of the core's
// parameter sets given by the test.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "docview/user_input.h"
#include "doc/doc_env.h"
#include "editor_util.h"
#include "editors/foundation_env.h"
#include "editors/foundation_pages.h"
#include "editors_test.h"
#include "model/house_object.h"
#include "model/room_data.h"
#include "qor/blocks/dirwth.h"
#include "qor/blocks/parm.h"

namespace fdntest {

using namespace editors;

// One recorded call of the basement routine, taken before its result is written. The vectors count
// from 0 and the core's arrays from 1, so i[9] is I(10) and r[7] is R(8); c holds the four code
// strings.
struct BasementCall {
    std::vector<int> i;
    std::vector<float> r;
    std::vector<std::string> c;
};
// The same kind of record for the assembly routine: j and s hold J(1) to J(16) and S(1) to S(16)
// as they came in, so s[2] is S(3) before the result replaces it.
struct AssemblyCall {
    std::vector<int> j;
    std::vector<float> s;
    std::string k1, k2, k3;
};

class FoundationTest : public edtest::EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The parameter sets live in globals that outlast a test. Count, flags and all 256 names
        // are emptied here, or a set named by an earlier test could still be found.
        qor::DIRWTH.NPARM = 0;
        qor::PARM.IFNDFLAG.fill(0);
        for (int k = 1; k <= 256; ++k) qor::PARMCH.BSMNAM(k).blank();
        // Only this test's foundations.
        CHouseObjectList& list = doc.GetObjectList();
        // Runs from the end, so that a removal does not shift the entries still to be visited.
        for (int i = list.GetSize() - 1; i >= 0; --i)
            if (list.GetAt(i)->m_type == kTypeFoundation) list.RemoveAndDelete(i);
        FoundationCoreSteps& s = foundation_core_steps();
        // These steps sit in a shared structure and capture this fixture. They must not outlive
        // it, which is why TearDown puts the defaults back.
        s.basementRsi = [this](qor::CodeInts& I, qor::CodeReals& R, const qor::BasementCodes& C) {
            BasementCall c;
            for (int k = 1; k <= 16; ++k) c.i.push_back(I(k)), c.r.push_back(R(k));
            for (int k = 1; k <= 4; ++k) c.c.push_back(std::string(C(k).view()));
            basement.push_back(c);
            // The routine returns its resistance in R(10). The arguments were copied first, so the
            // record keeps the input and not this result.
            R(10) = basementResult;
        };
        s.assemblyRsi = [this](qor::CodeInts& J, qor::CodeReals& S, const std::string& k1, const std::string& k2,
                               const std::string& k3) {
            AssemblyCall c;
            for (int k = 1; k <= 16; ++k) c.j.push_back(J(k)), c.s.push_back(S(k));
            c.k1 = k1, c.k2 = k2, c.k3 = k3;
            assembly.push_back(c);
            S(3) = assemblyResult;
        };
        s.walkoutAreas = [this](int type, const float[10], float a[5], int& status) {
            walkTypes.push_back(type);
            for (int k = 0; k < 5; ++k) a[k] = walkAreas[k];
            status = 0;
        };
        // Logs each lookup as key/type, for example "D5/15". A known code comes back as "21My
        // wall", an unknown one comes back unchanged with found false.
        s.userCode = [this](CHouseDoc*, const CString& key, int type, bool& found) {
            userCodes.push_back(std::string(key) + "/" + std::to_string(type));
            found = knownUserCode;
            return found ? CString("21My wall") : key;
        };
        s.describeConfig = [](const std::string& name) { return "about " + name; };
        s.configHasOption = [](const std::string&, int) { return false; };
    }
    void TearDown() override {
        // Goes before the fixture is destroyed: the recorders hold a pointer to it.
        reset_foundation_core_steps();
        qor::DIRWTH.NPARM = 0;
        EditorTest::TearDown();
    }
    // A configuration of the core's parameter sets with its flags
    // (flag index -> value).
    void config(int k, const char* name, std::initializer_list<std::pair<int, int>> flags) {
        // The count only grows, and k starts at 1. Flags not named in the call keep their value,
        // so a second configuration in the same slot of one test adds to the first one's flags.
        if (qor::DIRWTH.NPARM < k) qor::DIRWTH.NPARM = k;
        qor::PARMCH.BSMNAM(k) = std::string_view(name);
        for (auto [i, v] : flags) qor::PARM.IFNDFLAG(k, i) = v;
    }
    CHouseObject* add(int type, const char* name, int id = 0) {
        // An id given by the caller does not advance the counter, so explicit ids have to stay
        // clear of the run that starts at 500.
        if (id == 0) id = nextId++;
        auto* ob = new CHouseObject(id, 0, name, type, nullptr);
        doc.GetObjectList().Add(ob);
        return ob;
    }
    CFoundationData* foundation(CHouseObject* ob) { return ob->GetDataAs<CFoundationData>(); }
    // The kinds the tests use: 1 basement, 2 crawl space, 3 slab, 4 walkout.
    CHouseObject* addFoundation(int kind, const char* name = "Fnd", int id = 0) {
        CHouseObject* ob = add(kTypeFoundation, name, id);
        CFoundationData* f = foundation(ob);
        f->foundationKind = static_cast<std::int16_t>(kind);
        return ob;
    }
    CFoundationSheet& open(CHouseObject* ob) {
        // The sheet is constructed without arguments, so the document's selection has to point at
        // the object first. The modified flag is cleared before the sheet exists, so that a later
        // check also catches a change made by opening it.
        doc.m_pSelectedObject = ob;
        doc.m_pCurrentObject = ob;
        doc.m_pSelectedData = ob->GetData();
        doc.SetModifiedFlag(false);
        openSheet(new CFoundationSheet());
        return static_cast<CFoundationSheet&>(*view);
    }
    template <class P>
    P* find() {
        for (int i = 0; i < view->GetPageCount(); ++i)
            if (auto* p = dynamic_cast<P*>(view->m_sheet.GetPage(i))) return p;
        return nullptr;
    }
    template <class P>
    P& show() {
        P* p = find<P>();
        EXPECT_NE(p, nullptr);
        // Activation matters beyond display: page 3 asks the core for its resistances when it
        // becomes active, so tests call this before they read the recorded calls.
        view->SetActivePage(view->GetPageIndex(p));
        return *p;
    }
    // Types a value into an edit and leaves it.
    static void type(dv::CDialog& page, unsigned id, const std::string& text) {
        auto* e = dynamic_cast<dv::CEdit*>(page.GetDlgItem(id));
        ASSERT_NE(e, nullptr) << id;
        // The order follows a real edit: focus, the note of user input, the new text, then loss of
        // focus, which is when the page checks and stores the value. ASSERT_NE above leaves this
        // helper but not the calling test.
        e->OnSetFocus(nullptr);
        dv::note_user_input(e);
        e->SetWindowText(text);
        e->OnKillFocus(nullptr);
    }
    // A change the user made on the page, one that leaves the values a case
    // looks at: a page saves what it shows only after the user's change.
    static void changedByTheUser(dv::CDialog& page) { dv::note_user_input(&page); }
    static std::string text(dv::CDialog& page, unsigned id) { return page.GetDlgItemText(id); }
    static bool enabled(dv::CDialog& page, unsigned id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    static bool visible(dv::CDialog& page, unsigned id) { return page.GetDlgItem(id)->IsWindowVisible(); }

    int nextId = 500;
    // Calls are appended in order, so back() is the latest. A test that opens a second sheet
    // clears the list itself if it wants only the new calls.
    std::vector<BasementCall> basement;
    std::vector<AssemblyCall> assembly;
    std::vector<int> walkTypes;
    std::vector<std::string> userCodes;
    float walkAreas[5] = {30, 40, 5, 108, 0};
    // Two different results, so a number shown on a page tells which routine supplied it.
    float basementResult = 2.5f, assemblyResult = 3.25f;
    bool knownUserCode = true;
};

}  // namespace fdntest
