// The code and report-text library editors refuse, headless, what the
// library's rule refuses in their text forms: a negative layer resistance
// typed or pasted into any layer page, a standard code of another kind, a
// list of chosen texts naming a text the library does not hold.  Refused:
// the rule's reason shown, the record as it was, nothing of it written.
#include "test_common.h"

#include "../codelib/code_editor_test.h"
#include "libraries/code_selector.h"
#include "records/library_rules.h"
#include "records/report_text_doc.h"

// The code library's fixture by its names one by one (and its read_file in
// full): this program's other files take the library tests' helpers, which
// have the same names.
namespace {

using codelibtest::Bytes;
using codelibtest::Editor;
namespace fs = std::filesystem;

using HTREEITEM = CCodeEditTreeView::HTREEITEM;

class EditorRules : public Editor {};

// Every page that writes a layer's resistances, each resistance field: a
// negative value is refused whole (the thickness typed with it too), and the
// library saved afterwards holds the bytes it held before.
TEST_F(EditorRules, LayerPagesRefuseANegativeResistance) {
    struct Case {
        int codeType, layerType;  // layer type 6: the window page of a window code
        unsigned field;
        int res;  // which resistance the field holds (1-3)
        const char* text;
    };
    const Case cases[] = {
        {2, 0, 1353, 1, "-0.1"},  {2, 4, 1353, 1, "-2"},  {2, 4, 1357, 2, "-0.5"}, {2, 3, 1357, 2, "-1e-3"},
        {2, 2, 1353, 1, "-0.25"}, {2, 2, 1357, 2, "-3"},  {3, 6, 1353, 1, "-0.1"}, {3, 6, 1357, 2, "-0.2"},
        {3, 6, 1358, 3, "-0.3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.layerType) + " " + std::to_string(k.field) + " " + k.text);
        frame.reset();
        doc.OnNewDocument();
        CCodeEditData* c = add(doc, 1, k.codeType, 0, "C1");
        c->m_layers.Add(new CCodeLayer(k.layerType));
        CCodeLayer* l = c->m_layers.GetAt(0);
        l->m_res1 = 0.5f, l->m_res2 = 0.75f, l->m_res3 = 1.25f, l->m_thickness = 10;
        save(doc);
        const Bytes before = codelibtest::read_file(lib);
        open();
        const HTREEITEM code = item(root(k.codeType), "C1");
        ASSERT_NE(code, 0u);
        t().SelectItem(k.layerType == 6 ? code : tree->Children(code)[0]);
        CCodeEditPageBase* p = page<CCodeEditPageBase>();
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->GetDlgItem(k.field), nullptr);
        if (k.layerType != 6) p->SetDlgItemText(1037, "20");
        p->SetDlgItemText(k.field, k.text);
        const std::size_t boxes = shown().size();
        t().SelectItem(root(k.codeType));  // another item: the page is applied first
        CCodeLayer bad = *l;
        (k.res == 1 ? bad.m_res1 : k.res == 2 ? bad.m_res2 : bad.m_res3) = std::stof(k.text);
        ASSERT_EQ(shown().size(), boxes + 1);
        EXPECT_EQ(shown().back(), librules::CodeLayerProblem(bad));
        EXPECT_FLOAT_EQ(l->m_res1, 0.5f);
        EXPECT_FLOAT_EQ(l->m_res2, 0.75f);
        EXPECT_FLOAT_EQ(l->m_res3, 1.25f);
        EXPECT_FLOAT_EQ(l->m_thickness, 10);
        ASSERT_TRUE(doc.OnSaveDocument(lib));
        EXPECT_EQ(codelibtest::read_file(lib), before);
    }
    // A resistance of 0 is kept.
    t().SelectItem(item(root(3), "C1"));
    page<CCodeEditPageBase>()->SetDlgItemText(1358, "0");
    const std::size_t boxes = shown().size();
    t().SelectItem(root(3));
    EXPECT_EQ(shown().size(), boxes);
    EXPECT_FLOAT_EQ(doc.m_codes.GetAt(0)->m_layers.GetAt(0)->m_res3, 0);
    // A page is not held up by a bad resistance it does not show.
    frame.reset();
    doc.OnNewDocument();
    CCodeEditData* c = add(doc, 1, 2, 0, "C1");
    c->m_layers.Add(new CCodeLayer(0));
    c->m_layers.GetAt(0)->m_res3 = -1;
    open();
    t().SelectItem(tree->Children(item(root(2), "C1"))[0]);
    page<CCodeEditPageBase>()->SetDlgItemText(1037, "30");
    t().SelectItem(root(2));
    EXPECT_EQ(shown().size(), boxes);
    EXPECT_FLOAT_EQ(c->m_layers.GetAt(0)->m_thickness, 30);
}

// The standard code picked for a favourite is of its type's kind: one of
// another kind is refused, the favourite keeping its code and name.
TEST_F(EditorRules, FavouriteTakesOnlyAStandardCodeOfItsKind) {
    struct Case {
        int type;
        const char* code;
        bool taken;
    };
    const Case cases[] = {{2, "2000000000", false}, {2, "1200000000", true}, {1, "1200000000", false},
                          {1, "2100000000", true},  {5, "2100000000", false}, {5, "3100000000", true},
                          {5, "4100000000", true},  {19, "3000000000", false}, {14, "1000000000", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.type) + " " + k.code);
        frame.reset();
        doc.OnNewDocument();
        CCodeEditData* c = add(doc, 1, k.type, CCodeEditData::kFavourite, "Fav");
        c->m_standardCode = "";
        const std::string name = c->m_name;
        open();
        t().SelectItem(item(root(k.type), name));
        auto* p = dynamic_cast<CCodeEditPage1*>(page<CCodeEditPageBase>());
        ASSERT_NE(p, nullptr);
        const std::string code = k.code;
        host.h.modal_scripts.push_back([code](dv::CDialog& d) {
            auto& sel = dynamic_cast<CCodeSelector&>(d);
            sel.m_strCode = code;
            sel.m_strName = "Picked";
            return int(dv::IDOK);
        });
        const std::size_t boxes = shown().size();
        p->Item<dv::CButton>(1347)->Click();
        if (k.taken) {
            EXPECT_EQ(shown().size(), boxes);
            EXPECT_EQ(c->m_standardCode, k.code);
            EXPECT_EQ(c->m_name, "Picked");
        } else {
            ASSERT_EQ(shown().size(), boxes + 1);
            EXPECT_EQ(shown().back(), librules::StandardCodeProblem(k.type, k.code));
            EXPECT_EQ(c->m_standardCode, "");
            EXPECT_EQ(c->m_name, name);
        }
    }
}

// A report-text library whose list names a text it does not hold (never
// held, or deleted in the editor) is not saved: the file on disk stays as it
// was, a new one is not made.
TEST_F(EditorRules, ReportTextLibraryNamingAMissingTextIsNotSaved) {
    struct Case {
        int list;  // index in ReportTextLists
        bool deleteIt;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {3, true}};
    const std::string path = (dir / "texts.rpl").string();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.list) + (k.deleteIt ? " deleted" : " missing"));
        CReportTextDoc rt;
        ASSERT_TRUE(rt.OnNewDocument());
        const int i = rt.AddRecord("Mine", 9, rt.nextId, false);
        const std::uint32_t id = std::uint32_t(rt.records.GetAt(i)->id);
        ++rt.nextId;
        fs::remove(path);
        ASSERT_TRUE(rt.OnSaveDocument(path));
        const Bytes before = codelibtest::read_file(path);
        CUIntArray& list = rt.*librules::ReportTextLists()[k.list].ids;
        if (k.deleteIt) {
            list.Add(id);
            rt.DeleteRecord(i);
        } else {
            list.Add(4321);
        }
        const std::string why = librules::ReportTextProblem(rt);
        EXPECT_NE(why.find(librules::ReportTextLists()[k.list].key), std::string::npos) << why;
        EXPECT_NE(why.find(std::to_string(k.deleteIt ? id : 4321)), std::string::npos) << why;
        const std::size_t boxes = shown().size();
        EXPECT_FALSE(rt.OnSaveDocument(path));
        ASSERT_EQ(shown().size(), boxes + 1);
        EXPECT_NE(shown().back().find(why), std::string::npos);
        EXPECT_EQ(codelibtest::read_file(path), before);
        EXPECT_FALSE(rt.OnSaveDocument((dir / "new.rpl").string()));
        EXPECT_FALSE(fs::exists(dir / "new.rpl"));
        // Mended, the library is saved.
        if (k.deleteIt)
            rt.records.GetAt(i)->deleted = false;
        else
            list.SetSize(list.GetSize() - 1);
        EXPECT_TRUE(rt.OnSaveDocument(path));
    }
}

}  // namespace
